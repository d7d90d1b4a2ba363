// Line layout: the story's paragraphs broken into the line records of one frame.
#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/CharWidths.h"
#include "text/Hyphenation.h"

namespace {

constexpr char kLineBreak = 0;
constexpr SInt32 kMaxLineChars = 32767;
constexpr SInt16 kMaxLeadingStep = 2;  // step-leading modes above this scale the growth

bool IsRightOrCentre(const TTabEntry& entry) {
  return (entry.kind & 7) == 1 || (entry.kind & 7) == 2;
}

}  // namespace

// ---- Shared values --------------------------------------------------------------------------

TTextPrefs CLTxtMng::Prefs() const { return itsDoc ? itsDoc->GetTextPrefs() : TTextPrefs{}; }

const CSheet* CLTxtMng::Sheets() const { return itsDoc ? &itsDoc->GetSheets() : nullptr; }

SInt32 CLTxtMng::SheetNumberInWork() const {
  const uint8_t* block = GetParagBlock();
  return block ? paragblock::SheetNumber(block) : 0;
}

TChars CLTxtMng::SheetChars(SInt32 number) const {
  TChars chars;
  if (const CSheet* sheets = Sheets()) sheets->GetCharStruct1(number, chars);
  return chars;
}

LineRecords* CLTxtMng::Lines() const { return itsFrame ? &itsFrame->GetTextData().lines : nullptr; }

double CLTxtMng::Scale(double value) const { return itsDoc ? itsDoc->ScaleNum(value) : value; }

void CLTxtMng::SetPortText(SInt16 font, SInt16 size, SInt16 face) {
  itsWork.portOnSheet = false;
  SetTextFont(font);
  TextSize(size);
  TextFace(face);
}

SInt16 CLTxtMng::Raise(SInt16 superSub, SInt16 size) const {
  return superSub == -1 ? SInt16(itsWork.prefs.superscript / 100.0 * size) : 0;
}

SInt16 CLTxtMng::Drop(SInt16 superSub, SInt16 size) const {
  return superSub == 1 ? SInt16(itsWork.prefs.subscript / 100.0 * size) : 0;
}

bool CLTxtMng::SheetOfParag(SInt32 index, TSheetStruct& sheet) {
  const SInt32 current = itsCurrentIndex;
  const bool loaded = !LoadParag(index);
  if (loaded) SetSheetStructL(sheet, 0);
  LoadParag(current);
  return loaded;
}

void CLTxtMng::ResetRunCache() {
  itsRunStart = itsRunEnd = itsRunLimit = -1;
  itsWork.portOnSheet = false;
}

void CLTxtMng::LoadLayoutValues() {
  SetParStruct(itsWork.parag, 0);
  SetTabs(itsWork.tabs);
  itsWork.chars = SheetChars(SheetNumberInWork());
  ResetRunCache();
}

// ---- Paragraph values -----------------------------------------------------------------------

bool CLTxtMng::SetParStruct(TParagraph& parag, UInt8) {
  if (!IsParagLoaded()) return false;
  const SInt32 number = SheetNumberInWork();
  if (const CSheet* sheets = Sheets()) sheets->GetParagStruct1(number, parag);
  if (const UInt16 at = GetOverrideOffset()) {
    const uint8_t* o = GetParagBlock() + at;
    const UInt16 mask = UInt16(paragblock::OverrideWord(o, 0));
    const auto word = [&](int w) { return paragblock::OverrideWord(o, w); };
    if (mask & 0x40) parag.leftIndent = word(2);
    if (mask & 0x80) parag.rightIndent = word(3);
    if (mask & 0x100) parag.firstIndent = word(4);
    if (mask & 0x20) parag.spaceBefore = word(7);
    if (mask & 0x10) parag.spaceAfter = word(8);
    if (mask & 0x08) parag.keepTogether = UInt8(word(9) & 0xFF);
    if (mask & 0x04) parag.keepWithNext = UInt8((word(9) >> 8) & 0xFF);
    if (mask & 0x02) parag.alignment = word(10);
    if (mask & 0x01) parag.leading = word(5);
    if (mask & 0x400) parag.stepLeading = word(6);
    if (mask & 0x200) parag.leading = SInt16(SheetChars(number).size + word(1));
  }
  // Only a file can hold a negative leading; it would move lines up without end.
  parag.leading = std::max<SInt16>(parag.leading, 0);
  if (parag.alignment == 4 && Prefs().lastLineUnjustified) parag.alignment = 5;
  return true;
}

