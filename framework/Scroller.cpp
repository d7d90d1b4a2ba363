#include "framework/Scroller.h"

#include <algorithm>

#include "framework/ThemePainter.h"
#include "framework/ThemeParts.h"
#include "platform/Clock.h"

namespace {

constexpr UInt32 kRepeatTicks = 4;

ScrollerInfo ReadScrollerInfo(LayoutStream& stream) {
  ScrollerInfo info;
  info.hLeftIndent = stream.ReadS16();
  info.hRightIndent = stream.ReadS16();
  info.vTopIndent = stream.ReadS16();
  info.vBottomIndent = stream.ReadS16();
  info.scrollingViewID = stream.ReadS32();
  return info;
}

}  // namespace

// ---- ScrollBar ----

ScrollBar::ScrollBar(const PaneInfo& pane, MessageT valueMessage, bool live)
    : Control(pane, ControlInfo{valueMessage, 0, 0, 0, "", 0}), live_(live) {}

void ScrollBar::SetSteps(SInt32 line, SInt32 page) {
  line_ = std::max<SInt32>(1, line);
  page_ = std::max<SInt32>(1, page);
}

void ScrollBar::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  DrawThemeScrollBar(&frame, GetValue(), GetMinValue(), GetMaxValue(), GetHilite(),
                     IsActive() && IsEnabled());
}

SInt16 ScrollBar::FindHotSpot(Point localPt) const {
  Rect frame;
  CalcLocalFrameRect(frame);
  return ScrollBarPartAt(frame, localPt, GetValue(), GetMinValue(), GetMaxValue());
}

Boolean ScrollBar::PointInHotSpot(Point localPt, SInt16 part) const {
  return FindHotSpot(localPt) == part;
}

void ScrollBar::Step(SInt16 part) {
  switch (part) {
    case kControlUpButtonPart: SetValue(GetValue() - line_); break;
    case kControlDownButtonPart: SetValue(GetValue() + line_); break;
    case kControlPageUpPart: SetValue(GetValue() - page_); break;
    case kControlPageDownPart: SetValue(GetValue() + page_); break;
    default: break;
  }
}

Boolean ScrollBar::TrackHotSpot(SInt16 part, Point localPt, SInt16) {
  if (part == kControlIndicatorPart) {
    TrackThumb(localPt);
    return false;
  }
  // The track shrinks under the thumb as it moves: only the part first hit repeats. The window
  // shows each step while the button is held.
  TrackRepeatingPart(part, localPt, kRepeatTicks, [&] {
    Step(part);
    UpdatePort();
  });
  return false;
}

void ScrollBar::TrackThumb(Point localPt) {
  Rect frame;
  CalcLocalFrameRect(frame);
  const bool vertical = frame.bottom - frame.top > frame.right - frame.left;
  const Rect thumb = ScrollBarThumbRect(frame, GetValue(), GetMinValue(), GetMaxValue());
  const int grab = vertical ? localPt.v - thumb.top : localPt.h - thumb.left;
  const int start = (vertical ? frame.top : frame.left) + kScrollBarWidth;
  const int travel =
      (vertical ? frame.bottom - frame.top : frame.right - frame.left) - 3 * kScrollBarWidth;
  auto valueAt = [&](Point pt) {
    const int pos = std::clamp((vertical ? pt.v : pt.h) - grab - start, 0, std::max(travel, 0));
    return travel <= 0
               ? GetMinValue()
               : GetMinValue() +
                     SInt32((int64_t(pos) * (GetMaxValue() - GetMinValue()) + travel / 2) / travel);
  };
  HiliteControl(kControlIndicatorPart);
  SInt32 value = GetValue();
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    value = valueAt(pt);
    // A live bar moves the image with the thumb, and the window shows it at once.
    if (live_ && value != GetValue()) {
      SetValue(value);
      UpdatePort();
    }
  }
  HiliteControl(kControlNoPart);
  SetValue(value);
}

// ---- Scroller ----

Scroller::Scroller(LayoutStream& stream) : View(stream), info_(ReadScrollerInfo(stream)) {}

Scroller::Scroller(const PaneInfo& pane, const ViewInfo& view, const ScrollerInfo& scroller)
    : View(pane, view), info_(scroller) {}

ScrollBar* Scroller::MakeBar(bool vertical) {
  const SDimension16 size = GetFrameSize();
  PaneInfo p;
  p.superView = this;
  if (vertical) {
    p.left = size.width - kScrollBarWidth;
    p.top = info_.vTopIndent;
    p.width = kScrollBarWidth;
    p.height = SInt16(size.height - info_.vTopIndent - info_.vBottomIndent);
    p.bindings = {false, true, true, true};
  } else {
    p.left = info_.hLeftIndent;
    p.top = size.height - kScrollBarWidth;
    p.width = SInt16(size.width - info_.hLeftIndent - info_.hRightIndent);
    p.height = kScrollBarWidth;
    p.bindings = {true, false, true, true};
  }
  auto* bar = new ScrollBar(p, vertical ? msg_VerticalBar : msg_HorizontalBar, ScrollsLive());
  bar->AddListener(this);
  return bar;
}

void Scroller::FinishCreateSelf() {
  View::FinishCreateSelf();
  scrolling_ = FindPane<View>(info_.scrollingViewID);
  if (scrolling_ == this) scrolling_ = nullptr;
  if (info_.hLeftIndent >= 0 && !hBar_) hBar_ = MakeBar(false);
  if (info_.vTopIndent >= 0 && !vBar_) vBar_ = MakeBar(true);
  AdjustScrollBars();
}

void Scroller::AdjustScrollBars() {
  if (!scrolling_) return;
  const SDimension32 image = scrolling_->GetImageSize();
  const SDimension16 frame = scrolling_->GetFrameSize();
  const SPoint32 pos = scrolling_->GetScrollPosition();
  const SPoint32 unit = scrolling_->GetScrollUnit();
  StopListening();
  auto adjust = [](ScrollBar* bar, SInt32 imageExtent, SInt32 frameExtent, SInt32 position,
                   SInt32 line) {
    if (!bar) return;
    bar->SetMinValue(0);
    bar->SetMaxValue(std::max<SInt32>(0, imageExtent - frameExtent));
    bar->SetValue(position);
    bar->SetSteps(line, frameExtent - line);
  };
  adjust(hBar_, image.width, frame.width, pos.h, unit.h);
  adjust(vBar_, image.height, frame.height, pos.v, unit.v);
  StartListening();
}

void Scroller::ListenToMessage(MessageT message, void*) {
  if (!scrolling_ || (message != msg_HorizontalBar && message != msg_VerticalBar)) return;
  const SPoint32 pos = scrolling_->GetScrollPosition();
  const SInt32 h = hBar_ ? hBar_->GetValue() : pos.h;
  const SInt32 v = vBar_ ? vBar_->GetValue() : pos.v;
  scrolling_->ScrollImageTo(h, v, true);
}

void Scroller::ResizeFrameBy(SInt16 dh, SInt16 dv, Boolean refresh) {
  View::ResizeFrameBy(dh, dv, refresh);
  AdjustScrollBars();
}

void Scroller::DrawSelf() {
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  PenState pen;
  GetPenState(&pen);
  RGBColor fore;
  GetForeColor(&fore);
  PenNormal();
  const RGBColor edge = GetThemeColor(ThemeColor::Frame);
  RGBForeColor(&edge);
  FrameRect(&frame);
  RGBForeColor(&fore);
  SetPenState(&pen);
}
