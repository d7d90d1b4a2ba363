#include "framework/TextEditView.h"

#include <algorithm>

#include "framework/ThemePainter.h"
#include "platform/Clock.h"
#include "platform/Events.h"

namespace {

constexpr UInt32 kCaretTicks = 30;
constexpr short kTextInset = 3;
constexpr size_t kMaxText = 32000;  // offsets are 16-bit

bool IsPrintable(UInt8 ch) { return ch >= 32 && ch != kDeleteChar; }

}  // namespace

TextEditView::TextEditView(LayoutStream& stream)
    : Pane(stream), Commander(Commander::GetDefaultCommander()), traits_(stream.ReadTextTraits()) {
  SetText(stream.ReadPString());
}

std::string& TextEditView::Clipboard() {
  static std::string clipboard;
  return clipboard;
}

// ---- Text and selection ----

void TextEditView::SetText(const std::string& text) {
  text_ = text.substr(0, kMaxText);
  selStart_ = selEnd_ = anchor_ = SInt16(text_.size());
  Refresh();
}

void TextEditView::SetTextTraits(const TextTraits& traits) {
  traits_ = traits;
  Refresh();
}

void TextEditView::SetSelection(SInt16 start, SInt16 end) {
  const SInt16 size = SInt16(text_.size());
  selStart_ = std::clamp<SInt16>(std::min(start, end), 0, size);
  selEnd_ = std::clamp<SInt16>(std::max(start, end), 0, size);
  anchor_ = selStart_;
  Refresh();
}

void TextEditView::ReplaceSelection(const std::string& text) {
  const size_t room = kMaxText - (text_.size() - size_t(selEnd_ - selStart_));
  const std::string inserted = text.substr(0, room);
  text_.replace(size_t(selStart_), size_t(selEnd_ - selStart_), inserted);
  selStart_ = selEnd_ = anchor_ = SInt16(selStart_ + inserted.size());
}

void TextEditView::MoveCaret(SInt16 to, bool extend) {
  to = std::clamp<SInt16>(to, 0, SInt16(text_.size()));
  if (extend) {
    selStart_ = std::min(anchor_, to);
    selEnd_ = std::max(anchor_, to);
  } else {
    selStart_ = selEnd_ = anchor_ = to;
  }
}

// ---- Lines ----

Rect TextEditView::TextRect() const {
  Rect r;
  CalcLocalFrameRect(r);
  InsetRect(&r, kTextInset, kTextInset);
  return r;
}

short TextEditView::LineHeight() const {
  traits_.Apply();
  FontInfo info;
  GetFontInfo(&info);
  return short(info.ascent + info.descent + info.leading);
}

std::vector<SInt16> TextEditView::LineStarts() const {
  traits_.Apply();
  const Rect r = TextRect();
  const short width = short(std::max(1, r.right - r.left));
  std::vector<SInt16> starts{0};
  SInt16 start = 0, lastBreak = -1;
  for (SInt16 i = 0; i < SInt16(text_.size()); ++i) {
    if (text_[size_t(i)] == '\r') {
      start = SInt16(i + 1);
      lastBreak = -1;
      starts.push_back(start);
      continue;
    }
    if (text_[size_t(i)] == ' ') lastBreak = SInt16(i + 1);
    if (i > start && ::TextWidth(text_.data(), start, SInt16(i + 1 - start)) > width &&
        text_[size_t(i)] != ' ') {
      start = lastBreak > start ? lastBreak : i;
      lastBreak = -1;
      starts.push_back(start);
    }
  }
  return starts;
}

short TextEditView::WidthInLine(SInt16 lineStart, SInt16 offset) const {
  SInt16 end = offset;
  while (end > lineStart && text_[size_t(end - 1)] == '\r') --end;
  return ::TextWidth(text_.data(), lineStart, SInt16(std::max(0, end - lineStart)));
}

SInt16 TextEditView::OffsetAt(Point local) const {
  const Rect r = TextRect();
  const std::vector<SInt16> starts = LineStarts();
  const int line = std::clamp<int>((local.v - r.top) / std::max<short>(1, LineHeight()), 0,
                                   int(starts.size()) - 1);
  const SInt16 from = starts[size_t(line)];
  const SInt16 to = line + 1 < int(starts.size()) ? starts[size_t(line + 1)] : SInt16(text_.size());
  traits_.Apply();
  const short x = short(local.h - r.left);
  for (SInt16 i = from; i < to; ++i) {
    if (text_[size_t(i)] == '\r') return i;
    const short mid = short((WidthInLine(from, i) + WidthInLine(from, SInt16(i + 1))) / 2);
    if (x < mid) return i;
  }
  return line + 1 < int(starts.size()) && to > from ? SInt16(to - 1) : to;
}

SInt16 TextEditView::OffsetOnNextLine(int lines) const {
  const std::vector<SInt16> starts = LineStarts();
  const SInt16 caret = Caret();
  int line = 0;
  while (line + 1 < int(starts.size()) && starts[size_t(line + 1)] <= caret) ++line;
  const int target = line + lines;
  if (target < 0) return 0;
  if (target >= int(starts.size())) return SInt16(text_.size());
  const Rect r = TextRect();
  traits_.Apply();
  const Point at{short(r.top + target * LineHeight() + 1),
                 short(r.left + WidthInLine(starts[size_t(line)], caret))};
  return OffsetAt(at);
}

// ---- Keys and commands ----

