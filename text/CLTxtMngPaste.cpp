// Styled copy and paste through the clipboard's story, style sheets of paragraphs, step
// leading, and adding and removing a paragraph's override and tab block.
#include <cstring>
#include <vector>

#include "foundation/Alerts.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"

namespace {

constexpr short kPasteMessages = 4030;
constexpr short kPasteRefused = 5;
constexpr UInt16 kStepLeadingBit = 0x400;
constexpr int kStepLeadingWord = 6;

}  // namespace

// ---- Copy and paste ----------------------------------------------------------------------------

bool CLTxtMng::MakeSaveBlock() {
  CLTxtMng* clip = itsDoc ? itsDoc->GetClipboardStory() : nullptr;
  TLayPos start, end;
  if (!clip || !GetSelection(start, end)) return false;
  const bool all = itsDoc->GetSelAll();
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  clip->DeleteAllData();
  const short copied = clip->CopyData(*this, start.parag, end.parag, 0);
  LoadParag(kept);
  itsCurrChar = keptChar;
  if (copied != 0) {
    clip->DeleteAllData();
    return false;
  }
  if (!all) {
    const SInt32 lastIndex = clip->GetCount() - 1;
    const UInt16 endChar = UInt16(start.parag == end.parag ? end.pos - start.pos : end.pos);
    clip->DeleteBlock(0, 0, 0, start.pos, 1);
    if (!clip->LoadParag(lastIndex)) {
      const UInt16 count = clip->GetCharCount();
      if (endChar + 1 < count)
        clip->DeleteBlock(lastIndex, endChar, lastIndex, UInt16(count - 1), 1);
    }
    clip->UnloadAllData(0);
  }
  itsDoc->ClipboardChanged();
  return true;
}

bool CLTxtMng::PasteSaveBlock() {
  CLTxtMng* clip = itsDoc ? itsDoc->GetClipboardStory() : nullptr;
  if (!clip || clip->GetCount() == 0 || !IsParagLoaded()) return true;
  TLayPos start, end;
  const bool selected = GetSelection(start, end);
  const SInt32 n = clip->GetCount();
  if (clip->LoadParag(0)) return true;
  const SInt32 a = clip->GetCharCount();
  const SInt32 z = clip->LoadParag(n - 1) ? 0 : clip->GetCharCount();
  // The paragraph the paste lands in, as it will be once the selection is gone.
  SInt32 c = GetCharCount(), p = itsCurrChar, tail = c - p;
  if (selected) {
    const SInt32 kept = itsCurrentIndex;
    if (!LoadParag(start.parag)) {
      p = start.pos;
      c = start.pos;
    }
    if (!LoadParag(end.parag)) {
      tail = GetCharCount() - end.pos;
      c += tail;
    }
    LoadParag(kept);
  }
  // Both joins of a paste of several paragraphs are checked before anything changes.
  const bool tooLong =
      n == 1 ? c + a > kMaxParagChars : p + a + 2 > kMaxParagChars || z - 1 + tail > kMaxParagChars;
  if (tooLong) {
    DoError(kPasteMessages, kPasteRefused, 0);
    return true;
  }
  if (selected) {
    UnSelect();
    PlaceCaret(start);
    DeleteSelectBlock(1);
    DropSelection();
    Reflow();
    PlaceCaret(start);
  }
  if (n == 1) {
    PasteOneParag(*clip);
  } else {
    PasteParags(*clip);
  }
  clip->UnloadAllData(0);
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
  itsDoc->SetModified();
  Reflow();
  FollowCaretIntoChain();
  return true;
}

