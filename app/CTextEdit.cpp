/*
 * Shows a help topic as read-only styled text and turns clicks on its links into broadcasts.
 * Loading a topic rebuilds the link ranges from its style runs, and a link's number is its
 * position in that list plus one. Mouse moves and clicks turn a point into a text offset and then
 * into the link number kept in hovered_.
 */
#include "app/CTextEdit.h"

#include <algorithm>

#include "app/HelpResources.h"
#include "platform/Cursors.h"
#include "platform/Events.h"

CTextEdit::CTextEdit(LayoutStream& stream) : TextEditView(stream) { SetReadOnly(true); }

void CTextEdit::SetTextStylHandle(Handle text, Handle style) {
  const size_t length = text && *text ? size_t(GetHandleSize(text)) : 0;
  if (length == 0) return;
  // hovered_ must go back to 0 together with the links: ClickSelf does not look it up again when
  // there are none, and a stale number would index the empty list.
  links_.clear();
  hovered_ = 0;
  std::vector<TextStyleRun> runs;
  const size_t kept = std::min<size_t>(length, MaxTextSize());
  if (style) {
    const std::vector<HelpStyleRun> stored = ReadStyleRuns(style, kept);
    links_ = LinkRanges(stored, kept);
    for (const HelpStyleRun& s : stored)
      runs.push_back({SInt16(s.start), s.font, s.size, s.face,
                      (s.face & underline) ? kLinkColor : s.color});
  }
  SetText(std::string(*text, kept));
  SetSelection(0, 0);
  SetStyleRuns(std::move(runs));
  Refresh();
}

void CTextEdit::HiliteTextRange(OffPair range, bool on) {
  SetSelection(range.start, range.end);
  SetRangeColor(range.start, range.end, on ? kFollowedColor : kLinkColor);
}

void CTextEdit::ScrollToPosition(SInt16 offset) {
  FocusDraw();
  ScrollToOffset(std::clamp<SInt16>(offset, 0, SInt16(GetText().size())), false);
}

// Ranges exclude their end: with links 3 to 8 and 12 to 20, offset 8 gives 0 and offset 12 gives
// 2.
SInt16 CTextEdit::LinkAtOffset(SInt16 offset) const {
  for (size_t i = 0; i < links_.size(); ++i)
    if (links_[i].start <= offset && offset < links_[i].end) return SInt16(i + 1);
  return 0;
}

void CTextEdit::AdjustMouseSelf(Point portPt, const EventRecord&) {
  if (links_.empty() || !FocusDraw()) return;
  Point local = portPt;
  PortToLocalPoint(local);
  const SInt16 link = LinkAtOffset(OffsetAtPoint(local));
  if (link != 0 && link != hovered_) {
    if (CursHandle cursor = GetCursor(kLinkCursor)) SetCursor(*cursor);
  } else if (link == 0 && hovered_ != 0) {
    InitCursor();
  }
  hovered_ = link;
}

void CTextEdit::ClickSelf(const MouseDownEvent& event) {
  // The link under the click itself, in case no mouse move came before it.
  if (!links_.empty() && FocusDraw()) hovered_ = LinkAtOffset(OffsetAtPoint(event.whereLocal));
  if (hovered_ == 0) {
    if (GetClickCount() > 1) BroadcastMessage(msg_DoubleClicked, nullptr);
    return;
  }
  // Listeners get a pointer to this copy, which keeps its value even if one of them loads another
  // topic and so resets hovered_.
  SInt16 link = hovered_;
  if (TrackLink(links_[size_t(link - 1)])) BroadcastMessage(msg_LinkFollowed, &link);
}

bool CTextEdit::TrackLink(OffPair link) {
  if (!IsTarget()) SwitchTarget(this);
  FocusDraw();
  bool on = true;
  HiliteTextRange(link, true);
  RedrawNow();
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    const SInt16 at = OffsetAtPoint(pt);
    const bool over = link.start <= at && at < link.end;
    if (over != on) {
      on = over;
      HiliteTextRange(link, on);
      RedrawNow();
    }
  }
  // When off, the loop has already turned the link blue again.
  if (on) HiliteTextRange(link, false);
  SetSelection(0, 0);
  RedrawNow();
  return on;
}