void CLTxtMng::SetTabs(TTabSheet& tabs) {
  if (const CSheet* sheets = Sheets()) sheets->GetTabulStruct1(SheetNumberInWork(), tabs);
  if (const UInt16 at = GetTabOffset()) {
    const TTabSheet block = ReadTTabSheet(GetParagBlock() + at);
    if (block.tabsSet) {
      tabs.tabsSet = 1;
      tabs.stops = block.stops;
    }
  }
  const SInt16 width = SInt16(itsTextRect.right - itsTextRect.left);
  bool any = false;
  for (TTabStop& stop : tabs.stops) {
    if (stop.position >= width) stop.position = -1;
    any = any || stop.position >= 0;
  }
  if (!any) tabs.tabsSet = 0;
}

void CLTxtMng::SetSheetStructL(TSheetStruct& sheet, UInt8 flag) {
  if (const CSheet* sheets = Sheets()) sheets->GetSheetStruct1(SheetNumberInWork(), sheet);
  SetParStruct(sheet.parag, flag);
  SetTabs(sheet.tabs);
}

SInt16 FindTab(SInt16 pos, const TTabSheet& tabs) {
  SInt16 best = -1;
  for (int i = 0; i < 16; ++i) {
    const SInt16 p = tabs.stops[size_t(i)].position;
    if (p <= 0 || p <= pos || p >= 32000) continue;
    if (best < 0 || p < tabs.stops[size_t(best)].position) best = SInt16(i);
  }
  return best;
}

SInt16 CLTxtMng::GetStandartTabsWidth(SInt16 pos) {
  const int left = itsTextRect.left, right = itsTextRect.right;
  const int interval = Prefs().tabInterval;
  if (interval <= 0 || pos + interval >= right) return SInt16(right - left - 1);
  for (int stop = left; stop <= right; stop += interval)
    if (stop > pos) return SInt16(stop - left);
  return 0;
}

// ---- Character measures ---------------------------------------------------------------------

short CLTxtMng::TabWidth(UInt16 index, double& width) const {
  TTextLayout line;
  const LineRecords* lines = Lines();
  const SInt32 n = GetLayoutIndex(index, itsCurrentIndex);
  if (lines && n > 0 && lines->FetchItemAt(n, line) && line.hasTab) {
    const int k = FindLineTab(line, index);
    if (k >= 0) {
      width = line.tabs[size_t(k)].position;
      return (line.tabs[size_t(k)].kind & 7) == 0 ? 1 : 0;
    }
  }
  width = itsWork.prefs.tabInterval;
  return 0;
}

