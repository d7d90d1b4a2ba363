#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "frames/FrameTestSupport.h"
#include "platform/Memory.h"

namespace {

using frametest::Frame;
using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;
using testsupport::ProgramPath;
using testsupport::RunCommand;
using testsupport::ShellQuote;

// Offsets in the stored record: the two blocks, then polygon, group ids, L, path block, text.
constexpr size_t kGroupCountAt = 62 + 26;
constexpr size_t kPolygonCountAt = 62 + 34;
constexpr size_t kAngleAt = 8;
constexpr size_t kLengthAt = 12;

std::string RunProgram(const std::string& arguments, int* status) {
  std::string output;
  *status = RunCommand(ProgramPath("frame_record").string() + " " + arguments + " 2>&1", &output);
  return output;
}

TEST(FrameRecord, SizeFollowsGroupsAndPathText) {
  FakeFrameDocument document;
  struct Case {
    const char* frame;
    size_t size;  // 62 + 48 + 4 + 274 = 388, plus 4 per group id and 1 per character
    const char* groups;
    const char* text;
  } cases[] = {
      {"0 x=5 y=6 w=40 h=30", 388, "groups=", "pathtext="},
      {"0 x=5 y=6 w=40 h=30 groups=7,12 pathtext=ABCDEFGHIJ", 406, "groups=7,12",
       "pathtext=4142434445464748494A"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    int status;
    RunProgram("make " + ShellQuote((dir / "made").string()) + " " + ShellQuote(c.frame), &status);
    ASSERT_EQ(status, 0) << c.frame;
    EXPECT_EQ(testsupport::ReadFileBytes(dir / "made").size(), c.size) << c.frame;
    const std::string dump = RunProgram("dump 0 " + ShellQuote((dir / "made").string()), &status);
    EXPECT_NE(dump.find(std::string("\n") + c.groups + "\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find(std::string("\n") + c.text + "\n"), std::string::npos) << dump;
    EXPECT_EQ(Frame(c.frame, document)->GetSize(), SInt32(c.size)) << c.frame;
  }
}

TEST(FrameRecord, EmptyPathTextComesBackAsNoHandle) {
  FakeFrameDocument document;
  auto frame = Frame("0 w=10 h=10", document);
  frame->GetBezTextInfo().text = NewHandle(0);
  const std::vector<uint8_t> bytes = RecordOf(*frame);
  ASSERT_EQ(bytes.size(), 388u);
  EXPECT_EQ(be::GetS32(bytes.data() + 110), 0);  // L
  auto back = Frame("0 pathtext=old", document);
  ASSERT_EQ(ReadRecord(*back, bytes), noErr);
  EXPECT_EQ(back->GetBezTextInfo().text, nullptr);
}

// Records built by tests/data/frame_records.py from the field list alone, with random values:
// read and written back byte for byte, and dumped field for field as the builder expects.
TEST(FrameRecord, RandomRecordsFromAnIndependentBuilderRoundTrip) {
  testsupport::TempDir dir;
  const int count = 16;
  ASSERT_EQ(RunCommand("python3 " + testsupport::TestData("frame_records.py").string() + " " +
                       ShellQuote(dir.path().string()) + " 20240611 " + std::to_string(count)),
            0);
  for (int n = 0; n < count; ++n) {
    const std::string name = "record_" + std::to_string(n);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir / (name + ".bin"));
    CFUndef frame;
    ASSERT_EQ(ReadRecord(frame, bytes), noErr) << name;
    EXPECT_EQ(RecordOf(frame), bytes) << name;
    std::string dump;
    ASSERT_EQ(RunCommand("{ " + ProgramPath("frame_record").string() + " dump 0 " +
                             ShellQuote((dir / (name + ".bin")).string()) + " 2>/dev/null; }",
                         &dump),
              0);
    const auto expected = testsupport::ReadFileBytes(dir / (name + ".dump"));
    EXPECT_EQ(dump, std::string(expected.begin(), expected.end())) << name;
  }
  int status;
  RunProgram("copy 0 " + ShellQuote((dir / "record_0.bin").string()) + " " +
                 ShellQuote((dir / "copy").string()),
             &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "copy"),
            testsupport::ReadFileBytes(dir / "record_0.bin"));
}

// A record with a polygon of one point, two groups and a 10-character path text, damaged one
// way per row: the reader refuses it and the frame keeps what it had.
TEST(FrameRecord, DamagedRecordsAreRefusedAndChangeNothing) {
  FakeFrameDocument document;
  auto source = Frame("0 x=3 y=4 w=50 h=60 groups=7,12 pathtext=ABCDEFGHIJ", document);
  Handle polygon = NewHandleClear(6);  // count 1, point (0, 0)
  polygon[0][1] = 1;
  source->GetPlace().layoutPolygon = polygon;
  const std::vector<uint8_t> good = RecordOf(*source);
  ASSERT_EQ(good.size(), 412u);  // 388 + 6 + 8 + 10
  const size_t textLengthAt = 110 + 6 + 8;

  auto patchS32 = [&](size_t at, SInt32 value) {
    std::vector<uint8_t> bytes = good;
    be::PutU32(bytes.data() + at, UInt32(value));
    return bytes;
  };
  auto patchF32 = [&](size_t at, float value) {
    std::vector<uint8_t> bytes = good;
    be::PutF32(bytes.data() + at, value);
    return bytes;
  };
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  auto polygonCount = [&](SInt16 count) {
    std::vector<uint8_t> bytes = good;
    be::PutU16(bytes.data() + 110, UInt16(count));
    return bytes;
  };
  const struct Case {
    const char* damage;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", cut(0)},
      {"short of the two blocks", cut(109)},
      {"nothing after the blocks", cut(110)},
      {"cut inside the group ids", cut(110 + 6 + 5)},
      {"cut inside the path block", cut(textLengthAt + 100)},
      {"cut inside the path text", cut(good.size() - 1)},
      {"group bytes not a multiple of 4", patchS32(kGroupCountAt, 6)},
      {"negative group bytes", patchS32(kGroupCountAt, -8)},
      {"group bytes past the end", patchS32(kGroupCountAt, 1 << 30)},
      {"negative polygon bytes", patchS32(kPolygonCountAt, -6)},
      {"polygon bytes past the end", patchS32(kPolygonCountAt, 0x7FFFFFF0)},
      {"polygon count beyond its bytes", polygonCount(2)},
      {"negative polygon count", polygonCount(-1)},
      {"negative path text length", patchS32(textLengthAt, -1)},
      {"path text past the end", patchS32(textLengthAt, 11)},
      {"angle not a number", patchF32(kAngleAt, std::nanf(""))},
      {"infinite length", patchF32(kLengthAt, INFINITY)},
  };
  for (const Case& c : cases) {
    auto frame = Frame("0 x=9 y=9 w=9 h=9 groups=3 pathtext=kept", document);
    const std::vector<uint8_t> before = RecordOf(*frame);
    EXPECT_NE(ReadRecord(*frame, c.bytes), noErr) << c.damage;
    EXPECT_EQ(RecordOf(*frame), before) << c.damage;
  }
}

TEST(FrameRecord, CopyRefusesADamagedRecordAndWritesNothing) {
  FakeFrameDocument document;
  testsupport::TempDir dir;
  std::vector<uint8_t> bytes = RecordOf(*Frame("0 w=5 h=5", document));
  be::PutU32(bytes.data() + kGroupCountAt, 4);  // a group id the record does not hold
  testsupport::WriteFileBytes(dir / "damaged", bytes);
  int status;
  const std::string message = RunProgram(
      "copy 0 " + ShellQuote((dir / "damaged").string()) + " " + ShellQuote((dir / "out").string()),
      &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(message.find((dir / "damaged").string()), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

// The reader stops at the first piece it has no memory for and reports it.
TEST(FrameRecord, ShortOfMemoryTheReaderStopsWithTheMemoryError) {
  FakeFrameDocument document;
  auto source = Frame("0 w=5 h=5 groups=4", document);
  source->GetBezTextInfo().text = NewHandleClear(5000);
  const std::vector<uint8_t> bytes = RecordOf(*source);
  auto frame = Frame("0 w=7 h=7", document);
  const std::vector<uint8_t> before = RecordOf(*frame);
  SetAllocationLimitForTesting(1000);
  const short result = ReadRecord(*frame, bytes);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(result, memFullErr);
  EXPECT_EQ(RecordOf(*frame), before);
}

TEST(FrameRecord, ClipboardCopyThenPastePlacesTheFrameAgain) {
  FakeFrameDocument document;
  auto original =
      Frame("0 x=30 y=40 w=20 h=10 angle=15 pen=3 fill=5 locked=1 groups=9 pathtext=Hi", document);
  Handle polygon = NewHandleClear(2);
  original->GetPlace().layoutPolygon = polygon;
  Point origin{10, 20};  // v, h
  frametest::ScratchFile clipboard;
  ASSERT_EQ(original->CopyClipboard(clipboard.refNum(), origin), noErr);
  FrameInfo info;
  original->GetFrameInfo(info);
  EXPECT_EQ(info.geometry.origin, (Point{40, 30})) << "the frame itself stays in place";

  auto stored = Frame("0", document);
  ASSERT_EQ(ReadRecord(*stored, clipboard.Bytes()), noErr);
  stored->GetFrameInfo(info);
  EXPECT_EQ(info.geometry.origin, (Point{30, 10})) << "relative to the origin";

  auto pasted = Frame("0", document);
  pasted->SetFrameNumber(77);
  ASSERT_EQ(SetFPos(clipboard.refNum(), fsFromStart, 0), noErr);
  ASSERT_EQ(pasted->PasteClipboard(clipboard.refNum(), origin), noErr);
  FrameInfo expected, got;
  original->GetFrameInfo(expected);
  pasted->GetFrameInfo(got);
  EXPECT_EQ(got, expected) << "the locked frame is placed at the paste position too";
  EXPECT_EQ(pasted->GetFrameNumber(), 77);
  EXPECT_EQ(pasted->GetPlace().layoutPolygon, nullptr);
  EXPECT_EQ(pasted->GetGroup(0), 9);
  EXPECT_EQ(pasted->IsInvalid(), 1);
}

TEST(FrameRecord, CopyToTheClipboardReportsAFailedWrite) {
  FakeFrameDocument document;
  auto frame = Frame("0 w=5 h=5", document);
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "read-only", {});
  FSSpec spec;
  FSMakeFSSpecFromPath(dir / "read-only", &spec);
  SInt16 refNum;
  ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &refNum), noErr);
  Point origin{0, 0};
  EXPECT_NE(frame->CopyClipboard(refNum, origin), noErr);
  FSClose(refNum);
}

TEST(FrameRecord, SwapBlocksAndTheClipboardFlavour) {
  FakeFrameDocument document;
  auto frame = Frame("0 w=5 h=5", document);
  const SInt16 swap = document.swap.GetRefNum();
  EXPECT_EQ(frame->SaveSwap(swap, -1), 1) << "no block yet";
  EXPECT_EQ(frame->LoadSwap(swap, -1), 1);
  EXPECT_EQ(frame->IsModified(), 1);
  ASSERT_EQ(frame->SaveSwap(swap, 0), noErr);
  ASSERT_EQ(frame->LoadSwap(swap, 0), noErr);
  EXPECT_EQ(frame->IsModified(), 0);

  SInt32 type = 0;
  Handle flavour = frame->GetPict(&type);
  ASSERT_NE(flavour, nullptr);
  EXPECT_EQ(UInt32(type), FourCC("TEXT"));
  EXPECT_EQ(std::string(*flavour, size_t(GetHandleSize(flavour))), "Tesselink Data");
  DisposeHandle(flavour);
}

// Every kind of the table makes its own kind, and a frame with default data has the table's
// record size and reads its record back equal.
TEST(FrameKinds, EveryKindOfTheTableRoundTrips) {
  for (const FrameKind& kind : FrameKinds()) {
    std::unique_ptr<CFUndef> frame(NewFrameOfKind(kind.kind));
    ASSERT_NE(frame, nullptr) << kind.className;
    EXPECT_EQ(frame->GetFrameType(), kind.kind) << kind.className;
    const std::vector<uint8_t> bytes = RecordOf(*frame);
    EXPECT_EQ(SInt32(bytes.size()), kind.recordSize) << kind.className;
    EXPECT_EQ(frame->GetSize(), kind.recordSize) << kind.className;
    std::unique_ptr<CFUndef> back(NewFrameOfKind(kind.kind));
    ASSERT_EQ(ReadRecord(*back, bytes), noErr) << kind.className;
    EXPECT_EQ(RecordOf(*back), bytes) << kind.className;
  }
  for (SInt16 unused : {8, 10, 21, -1, 255}) EXPECT_EQ(NewFrameOfKind(unused), nullptr) << unused;
}

}  // namespace
