// A document's frame section from outside bytes: the first 16 bytes describe the entry array,
// as the document header does, and the whole input is the swap file's copy of the document.
// The directory reads the array, loads every frame, walks every linked-text chain both ways and
// writes the section again, as opening and saving a document do.
#include "FuzzLabelDocument.h"
#include "FuzzSupport.h"
#include "platform/Files.h"

namespace {

void WalkEvery(CFrames& frames) {
  for (SInt32 i = 0; i < frames.GetCount(); ++i) {
    TMem entry;
    frames.GetItem(i, entry);
    const UInt16 number = entry.number;
    frames.LoadFrame(number, 0);
    for (UInt8 mode = 0; mode < 3; ++mode) {
      frames.GetNextLinkTextFrame(1, number, mode);
      frames.GetNextLinkTextFrame(0, number, mode);
      frames.GetFirtTextLinkFrame(number, mode == 1, mode);
    }
    frames.GetFrameTextParam(number, TLayPos{3, 4});
    frames.GetFirstCurrTextLinkFrame(number);
    frames.TextToolFrameSuperTMain(number);
  }
  frames.MakeTextInLinkFrame(0);
  frames.ResetCurrPage();
  frames.UnloadAllFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < size_t(kTMemSize) || size > (1u << 20)) return 0;
  setenv("XDG_RUNTIME_DIR", fuzzsupport::ScratchFolder().c_str(), 1);
  FSSpec spec = fuzzsupport::WriteScratch("Frames.lbl", data, size);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return 0;
  {
    fuzzsupport::FuzzLabelDocument document;
    if (document.swap.IsActive() && document.swap.SaveData(0, SInt32(size), data) == 0) {
      TMem array = GetTMemFromStream(data);
      document.frames.SetCurrentTM(array);
      if (document.frames.Read(refNum, array.offset) == 0) {
        WalkEvery(document.frames);
        FSSpec out = fuzzsupport::WriteScratch("Saved.lbl", nullptr, 0);
        SInt16 outRef = 0;
        if (FSpOpenDF(&out, fsRdWrPerm, &outRef) == noErr) {
          document.frames.Write(outRef, 0);
          FSClose(outRef);
        }
      }
    }
  }
  FSClose(refNum);
  return 0;
}
