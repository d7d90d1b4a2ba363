/*
 * Manages a list of texts in which the data block of an entry is itself an array of paragraph
 * entries, so there are two levels to keep in step. A single working list, itsLTxt, serves all the
 * texts: an entry is made current, Bind points the working list at its block, the paragraph work
 * is done there, and SetItem stores the entry back. Paragraphs are parked before the block that
 * lists them, because parking changes their entries inside that block. Before a block's memory
 * goes or straight after, Unbind makes the working list let go of it.
 */
#include "document/CGTxtMng.h"

#include <algorithm>
#include <vector>

#include "foundation/Alerts.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "text/CLTxtMng.h"

namespace {
constexpr short kFrameAlerts = 4000;
}

CGTxtMng::CGTxtMng(CTextDocHost* document, CTFileMng* fileMng)
    : CListMng(fileMng), itsLTxt(std::make_unique<CLTxtMng>(fileMng)) {
  itsLTxt->SetDocument(document);
}

CGTxtMng::~CGTxtMng() {
  for (SInt32 i = 0; i < itsCount; ++i) {
    // Only blocks in memory can be bound. Unbind comes before DisposeTM so that the working list
    // does not keep a handle that has been disposed of.
    if (!(FlagsAt(i) & kTMInMemory)) continue;
    MakeCurrent(i);
    Bind();
    itsLTxt->DeleteAllData();
    Unbind(itsCurrent.data);
    DisposeTM(itsCurrent);
  }
}

void CGTxtMng::Bind() {
  if (!itsCurrent.data) return;
  // InitList restarts the number count and drops the current paragraph, so it runs only when the
  // block differs from the bound one. The entry is handed over on each call, since its flags or
  // place can change while the handle stays the same.
  if (itsBound != itsCurrent.data) {
    itsLTxt->InitList(itsCurrent.data, kTMemSize);
    itsBound = itsCurrent.data;
  }
  itsLTxt->SetInitListTM(itsCurrent);
}

void CGTxtMng::Unbind(Handle block) {
  // Callers may pass a block that is not bound; only a match ends the binding. The handle is
  // compared and not followed, so UnloadData can pass one it has just parked.
  if (!block || block != itsBound) return;
  itsLTxt->DisposeList();
  itsBound = nullptr;
}

void CGTxtMng::InitLOCAL(const TMem& entry) {
  // Only the number is used: FindItem reads the entry afresh from the list and makes it current. A
  // text that is not in memory leaves the previous binding in place.
  if (FindItem(entry.number) >= 0) Bind();
}

short CGTxtMng::LoadData(UInt8 pinMask) {
  // The base's load by number calls this override through the virtual function, so loading by
  // number binds as well. A qualified call of the one-argument form does not, and has to be
  // followed by Bind.
  if (CListMng::LoadData(pinMask) != 0) return 1;
  Bind();
  return 0;
}

void CGTxtMng::AddParkedRanges(UInt16 number, std::vector<CTFileMng::Range>& ranges) {
  const SInt32 index = FindItem(number);
  if (index < 0) return;
  TMem block;
  GetItem(index, block);
  const auto parked = [](const TMem& entry) {
    // A block that is in memory and also has a swap copy does not count, as nothing has to be read
    // for it.
    return (entry.flags & (kTMInMemory | kTMHasSwap)) == kTMHasSwap;
  };
  if (parked(block)) {
    ranges.push_back({block.offset, block.size});
    return;
  }
  if (!(block.flags & kTMInMemory) || !block.data) return;
  const auto* images = reinterpret_cast<const uint8_t*>(*block.data);
  const SInt32 count = GetHandleSize(block.data) / kTMemSize;
  for (SInt32 i = 0; i < count; ++i) {
    const TMem parag = GetTMem(images + size_t(i) * kTMemSize);
    if (parked(parag)) ranges.push_back({parag.offset, parag.size});
  }
}

short CGTxtMng::ParkParagraphs() {
  Bind();
  // Parking rewrites the paragraph entries inside the block, so the block no longer matches its
  // own swap copy and has to be saved again.
  itsCurrent.flags |= kTMChanged;
  return itsLTxt->UnloadAllData(0);
}

short CGTxtMng::UnloadData() {
  if (!(itsCurrent.flags & kTMInMemory)) return 0;
  // If a paragraph fails to park, the block stays in memory, since its entry array still leads to
  // that paragraph's data.
  const short result = ParkParagraphs();
  if (result != 0) return result;
  // Kept aside because parking the block clears itsCurrent.data, and Unbind needs the old handle
  // to compare.
  Handle block = itsCurrent.data;
  const short parked = CListMng::UnloadData();
  if (parked == 0) Unbind(block);
  return parked;
}

short CGTxtMng::UnloadAllData(UInt8 keepMask) {
  short sum = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    if (!(FlagsAt(i) & kTMInMemory)) continue;
    MakeCurrent(i);
    const short result = ParkParagraphs();
    sum += result;
    // The mask spares only the block: with kTMPinned a pinned text keeps its entry array in memory
    // while its paragraphs are parked all the same.
    const bool kept = keepMask && (itsCurrent.flags & keepMask);
    if (result == 0 && !kept) {
      Handle block = itsCurrent.data;
      if (CListMng::UnloadData() == 0) Unbind(block);
    }
    SetItem(i, itsCurrent);
  }
  itsCurrentIndex = -1;
  return sum;
}