void CLTxtMng::PasteOneParag(CLTxtMng& clip) {
  if (clip.LoadParag(0)) return;
  const UInt16 p = itsCurrChar;
  const std::vector<char> chars(clip.Chars(), clip.Chars() + clip.GetCharCount() - 1);
  const std::vector<AddStruct> runs = clip.GetRuns();
  InsertBlockCh(p, chars.data(), UInt16(chars.size()));
  CharWasInserted(p, UInt16(chars.size()));
  const UInt16 after = UInt16(p + chars.size());
  // The clipboard's runs are read, not shifted in place: the clipboard stays as it was.
  for (const AddStruct& run : runs) {
    const UInt16 from = UInt16(run.first + p), to = UInt16(run.end + p);
    if (run.Has(kRunMergeField)) InsertField(from, run.fieldID, run.fieldLength);
    if (run.Has(kRunPageNumber)) SetInsertPage(SInt16(run.pageFormat - 1), from);
    const SInt16 mask = SInt16(run.mask & ~(kRunMergeField | kRunPageNumber));
    if (mask <= 0) continue;
    SInt16 values[12] = {};
    AddStruct request = run;
    // The face is set, not toggled: bold pasted into bold stays bold.
    if (request.Has(kRunFace)) request.Set(kRunFace, SInt16(request.Get(kRunFace) | kFaceSetBits));
    request.mask = UInt16(mask);
    request.PackValues(values);
    AddNew(from, to, mask, values, 1);
  }
  SetItem(itsCurrentIndex, itsCurrent);
  itsCurrChar = after;
}

void CLTxtMng::PasteParags(CLTxtMng& clip) {
  const SInt32 at = itsCurrentIndex;
  const SInt32 n = clip.GetCount();
  InsertChar(itsCurrChar, kParagEnd);
  if (itsCurrentIndex != at + 1) return;
  SetItem(itsCurrentIndex, itsCurrent);
  if (CopyData(clip, 0, n - 1, at + 1) != 0) return;
  // The first pasted paragraph joins the first half, the second half the last pasted one.
  JoinParags(at);
  const SInt32 lastPasted = at + n - 1;
  JoinParags(lastPasted);
}

// ---- Sheets and step leading -------------------------------------------------------------------

bool CLTxtMng::SetParagSheetNumber(SInt32& number) {
  number = 0;
  const CSheet* sheets = Sheets();
  TSheetStruct sheet;
  if (!sheets || !IsParagLoaded() || !sheets->GetSheetStruct1(SheetNumberInWork(), sheet))
    return false;
  number = sheets->GetSheetNumb(sheet.nextName);
  return true;
}

void CLTxtMng::SetSheet(SInt32 number) {
  TLayPos start, end;
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  if (!GetSelection(start, end)) {
    if (itsTool) itsTool->DeactivateCaret();
    start = end = TLayPos{kept, keptChar};
  }
  for (SInt32 i = start.parag; i <= end.parag; ++i) {
    if (LoadParag(i)) continue;
    paragblock::SetSheetNumber(Block(), number);
    SetItem(i, itsCurrent);
  }
  LoadParag(kept);
  itsCurrChar = keptChar;
  Reflow();
  if (itsTool) itsTool->RestoreSTextFrame();
  if (!HasSelection()) SetToolBar(0xFFFF);
  if (itsTool) itsTool->ActivateCursor();
}

void CLTxtMng::SetStepLeading(SInt16 mode) {
  if (mode < 0) return;
  TLayPos start, end;
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  if (!GetSelection(start, end)) {
    if (itsTool) itsTool->DeactivateCaret();
    start = end = TLayPos{kept, keptChar};
  }
  for (SInt32 i = start.parag; i <= end.parag; ++i) {
    if (LoadParag(i)) continue;
    SetOverrideStepLeading(mode);
    SetItem(i, itsCurrent);
  }
  LoadParag(kept);
  itsCurrChar = keptChar;
  Reflow();
  if (itsTool) itsTool->ActivateCursor();
}

void CLTxtMng::SetOverrideStepLeading(SInt16 mode) {
  if (mode >= 3) {
    InsertTLPI();
    const UInt16 at = GetOverrideOffset();
    if (!at) return;
    uint8_t* o = Block() + at;
    paragblock::SetOverrideWord(o, 0,
                                SInt16(UInt16(paragblock::OverrideWord(o, 0)) | kStepLeadingBit));
    paragblock::SetOverrideWord(o, kStepLeadingWord, mode);
    return;
  }
  const UInt16 at = GetOverrideOffset();
  if (!at) return;
  uint8_t* o = Block() + at;
  const UInt16 mask = UInt16(paragblock::OverrideWord(o, 0)) & ~kStepLeadingBit;
  paragblock::SetOverrideWord(o, 0, SInt16(mask));
  if (mask == 0) DeleteTLPI();
}

