// The style the text palettes show: of the character before a caret, or common to a
// selection with marks for values that differ (gathered by SelectionStatus); and the text
// tool's values that must go into a run for text inserted at a position.
#include <array>

#include "database/FieldCatalogue.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/SelectionStatus.h"

namespace {

constexpr SInt16 kNoFieldItem = -1111;
SInt16 FieldMenuItem(SInt16 fieldID) { return SInt16(FieldID2MenuItem(fieldID, 0, kViewSort)); }

// The menu item of the field the selection covers exactly; kNoFieldItem otherwise.
SInt16 SelectedFieldItem(CLTxtMng& story, const TLayPos& start, const TLayPos& end) {
  if (start.parag != end.parag || end.pos <= start.pos || story.LoadParag(start.parag))
    return kNoFieldItem;
  const SInt16 id = story.GetFieldID(start.pos);
  UInt16 s1 = 0, s2 = 0;
  story.GetNearestFieldAt(start.pos, s1);
  story.GetNearestFieldAt(UInt16(end.pos - 1), s2);
  const bool whole = id >= 0 && s1 == s2 && story.GetFieldID(UInt16(end.pos - 1)) == id;
  return whole ? FieldMenuItem(id) : kNoFieldItem;
}

}  // namespace

void CLTxtMng::SetToolBar(UInt16 pos) {
  if (!itsTool || !IsParagLoaded() || HasSelection()) return;
  const UInt16 p = pos == 0xFFFF ? itsCurrChar : pos;
  const UInt16 b = p > 0 ? UInt16(p - 1) : 0;
  const UInt16 a = p > 0 ? p : 1;
  SInt16 fieldItem = kNoFieldItem;
  TSheetStruct sheet;
  const CSheet* sheets = Sheets();
  if (!sheets || !sheets->GetSheetStruct1(SheetNumberInWork(), sheet)) return;
  if (GetRunOffset() != 0) {
    const SInt16 id = GetFieldID(a);
    if (id >= 0) fieldItem = FieldMenuItem(id);
    if (GetStyleAt(b)) {
      const CurrentStyle& s = itsStyle;
      TChars& c = sheet.chars;
      if (s.size >= 0) c.size = s.size;
      if (s.font != -1) c.font = s.font;
      if (s.face >= 0) c.face = s.face;
      if (s.color >= 0) c.color = s.color;
      if (s.shade >= 0) c.shade = s.shade;
      if (s.superSub != -100) c.superSub = s.superSub;
      if (s.smallCaps >= 0) c.smallCaps = s.smallCaps;
      if (s.baseline > -37) c.baseline = s.baseline;
      if (s.effect == 1) c.effect1 = 1;
      if (s.effect == 2) c.effect2 = 1;
    }
    if (GetStyleAt(a) && itsStyle.kerning >= -500) sheet.chars.kerning = itsStyle.kerning;
  }
  SetParStruct(sheet.parag, 0);
  itsTool->SetSheet(sheet, fieldItem);
}

SInt32 CLTxtMng::SetSelectToolBar() {
  TLayPos start, end;
  if (!itsTool || !GetSelection(start, end)) return 0;
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  const SInt16 fieldItem = SelectedFieldItem(*this, start, end);
  SelectionStatus status;
  TSheetStruct record;
  for (SInt32 i = start.parag; i <= end.parag; ++i) {
    if (SetCurrParagInd(i) != 0) return 1;
    SetSheetStructL(record, 0);
    status.TakeParagraph(SInt16(SheetNumberInWork()), record.parag);
    const int from = i == start.parag ? start.pos : 0;
    const int to = i == end.parag ? (end.pos > 0 ? end.pos - 1 : 0) : GetCharCount() - 1;
    for (int k = from; k <= to; ++k) {
      const bool styled = GetRunOffset() != 0 && GetStyleAt(UInt16(k));
      status.TakeChar(styled ? itsStyle : CurrentStyle{}, record.chars);
    }
  }
  status.Fill(record);
  itsTool->SetSheet(record, fieldItem);
  const SInt32 result = SetCurrParagInd(kept);
  itsCurrChar = keptChar;
  return result;
}

SInt16 CLTxtMng::GetAddStChanges(UInt16 pos, SInt16* values) {
  TSheetStruct tool;
  const CSheet* sheets = Sheets();
  TChars sheet;
  if (!itsTool || !itsTool->GetToolValues(tool) || !sheets || !IsParagLoaded() ||
      !sheets->GetCharStruct1(SheetNumberInWork(), sheet))
    return 0;
  const bool covered = pos > 0 && GetRunOffset() != 0 && GetStyleAt(UInt16(pos - 1));
  AddStruct atQ;
  if (covered)
    for (const AddStruct& r : GetRuns())
      if (r.first <= pos - 1 && pos - 1 < r.end) atQ = r;
  const std::array<SInt16, 12> toolValues = {
      tool.chars.superSub, tool.chars.smallCaps, tool.chars.font,    tool.chars.size,
      tool.chars.face,     tool.chars.color,     tool.chars.shade,   tool.chars.kerning,
      tool.chars.tracking, tool.chars.baseline,  tool.chars.effect1, tool.chars.effect2};
  const std::array<SInt16, 12> sheetValues = {sheet.superSub, sheet.smallCaps, sheet.font,
                                              sheet.size,     sheet.face,      sheet.color,
                                              sheet.shade,    sheet.kerning,   sheet.tracking,
                                              sheet.baseline, sheet.effect1,   sheet.effect2};
  SInt16 mask = 0;
  int n = 0;
  for (size_t k = 0; k < kRunAttributeBits.size(); ++k) {
    const UInt16 bit = kRunAttributeBits[k];
    bool runSets = atQ.Has(bit);
    if (bit == kRunEffect1) runSets = covered && itsStyle.effect == 1;
    if (bit == kRunEffect2) runSets = covered && itsStyle.effect == 2;
    if (toolValues[k] == sheetValues[k] && !runSets) continue;
    values[n++] = bit == kRunFace ? SInt16(toolValues[k] | kFaceSetBits) : toolValues[k];
    mask = SInt16(mask | bit);
  }
  return mask;
}

bool CLTxtMng::GetAddStChanges(UInt16) {
  TSheetStruct tool;
  const CSheet* sheets = Sheets();
  TChars sheet;
  if (!itsTool || !itsTool->GetToolValues(tool) || !sheets || !IsParagLoaded()) return false;
  sheets->GetCharStruct1(SheetNumberInWork(), sheet);
  return !(tool.chars == sheet);
}