short CLTxtMng::GetCharParam(UInt16 index, SInt16& height, double& width, SInt16& descent) {
  const TChars& sheet = itsWork.chars;
  const char* chars = reinterpret_cast<const char*>(Chars());
  const UInt16 count = GetCharCount();
  height = sheet.size;
  width = 0;
  itsWork.tracking = sheet.tracking;
  UInt16 styleIndex = index;
  if (chars[index] == kParagEnd && count > 1 && itsStyle.fieldID < 0)
    styleIndex = UInt16(index - 1);

  bool styled = false;
  if (itsRunStart <= index && index < itsRunEnd) {
    styled = true;
  } else if (GetRunOffset() != 0 && GetStyleAt(styleIndex)) {
    const CurrentStyle& s = itsStyle;
    const SInt16 size = s.size >= 0 ? s.size : sheet.size;
    SetPortText(s.font != -1 ? s.font : sheet.font, size, s.face >= 0 ? s.face : sheet.face);
    itsWork.smallCapsSize = s.smallCaps > 0 ? SInt16(size * itsWork.prefs.smallCaps / 100) : 0;
    if (itsWork.smallCapsSize) TextSize(itsWork.smallCapsSize);
    GetFontInfo(&itsWork.fontInfo);
    itsRunStart = s.runStart;
    itsRunEnd = s.runEnd;
    itsRunLimit = s.runEnd + 1;
    styled = true;
  } else {
    itsRunStart = itsRunEnd = itsRunLimit = -1;
  }

  if (styled) {
    const CurrentStyle& s = itsStyle;
    if (s.size >= 0) height = s.size;
    itsWork.raise = Raise(s.superSub, height);
    itsWork.drop = Drop(s.superSub, height);
    itsWork.kerning = s.kerning >= -500 ? s.kerning : 0;
    if (s.tracking >= -500) itsWork.tracking = s.tracking;
  } else {
    itsWork.kerning = 0;
    itsWork.raise = Raise(sheet.superSub, sheet.size);
    itsWork.drop = Drop(sheet.superSub, sheet.size);
    if (!itsWork.portOnSheet) {
      SetPortText(sheet.font, sheet.size, sheet.face);
      itsWork.smallCapsSize =
          sheet.smallCaps > 0 ? SInt16(sheet.size * itsWork.prefs.smallCaps / 100) : 0;
      if (itsWork.smallCapsSize) TextSize(itsWork.smallCapsSize);
      GetFontInfo(&itsWork.fontInfo);
      itsWork.portOnSheet = true;
    }
  }
  descent = std::max<SInt16>(descent, SInt16(itsWork.fontInfo.descent + itsWork.drop));
  width = CharWidthDouble(Capital(chars[index], itsWork.smallCapsSize != 0)) + itsWork.tracking +
          itsWork.kerning;
  if (chars[index] == kTab) TabWidth(index, width);
  height = SInt16(height + itsWork.raise);
  return styled ? 1 : 0;
}

short CLTxtMng::CharHeightWidth(UInt16 index, SInt16& height, double& width, SInt16& descent) {
  height = 0;
  width = 0;
  descent = 0;
  if (!IsParagLoaded()) return 0;
  const TChars sheet = SheetChars(SheetNumberInWork());
  const TTextPrefs prefs = Prefs();
  const char c = reinterpret_cast<const char*>(Chars())[index];
  SInt16 size = sheet.size, tracking = sheet.tracking, kerning = 0, superSub = sheet.superSub;
  SInt16 font = sheet.font, face = sheet.face, smallCaps = sheet.smallCaps;
  if (GetRunOffset() != 0 && GetStyleAt(index)) {
    const CurrentStyle& s = itsStyle;
    if (s.size >= 0) size = s.size;
    if (s.superSub == 1 || s.superSub == -1) superSub = s.superSub;
    if (s.font != -1) font = s.font;
    if (s.face >= 0) face = s.face;
    kerning = s.kerning >= -500 ? s.kerning : 0;
    if (s.tracking >= -500) tracking = s.tracking;
    smallCaps = s.smallCaps;
  }
  const SInt16 capsSize = smallCaps > 0 ? SInt16(size * prefs.smallCaps / 100) : 0;
  SetPortText(font, capsSize ? capsSize : size, face);
  FontInfo info;
  GetFontInfo(&info);
  const SInt16 raise = superSub == -1 ? SInt16(prefs.superscript / 100.0 * size) : 0;
  const SInt16 drop = superSub == 1 ? SInt16(prefs.subscript / 100.0 * size) : 0;
  height = size;
  descent = SInt16(info.descent + std::max<SInt16>(drop, 0));
  width = CharWidthDouble(Capital(c, capsSize != 0)) + tracking + kerning;
  short answer = 0;
  if (c == kTab) {
    itsWork.prefs = prefs;
    answer = TabWidth(index, width);
  }
  height = SInt16(height + raise);
  return answer;
}

// ---- Line positions -------------------------------------------------------------------------

LineRecords* CLTxtMng::LinePositionSetUp(TSheetStruct& sheet) {
  LineRecords* lines = Lines();
  if (!lines) return nullptr;
  itsWork.prefs = Prefs();
  SetSheetStructL(sheet, 0);
  return lines;
}

void CLTxtMng::SetLineEnds(const TSheetStruct& sheet, TLine& line) const {
  line.startH = SInt16(itsTextRect.left + sheet.parag.leftIndent);
  line.endH = SInt16(itsTextRect.right - sheet.parag.rightIndent);
}

