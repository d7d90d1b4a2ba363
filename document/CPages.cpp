#include "document/CPages.h"

#include <algorithm>

#include "foundation/Alerts.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "platform/Memory.h"

SInt32 CPages::FindMaxPIndex() const {
  SInt32 largest = 0;
  for (const TPageAtr& page : itsPages) largest = std::max(largest, page.pageId);
  return largest;
}

SInt32 CPages::FindIndex(SInt32 pageId, SInt16& pageNumber) const {
  pageNumber = kNoPageNumber;
  if (pageId == -1) return -1;
  for (size_t i = 0; i < itsPages.size(); ++i) {
    if (itsPages[i].pageId == pageId) {
      pageNumber = itsPages[i].pageNumber;
      return SInt32(i);
    }
  }
  return -1;
}

SInt32 CPages::FindIndex(SInt16 pageNumber, SInt32& pageId) const {
  pageId = -1;
  if (pageNumber == kNoPageNumber) return -1;
  for (size_t i = 0; i < itsPages.size(); ++i) {
    if (itsPages[i].pageNumber == pageNumber) {
      pageId = itsPages[i].pageId;
      return SInt32(i);
    }
  }
  return -1;
}

SInt32 CPages::GetPageStruct(SInt32 index, TPageAtr& page) const {
  if (index < 0 || index >= GetCount()) {
    page = TPageAtr();
    return -1;
  }
  page = itsPages[size_t(index)];
  return index;
}

SInt32 CPages::SetPageStruct(SInt32 index, const TPageAtr& page) {
  if (index < 0 || index >= GetCount()) return -1;
  itsPages[size_t(index)] = page;
  return index;
}

void CPages::FillPageStruct(TPageAtr& page, SInt16 tag) {
  page = TPageAtr();
  itsDocument->GetCurrentZoom(page.zoomMode, page.zoomNumerator, page.zoomDenominator);
  page.made = 1;
  page.tag = tag;
}

SInt32 CPages::AddPage(SInt16 after, SInt16 count, SInt16 tag, SInt32 value) {
  TPageAtr page;
  FillPageStruct(page, tag);
  SInt32 afterId = -1;
  const SInt32 afterIndex = FindIndex(after, afterId);
  SInt16 number = afterIndex >= 0 ? SInt16(itsPages[size_t(afterIndex)].pageNumber + 1)
                                  : itsDocument->GetFirstPageNumber();
  SInt32 id = FindMaxPIndex() + 1;
  SInt32 at = afterIndex + 1;
  for (SInt16 i = 0; i < count && GetCount() < kMaxPages; ++i) {
    page.pageId = id++;
    page.pageNumber = number++;
    itsPages.insert(itsPages.begin() + at++, page);
  }
  RenumPage();
  return value;
}

short CPages::DeletePage(SInt16, SInt16) { return 0; }

void CPages::RenumPage() {
  SInt16 number = itsDocument->GetFirstPageNumber();
  for (TPageAtr& page : itsPages) page.pageNumber = number++;
}

OSErr CPages::Read(SInt16 refNum, SInt32 position) {
  if (position != -1) {
    OSErr err = SetFPos(refNum, fsFromStart, position);
    if (err != noErr) return err;
  }
  uint8_t countImage[4];
  SInt32 n = 4;
  OSErr err = FSRead(refNum, &n, countImage);
  if (err != noErr) return err;
  const SInt32 bytes = be::GetS32(countImage);

  // The count must describe whole records that the file really holds.
  SInt32 mark = 0, eof = 0;
  if ((err = GetFPos(refNum, &mark)) != noErr || (err = GetEOF(refNum, &eof)) != noErr) return err;
  if (bytes < 0 || bytes % kPageAtrSize != 0) return paramErr;
  if (bytes > eof - mark) return eofErr;

  Handle block = nullptr;
  if (ZorNewHandle(&block, bytes, true) != 0) return memFullErr;
  n = bytes;
  err = bytes > 0 ? FSRead(refNum, &n, *block) : OSErr(noErr);
  if (err == noErr) {
    std::vector<TPageAtr> pages;
    pages.reserve(size_t(bytes / kPageAtrSize));
    for (SInt32 offset = 0; offset < bytes; offset += kPageAtrSize)
      pages.push_back(GetPageAtr(reinterpret_cast<const uint8_t*>(*block) + offset));
    itsPages.swap(pages);
  }
  DisposeHandle(block);
  return err;
}

OSErr CPages::Write(SInt16 refNum, SInt32 position) {
  OSErr result = noErr;
  if (position != -1) result = SetFPos(refNum, fsFromStart, position);
  std::vector<uint8_t> bytes(4 + itsPages.size() * kPageAtrSize);
  be::PutU32(bytes.data(), uint32_t(itsPages.size() * kPageAtrSize));
  for (size_t i = 0; i < itsPages.size(); ++i)
    PutPageAtr(bytes.data() + 4 + i * kPageAtrSize, itsPages[i]);
  SInt32 head = 4;
  result += FSWrite(refNum, &head, bytes.data());
  SInt32 body = SInt32(bytes.size() - 4);
  if (body > 0) result += FSWrite(refNum, &body, bytes.data() + 4);
  return result;
}

void CDPages::FillPageStruct(TPageAtr& page, SInt16 tag) {
  CPages::FillPageStruct(page, tag);
  page.madeByDocument = 1;
  page.kindByte = 0;
}

short CDPages::DeletePage(SInt16 first, SInt16 last) {
  SInt32 id = -1;
  const SInt32 index = FindIndex(first, id);
  if (index >= 0 && last >= first) {
    const SInt32 count = std::min<SInt32>(SInt32(last) - first + 1, GetCount() - index);
    itsPages.erase(itsPages.begin() + index, itsPages.begin() + index + count);
  }
  RenumPage();
  return 0;
}
