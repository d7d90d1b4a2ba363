#include "framework/TextEditView.h"

#include <algorithm>

#include "framework/ThemePainter.h"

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
  GetTextTraits().Apply();
  FontInfo info;
  GetFontInfo(&info);
  return short(info.ascent + info.descent + info.leading);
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
    if (i > start && ::TextWidth(text.data(), start, SInt16(i + 1 - start)) > width &&
        text[size_t(i)] != ' ') {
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
  return ::TextWidth(GetText().data(), lineStart, SInt16(std::max(0, end - lineStart)));
}

SInt16 TextEditView::OffsetAt(Point local) {
  const Rect r = TextRect();
  const std::vector<SInt16> starts = LineStarts();
  const int line = std::clamp<int>((local.v - r.top) / std::max<short>(1, LineHeight()), 0,
                                   int(starts.size()) - 1);
  const SInt16 from = starts[size_t(line)];
  const SInt16 to = line + 1 < int(starts.size()) ? starts[size_t(line + 1)] : SInt16(GetText().size());
  GetTextTraits().Apply();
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
  GetTextTraits().Apply();
  const Point at{short(r.top + target * LineHeight() + 1),
                 short(r.left + WidthInLine(starts[size_t(line)], caret))};
  return OffsetAt(at);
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
  FontInfo info;
  GetFontInfo(&info);
  for (size_t line = 0; line < starts.size(); ++line) {
    const SInt16 from = starts[line];
    const SInt16 to = line + 1 < starts.size() ? starts[line + 1] : SInt16(text.size());
    const short top = short(r.top + int(line) * height);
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
      RGBColor ink = selected ? field
                     : active ? GetTextTraits().color
                              : GetThemeColor(ThemeColor::DisabledText);
      RGBForeColor(&ink);
      MoveTo(x, short(top + info.ascent));
      DrawChar(UInt8(text[size_t(i)]));
    }
    const SInt16 caret = Caret();
    const bool onLine = caret >= from && (caret < to || line + 1 == starts.size());
    if (CaretShown() && onLine) {
      RGBForeColor(&GetTextTraits().color);
      const short x = short(r.left + WidthInLine(from, caret));
      MoveTo(x, top);
      LineTo(x, short(top + height - 1));
    }
  }
  SetClip(savedClip);
  DisposeRgn(savedClip);
}