SInt16 CLTxtMng::FirstLineTop(const TSheetStruct& sheet, bool paragStart) const {
  const TParagraph& p = sheet.parag;
  int v = itsTextRect.top + Raise(sheet.chars.superSub, sheet.chars.size);
  if (p.leading != 0 && p.stepLeading <= kMaxLeadingStep) v += p.leading;
  if (paragStart) v += std::max<int>(p.spaceBefore, sheet.above.on ? sheet.above.penWidth : 0);
  return SInt16(v - sheet.chars.baseline);
}

short CLTxtMng::FollowingParagTop(SInt32 parag, const TTextLayout& previous,
                                  const TSheetStruct& sheet, TLine& line) {
  TSheetStruct before;
  SheetOfParag(parag - 1, before);
  int v = previous.leftV +
          std::max<int>(before.parag.spaceAfter, before.below.on ? before.below.penWidth : 0) +
          before.chars.baseline + previous.descent;
  const TParagraph& p = sheet.parag;
  SetLineEnds(sheet, line);
  v += Raise(sheet.chars.superSub, sheet.chars.size);
  if (p.leading != 0 && p.stepLeading <= kMaxLeadingStep &&
      !(sheet.above.on && sheet.chars.size > p.leading))
    v += p.leading;
  v += std::max<int>(p.spaceBefore, sheet.above.on ? sheet.above.penWidth : 0);
  line.startV = line.endV = SInt16(v - sheet.chars.baseline);
  return 1;
}

short CLTxtMng::SetFirstL1(UInt16 first, SInt32 parag, SInt32& lastLine, TLine& line) {
  TSheetStruct sheet;
  LineRecords* lines = LinePositionSetUp(sheet);
  if (!lines) return 0;
  TTextLayout record;
  if (lastLine == -1) {
    lines->RemoveAll();
    SetLineEnds(sheet, line);
    line.startV = line.endV = FirstLineTop(sheet, first == 0);
    return 1;
  }
  if (first == 0 && lastLine > 0 && parag > 0) {
    if (!lines->FetchItemAt(lastLine, record)) return 0;
    return FollowingParagTop(parag, record, sheet, line);
  }
  if (!lines->FetchItemAt(lastLine, record)) return 0;
  SetLineEnds(sheet, line);
  line.startV = record.leftV;
  line.endV = record.rightV;
  return 1;
}

short CLTxtMng::SetFirstL11(UInt16 first, SInt32 parag, SInt32& lineIndex, TLine& line) {
  TSheetStruct sheet;
  LineRecords* lines = LinePositionSetUp(sheet);
  if (!lines) return 0;
  TTextLayout record;
  if (lineIndex == -1) {
    SInt32 none = -1;
    return SetFirstL1(first, parag, none, line);
  }
  if (first == 0 && lineIndex > 1 && parag >= 1) {
    if (!lines->FetchItemAt(lineIndex - 1, record)) return 0;
    if (record.paragraph != parag) return FollowingParagTop(parag, record, sheet, line);
  }
  if (lineIndex == 1) {
    TLayPos start, end;
    itsFrame->GetTextParam(start, end);
    SetLineEnds(sheet, line);
    line.startV = line.endV = FirstLineTop(sheet, parag > start.parag || start.pos == 0);
    return 1;
  }
  if (!lines->FetchItemAt(lineIndex - 1, record)) return 0;
  SetLineEnds(sheet, line);
  const TParagraph& p = sheet.parag;
  const SInt16 step =
      p.leading != 0 && p.stepLeading <= kMaxLeadingStep ? p.leading : record.descent;
  line.startV = SInt16(record.leftV + step);
  line.endV = SInt16(record.rightV + step);
  return 1;
}

// ---- One frame ------------------------------------------------------------------------------

