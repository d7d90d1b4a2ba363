// The palettes', menus' and dialogs' attribute commands on the selection of the frame in work:
// one run attribute over the selected characters, the character dialog's several, and the
// paragraph override and tab block of the selected paragraphs.
#include <algorithm>
#include <array>

#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"

namespace {

constexpr UInt16 kLeadingBit = 0x01;
constexpr UInt16 kAlignmentBit = 0x02;
constexpr int kLeadingWord = 5;
constexpr int kAlignmentWord = 10;
constexpr SInt16 kFaceBits[] = {1, 2, 4, 8, 16, 32, 64};

// The tool's character value of a run attribute bit (the values follow the bits' order).
SInt16 ToolCharValue(const TChars& chars, UInt16 bit) {
  const std::array<SInt16, 12> values = {chars.superSub, chars.smallCaps, chars.font,
                                         chars.size,     chars.face,      chars.color,
                                         chars.shade,    chars.kerning,   chars.tracking,
                                         chars.baseline, chars.effect1,   chars.effect2};
  for (size_t i = 0; i < kRunAttributeBits.size(); ++i)
    if (kRunAttributeBits[i] == bit) return values[i];
  return 0;
}

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------------

bool CLTxtMng::ApplyToSelection(SInt16 mask, const SInt16* values) {
  TLayPos start, end;
  if (!GetSelection(start, end)) return false;
  const bool whole = itsDoc && itsDoc->GetSelAll();
  if (whole) start = TLayPos{};
  UnSelect();
  AddNewCharsStyle(start.pos, start.parag, end.pos, end.parag, mask, values, 0);
  RefreshAttributes(whole);
  return true;
}

void CLTxtMng::RefreshAttributes(bool whole) {
  if (itsDoc) itsDoc->SetModified();
  Reflow();
  if (whole && itsTool) {
    itsTool->SelectAll();
  } else {
    SetSelectRgn(nullptr);
  }
}

void CLTxtMng::ApplyOne(UInt16 bit, SInt16 value) {
  if (!ApplyToSelection(SInt16(bit), &value)) itsPendingStyle = true;
}

void CLTxtMng::KernAtCaret(SInt16 value, UInt16 toolBit) {
  if (itsTool) itsTool->DeactivateCaret();
  if (itsCurrChar == 0) {
    // The first character has no character before it to space from.
    SysBeep(10);
    if (itsTool) itsTool->SetCharValue(toolBit, 0);
  } else {
    AddNew(itsCurrChar, UInt16(itsCurrChar + 1), kRunKerning, &value, 0);
    if (itsDoc) itsDoc->SetModified();
    Reflow();
  }
  if (itsTool) itsTool->ActivateCursor();
}

// ---- Character commands ----------------------------------------------------------------------

void CLTxtMng::SetFont(SInt16 font) { ApplyOne(kRunFont, font); }

void CLTxtMng::SetSize(SInt16 size) { ApplyOne(kRunSize, size); }

void CLTxtMng::SetSmallCaps(SInt16 value) { ApplyOne(kRunSmallCaps, value); }

void CLTxtMng::SetSubscript(SInt16 value) { ApplyOne(kRunSuperSub, value); }

void CLTxtMng::SetBaseLine(SInt16 value) { ApplyOne(kRunBaseline, value); }

void CLTxtMng::SetTextColor(SInt16 color, UInt8 target) {
  if (target == 3) ApplyOne(kRunColor, color);
}

void CLTxtMng::SetShade(SInt16 shade, UInt8 target) {
  if (target == 3) ApplyOne(kRunShade, shade);
}

void CLTxtMng::SetFontStyle(SInt16 face, UInt8 withScripts) {
  TSheetStruct tool;
  const bool hasTool = itsTool && itsTool->GetToolValues(tool);
  SInt16 mask = kRunFace;
  std::array<SInt16, 3> values{};
  size_t n = 0;
  // Values follow the bits' order: superscript/subscript, small caps, face.
  if (withScripts && hasTool && tool.chars.superSub != 0) {
    mask |= kRunSuperSub;
    values[n++] = face;
  }
  if (withScripts && hasTool && tool.chars.smallCaps != 0) {
    mask |= kRunSmallCaps;
    values[n++] = face;
  }
  values[n] = face;
  if (!ApplyToSelection(mask, values.data())) itsPendingStyle = true;
}

void CLTxtMng::SetTracking(SInt16 value) {
  if (!ApplyToSelection(kRunTracking, &value)) KernAtCaret(value, kRunTracking);
}

void CLTxtMng::SetCharInfo(SInt16 mask, SInt16 faceChanged) {
  TSheetStruct tool;
  if (mask == 0 || !itsTool || !itsTool->GetToolValues(tool)) return;
  const TChars& chars = tool.chars;
  // Face goes separately; kerning only at a caret.
  const SInt16 valueMask = SInt16(mask & ~(kRunFace | kRunKerning));
  std::array<SInt16, 12> values{};
  size_t n = 0;
  for (const UInt16 bit : kRunAttributeBits)
    if (valueMask & bit) values[n++] = ToolCharValue(chars, bit);

  TLayPos start, end;
  if (!GetSelection(start, end)) {
    if (mask & kRunKerning) KernAtCaret(chars.kerning, kRunKerning);
    itsTool->ActivateCursor();
    itsPendingStyle = true;
    return;
  }
  const bool whole = itsDoc && itsDoc->GetSelAll();
  if (whole) start = TLayPos{};
  UnSelect();
  const auto apply = [&](SInt16 requestMask, const SInt16* requestValues) {
    AddNewCharsStyle(start.pos, start.parag, end.pos, end.parag, requestMask, requestValues, 0);
  };
  if (valueMask) apply(valueMask, values.data());
  if ((mask & kRunFace) && chars.face == 0) {
    const SInt16 plainMask = kRunSuperSub | kRunSmallCaps | kRunFace | kRunEffect1 | kRunEffect2;
    const std::array<SInt16, 5> plain{};
    apply(plainMask, plain.data());
  } else if (mask & kRunFace) {
    for (const SInt16 bit : kFaceBits) {
      if (!(faceChanged & bit)) continue;
      // A bit the tool lacks is removed, never toggled: characters without it stay without.
      const SInt16 request = SInt16(bit | ((chars.face & bit) ? kFaceSetBits : kFaceClearBits));
      apply(kRunFace, &request);
    }
  }
  RefreshAttributes(whole);
}

// ---- Paragraph commands ----------------------------------------------------------------------

void CLTxtMng::SelectedParags(SInt32& first, SInt32& last) {
  TLayPos start, end;
  if (GetSelection(start, end)) {
    first = start.parag;
    last = end.parag;
  } else {
    first = last = itsCurrentIndex;
  }
}

void CLTxtMng::SetOverrideBit(UInt16 bit, int word, SInt16 value, bool clear) {
  if (!clear) InsertTLPI();
  const UInt16 at = GetOverrideOffset();
  if (!at) return;
  uint8_t* o = Block() + at;
  SInt16 mask = paragblock::OverrideWord(o, 0);
  mask = SInt16(clear ? (mask & ~bit) : (mask | bit));
  paragblock::SetOverrideWord(o, 0, mask);
  if (!clear) paragblock::SetOverrideWord(o, word, value);
  if (mask <= 0) DeleteTLPI();
}

void CLTxtMng::SetLeading(SInt16 value) {
  if (value < 0) return;
  const TLayPos caret{itsCurrentIndex, itsCurrChar};
  const bool selected = HasSelection();
  if (!selected && itsTool) itsTool->DeactivateCaret();
  SInt32 first = 0, last = 0;
  SelectedParags(first, last);
  UnSelect();
  for (SInt32 p = first; p <= last; ++p) {
    if (SetCurrParagInd(p) != 0) break;
    SetOverrideBit(kLeadingBit, kLeadingWord, value, value == 0);
  }
  PlaceCaret(caret);
  RefreshAttributes(itsDoc && itsDoc->GetSelAll());
  if (!selected && itsTool) itsTool->ActivateCursor();
}

void CLTxtMng::SetAligment(SInt16 value) {
  if (value < 1) return;
  if (itsTool) itsTool->DeactivateCaret();
  const TLayPos caret{itsCurrentIndex, itsCurrChar};
  SInt32 first = 0, last = 0;
  SelectedParags(first, last);
  UnSelect();
  for (SInt32 p = first; p <= last; ++p) {
    if (SetCurrParagInd(p) != 0) break;
    // Each paragraph compares with its own sheet.
    TParagraph sheet;
    if (const CSheet* sheets = Sheets()) sheets->GetParagStruct1(SheetNumberInWork(), sheet);
    SetOverrideBit(kAlignmentBit, kAlignmentWord, value, value == sheet.alignment);
  }
  PlaceCaret(caret);
  RefreshAttributes(itsDoc && itsDoc->GetSelAll());
  if (itsTool) itsTool->ActivateCursor();
}

void CLTxtMng::SetParagInfo(UInt8 apply) {
  if (!IsParagLoaded()) return;
  TSheetStruct tool;
  if (!apply) {
    DeleteTLPI();
  } else if (itsTool && itsTool->GetToolValues(tool)) {
    TParagraph present;
    SetParStruct(present, 0);
    // Step leading is the step-leading command's own.
    tool.parag.stepLeading = present.stepLeading;
    if (tool.parag == present) return;
    WriteOverrideValues(tool.parag, present);
  }
  if (itsDoc) itsDoc->SetModified();
  Reflow();
}

void CLTxtMng::SetParagTabs(const TTabSheet& tabs) {
  const TLayPos caret{itsCurrentIndex, itsCurrChar};
  SInt32 first = 0, last = 0;
  SelectedParags(first, last);
  for (SInt32 p = first; p <= last; ++p) {
    if (SetCurrParagInd(p) != 0) break;
    if (tabs.tabsSet == 0) {
      DeleteTAB();
      continue;
    }
    InsertTAB();
    if (const UInt16 at = GetTabOffset()) {
      TTabSheet block = tabs;
      block.tabsSet = 1;
      WriteTTabSheet(Block() + at, block);
    }
  }
  PlaceCaret(caret);
  if (itsDoc) itsDoc->SetModified();
  Reflow();
}
