// A document's storage streams from outside bytes: a numbered list's entry array (described by
// the first 16 bytes, as the document header describes it) with every item loaded, and the
// page section.
#include "FuzzSupport.h"
#include "document/CListMng.h"
#include "document/CPages.h"
#include "platform/Memory.h"

namespace {

class Document : public PageListDocument {
 public:
  SInt16 GetFirstPageNumber() override { return 1; }
  void GetCurrentZoom(SInt16& mode, SInt16& numerator, SInt16& denominator) override {
    mode = numerator = denominator = 1;
  }
};

class StreamList : public CListMng {
 public:
  using CListMng::CListMng;
  void LoadEvery(SInt16 refNum) {
    for (SInt32 i = 0; i < GetCount(); ++i) {
      MakeCurrent(i);
      EntryInWork work(this, &itsCurrent);
      if (ReadStored(refNum) == 0 && itsCurrent.data) DisposeHandle(itsCurrent.data);
      itsCurrent.data = nullptr;
    }
  }

 private:
  short ReadStored(SInt16 refNum) {
    if (SetFPos(refNum, fsFromStart, itsCurrent.offset) != noErr) return 1;
    return ReadData(refNum);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < size_t(kTMemSize)) return 0;
  FSSpec spec = fuzzsupport::WriteScratch("Label.lbl", data, size);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return 0;
  {
    StreamList list(nullptr);
    TMem array = GetTMemFromStream(data);
    list.SetCurrentTM(array);
    if (list.Read(refNum, array.offset) == 0) list.LoadEvery(refNum);
  }
  Document document;
  CPages pages(&document);
  pages.Read(refNum, kTMemSize);
  FSClose(refNum);
  return 0;
}
