// The image import dialog (layout 8201) of the record picture pane: the user imports a picture
// (Import button, a dropped file or Paste), pans it with the mouse and scales it with the zoom
// control, and OK crops it to the 128 by 128 square in the middle of the preview.
#pragma once
#include "foundation/DialogBoxes.h"
#include "framework/DropArea.h"
#include "platform/Pictures.h"

constexpr ResIDT kImportImageLayout = 8201;
// The side of the crop square, and so of every stored record picture.
constexpr double kcropDim = 128.0;

class CDImportImage : public C3DDialogBox, public DropArea {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDImportImage;
  enum : PaneIDT { kOKButton = 1, kImportButton = 3, kZoomControl = 4, kPreview = 5 };
  enum : MessageT { msg_Import = 3, msg_Zoom = 4 };

  explicit CDImportImage(LayoutStream& stream);
  ~CDImportImage() override;

  // Shows the picture centred in the preview; null only redraws. `owned`: the dialog made it
  // and disposes of it; otherwise it stays its giver's (the picture pane's).
  void SetData(PicHandle picture, bool owned = true);
  // The picture the dialog made (imported, pasted, dropped or cropped), handed to the caller;
  // null when the dialog shows only the picture it was given.
  PicHandle TakePicture();
  PicHandle GetPicture() const { return itsPicture; }
  SInt16 GetVOffset() const { return itsVOffset; }
  SInt16 GetHOffset() const { return itsHOffset; }
  double GetScale() const { return itsScale; }
  // The preview area: pane 5's frame inset by 2 (port coordinates).
  Rect PreviewRect() const;
  // The rectangle the picture is drawn into at the current offsets and zoom.
  Rect PictureRect() const;

  void ListenToMessage(MessageT message, void* param) override;
  void Click(MouseDownEvent& event) override;
  void Draw(RgnHandle region) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

  // ---- Files dropped on the dialog ----
  bool ItemIsAcceptable(const FSSpec& file) override;
  void ReceiveDragItem(const FSSpec& file) override;
  void HiliteDropArea() override;
  void UnhiliteDropArea() override;

 protected:
  void FinishCreateSelf() override;

 private:
  void DrawPreview(bool clip);
  void DrawCropBox();
  void DrawPreviewNow();
  void CropPicture();
  // The file's picture shown; false (the current one kept) when it gives none.
  bool ImportFile(const FSSpec& file);
  // `from`: where the button went down (port coordinates, the window's local ones).
  void PanPicture(Point from);
  double ZoomFactor() const;
  SInt32 ZoomValue() const;
  // OK is enabled and becomes the default button.
  void AllowOK();
  Rect PreviewFrame() const;

  PicHandle itsPicture = nullptr;
  bool itsOwned = false;
  SInt16 itsVOffset = 0;
  SInt16 itsHOffset = 0;
  double itsScale = 1.0;
};
