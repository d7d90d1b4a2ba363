/*
 * Shows a picture in a preview, lets the user move and scale it, and records the middle square as
 * a new picture. Files, the scrap and the crop itself bring their pictures in through SetData,
 * which frees the former one if owned, centres the new one and sets the buttons. The drawing code
 * derives the picture's place from the offsets, itsScale and the zoom control, so panning and
 * zooming change just those values and redraw. CropPicture replays the same drawing into a picture
 * recording, which is why the result matches what the preview shows.
 */
#include "addressbook/CDImportImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/FileDialogs.h"
#include "foundation/PictureImport.h"
#include "framework/Control.h"
#include "framework/Layout.h"
#include "framework/ThemePainter.h"
#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "platform/Scrap.h"

namespace {

constexpr short kCropSide = short(kcropDim);

// Rounds toward zero, so -2.7 gives -2 and 2.7 gives 2.
short Trunc(double v) { return short(std::trunc(v)); }

// The picture's frame size.
void PictureSize(PicHandle picture, short* width, short* height) {
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  *width = short(frame.right - frame.left);
  *height = short(frame.bottom - frame.top);
}

// Runs `draw` with the clip narrowed to `r`, then puts the clip back.
template <typename Draw>
void ClippedTo(const Rect& r, Draw draw) {
  RgnHandle saved = NewRgn();
  GetClip(saved);
  RgnHandle clip = NewRgn();
  RectRgn(clip, &r);
  // Intersecting with the saved clip keeps the drawing inside what was already allowed; the saved
  // clip goes back before the regions are disposed of.
  SectRgn(clip, saved, clip);
  SetClip(clip);
  draw();
  SetClip(saved);
  DisposeRgn(clip);
  DisposeRgn(saved);
}

}  // namespace

CDImportImage::CDImportImage(LayoutStream& stream) : C3DDialogBox(stream) {}

CDImportImage::~CDImportImage() {
  // TakePicture clears itsOwned, so a picture handed over is not freed here.
  if (itsOwned) KillPicture(itsPicture);
}

void CDImportImage::FinishCreateSelf() {
  C3DDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kImportImageLayout);
  // With no picture yet there is nothing to crop or scale, so Import is the default button until
  // AllowOK gives that place to OK.
  for (PaneIDT id : {kOKButton, kZoomControl})
    if (Pane* pane = FindPaneByID(id)) pane->Disable();
  SetDefaultButton(kImportButton);
}

// ---- The picture ----

void CDImportImage::SetData(PicHandle picture, bool owned) {
  if (!picture) {
    Refresh();
    return;
  }
  // The comparison keeps a picture that is set a second time from being freed just before it is
  // shown.
  if (itsOwned && itsPicture != picture) KillPicture(itsPicture);
  itsPicture = picture;
  itsOwned = owned;
  const Rect preview = PreviewRect();
  short width, height;
  PictureSize(picture, &width, &height);
  // The offsets run from the preview's top left corner and go negative for a picture larger than
  // the preview: 200 wide with a picture of 640 gives (200 - 640) / 2 = -220.
  itsHOffset = SInt16((preview.right - preview.left - width) / 2);
  itsVOffset = SInt16((preview.bottom - preview.top - height) / 2);
  // A picture within 128 by 128 needs no crop or scaling. The result of CropPicture, exactly that
  // size, comes through here too. Paste and drop call AllowOK afterwards to switch OK back on.
  if (width <= kCropSide && height <= kCropSide) {
    for (PaneIDT id : {kOKButton, kZoomControl})
      if (Pane* pane = FindPaneByID(id)) pane->Disable();
  } else {
    // The factor that shrinks the longer side to 128: a 640 by 480 picture gives 640 / 128 = 5.
    itsScale = std::max(width, height) / kcropDim;
    if (Pane* zoom = FindPaneByID(kZoomControl)) zoom->Enable();
    AllowOK();
  }
  Refresh();
}

PicHandle CDImportImage::TakePicture() {
  if (!itsOwned) return nullptr;
  // Both fields are cleared, so the caller alone must dispose of the picture and GetPicture
  // returns null from here on.
  PicHandle picture = itsPicture;
  itsPicture = nullptr;
  itsOwned = false;
  return picture;
}

void CDImportImage::AllowOK() {
  if (Pane* ok = FindPaneByID(kOKButton)) ok->Enable();
  SetDefaultButton(kOKButton);
}

SInt32 CDImportImage::ZoomValue() const {
  const Pane* zoom = const_cast<CDImportImage*>(this)->FindPaneByID(kZoomControl);
  return zoom ? zoom->GetValue() : 0;
}

// The control's value is the percentage of the way from full size to itsScale. With itsScale 5,
// value 0 gives 1, 50 gives 3 and 100 gives 5. The result is a divisor: a larger one draws a
// smaller picture.
double CDImportImage::ZoomFactor() const { return 1.0 + (itsScale - 1.0) * ZoomValue() / 100.0; }