void CGTxtMng::ResetCurrPage() {
  for (SInt32 i = 0; i < itsCount; ++i) {
    if (FlagsAt(i) & kTMInMemory) {
      // The paragraphs carry pins of their own, which the base call at the end does not reach; it
      // clears those of the text entries.
      MakeCurrent(i);
      Bind();
      itsLTxt->ResetCurrPage();
    }
  }
  CListMng::ResetCurrPage();
}

void CGTxtMng::DeleteData() {
  // A parked block is loaded first, so that its paragraphs give their swap blocks back too.
  if (!(itsCurrent.flags & kTMInMemory)) CListMng::LoadData(UInt8(0));
  if (itsCurrent.flags & kTMInMemory) {
    // The paragraphs must go while the block still lists them. The text's entry stays in the list;
    // the base's delete by number removes it afterwards.
    Bind();
    itsLTxt->DeleteAllData();
    Unbind(itsCurrent.data);
  }
  CListMng::DeleteData();
}

UInt16 CGTxtMng::AddData(UInt8 pin) {
  const UInt16 number = CListMng::AddData(pin);
  if (number == 0) return 0;
  Bind();
  itsLTxt->AddData(pin);
  SetItem(itsCurrentIndex, itsCurrent);
  return number;
}

short CGTxtMng::CopyClipboard(SInt16 refNum, UInt16 number) {
  auto writeCount = [refNum](UInt16 count) {
    // The count goes out high byte first: 300 paragraphs become the bytes 1 and 44, which
    // PasteClipboard joins again as 1 * 256 + 44.
    uint8_t bytes[2] = {UInt8(count >> 8), UInt8(count)};
    SInt32 n = 2;
    return FSWrite(refNum, &n, bytes) == noErr && n == 2 ? short(0) : short(kStreamWriteFailed);
  };
  if (CListMng::LoadData(number, kTMPinned) != 0 || FindItem(number) < 0) {
    // A count of zero still goes out, so the reader finds a text without paragraphs where it
    // expects one.
    writeCount(0);
    return 1;
  }
  Bind();
  short result = writeCount(UInt16(itsLTxt->GetCount()));
  if (result == 0) result = itsLTxt->CopyClipboard(refNum, number);
  return result;
}

short CGTxtMng::PasteClipboard(SInt16 refNum, UInt16& number) {
  number = CListMng::AddData(1);
  if (number == 0) return 1;
  Bind();
  uint8_t bytes[2];
  SInt32 n = 2;
  if (FSRead(refNum, &n, bytes) != noErr || n != 2) return kStreamReadFailed;
  UInt16 count = UInt16((bytes[0] << 8) | bytes[1]);
  short result = 0;
  if (count > 0)
    result = itsLTxt->PasteClipboard(refNum, count);
  else
    itsLTxt->AddData(1);
  SetItem(itsCurrentIndex, itsCurrent);
  return result;
}

short CGTxtMng::Write(SInt16 refNum, SInt32 position) {
  if (position != -1 && SetFPos(refNum, fsFromStart, position) != noErr) return kStreamWriteFailed;
  return WriteLeavingOut(refNum, {});
}

short CGTxtMng::WriteLeavingOut(SInt16 refNum, const std::set<UInt16>& leftOut) {
  const UInt16 kept = itsCurrentIndex >= 0 ? itsCurrent.number : 0;
  // With the texts parked, each can be loaded, written and released in turn, so the block arrays
  // need not be in memory together. Failures here count in the result.
  short result = UnloadAllData(0);
  std::vector<std::pair<SInt32, SInt32>> swapPlaces;
  std::vector<SInt32> stored;
  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    // Recorded before the test for left-out texts, so that position i here belongs to entry i in
    // the restoring loop below.
    swapPlaces.emplace_back(itsCurrent.offset, itsCurrent.size);
    if (leftOut.count(itsCurrent.number)) continue;
    stored.push_back(i);
    if (CListMng::LoadData(UInt8(0)) != 0) {
      // Stored as a text of no paragraphs, and reported: the save must not replace the old file.
      DoError(kFrameAlerts, 9, 0);
      itsCurrent.data = nullptr;
      itsCurrent.offset = 0;
      itsCurrent.size = 0;
      // Without the swap flag the loop at the end does not give this entry its old swap place
      // back.
      itsCurrent.flags = 0;
      SetItem(i, itsCurrent);
      ++result;
      continue;
    }
    Bind();
    result += itsLTxt->Write(refNum, -1);
    const TMem written = itsLTxt->GetSaved();
    Unbind(itsCurrent.data);
    DisposeTM1(itsCurrent);
    // For a while the entry holds its place in the written file, which is what the block array
    // must store. A text parked at 512 and written at 2048 reads 2048 until the array is out, then
    // 512 again.
    itsCurrent.offset = written.offset;
    itsCurrent.size = written.size;
    SetItem(i, itsCurrent);
  }

  // The block array as a file holds it: no data keys.
  std::vector<uint8_t> array(stored.size() * kTMemSize);
  for (size_t s = 0; s < stored.size(); ++s) {
    TMem entry;
    GetItem(stored[s], entry);
    PutTMemForStream(array.data() + s * kTMemSize, entry);
  }
  SInt32 at = 0;
  SInt32 count = SInt32(array.size());
  if (GetFPos(refNum, &at) != noErr ||
      (count > 0 &&
       (FSWrite(refNum, &count, array.data()) != noErr || count != SInt32(array.size()))))
    result += kStreamWriteFailed;
  itsSaved = TMem();
  itsSaved.offset = at;
  itsSaved.size = SInt32(array.size());

  for (SInt32 i = 0; i < itsCount; ++i) {
    MakeCurrent(i);
    if (itsCurrent.flags & kTMHasSwap) {
      itsCurrent.offset = swapPlaces[size_t(i)].first;
      itsCurrent.size = swapPlaces[size_t(i)].second;
    }
    SetItem(i, itsCurrent);
  }
  itsCurrentIndex = -1;
  // The walk has lost the current entry, so the text is found again by number, then loaded, pinned
  // and bound.
  if (kept) CListMng::LoadData(kept, kTMPinned);
  return result;
}

