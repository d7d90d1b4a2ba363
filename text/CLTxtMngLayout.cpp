// Line layout: the story's paragraphs broken into the line records of one frame.
#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/CharWidths.h"
#include "text/Hyphenation.h"
#include "text/LineBreaker.h"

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

short CLTxtMng::Make11Layout(UInt16 first, TLine* line) {
  return LineBreaker(*this, first, line).Run();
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