void CLTxtMng::SuperTmain(TLayPos start, TLayPos& end, CTextFrameHost* frame) {
  CTextFrameHost* toolFrame = itsTool ? itsTool->GetFrame() : itsFrame;
  itsFrame = frame ? frame : toolFrame;
  if (!itsFrame) return;
  end = start;
  ResetRunCache();
  itsKeepTogether = itsKeepWithNext = -1;
  itsWork.prefs = Prefs();
  SInt32 lastLine = -1;
  UInt16 first = start.pos == 0 ? 0 : UInt16(start.pos + 1);
  TLine line;
  LineRecords& lines = *Lines();
  for (SInt32 p = start.parag; p < GetCount(); ++p) {
    if (LoadParag(p)) continue;
    if (p != start.parag) first = 0;
    SetFirstL1(first, p, lastLine, line);
    if (p == start.parag && first >= GetCharCount()) continue;
    LoadLayoutValues();
    CorrectInsertedField(first);
    ResetRunCache();
    bool full = false;
    while (first < GetCharCount()) {
      if (!Make11Layout(first, &line)) {
        full = true;
        break;
      }
      itsLine.paragraph = p;
      lines.InsertItemAt(lines.GetCount() + 1, itsLine);
      first = UInt16(itsLine.first + itsLine.count);
      if (itsLine.count > 0) end = TLayPos{p, UInt16(first - 1)};
      if (itsWork.parag.keepWithNext) {
        itsKeepWithNext = p;
      } else if (itsWork.parag.keepTogether) {
        itsKeepTogether = p;
      }
    }
    if (full) break;
    lastLine = lines.GetCount();
  }
  ApplyKeepRules(end);
  if (frame) itsFrame = toolFrame ? toolFrame : itsFrame;
  SetPortText(0, 0, 0);
}

void CLTxtMng::ApplyKeepRules(TLayPos& end) {
  LineRecords& lines = *Lines();
  TTextLayout last;
  if (!lines.FetchItemAt(lines.GetCount(), last)) return;
  // Keep together: the paragraph flows whole to the next frame, unless that would empty this
  // one (then it breaks where it must).
  if (itsKeepTogether == last.paragraph && !LoadParag(last.paragraph) &&
      GetCharCount() > last.first + last.count) {
    const SInt32 first = GetLayoutIndex(0, last.paragraph);
    if (first > 1) lines.RemoveItemsAt(lines.GetCount() - first + 1, first);
  }
  // Keep with next: a paragraph's last line does not stay behind alone.
  if (itsKeepWithNext >= 0 && itsKeepWithNext < GetCount() - 1 &&
      itsKeepWithNext != itsKeepTogether && lines.FetchItemAt(lines.GetCount(), last) &&
      last.paragraph == itsKeepWithNext && !LoadParag(itsKeepWithNext) &&
      last.first + last.count == GetCharCount() && lines.GetCount() > 1)
    lines.RemoveItemsAt(1, lines.GetCount());
  if (lines.FetchItemAt(lines.GetCount(), last) && last.first + last.count > 0)
    end = TLayPos{last.paragraph, UInt16(last.first + last.count - 1)};
}

// ---- One line -------------------------------------------------------------------------------

void CLTxtMng::OneTextLine(SInt16 height, TLine* line, TLine* piece, UInt16 index) {
  for (;;) {
    itsLayout.textline = *line;
    const LineRecords* lines = Lines();
    if (lines && index != 0xFFFF) {
      TTextLayout record;
      const SInt32 n = GetLayoutIndex(index, itsCurrentIndex);
      if (n > 0 && lines->FetchItemAt(n, record) && record.height >= height) {
        *piece = TLine{record.leftV, record.leftH, record.rightV, record.rightH};
        return;
      }
    }
    if (itsLayout.polygon.count == 0 || (itsFrame && itsFrame->IgnoresOtherFrames())) {
      *piece = itsLayout.textline;
    } else {
      itsLayout.FreePiece(height, *piece);
    }
    const int step = std::max<int>(height, 6) / 2;
    if (piece->startH < piece->endH || piece->startV + 1 >= itsTextRect.bottom ||
        line->startV + step > 32767)
      return;
    line->endV = SInt16(line->endV + step);
    line->startV = line->endV;
  }
}

void CLTxtMng::ChangeLayWithTab(SInt16& pending, SInt16 tabStart, SInt16 tabIndex, double& pen,
                                SInt16 penFromLeft, SInt16 gapAtTab) {
  TTabEntry& entry = itsLine.tabs[size_t(tabIndex)];
  if (pending == 0 || (entry.kind & 7) == 0) return;
  const int typed = penFromLeft - pending - tabStart;  // the text after the tab
  const int kind = entry.kind & 7;
  if (kind == 1 && typed < gapAtTab) {
    pending = SInt16(gapAtTab - typed);
    pen -= penFromLeft - tabStart - gapAtTab;
  } else if (kind == 2 && typed / 2 < gapAtTab) {
    pending = SInt16(gapAtTab - typed / 2);
    pen -= penFromLeft - typed / 2 - tabStart - gapAtTab;
  } else {
    pen -= pending;
    pending = 0;
  }
  entry.position = pending;
}

