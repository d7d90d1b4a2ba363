// Stories from outside bytes, read as a document's text block is (the entries adopted, every
// paragraph checked and loaded, then laid out) and as the clipboard file is pasted. The input
// is the entries' offset (4 bytes) and count (2 bytes), big-endian, then the file.
#include <vector>

#include "FuzzSupport.h"
#include "platform/BigEndian.h"
#include "support/TextTestHost.h"

namespace {

constexpr size_t kHead = 6;
// More paragraphs than that are pasted only by inputs that repeat themselves.
constexpr UInt16 kMaxPasted = 512;

void ReadAsTextBlock(TextTestHost& host, const std::vector<uint8_t>& file, SInt32 offset,
                     SInt32 count) {
  if (host.ReadStory(file, offset, count) != 0) return;
  host.Texts();
  host.Layout();
}

void PasteAsClipboard(TextTestHost& host, const uint8_t* data, size_t size, UInt16 count) {
  host.NewStory();
  FSSpec spec = fuzzsupport::WriteScratch("clipboard", data, size);
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return;
  UInt16 pasted = count < kMaxPasted ? count : kMaxPasted;
  host.story().PasteClipboard(refNum, pasted);
  FSClose(refNum);
  host.Texts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHead) return 0;
  // One host a process: its swap file is made once.
  static TextTestHost host;
  const SInt32 offset = be::GetS32(data);
  const UInt16 count = be::GetU16(data + 4);
  const std::vector<uint8_t> file(data + kHead, data + size);
  ReadAsTextBlock(host, file, offset, count);
  PasteAsClipboard(host, data + kHead, size - kHead, count);
  return 0;
}
