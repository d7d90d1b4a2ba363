// Stored frame records for the tests:
//   frame_record copy KIND IN OUT   reads one record of that kind from the start of IN and
//                                   writes it to OUT (a refused record: exit 1, no OUT)
//   frame_record dump KIND IN       prints the record's fields, one NAME=VALUE line each
//   frame_record make OUT FRAME     writes the record of a described frame (FrameDescription.h)
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/FileUtils.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "support/FakeFrameDocument.h"
#include "support/FrameDescription.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: frame_record copy KIND IN OUT\n"
               "       frame_record dump KIND IN\n"
               "       frame_record make OUT FRAME\n");
  return 2;
}

// The path is made absolute before the spec is built. The result code is dropped, since an output
// file need not exist yet; a missing input shows up as the error of the open that follows.
FSSpec SpecOf(const std::string& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(std::filesystem::absolute(path), &spec);
  return spec;
}

// The frame read from the start of the file, or null after a message naming the file.
std::unique_ptr<CFUndef> ReadFrame(const std::string& kindText, const std::string& path) {
  // The kind comes from the command line, not from the file, and text that is no number gives 0.
  // The frame is owned from here on, so each early return frees it.
  std::unique_ptr<CFUndef> frame(NewFrameOfKind(SInt16(std::atoi(kindText.c_str()))));
  if (!frame) {
    std::fprintf(stderr, "frame_record: no frame kind %s\n", kindText.c_str());
    return nullptr;
  }
  const FSSpec spec = SpecOf(path);
  SInt16 refNum;
  OSErr err = FSpOpenDF(&spec, fsRdPerm, &refNum);
  if (err == noErr) {
    // The record is read at offset 0. The file is closed whether or not the read succeeds, and
    // only the read's error is kept.
    err = frame->Read(refNum, 0);
    FSClose(refNum);
  }
  // One check serves both a failed open and a refused record; the number in the message tells them
  // apart.
  if (err != noErr) {
    std::fprintf(stderr, "frame_record: %s: not a frame record of kind %s (error %d)\n",
                 path.c_str(), kindText.c_str(), err);
    return nullptr;
  }
  return frame;
}

// Returns the exit status for main: 0 once written and closed, 1 on an error.
int WriteFrame(CFUndef& frame, const std::string& path) {
  const FSSpec spec = SpecOf(path);
  SInt16 refNum;
  OSErr err = CreateOpenFile(&spec, FourCC("TsLk"), FourCC("TsSw"), fsRdWrPerm, &refNum);
  if (err == noErr) {
    err = frame.Write(refNum, 0);
    const OSErr closed = CloseFile(refNum);
    // A failed close counts as a failed write, but an earlier write error is kept because it came
    // first.
    if (err == noErr) err = closed;
  }
  if (err != noErr) {
    std::fprintf(stderr, "frame_record: %s: cannot write (error %d)\n", path.c_str(), err);
    return 1;
  }
  return 0;
}

std::string Hex(const unsigned char* bytes, size_t count) {
  std::string text;
  // Two hex digits and the terminating zero; bytes 0A FF come out as "0AFF".
  char digits[3];
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(digits, sizeof(digits), "%02X", bytes[i]);
    text += digits;
  }
  return text;
}

