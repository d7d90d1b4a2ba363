// The style the text palettes show: of the character before a caret, or common to a
// selection with marks for values that differ; and the text tool's values that must go into a
// run for text inserted at a position.
#include <array>

#include "database/FieldCatalogue.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"

namespace {

constexpr SInt16 kNoFieldItem = -1111;
constexpr SInt16 kDiffers = -1;
constexpr SInt16 kDiffersWide = -1111;
constexpr SInt16 kUnseen = -200;
constexpr SInt16 kUnseenTracking = -2000;

// One accumulated attribute of a selection: the first value, or a mark once values differ.
struct StatusValue {
  SInt16 value;
  SInt16 differs;
  bool seen = false, marked = false;

  void Take(SInt16 v) {
    if (marked) return;
    if (!seen) {
      value = v;
      seen = true;
    } else if (v != value) {
      value = differs;
      marked = true;
    }
  }
};

SInt16 FieldMenuItem(SInt16 fieldID) { return SInt16(FieldID2MenuItem(fieldID, 0, kViewSort)); }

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
  SInt16 fieldItem = kNoFieldItem;
  if (start.parag == end.parag && end.pos > start.pos && !LoadParag(start.parag)) {
    const SInt16 id = GetFieldID(start.pos);
    UInt16 s1 = 0, s2 = 0;
    GetNearestFieldAt(start.pos, s1);
    GetNearestFieldAt(UInt16(end.pos - 1), s2);
    if (id >= 0 && s1 == s2 && GetFieldID(UInt16(end.pos - 1)) == id) fieldItem = FieldMenuItem(id);
  }
  StatusValue size{kUnseen, kDiffers}, font{kUnseen, kDiffers}, color{kUnseen, kDiffers},
      shade{kUnseen, kDiffers}, smallCaps{kUnseen, kDiffers}, superSub{kUnseen, -100},
      tracking{kUnseenTracking, kDiffersWide}, baseline{kUnseen, kDiffersWide};
  SInt16 face = kUnseen;
  bool faceSeen = false;
  SInt16 effect = 0;  // 0 none seen, 1 or 2 held, -1 differing
  StatusValue sheetNumber{0, -1}, left{0, -1}, right{0, -1}, firstIndent{0, -1}, before{0, -1},
      after{0, -1}, leading{0, kDiffersWide}, keepWith{0, 255}, keepTogether{0, 255},
      alignment{0, 0};
  TSheetStruct record;
  for (SInt32 i = start.parag; i <= end.parag; ++i) {
    if (SetCurrParagInd(i) != 0) return 1;
    SetSheetStructL(record, 0);
    sheetNumber.Take(SInt16(SheetNumberInWork()));
    left.Take(record.parag.leftIndent);
    right.Take(record.parag.rightIndent);
    firstIndent.Take(record.parag.firstIndent);
    before.Take(record.parag.spaceBefore);
    after.Take(record.parag.spaceAfter);
    leading.Take(record.parag.leading);
    keepWith.Take(record.parag.keepWithNext);
    keepTogether.Take(record.parag.keepTogether);
    alignment.Take(record.parag.alignment);
    const int from = i == start.parag ? start.pos : 0;
    const int to = i == end.parag ? (end.pos > 0 ? end.pos - 1 : 0) : GetCharCount() - 1;
    const TChars& own = record.chars;
    for (int k = from; k <= to; ++k) {
      const bool styled = GetRunOffset() != 0 && GetStyleAt(UInt16(k));
      const CurrentStyle s = styled ? itsStyle : CurrentStyle{};
      size.Take(s.size >= 0 ? s.size : own.size);
      // A font mark from a run becomes the plain mark at a character of the sheet's font.
      if (s.font == -1 && font.marked && font.value == kDiffersWide) font.value = kDiffers;
      font.differs = s.font != -1 ? kDiffersWide : kDiffers;
      font.Take(s.font != -1 ? s.font : own.font);
      color.Take(s.color >= 0 ? s.color : own.color);
      shade.Take(s.shade >= 0 ? s.shade : own.shade);
      smallCaps.Take(s.smallCaps >= 0 ? s.smallCaps : own.smallCaps);
      superSub.Take(s.superSub != -100 ? s.superSub : own.superSub);
      tracking.Take(s.tracking >= -500 ? s.tracking : own.tracking);
      baseline.Take(s.baseline > -100 ? s.baseline : own.baseline);
      const SInt16 f = s.face >= 0 ? s.face : own.face;
      if (!faceSeen) {
        face = f;
      } else if (face != -1) {
        face = SInt16(face & f);
        if (face == 0) face = -1;  // no bit common to the characters
      }
      faceSeen = true;
      if (s.effect == 1 || s.effect == 2) {
        if (effect == 0)
          effect = s.effect;
        else if (effect != s.effect)
          effect = -1;
      } else if (effect > 0 && effect != own.effect1 && effect != own.effect2) {
        effect = -1;
      } else if (effect >= 0) {
        if (own.effect2 > 0)
          effect = 2;
        else if (own.effect1 > 0)
          effect = 1;
      }
    }
  }
  TChars& c = record.chars;
  c.size = size.value;
  c.font = font.value;
  c.color = color.value;
  c.shade = shade.value;
  c.smallCaps = smallCaps.value;
  c.superSub = superSub.value;
  c.tracking = tracking.value;
  c.baseline = baseline.value;
  c.face = faceSeen ? (face == -1 ? kDiffersWide : face) : kUnseen;
  if (effect == 1) c.effect1 = 1;
  if (effect == 2) c.effect2 = 1;
  record.number = sheetNumber.value;
  record.parag.leftIndent = left.value;
  record.parag.rightIndent = right.value;
  record.parag.firstIndent = firstIndent.value;
  record.parag.spaceBefore = before.value;
  record.parag.spaceAfter = after.value;
  record.parag.leading = leading.value;
  record.parag.keepWithNext = UInt8(keepWith.value);
  record.parag.keepTogether = UInt8(keepTogether.value);
  record.parag.alignment = alignment.value;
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
