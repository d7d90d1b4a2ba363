// A label document file from outside bytes, opened as the application opens one. A file that
// opens has every page loaded and drawn, is saved as a new file, and that file must open again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "document/CTesseDoc.h"
#include "document/TDocHeader.h"
#include "platform/QuickDraw.h"

namespace {

void Exercise(CTesseDoc& doc) {
  GrafPtr port = NewImagePort(64, 64);
  SetPort(port);
  for (SInt16 i = 0; i < doc.GetCountPage(); ++i) {
    doc.GoToPage(SInt16(doc.GetFirstPageNumber() + i));
    doc.DrawPage();
  }
  SetPort(nullptr);
  DisposePort(port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FSSpec input = fuzzsupport::WriteScratch("Input.lbl", data, size);
  FSSpec saved;
  FSMakeFSSpecFromPath(fuzzsupport::ScratchFolder() / "Saved.lbl", &saved);
  {
    CTesseDoc doc(nullptr);
    if (!doc.OpenFile(input, true)) return 0;
    Exercise(doc);
    doc.DoAESave(saved, kLabelDocMagic);
    if (doc.IsModified()) return 0;  // a frame that could not be read kept it unsaved
  }
  CTesseDoc again(nullptr);
  if (!again.OpenFile(saved, true)) std::abort();
  return 0;
}