void CLTxtMng::WriteOverrideValues(const TParagraph& wanted, const TParagraph& sheet) {
  InsertTLPI();
  const UInt16 at = GetOverrideOffset();
  if (!at) return;
  uint8_t* o = Block() + at;
  UInt16 mask = UInt16(paragblock::OverrideWord(o, 0));
  const auto put = [&](bool differs, UInt16 bit, int word, SInt16 value) {
    if (!differs) return;
    mask |= bit;
    paragblock::SetOverrideWord(o, word, value);
  };
  put(wanted.firstIndent != sheet.firstIndent, 0x100, 4, wanted.firstIndent);
  put(wanted.rightIndent != sheet.rightIndent, 0x80, 3, wanted.rightIndent);
  put(wanted.leftIndent != sheet.leftIndent, 0x40, 2, wanted.leftIndent);
  put(wanted.spaceBefore != sheet.spaceBefore, 0x20, 7, wanted.spaceBefore);
  put(wanted.spaceAfter != sheet.spaceAfter, 0x10, 8, wanted.spaceAfter);
  const SInt16 flags = paragblock::OverrideWord(o, 9);
  if (wanted.keepTogether != sheet.keepTogether) {
    mask |= 0x08;
    paragblock::SetOverrideWord(o, 9, SInt16((flags & 0xFF00) | wanted.keepTogether));
  }
  if (wanted.keepWithNext != sheet.keepWithNext) {
    mask |= 0x04;
    const SInt16 now = paragblock::OverrideWord(o, 9);
    paragblock::SetOverrideWord(o, 9, SInt16((now & 0x00FF) | (wanted.keepWithNext << 8)));
  }
  put(wanted.alignment != sheet.alignment, 0x02, 10, wanted.alignment);
  put(wanted.leading != sheet.leading, 0x01, 5, wanted.leading);
  put(wanted.stepLeading != sheet.stepLeading, kStepLeadingBit, kStepLeadingWord,
      wanted.stepLeading);
  paragblock::SetOverrideWord(o, 0, SInt16(mask));
}

// ---- Override and tab blocks -------------------------------------------------------------------

bool CLTxtMng::MoveBlockBytes(UInt16 at, SInt32 n) {
  if (!IsParagLoaded()) return false;
  const SInt32 size = GetHandleSize(itsCurrent.data);
  if (n > 0) {
    SetHandleSize(itsCurrent.data, size + n);
    if (!MemErr(MemError())) return false;
    uint8_t* block = Block();
    std::memmove(block + at + n, block + at, size_t(size - at));
    std::memset(block + at, 0, size_t(n));
    return true;
  }
  uint8_t* block = Block();
  std::memmove(block + at, block + at - n, size_t(size - at + n));
  SetHandleSize(itsCurrent.data, size + n);
  return MemErr(MemError());
}

void CLTxtMng::InsertTLPI() {
  if (!IsParagLoaded() || GetOverrideOffset()) return;
  if (!MoveBlockBytes(kParagHeadSize, kParagOverrideSize)) return;
  itsCurrent.flags |= kParagOverride;
  SetItem(itsCurrentIndex, itsCurrent);
}

void CLTxtMng::DeleteTLPI() {
  if (!IsParagLoaded() || !GetOverrideOffset()) return;
  if (!MoveBlockBytes(kParagHeadSize, -SInt32(kParagOverrideSize))) return;
  itsCurrent.flags &= ~kParagOverride;
  SetItem(itsCurrentIndex, itsCurrent);
}

void CLTxtMng::InsertTAB() {
  if (!IsParagLoaded() || GetTabOffset()) return;
  const UInt16 at = GetOverrideOffset() ? kParagHeadSize + kParagOverrideSize : kParagHeadSize;
  if (!MoveBlockBytes(at, kParagTabsSize)) return;
  itsCurrent.flags |= kParagTabs;
  SetItem(itsCurrentIndex, itsCurrent);
}

void CLTxtMng::DeleteTAB() {
  const UInt16 at = GetTabOffset();
  if (!IsParagLoaded() || !at) return;
  if (!MoveBlockBytes(at, -SInt32(kParagTabsSize))) return;
  itsCurrent.flags &= ~kParagTabs;
  SetItem(itsCurrentIndex, itsCurrent);
}
