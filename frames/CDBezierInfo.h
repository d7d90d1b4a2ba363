// The text-on-curve dialog (layout 5008): the font pop-up (18), the size field (22, 6 to 400
// points) and the text (45, Return confirms) of a frame's text along its outline. It works on
// a copy of the block's fields; the block changes only on OK.
#pragma once
#include "foundation/DialogBoxes.h"
#include "frames/TBezTextInfo.h"

class CFontPopupMenu;
class CIntField;
class CTextEditView;

constexpr ResIDT kBezierInfoLayout = 5008;
constexpr MessageT msg_BezierSize = -5053;
constexpr MessageT msg_BezierFont = -5055;
constexpr SInt16 kMinPathTextSize = 6;
constexpr SInt16 kMaxPathTextSize = 400;

class CDBezierInfo : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDBezierInfo;
  enum : PaneIDT { kFontPopup = 18, kSizeField = 22, kTextView = 45 };

  explicit CDBezierInfo(LayoutStream& stream);
  // Controls measure themselves in the system font, as in every CDialogBox.
  static Pane* CreateFromStream(LayoutStream& stream);

  // Fills the font pop-up with the installed families.
  void FillFontMenu();
  // Copies the block's fields (the text is shown, not taken) and makes the text the target.
  void SetData(Commander* document, const TBezTextInfo& info);
  // The block takes the fields and a copy of the shown text (its old text disposed).
  void GetData(TBezTextInfo& info) const;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void TakeSize(SInt32 value);
  void StyleText();

  TBezTextInfo data_;
  Commander* document_ = nullptr;
  CFontPopupMenu* font_ = nullptr;
  CIntField* size_ = nullptr;
  CTextEditView* text_ = nullptr;
};

// Runs the dialog on the block under `document`: 900 with the block updated, or 901 with the
// block untouched (also when the layout cannot be built).
MessageT DialogBezierInfo(Commander* document, TBezTextInfo* info);