UInt16 CLTxtMng::HyphenCut(UInt16 u, UInt16 m, double& pen) {
  unsigned char word[256];
  const UInt16 s = FindHyphenWord(m, word);
  if (word[0] == 0) return m;
  char hyphenated[kHyphenatedWordSize];
  Hyphenate(word, hyphenated);
  const UInt16 h = GetFirstHyph(hyphenated, s, m);
  const UInt16 cut = h ? UInt16(s + h + 1) : s;
  // A point at or before the line's first character would leave the line empty: the line is
  // cut where it is full instead.
  if (cut <= u || cut >= m) return m;
  itsLine.hyphenated = h ? 1 : 0;
  for (UInt16 i = cut; i < m; ++i) {
    SInt16 height, descent;
    double width;
    CharHeightWidth(i, height, width, descent);
    pen -= width;
  }
  return cut;
}

short CLTxtMng::Make11Layout(UInt16 first, TLine* line) {
  TTextLayout& rec = itsLine;
  rec = TTextLayout{};
  rec.tabChars.fill(kNoTabChar);
  const UInt16 count = GetCharCount();
  const char* chars = reinterpret_cast<const char*>(Chars());
  const TParagraph& P = itsWork.parag;
  const TTextPrefs& prefs = itsWork.prefs;
  const bool firstOfParag = first == 0;
  const bool fixedLeading = P.leading != 0 && P.stepLeading <= kMaxLeadingStep;
  TLayPos frameStart, frameEnd;
  itsFrame->GetTextParam(frameStart, frameEnd);
  itsWork.framesFirstLine = frameStart == TLayPos{itsCurrentIndex, first};

  short answer = first == count ? 0 : 1;
  UInt16 u = first, m = first;
  double pen = 0, spaceRun = 0;
  SInt16 left = 0, right = 0, height = 0, descent = 0, runDescent = 0;
  int tabs = 0, lastTab = -1;
  SInt16 pending = 0, tabStart = 0, gapAtTab = 0;
  bool settledAtEnd = false;
  long breakIndex = -1;
  double breakPen = 0;
  SInt16 breakHeight = 0, breakDescent = 0;
  int spaces = 0;
  bool ended = false;

  const auto takePiece = [&](const TLine& piece) {
    left = piece.startH;
    right = piece.endH;
    rec.leftV = piece.startV;
    rec.rightV = piece.endV;
  };
  const auto indentFirst = [&](TLine& piece) {
    if (firstOfParag) piece.startH = SInt16(piece.startH + P.firstIndent - P.leftIndent);
  };
  const auto settle = [&](int penFromLeft) {
    if (lastTab >= 0 && IsRightOrCentre(rec.tabs[size_t(lastTab)]))
      ChangeLayWithTab(pending, tabStart, SInt16(lastTab), pen, SInt16(penFromLeft), gapAtTab);
  };

  while (m < count) {
    if (m == u) {
      if (m > 0)
        while (m < count - 1 && chars[m] == ' ') u = ++m;
      const SInt16 band = P.stepLeading > kMaxLeadingStep
                              ? SInt16(P.stepLeading * (height + descent) / 2)
                          : P.leading != 0 ? P.leading
                                           : SInt16(height + descent);
      TLine piece;
      OneTextLine(band, line, &piece, 0xFFFF);
      indentFirst(piece);
      takePiece(piece);
      pen = left;
    }
    if (rec.leftV + descent + 1 > itsTextRect.bottom) {
      answer = 0;
      break;
    }
    const char c = chars[m];
    SInt16 charHeight = 0;
    double width = 0;
    if (c == kTab && tabs < kMaxLineTabs) {
      rec.hasTab = 1;
      int stop = -1;
      if (itsWork.tabs.tabsSet) {
        settle(int(pen - itsTextRect.left));
        stop = FindTab(SInt16(pen - left), itsWork.tabs);
        if (stop < 0) itsWork.tabs.tabsSet = 0;
      } else {
        settle(int(pen - itsTextRect.left));
      }
      TTabEntry& entry = rec.tabs[size_t(tabs)];
      rec.tabChars[size_t(tabs)] = m;
      if (stop >= 0) {
        const TTabStop& s = itsWork.tabs.stops[size_t(stop)];
        entry = TTabEntry{s.position, s.kind, s.fill};
        tabStart = SInt16(pen - left);
        if ((s.kind & 7) == 0) {
          pending = s.position;
          gapAtTab = SInt16(s.position - tabStart);
          pen = left + s.position;
        } else {
          pending = gapAtTab = entry.position = SInt16(s.position - tabStart);
          pen += gapAtTab;
        }
      } else {
        tabStart = SInt16(int(pen - left) + (firstOfParag ? P.firstIndent : 0));
        entry = TTabEntry{0, 0, ' '};
        const SInt16 s = GetStandartTabsWidth(SInt16(pen));
        pending = s;
        gapAtTab = s > 0 ? SInt16(s - tabStart) : s;
        entry.position = s;
        pen = left + s;
        double ignored;
        GetCharParam(m, charHeight, ignored, runDescent);
      }
      lastTab = tabs++;
    } else {
      if (GetCharParam(m, charHeight, width, runDescent)) rec.styled = 1;
      if (m == u) width -= itsWork.tracking + itsWork.kerning;
    }

    if (pen + width >= right || c == kLineBreak || m - u >= kMaxLineChars) {
      if (pending != 0 && lastTab >= 0 && IsRightOrCentre(rec.tabs[size_t(lastTab)])) {
        settle(int(pen + width - itsTextRect.left));
        settledAtEnd = true;
        if (c != kLineBreak && pen + width < right && m - u < kMaxLineChars) continue;
      }
      if (m < count && c != kLineBreak && breakIndex >= 0) {
        pen = breakPen - spaceRun;
        m = UInt16(breakIndex + 1);
        if (breakHeight > 0) {
          LineShift(line, line, SInt16(breakHeight - height));
          if (height > breakHeight) {
            TLine piece;
            OneTextLine(SInt16(height - breakHeight), line, &piece, 0xFFFF);
            if (firstOfParag && m - 1 == u) indentFirst(piece);
            if (piece.startH > line->startH) pen -= piece.startH - line->startH;
            takePiece(piece);
          } else {
            rec.leftV = line->startV;
            rec.rightV = line->endV;
          }
          height = breakHeight;
          descent = breakDescent;
        }
      }
      if (m < count && chars[m] == kLineBreak) ++m;
      if (prefs.hyphenation) m = HyphenCut(u, m, pen);
      if (m == u) descent = runDescent ? runDescent : 2;
      SInt16 down = fixedLeading ? P.leading : descent;
      if (m == u) down = std::max<SInt16>(down, 1);
      LineShift(line, line, down);
      ended = true;
      break;
    }

    if (charHeight > height) {
      const SInt16 growth = SInt16(charHeight - height);
      bool recompute = false;
      if (P.stepLeading > kMaxLeadingStep) {
        const SInt16 move = itsWork.framesFirstLine ? growth : SInt16(P.stepLeading * growth / 2);
        itsWork.framesFirstLine = false;
        LineShift(line, line, move);
        recompute = true;
      } else if (!fixedLeading) {
        LineShift(line, line, growth);
        recompute = true;
      }
      height = charHeight;
      if (recompute) {
        TLine piece;
        OneTextLine(charHeight, line, &piece, 0xFFFF);
        indentFirst(piece);
        pen += piece.startH - left;
        takePiece(piece);
      }
    }
    pen += width;
    descent = runDescent;
    if (c == ' ') {
      spaceRun += width;
      ++spaces;
    } else {
      if (spaceRun != 0 && breakPen > 0) {
        breakPen -= spaceRun;
        if (c == kParagEnd) pen = breakPen;
      }
      spaceRun = 0;
    }
    if (prefs.wordBreak && c == ' ') {
      breakIndex = m;
      breakPen = pen;
      breakHeight = height;
      breakDescent = descent;
    }
    ++m;
  }
  if (!ended && answer == 1 && m >= count && pending != 0 && !settledAtEnd)
    settle(int(pen - itsTextRect.left));
  if (answer != 1) return answer;

  // Tabs met beyond the point the line was cut back to are not on it.
  rec.hasTab = 0;
  for (int i = 0; i < kMaxLineTabs; ++i) {
    if (rec.tabChars[size_t(i)] != kNoTabChar && rec.tabChars[size_t(i)] >= m) {
      rec.tabChars[size_t(i)] = kNoTabChar;
      rec.tabs[size_t(i)] = TTabEntry{};
    }
    if (rec.tabChars[size_t(i)] != kNoTabChar) rec.hasTab = 1;
  }
  rec.leftH = left;
  rec.rightH = right;
  rec.height = height;
  rec.descent = descent;
  rec.width = SInt16(pen - left);
  rec.first = u;
  rec.count = SInt16(m - u);
  for (long i = long(m) - 1; i >= long(u) && spaces > 0 && chars[i] == ' '; --i) --spaces;
  rec.spaces = SInt16(spaces);
  return answer;
}