Boolean TextEditView::HandleKeyPress(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  const bool shift = keyEvent.modifiers & shiftKey;
  if (keyEvent.modifiers & cmdKey) return Commander::HandleKeyPress(keyEvent);
  FocusDraw();  // the lines are measured in the pane's port
  const SInt16 caret = Caret();
  switch (ch) {
    case kBackspaceChar:
      if (selStart_ == selEnd_ && selStart_ > 0) --selStart_;
      ReplaceSelection("");
      break;
    case kDeleteChar:
      if (selStart_ == selEnd_ && selEnd_ < SInt16(text_.size())) ++selEnd_;
      ReplaceSelection("");
      break;
    case kLeftArrowChar:
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret - 1) : selStart_, shift);
      break;
    case kRightArrowChar:
      MoveCaret(shift || selStart_ == selEnd_ ? SInt16(caret + 1) : selEnd_, shift);
      break;
    case kUpArrowChar: MoveCaret(OffsetOnNextLine(-1), shift); break;
    case kDownArrowChar: MoveCaret(OffsetOnNextLine(1), shift); break;
    case kHomeChar: MoveCaret(0, shift); break;
    case kEndChar: MoveCaret(SInt16(text_.size()), shift); break;
    case kReturnChar:
    case kEnterChar: ReplaceSelection("\r"); break;
    default:
      if (!IsPrintable(ch)) return Commander::HandleKeyPress(keyEvent);
      ReplaceSelection(std::string(1, char(ch)));
      break;
  }
  caretOn_ = true;
  caretTick_ = TickCount();
  RedrawNow();
  return true;
}

Boolean TextEditView::ObeyCommand(CommandT command, void* param) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
      if (selStart_ == selEnd_) return true;
      Clipboard() = text_.substr(size_t(selStart_), size_t(selEnd_ - selStart_));
      if (command == cmd_Copy) return true;
      ReplaceSelection("");
      break;
    case cmd_Paste: ReplaceSelection(Clipboard()); break;
    case cmd_Clear:
      if (selStart_ == selEnd_) return true;
      ReplaceSelection("");
      break;
    case cmd_SelectAll: SelectAll(); break;
    default: return Commander::ObeyCommand(command, param);
  }
  RedrawNow();
  return true;
}

void TextEditView::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                     UInt16& outMark, Str255 outName) {
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: outEnabled = selStart_ != selEnd_; break;
    case cmd_Paste: outEnabled = !Clipboard().empty(); break;
    case cmd_SelectAll: outEnabled = !text_.empty(); break;
    default: Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
  }
}

// ---- Target and caret ----

void TextEditView::BeTarget() {
  StartIdling();
  caretOn_ = true;
  caretTick_ = TickCount();
  RedrawNow();
}

void TextEditView::DontBeTarget() {
  StopIdling();
  caretOn_ = false;
  RedrawNow();
}

void TextEditView::SpendTime(const EventRecord&) {
  if (TickCount() - caretTick_ < kCaretTicks) return;
  caretOn_ = !caretOn_;
  caretTick_ = TickCount();
  RedrawNow();
}

// ---- Drawing and the mouse ----

void TextEditView::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  RGBColor field = GetThemeColor(ThemeColor::Field);
  RGBBackColor(&field);
  EraseRect(&frame);
  const bool active = IsEnabled() && IsActive();
  DrawThemeEditTextFrame(&frame, active);
  const Rect r = TextRect();
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  ClipRect(&r);
  const std::vector<SInt16> starts = LineStarts();
  const short height = LineHeight();
  FontInfo info;
  GetFontInfo(&info);
  for (size_t line = 0; line < starts.size(); ++line) {
    const SInt16 from = starts[line];
    const SInt16 to = line + 1 < starts.size() ? starts[line + 1] : SInt16(text_.size());
    const short top = short(r.top + int(line) * height);
    for (SInt16 i = from; i < to; ++i) {
      if (text_[size_t(i)] == '\r') continue;
      const bool selected = IsTarget() && i >= selStart_ && i < selEnd_;
      const short x = short(r.left + WidthInLine(from, i));
      if (selected) {
        const Rect sel{top, x, short(top + height),
                       short(r.left + WidthInLine(from, SInt16(i + 1)))};
        RGBColor hilite = GetThemeColor(active ? ThemeColor::Accent : ThemeColor::Frame);
        RGBForeColor(&hilite);
        PaintRect(&sel);
      }
      RGBColor ink = selected ? field
                     : active ? traits_.color
                              : GetThemeColor(ThemeColor::DisabledText);
      RGBForeColor(&ink);
      MoveTo(x, short(top + info.ascent));
      DrawChar(UInt8(text_[size_t(i)]));
    }
    const SInt16 caret = Caret();
    const bool onLine = caret >= from && (caret < to || line + 1 == starts.size());
    if (IsTarget() && caretOn_ && selStart_ == selEnd_ && onLine) {
      RGBForeColor(&traits_.color);
      const short x = short(r.left + WidthInLine(from, caret));
      MoveTo(x, top);
      LineTo(x, short(top + height - 1));
    }
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
}

void TextEditView::RedrawNow() {
  if (IsVisible() && FocusDraw()) DrawSelf();
}

void TextEditView::ClickSelf(const MouseDownEvent& event) {
  if (!IsTarget()) SwitchTarget(this);
  if (!FocusDraw()) return;
  MoveCaret(OffsetAt(event.whereLocal), event.macEvent.modifiers & shiftKey);
  RedrawNow();
  while (StillDown()) {
    if (!FocusDraw()) break;
    Point pt;
    GetMouse(&pt);
    const SInt16 at = OffsetAt(pt);
    if (at != Caret()) {
      MoveCaret(at, true);
      RedrawNow();
    }
  }
}
