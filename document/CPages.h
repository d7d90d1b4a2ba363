// The document's pages in page order, one TPageAtr each. Frames name their page by its id;
// page numbers are consecutive from the document's first page number.
#pragma once
#include <vector>

#include "document/PageListDocument.h"
#include "document/TPageAtr.h"
#include "platform/MacTypes.h"

class CPages {
 public:
  static constexpr SInt32 kMaxPages = 1000;

  explicit CPages(PageListDocument* document) : itsDocument(document) {}
  virtual ~CPages() = default;
  CPages(const CPages&) = delete;
  CPages& operator=(const CPages&) = delete;

  SInt32 GetCount() const { return SInt32(itsPages.size()); }
  SInt32 FindMaxPIndex() const;
  // By page id: the index and the page's number; -1 and kNoPageNumber when not found.
  SInt32 FindIndex(SInt32 pageId, SInt16& pageNumber) const;
  // By page number: the index and the page's id; -1 and -1 when not found.
  SInt32 FindIndex(SInt16 pageNumber, SInt32& pageId) const;
  SInt32 GetPageStruct(SInt32 index, TPageAtr& page) const;
  SInt32 SetPageStruct(SInt32 index, const TPageAtr& page);

  virtual SInt32 AddPage(SInt16 after, SInt16 count, SInt16 tag, SInt32 value);
  virtual void FillPageStruct(TPageAtr& page, SInt16 tag);
  virtual short DeletePage(SInt16 first, SInt16 last);
  virtual void RenumPage();

  // The page section of a document file: an s32 byte count, then the records.
  OSErr Read(SInt16 refNum, SInt32 position);
  OSErr Write(SInt16 refNum, SInt32 position);

 protected:
  PageListDocument* itsDocument;
  std::vector<TPageAtr> itsPages;
};

// The document's own page list: its records are marked as made by it.
class CDPages : public CPages {
 public:
  using CPages::CPages;
  void FillPageStruct(TPageAtr& page, SInt16 tag) override;
  short DeletePage(SInt16 first, SInt16 last) override;
};