// ---- Alignment and look-ups -----------------------------------------------------------------

SInt16 CLTxtMng::SetPtFromAlign(TTextLayout& line, SInt16 alignment) {
  itsAlign = Align{};
  const int room = line.rightH - line.leftH;
  const int free = room - line.width - (line.hyphenated ? 4 : 0);
  int offset = 0;
  switch (alignment) {
    case 2: offset = free / 2; break;
    case 3: offset = free - 1; break;
    case 4:
    case 5: {
      if (free <= 0) break;  // nothing to share out
      int gaps = line.spaces, mode = 0;
      if (gaps == 0) {
        gaps = line.count < 3 ? 1 : line.count - 2;
        mode = 2000;
      }
      int share = 0;
      if (free < gaps) {
        itsAlign.fine = 1;
        share = free;
      } else {
        share = free / gaps;
        itsAlign.remainder = SInt16(free - share * gaps);
      }
      offset = -(share + mode);
      break;
    }
    default: break;
  }
  if (offset > 0 && offset <= room && alignment < 4) line.leftH = SInt16(line.leftH + offset);
  itsAlign.offset = SInt16(offset);
  return itsAlign.offset;
}

SInt32 CLTxtMng::GetLayoutIndex(UInt16 c, SInt32 p) const {
  const LineRecords* lines = Lines();
  if (!lines) return 0;
  SInt32 remembered = 0;
  const std::vector<TTextLayout>& items = lines->Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const TTextLayout& line = items[i];
    if (line.paragraph == p && line.first <= c && c < line.first + line.count) return SInt32(i + 1);
    if (remembered) return remembered;
    if (line.paragraph == p && line.first + line.count == c) remembered = SInt32(i + 1);
  }
  return remembered;
}

