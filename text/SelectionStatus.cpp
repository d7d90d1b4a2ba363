/*
 * Merges the values of a selection into one record for display. TakeParagraph and TakeChar feed
 * the gathered values in any number of calls, and Fill then writes the results out. Most fields go
 * through Value::Take, while font, face and effect need their own merging rules.
 */
#include "text/SelectionStatus.h"

// marked is kept apart from value because a mark can equal a real value, such as 0 for the
// alignment. Sizes 12, 12, 14 give -1, and a later 12 no longer changes that.
void SelectionStatus::Value::Take(SInt16 v) {
  if (marked) return;
  if (!seen) {
    value = v;
    seen = true;
  } else if (v != value) {
    value = differs;
    marked = true;
  }
}

void SelectionStatus::TakeParagraph(SInt16 sheetNumber, const TParagraph& parag) {
  sheetNumber_.Take(sheetNumber);
  left_.Take(parag.leftIndent);
  right_.Take(parag.rightIndent);
  firstIndent_.Take(parag.firstIndent);
  before_.Take(parag.spaceBefore);
  after_.Take(parag.spaceAfter);
  leading_.Take(parag.leading);
  keepWith_.Take(parag.keepWithNext);
  keepTogether_.Take(parag.keepTogether);
  alignment_.Take(parag.alignment);
}

void SelectionStatus::TakeChar(const CLTxtMng::CurrentStyle& s, const TChars& sheet) {
  size_.Take(s.size >= 0 ? s.size : sheet.size);
  TakeFont(s.font, sheet.font);
  color_.Take(s.color >= 0 ? s.color : sheet.color);
  shade_.Take(s.shade >= 0 ? s.shade : sheet.shade);
  smallCaps_.Take(s.smallCaps >= 0 ? s.smallCaps : sheet.smallCaps);
  superSub_.Take(s.superSub != -100 ? s.superSub : sheet.superSub);
  tracking_.Take(s.tracking >= -500 ? s.tracking : sheet.tracking);
  baseline_.Take(s.baseline > -100 ? s.baseline : sheet.baseline);
  TakeFace(s.face >= 0 ? s.face : sheet.face);
  TakeEffect(s.effect, sheet);
}

// The mark must be chosen before Take, which copies it when the fonts differ. Sheet font 3
// followed by run font 4 gives -1111; a following character in its sheet's font turns that into
// -1.
void SelectionStatus::TakeFont(SInt16 runFont, SInt16 sheetFont) {
  if (runFont == -1 && font_.marked && font_.value == kDiffersWide) font_.value = kDiffers;
  font_.differs = runFont != -1 ? kDiffersWide : kDiffers;
  font_.Take(runFont != -1 ? runFont : sheetFont);
}

void SelectionStatus::TakeFace(SInt16 face) {
  if (!faceSeen_) {
    face_ = face;
  } else if (face_ != -1) {
    // Keeps the shared bits: faces 3 and 1 leave 1, and a following 2 leaves none. The -1 then
    // stays for all later characters.
    face_ = SInt16(face_ & face);
    if (face_ == 0) face_ = -1;  // no bit common to the characters
  }
  faceSeen_ = true;
}

void SelectionStatus::TakeEffect(SInt16 runEffect, const TChars& sheet) {
  if (runEffect == 1 || runEffect == 2) {
    if (effect_ == 0)
      effect_ = runEffect;
    else if (effect_ != runEffect)
      effect_ = -1;
  } else if (effect_ > 0 && effect_ != sheet.effect1 && effect_ != sheet.effect2) {
    effect_ = -1;
  } else if (effect_ >= 0) {
    if (sheet.effect2 > 0)
      effect_ = 2;
    else if (sheet.effect1 > 0)
      effect_ = 1;
  }
}

// Fields that are not gathered, such as the names, rules and tabs, keep what the caller put in the
// record.
void SelectionStatus::Fill(TSheetStruct& record) const {
  FillChars(record.chars);
  record.number = sheetNumber_.value;
  FillParagraph(record.parag);
}

void SelectionStatus::FillChars(TChars& c) const {
  c.size = size_.value;
  c.font = font_.value;
  c.color = color_.value;
  c.shade = shade_.value;
  c.smallCaps = smallCaps_.value;
  c.superSub = superSub_.value;
  c.tracking = tracking_.value;
  c.baseline = baseline_.value;
  c.face = faceSeen_ ? (face_ == -1 ? kDiffersWide : face_) : kUnseen;
  if (effect_ == 1) c.effect1 = 1;
  if (effect_ == 2) c.effect2 = 1;
}

void SelectionStatus::FillParagraph(TParagraph& p) const {
  p.leftIndent = left_.value;
  p.rightIndent = right_.value;
  p.firstIndent = firstIndent_.value;
  p.spaceBefore = before_.value;
  p.spaceAfter = after_.value;
  p.leading = leading_.value;
  p.keepWithNext = UInt8(keepWith_.value);
  p.keepTogether = UInt8(keepTogether_.value);
  p.alignment = alignment_.value;
}
