#include "framework/TextEditView.h"

#include <algorithm>

#include "framework/ThemePainter.h"
#include "platform/Commands.h"
#include "platform/Events.h"

namespace {

constexpr short kTextInset = 3;
constexpr size_t kMaxText = 32000;  // offsets are 16-bit

}  // namespace

TextEditView::TextEditView(LayoutStream& stream) : EditableText(stream) {
  SetText(stream.ReadPString());
}

size_t TextEditView::MaxTextSize() const { return kMaxText; }

// ---- Lines ----

Rect TextEditView::TextRect() const {
  Rect r;
  CalcLocalFrameRect(r);
  InsetRect(&r, kTextInset, kTextInset);
  return r;
}

short TextEditView::LineHeight() const {
  short height = 0;
  FontInfo info;
  if (runs_.empty()) {
    GetTextTraits().Apply();
    GetFontInfo(&info);
    return short(info.ascent + info.descent + info.leading);
  }
  for (const TextStyleRun& run : runs_) {
    ApplyRun(&run);
    GetFontInfo(&info);
    height = std::max<short>(height, short(info.ascent + info.descent + info.leading));
  }
  return height;
}

short TextEditView::Ascent() const {
  short ascent = 0;
  FontInfo info;
  if (runs_.empty()) GetTextTraits().Apply();
  for (size_t i = 0; i < std::max<size_t>(1, runs_.size()); ++i) {
    if (!runs_.empty()) ApplyRun(&runs_[i]);
    GetFontInfo(&info);
    ascent = std::max<short>(ascent, info.ascent);
  }
  return ascent;
}

const TextStyleRun* TextEditView::RunAt(SInt16 offset) const {
  if (runs_.empty()) return nullptr;
  auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                [](SInt16 at, const TextStyleRun& run) { return at < run.start; });
  return after == runs_.begin() ? &runs_.front() : &*(after - 1);
}

void TextEditView::ApplyRun(const TextStyleRun* run) const {
  if (!run) {
    GetTextTraits().Apply();
    return;
  }
  TextFont(run->font);
  TextSize(run->size);
  TextFace(run->face);
  RGBForeColor(&run->color);
}

short TextEditView::Measure(SInt16 from, SInt16 to) const {
  if (to <= from) return 0;
  const char* text = GetText().data();
  if (runs_.empty()) {
    GetTextTraits().Apply();
    return ::TextWidth(text, from, SInt16(to - from));
  }
  int width = 0;
  for (SInt16 at = from; at < to;) {
    const TextStyleRun* run = RunAt(at);
    const TextStyleRun* next = run + 1 < runs_.data() + runs_.size() ? run + 1 : nullptr;
    const SInt16 end = next ? std::min(to, next->start) : to;
    ApplyRun(run);
    width += ::TextWidth(text, at, SInt16(end - at));
    at = end;
  }
  return short(std::min(width, 32767));
}

std::vector<SInt16> TextEditView::LineStarts() const {
  GetTextTraits().Apply();
  const std::string& text = GetText();
  const Rect r = TextRect();
  const short width = short(std::max(1, r.right - r.left));
  std::vector<SInt16> starts{0};
  SInt16 start = 0, lastBreak = -1;
  for (SInt16 i = 0; i < SInt16(text.size()); ++i) {
    if (text[size_t(i)] == '\r') {
      start = SInt16(i + 1);
      lastBreak = -1;
      starts.push_back(start);
      continue;
    }
    if (text[size_t(i)] == ' ') lastBreak = SInt16(i + 1);
    if (i > start && Measure(start, SInt16(i + 1)) > width && text[size_t(i)] != ' ') {
      start = lastBreak > start ? lastBreak : i;
      lastBreak = -1;
      starts.push_back(start);
    }
  }
  return starts;
}