// ---- Drawing ----

Rect CDImportImage::PreviewFrame() const {
  Rect frame{};
  if (const Pane* preview = const_cast<CDImportImage*>(this)->FindPaneByID(kPreview))
    preview->CalcPortFrameRect(frame);
  return frame;
}

Rect CDImportImage::PreviewRect() const {
  Rect r = PreviewFrame();
  InsetRect(&r, 2, 2);
  return r;
}

// The unscaled rectangle is shrunk about the preview's centre, so zooming keeps the middle point
// in place. With a preview from 0 to 200, a 640 wide picture at offset -220 runs from -220 to 420;
// factor 5 gives 100 - 320 / 5 = 36 and 100 + 320 / 5 = 164, which is 128 wide.
Rect CDImportImage::PictureRect() const {
  const Rect preview = PreviewRect();
  short width = 0, height = 0;
  if (itsPicture) PictureSize(itsPicture, &width, &height);
  Rect r{short(preview.top + itsVOffset), short(preview.left + itsHOffset),
         short(preview.top + itsVOffset + height), short(preview.left + itsHOffset + width)};
  const double factor = ZoomFactor();
  if (factor == 1.0) return r;
  const short h = short((preview.left + preview.right) / 2);
  const short v = short((preview.top + preview.bottom) / 2);
  return Rect{short(v + Trunc((r.top - v) / factor)), short(h + Trunc((r.left - h) / factor)),
              short(v + Trunc((r.bottom - v) / factor)), short(h + Trunc((r.right - h) / factor))};
}

// Erases first, since a moved or shrunken picture may no longer cover what was drawn before.
// CropPicture passes false because it has set its own clip to the crop square.
void CDImportImage::DrawPreview(bool clip) {
  if (!itsPicture) return;
  const Rect preview = PreviewRect();
  BackColor(whiteColor);
  EraseRect(&preview);
  const Rect dst = PictureRect();
  if (clip)
    ClippedTo(preview, [&] { DrawPicture(itsPicture, &dst); });
  else
    DrawPicture(itsPicture, &dst);
}

void CDImportImage::DrawCropBox() {
  Rect box = PreviewFrame();
  // A frame 204 wide gives (204 - 128) / 2 = 38, leaving a box 128 wide.
  const short inset = short((box.right - box.left - kCropSide) / 2);
  InsetRect(&box, inset, inset);
  ForeColor(blackColor);
  FrameRect(&box);
}

void CDImportImage::Draw(RgnHandle region) {
  C3DDialogBox::Draw(region);
  if (!IsVisible() || !FocusDraw()) return;
  DrawPreview(true);
  DrawCropBox();
}

// Draws at once instead of waiting for an update, so zooming and panning show immediately. The
// colours are restored at the end because drawing the preview and the box changes them.
void CDImportImage::DrawPreviewNow() {
  if (!IsVisible() || !FocusDraw()) return;
  DrawPreview(true);
  DrawCropBox();
  ApplyForeAndBackColors();
}

// ---- Crop ----

void CDImportImage::CropPicture() {
  if (!itsPicture || !FocusDraw()) return;
  const Rect frame = PreviewFrame();
  const short left = Trunc(frame.left + (frame.right - frame.left - kcropDim) / 2.0);
  const short top = Trunc(frame.top + (frame.bottom - frame.top - kcropDim) / 2.0);
  const Rect crop{top, left, short(top + kCropSide), short(left + kCropSide)};
  PicHandle cropped = nullptr;
  // Between OpenPicture and ClosePicture QuickDraw records the drawing instead of showing it. The
  // clip set after opening becomes part of the recording and limits it to the square; the white
  // erase fills whatever the picture leaves uncovered.
  ClippedTo(crop, [&] {
    cropped = OpenPicture(&crop);
    if (!cropped) return;
    ClipRect(&crop);
    Pattern white;
    BackPat(GetQDGlobalsWhite(&white));
    BackColor(whiteColor);
    EraseRect(&crop);
    DrawPreview(false);
    ClosePicture();
  });
  ApplyForeAndBackColors();
  // The source picture is drawn during the recording, so it may be freed by SetData only now that
  // the recording is closed. If the recording could not be opened, the current picture stays.
  if (cropped) SetData(cropped);
}

// ---- Messages, clicks and commands ----

bool CDImportImage::ImportFile(const FSSpec& file) {
  PicHandle picture = nullptr;
  if (UQTImportPicture(&file, nullptr, &picture) != noErr || !picture) {
    KillPicture(picture);
    return false;
  }
  SetData(picture);
  return true;
}