void Dump(CFUndef& frame) {
  FrameInfo a;
  frame.GetFrameInfo(a);
  const RectInfo& g = a.geometry;
  std::printf("attr.0=%d,%d\nattr.4=%d,%d\n", g.origin.v, g.origin.h, g.size.v, g.size.h);
  // Nine significant digits tell any two 32-bit floats apart; attr.54 below gets seventeen, enough
  // for a double.
  std::printf("attr.8=%.9g\nattr.12=%.9g\n", double(g.angle), double(g.length));
  std::printf("attr.16=%d\nattr.18=%d\nattr.20=%d\n", g.penWidth, g.lineStyle, g.sides);
  // The order here sets the printed names: entry i becomes attr.(22 + i), so fillColor at index 2
  // is attr.24 and textPattern at index 11 is attr.33.
  const UInt8 bytes[] = {a.borderColor,   a.borderShade,   a.fillColor,   a.fillShade,
                         a.fillBackColor, a.borderPattern, a.fillPattern, a.visible,
                         a.locked,        a.printable,     a.units,       a.textPattern};
  for (int i = 0; i < 12; ++i) std::printf("attr.%d=%d\n", 22 + i, bytes[i]);
  const SInt16 words[] = {a.textColor, a.textShade, a.font, a.size, a.face, a.fieldID};
  // These names advance by two: font at index 2 is attr.38, and fieldID at index 5 is attr.44.
  for (int i = 0; i < 6; ++i) std::printf("attr.%d=%d\n", 34 + 2 * i, words[i]);
  std::printf("attr.46=%u\nattr.48=%u\nattr.50=%d\nattr.52=%d\nattr.54=%.17g\n", a.alignFrame1,
              a.alignFrame2, a.alignMode1, a.alignMode2, a.extra);

  const FramePlacement& p = frame.GetPlace();
  std::printf("place.0=%u\nplace.2=%d\nplace.6=%d\nplace.8=%d\nplace.10=%d\n", p.frameNumber,
              p.page, p.placement, p.order, p.order2);
  const UInt8 flags[] = {p.handleCount, p.resizable, p.selectable, p.selected,
                         p.rotatable,   p.wrapMode,  p.ignoreWrap};
  // Entry i is place.(12 + i), from handleCount as place.12 to ignoreWrap as place.18.
  for (int i = 0; i < 7; ++i) std::printf("place.%d=%d\n", 12 + i, flags[i]);
  std::printf("place.20=%d\nplace.22=%d\nplace.24=%d\n", p.wrapDistance, p.textMargin,
              p.textNumber);
  // Handles are shown by the size of their block, 0 for null, because their addresses could differ
  // between runs.
  std::printf("place.26=%d\nplace.30=%d,%d\nplace.34=%d\n", p.groups ? GetHandleSize(p.groups) : 0,
              p.rememberedOffset.v, p.rememberedOffset.h,
              p.layoutPolygon ? GetHandleSize(p.layoutPolygon) : 0);
  std::printf("place.38=%d\nplace.39=%d\n", p.showBaseValues, p.barcoded);

  const TBezTextInfo& t = frame.GetBezTextInfo();
  // The font name is a Pascal string: byte 0 holds the length and the text starts at byte 1. Hex
  // keeps unprintable characters from breaking the line.
  std::printf("path.0=%d\npath.2=%d\npath.4=%d\npath.6=%s\n", t.font, t.face, t.size,
              Hex(t.fontName + 1, t.fontName[0]).c_str());
  std::printf("path.262=%u,%u,%u\npath.268=%d\n", t.color.red, t.color.green, t.color.blue,
              t.shade);
  std::string groups;
  for (SInt16 i = 0; i < frame.GetCountGroup(); ++i)
    groups += (i ? "," : "") + std::to_string(frame.GetGroup(i));
  std::printf("groups=%s\n", groups.c_str());
  // A null handle counts as zero bytes, so the print below passes an empty literal instead of
  // dereferencing it.
  const Size textBytes = t.text ? GetHandleSize(t.text) : 0;
  std::printf(
      "pathtext=%s\n",
      Hex(reinterpret_cast<const unsigned char*>(textBytes ? *t.text : ""), textBytes).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "copy" && argc == 5) {
    std::unique_ptr<CFUndef> frame = ReadFrame(argv[2], argv[3]);
    // The output is opened only after the whole read has succeeded, so a refused record never
    // creates or changes it.
    return frame ? WriteFrame(*frame, argv[4]) : 1;
  }
  if (command == "dump" && argc == 4) {
    std::unique_ptr<CFUndef> frame = ReadFrame(argv[2], argv[3]);
    if (!frame) return 1;
    Dump(*frame);
    return 0;
  }
  if (command == "make" && argc == 4) {
    // Declared before the frame, so it is destroyed after it and outlives any use the frame makes
    // of it.
    testsupport::FakeFrameDocument document;
    std::string error;
    std::unique_ptr<CFUndef> frame = testsupport::MakeDescribedFrame(argv[3], document, &error);
    if (!frame) {
      std::fprintf(stderr, "frame_record: %s\n", error.c_str());
      // A description that cannot be built exits with 2, like bad arguments; a failed write exits
      // with 1.
      return 2;
    }
    return WriteFrame(*frame, argv[2]);
  }
  return Usage();
}