short TextEditView::WidthInLine(SInt16 lineStart, SInt16 offset) const {
  SInt16 end = offset;
  while (end > lineStart && GetText()[size_t(end - 1)] == '\r') --end;
  return Measure(lineStart, end);
}

SInt16 TextEditView::OffsetAt(Point local) {
  const Rect r = TextRect();
  const std::vector<SInt16> starts = LineStarts();
  const int line = std::clamp<int>(int(local.v - r.top + scrollTop_) / std::max<short>(1, LineHeight()),
                                   0, int(starts.size()) - 1);
  const SInt16 from = starts[size_t(line)];
  const SInt16 to = line + 1 < int(starts.size()) ? starts[size_t(line + 1)] : SInt16(GetText().size());
  const short x = short(local.h - r.left);
  for (SInt16 i = from; i < to; ++i) {
    if (GetText()[size_t(i)] == '\r') return i;
    const short mid = short((WidthInLine(from, i) + WidthInLine(from, SInt16(i + 1))) / 2);
    if (x < mid) return i;
  }
  return line + 1 < int(starts.size()) && to > from ? SInt16(to - 1) : to;
}

SInt16 TextEditView::OffsetOnNextLine(int lines) {
  const std::vector<SInt16> starts = LineStarts();
  const SInt16 caret = Caret();
  int line = 0;
  while (line + 1 < int(starts.size()) && starts[size_t(line + 1)] <= caret) ++line;
  const int target = line + lines;
  if (target < 0) return 0;
  if (target >= int(starts.size())) return SInt16(GetText().size());
  const Rect r = TextRect();
  const Point at{short(r.top + target * LineHeight() - scrollTop_ + 1),
                 short(r.left + WidthInLine(starts[size_t(line)], caret))};
  return OffsetAt(at);
}

// ---- Read-only styled mode ----

void TextEditView::SetStyleRuns(std::vector<TextStyleRun> runs) {
  runs_.clear();
  for (const TextStyleRun& run : runs) {
    if (run.start < 0 || size_t(run.start) > GetText().size()) break;
    if (!runs_.empty() && run.start <= runs_.back().start) continue;
    runs_.push_back(run);
  }
  if (!runs_.empty()) runs_.front().start = 0;
  Refresh();
}

void TextEditView::SetRangeColor(SInt16 start, SInt16 end, const RGBColor& color) {
  const SInt16 length = SInt16(GetText().size());
  start = std::clamp<SInt16>(start, 0, length);
  end = std::clamp<SInt16>(end, start, length);
  if (start == end) return;
  if (runs_.empty()) {
    const TextTraits& traits = GetTextTraits();
    runs_.push_back({0, traits.font, traits.size, traits.face, traits.color});
  }
  for (SInt16 at : {start, end}) {
    if (at == length) continue;
    const TextStyleRun* run = RunAt(at);
    if (run->start == at) continue;
    TextStyleRun split = *run;
    split.start = at;
    runs_.insert(runs_.begin() + (run - runs_.data()) + 1, split);
  }
  for (TextStyleRun& run : runs_)
    if (run.start >= start && run.start < end) run.color = color;
  Refresh();
}

Point TextEditView::PointAtOffset(SInt16 offset) const {
  const std::vector<SInt16> starts = LineStarts();
  size_t line = 0;
  while (line + 1 < starts.size() && starts[line + 1] <= offset) ++line;
  const Rect r = TextRect();
  return Point{short(r.top + int(line) * LineHeight() - scrollTop_),
               short(r.left + WidthInLine(starts[line], offset))};
}

SInt32 TextEditView::MaxScrollTop() const {
  return SInt32(LineStarts().size() - 1) * LineHeight();
}

void TextEditView::ScrollTo(SInt32 top, bool refresh) {
  scrollTop_ = std::clamp<SInt32>(top, 0, MaxScrollTop());
  if (refresh) Refresh();
}