UInt16 CGTxtMng::DublicateText(UInt16 number, SInt32 first, SInt32 last) {
  const SInt32 index = FindItem(number);
  if (index < 0) return 0;
  // The source has to be parked completely, so that its swap places are up to date when the copy
  // takes them over.
  const short parked = UnloadData();
  SetItem(index, itsCurrent);
  if (parked != 0) return 0;

  // The copy starts as the source's entry: its own array block comes from Dublicate, while
  // its paragraph entries still name the source's paragraph blocks until they get their own.
  TMem copy = itsCurrent;
  copy.data = nullptr;
  copy.number = GetNewNumber();
  copy.flags = UInt8(copy.flags & (kTMHasSwap | kTMListBits));
  if (copy.number == 0 || !InsertEntry(itsCount, copy)) return 0;
  const SInt32 at = itsCurrentIndex;
  short failed = Dublicate();
  if (failed != 0 || CListMng::LoadData(copy.number, kTMPinned) != 0) return 0;
  MakeCurrent(at);
  Bind();
  const SInt32 count = itsLTxt->GetCount();
  // The tail goes first so that the index of the first paragraph still holds. Of 10 paragraphs
  // with 2 to 5 wanted, entries 6 to 9 go, then 0 and 1, leaving 4. RemoveItems drops entries
  // only, because the paragraph blocks still belong to the source.
  if (last >= first && last + 1 < count) itsLTxt->RemoveItems(last + 1, count - last - 1);
  if (first > 0) itsLTxt->RemoveItems(0, std::min(first, itsLTxt->GetCount()));
  failed += itsLTxt->Dublicate();
  itsCurrent.flags |= kTMChanged;
  SetItem(at, itsCurrent);
  return failed == 0 ? copy.number : 0;
}

short CGTxtMng::ImportText(Handle text, UInt16 number, UInt8 front) {
  if (number == 0) {
    if (AddData(1) == 0) return 1;
  } else if (CListMng::LoadData(number, kTMPinned) != 0) {
    return 1;
  }
  itsLTxt->ImportText(text, front);
  SetItem(itsCurrentIndex, itsCurrent);
  return 0;
}

short CGTxtMng::ReplaceText(Handle text, UInt16 number) {
  if (CListMng::LoadData(number, kTMPinned) != 0) return 1;
  // Counted before the import: with 3 old paragraphs and 2 new ones the list holds 5, and deletion
  // starts at 5 - 3 = 2. When the import fails the old ones are left alone.
  const SInt32 old = itsLTxt->GetCount();
  // The new paragraphs go in front; the old ones behind them then go.
  if (itsLTxt->ImportText(text, 1) == 0) itsLTxt->DeleteDataIndex(itsLTxt->GetCount() - old, old);
  SetItem(itsCurrentIndex, itsCurrent);
  return 0;
}

short CGTxtMng::ExportText(UInt16 number, SInt16 refNum) {
  if (CListMng::LoadData(number, kTMPinned) != 0) return 1;
  return itsLTxt->ExportText(refNum);
}

UInt8 CGTxtMng::GetSelAll() {
  return itsCurrentIndex >= 0 && (itsCurrent.flags & kSelectedAll) ? 1 : 0;
}

void CGTxtMng::SetSelAll(UInt8 on) {
  if (itsCurrentIndex < 0) return;
  itsCurrent.flags = on ? itsCurrent.flags | kSelectedAll : itsCurrent.flags & ~kSelectedAll;
  // Stored at once, as itsCurrent is only a copy and is overwritten when another entry becomes
  // current.
  SetItem(itsCurrentIndex, itsCurrent);
}