UInt16 CLTxtMng::GetLayoutPos(UInt16 c, SInt32 p, UInt8 direction) const {
  const LineRecords* lines = Lines();
  if (!itsTool || !itsTool->IsCurrentTool() || !lines || lines->GetCount() == 0) return c;
  const std::vector<TTextLayout>& items = lines->Items();
  const auto holds = [c](const TTextLayout& line) {
    return line.first <= c && c < line.first + line.count;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const TTextLayout& line = items[i];
    if (line.paragraph != p) continue;
    if (holds(line)) return c;
    if (i + 1 >= items.size()) return 0xFFFF;
    const TTextLayout& next = items[i + 1];
    if (next.paragraph == p && holds(next)) return c;
    const int lastChar = line.first + line.count - 1;
    if (next.paragraph == p && c > lastChar && c < next.first)
      return direction == 1 ? next.first : UInt16(lastChar);
  }
  return 0xFFFF;
}

// ---- Hyphenation over the paragraph in work --------------------------------------------------

short CLTxtMng::Hyphenate(const unsigned char* word, char* out) { return ::Hyphenate(word, out); }

UInt16 CLTxtMng::FindHyphenWord(UInt16 pos, unsigned char (&word)[256]) {
  return ::FindHyphenWord(Chars(), GetCharCount(), pos, word);
}

UInt16 CLTxtMng::GetFirstHyph(const char* hyphenated, UInt16 start, UInt16 limit) {
  return ::GetFirstHyph(hyphenated, start, limit);
}
