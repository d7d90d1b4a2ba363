/*
 * Draws a sunken well in a view's frame and, for the clipboard, a centred caption sized to fit.
 * The well's bounds are set at construction and grow with each resize; drawing insets a copy, so
 * the stored bounds stay those of the frame. CWellViewClip draws the well first, because that step
 * erases the inside on which the caption is written.
 */
#include "foundation/CWellView.h"

#include "foundation/ControlRules.h"
#include "foundation/UText.h"
#include "platform/Fonts.h"

namespace {

const unsigned char kCaption[] = {9, 'C', 'l', 'i', 'p', 'b', 'o', 'a', 'r', 'd'};

// Leaves the port's text size at `size` and measures in whatever font and face the caller has set.
ControlRules::CaptionMetrics MeasureCaption(SInt16 size) {
  TextSize(size);
  FontInfo info;
  GetFontInfo(&info);
  return {info.ascent, info.descent, StringWidth(kCaption)};
}

}  // namespace

// ---- CWellView ----

CWellView::CWellView(LayoutStream& stream) : View(stream) {
  if (!CalcLocalFrameRect(well_.bounds))
    SetRect(&well_.bounds, 0, 0, GetFrameSize().width, GetFrameSize().height);
}

void CWellView::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  well_.bounds.right = SInt16(well_.bounds.right + dh);
  well_.bounds.bottom = SInt16(well_.bounds.bottom + dv);
  View::ResizeFrameBy(dh, dv, refresh);
}

void CWellView::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  PenNormal();
  RgnHandle saved = NewRgn();
  GetClip(saved);
  Rect clip = frame;
  InsetRect(&clip, 1, 1);
  RgnHandle wellClip = NewRgn();
  RectRgn(wellClip, &clip);
  // Intersecting with the saved clip keeps the well from drawing outside the region that was
  // already allowed.
  SectRgn(wellClip, saved, wellClip);
  SetClip(wellClip);
  // Our well's edge is 1 pixel wide: drawn just inside the clip so that it shows.
  ImageWellControl shown = well_;
  InsetRect(&shown.bounds, 1, 1);
  shown.Draw(IsActive() && IsEnabled());
  SetClip(saved);
  DisposeRgn(wellClip);
  DisposeRgn(saved);
  Rect inside = frame;
  InsetRect(&inside, 2, 2);
  EraseRect(&inside);
}

// ---- CWellViewClip ----

SInt16 CWellViewClip::CaptionSizeFor(SInt16 height, SInt16 width) {
  TextFont(kFontLiberationSans);
  TextFace(bold);
  return ControlRules::CaptionSize(height, width, MeasureCaption);
}

void CWellViewClip::DrawSelf() {
  CWellView::DrawSelf();
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  const SInt16 height = SInt16(frame.bottom - frame.top);
  const SInt16 width = SInt16(frame.right - frame.left);
  UText::Save();
  const SInt16 size = CaptionSizeFor(height, width);
  if (size != 0) {
    const ControlRules::CaptionMetrics m = MeasureCaption(size);
    const short h = short(frame.left + (width - m.width) * 0.5);
    // In a frame from 0 to 100 with ascent 40 and descent 10, the baseline is 100 - 25 - 10 = 65,
    // which leaves 25 pixels above and below the text.
    const short v = short(frame.bottom - (height - (m.ascent + m.descent)) / 2 - m.descent);
    RGBForeColor(&kCaptionColor);
    MoveTo(h, v);
    DrawString(kCaption);
  }
  UText::Restore();
}