void CDImportImage::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    case msg_Import: {
      StandardFileReply reply;
      if (DoQTImportDocument(0, &reply) == noErr && reply.sfGood) ImportFile(reply.sfFile);
      break;
    }
    case msg_Zoom: DrawPreviewNow(); break;
    case msg_OK: CropPicture(); break;
    default: C3DDialogBox::ListenToMessage(message, param);
  }
}

void CDImportImage::Click(MouseDownEvent& event) {
  C3DDialogBox::Click(event);
  const Rect preview = PreviewRect();
  if (!PtInRect(event.wherePort, &preview)) return;
  // A double click in the preview acts as the Import button; a press that is still held starts a
  // pan.
  if (GetClickCount() == 2) {
    ListenToMessage(msg_Import, nullptr);
  } else if (itsPicture && StillDown()) {
    PanPicture(event.wherePort);
  }
}

// Follows the mouse until the button is released: the picture moves with it, by the movement
// times the zoom factor once the picture is scaled, so the drawn picture follows the mouse.
void CDImportImage::PanPicture(Point last) {
  // Kept to tell at the end whether the picture really moved.
  const SInt16 startV = itsVOffset, startH = itsHOffset;
  // The mouse is read after every look at the button, so the place it was released counts.
  for (bool down = true; down;) {
    down = StillDown();
    if (!FocusDraw()) break;
    Point now;
    GetMouse(&now);
    if (now.h == last.h && now.v == last.v) continue;
    const short dv = short(now.v - last.v), dh = short(now.h - last.h);
    // Zoom values 0 and 1 count as unscaled, and the movement is added as it is.
    if (ZoomValue() < 2) {
      itsVOffset = SInt16(itsVOffset + dv);
      itsHOffset = SInt16(itsHOffset + dh);
    } else {
      // PictureRect divides by the factor again: at factor 3 a mouse movement of 4 adds 12 to the
      // offset and moves the drawn picture by 4.
      const double factor = ZoomFactor();
      itsVOffset = SInt16(Trunc(factor * dv + itsVOffset));
      itsHOffset = SInt16(Trunc(factor * dh + itsHOffset));
    }
    last = now;
    DrawPreviewNow();
  }
  const Pane* ok = FindPaneByID(kOKButton);
  // A small picture leaves OK off, but once moved off centre its crop differs from the picture
  // itself, so OK becomes available.
  if ((itsVOffset != startV || itsHOffset != startH) && ok && !ok->IsEnabled()) {
    if (Pane* import = FindPaneByID(kImportButton)) import->Refresh();
    AllowOK();
  }
}

Boolean CDImportImage::ObeyCommand(CommandT command, void* param) {
  if (command == cmd_Copy) {
    if (itsPicture) {
      const std::vector<uint8_t> bytes = PictureBytes(itsPicture);
      ClearCurrentScrap();
      PutScrapFlavor(kScrapFlavorTypePicture, bytes.data(), SInt32(bytes.size()));
    }
    return true;
  }
  if (command == cmd_Paste) {
    SInt32 size = 0;
    // Without a picture on the scrap, Paste still counts as handled and the current picture stays.
    if (GetScrapFlavorSize(kScrapFlavorTypePicture, &size) != noErr || size <= 0) return true;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    PicHandle picture = nullptr;
    if (GetScrapFlavorData(kScrapFlavorTypePicture, &size, bytes.data()) == noErr &&
        NewPictureFromBytes(bytes.data(), size_t(size), &picture) == noErr) {
      SetData(picture);
      // Needed after SetData, which switches OK off for a small picture.
      AllowOK();
    }
    return true;
  }
  return C3DDialogBox::ObeyCommand(command, param);
}

void CDImportImage::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                      UInt16& outMark, Str255 outName) {
  // Both stay enabled even with nothing to copy or paste; ObeyCommand then changes nothing.
  if (command == cmd_Copy || command == cmd_Paste) {
    outEnabled = true;
    return;
  }
  C3DDialogBox::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// ---- Files dropped on the dialog ----

bool CDImportImage::ItemIsAcceptable(const FSSpec& file) {
  // Asks just for the bounds, so a file accepted here can still fail to import; ReceiveDragItem
  // checks that result.
  Rect bounds;
  return UQTGetBounds(&file, &bounds) == noErr;
}

void CDImportImage::ReceiveDragItem(const FSSpec& file) {
  if (ImportFile(file)) AllowOK();
}

void CDImportImage::HiliteDropArea() {
  if (!IsVisible() || !FocusDraw()) return;
  const Rect preview = PreviewRect();
  DrawThemeFocusRing(&preview, true);
}

// The preview and the crop box are redrawn after the ring is taken off, to restore what it may
// have touched.
void CDImportImage::UnhiliteDropArea() {
  if (!IsVisible() || !FocusDraw()) return;
  ApplyForeAndBackColors();
  const Rect preview = PreviewRect();
  DrawThemeFocusRing(&preview, false);
  DrawPreview(true);
  DrawCropBox();
}