void TextEditView::ScrollToOffset(SInt16 offset, bool refresh) {
  ScrollTo(PointAtOffset(offset).v - TextRect().top + scrollTop_, refresh);
}

SInt16 TextEditView::TopOffset() const {
  const std::vector<SInt16> starts = LineStarts();
  const size_t line = size_t(scrollTop_ / std::max<short>(1, LineHeight()));
  return starts[std::min(line, starts.size() - 1)];
}

bool TextEditView::ScrollByKey(UInt8 ch) {
  const SInt32 line = LineHeight();
  const Rect r = TextRect();
  const SInt32 page = std::max<SInt32>(line, r.bottom - r.top - line);
  switch (ch) {
    case kUpArrowChar: ScrollTo(scrollTop_ - line, true); return true;
    case kDownArrowChar: ScrollTo(scrollTop_ + line, true); return true;
    case kPageUpChar: ScrollTo(scrollTop_ - page, true); return true;
    case kPageDownChar: ScrollTo(scrollTop_ + page, true); return true;
    case kHomeChar: ScrollTo(0, true); return true;
    case kEndChar: ScrollTo(MaxScrollTop(), true); return true;
    default: return false;
  }
}

Boolean TextEditView::HandleKeyPress(const EventRecord& keyEvent) {
  if (!readOnly_) return EditableText::HandleKeyPress(keyEvent);
  FocusDraw();
  if (!(keyEvent.modifiers & cmdKey) && ScrollByKey(UInt8(keyEvent.message & charCodeMask)))
    return true;
  return Commander::HandleKeyPress(keyEvent);
}

Boolean TextEditView::ObeyCommand(CommandT command, void* param) {
  const bool changes = command == cmd_Cut || command == cmd_Paste || command == cmd_Clear;
  if (readOnly_ && changes) return true;
  return EditableText::ObeyCommand(command, param);
}

void TextEditView::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                     UInt16& outMark, Str255 outName) {
  const bool changes = command == cmd_Cut || command == cmd_Paste || command == cmd_Clear;
  if (readOnly_ && changes) {
    outEnabled = false;
    return;
  }
  EditableText::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// ---- Drawing ----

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
  const std::string& text = GetText();
  const short height = LineHeight();
  const short ascent = Ascent();
  for (size_t line = 0; line < starts.size(); ++line) {
    const SInt16 from = starts[line];
    const SInt16 to = line + 1 < starts.size() ? starts[line + 1] : SInt16(text.size());
    const short top = short(r.top + int(line) * height - scrollTop_);
    if (top + height <= r.top || top >= r.bottom) continue;
    for (SInt16 i = from; i < to; ++i) {
      if (text[size_t(i)] == '\r') continue;
      const bool selected = IsTarget() && i >= GetSelStart() && i < GetSelEnd();
      const short x = short(r.left + WidthInLine(from, i));
      if (selected) {
        const Rect sel{top, x, short(top + height),
                       short(r.left + WidthInLine(from, SInt16(i + 1)))};
        RGBColor hilite = GetThemeColor(active ? ThemeColor::Accent : ThemeColor::Frame);
        RGBForeColor(&hilite);
        PaintRect(&sel);
      }
      const TextStyleRun* run = RunAt(i);
      ApplyRun(run);
      RGBColor ink = selected ? field
                     : !active ? GetThemeColor(ThemeColor::DisabledText)
                     : run     ? run->color
                               : GetTextTraits().color;
      RGBForeColor(&ink);
      MoveTo(x, short(top + ascent));
      DrawChar(UInt8(text[size_t(i)]));
    }
    const SInt16 caret = Caret();
    const bool onLine = caret >= from && (caret < to || line + 1 == starts.size());
    if (!readOnly_ && CaretShown() && onLine) {
      RGBForeColor(&GetTextTraits().color);
      const short x = short(r.left + WidthInLine(from, caret));
      MoveTo(x, top);
      LineTo(x, short(top + height - 1));
    }
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
}
