/*
 * Checks how the directory of frames registers, parks, loads, links and stores them. A frame has
 * an entry, read as a copy by Atr and put back by SetFrameAtr, and an object that exists only
 * while the frame is in memory. Parking leaves its record in the swap file, and loading builds the
 * object again from it, so tests keep frame numbers across ParkAll, not pointers. Text frames are
 * chained through the numbers in their entries. The last group writes the directory to a scratch
 * stream and checks the bytes, then reads them back.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LabelDocumentFixture.h"
#include "frames/CFPict.h"
#include "frames/FrameKinds.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "support/TestSupport.h"

namespace {

using doctest::LabelDocumentTest;

const std::string kNotCreated = "The frame could not be created.";
const std::string kNotWritten = "The list of frames could not be written.";

class FrameDirectory : public LabelDocumentTest {
 protected:
  // Links the frames into one chain of text `text`, in the order given, as kind 5 entries.
  void Chain(const std::vector<CFUndef*>& frames, UInt16 text) {
    for (size_t i = 0; i < frames.size(); ++i) {
      // Atr gives a copy, so nothing changes until SetFrameAtr stores it. Only the entry becomes a
      // text frame; the object stays as it was made. For frames a, b and c the links are 0 and b,
      // a and c, b and 0, where 0 means no neighbour.
      TFrameAtr entry = Atr(Number(frames[i]));
      entry.kind = kFrameText;
      entry.textNumber = text;
      entry.previous = i > 0 ? Number(frames[i - 1]) : 0;
      entry.next = i + 1 < frames.size() ? Number(frames[i + 1]) : 0;
      doc->frames.SetFrameAtr(Number(frames[i]), entry);
    }
  }
  // The link walks take a pinned frame as one on the current page, so clearing the flag puts a
  // frame on another page as far as they can tell.
  void SetPinned(CFUndef* frame, bool pinned) {
    TFrameAtr entry = Atr(Number(frame));
    entry.mem.flags = pinned ? entry.mem.flags | kTMPinned : entry.mem.flags & ~kTMPinned;
    doc->frames.SetFrameAtr(Number(frame), entry);
  }
  std::vector<UInt16> Links(CFUndef* frame) {
    const TFrameAtr entry = Atr(Number(frame));
    return {entry.previous, entry.next};
  }
  // Rectangle i starts i points down, so its top edge tells which one it is after parking and
  // loading.
  std::vector<CFUndef*> Rects(int n, SInt32 pageId = 1) {
    std::vector<CFUndef*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(AddFrame(kFrameRect, Rect{SInt16(i), 0, SInt16(i + 10), 10}, pageId));
    return out;
  }
};

TEST_F(FrameDirectory, NewFrameRegistersAnEntryOfTheKindPinnedAndChanged) {
  CFUndef* frame = doc->frames.NewFrame(kFrameOval, 1);
  ASSERT_NE(frame, nullptr);
  const TFrameAtr entry = Atr(frame->GetFrameNumber());
  EXPECT_NE(entry.mem.number, 0);
  EXPECT_EQ(entry.kind, kFrameOval);
  EXPECT_EQ(entry.mem.flags & (kTMInMemory | kTMChanged | kTMPinned),
            kTMInMemory | kTMChanged | kTMPinned);
  EXPECT_EQ(frame->GetDocument(), &doc->frameDoc);
  EXPECT_EQ(doc->frames.GetCFUndef(entry.mem.number), frame);

  // Page 0 makes a frame outside the directory: the count stays at 1 and the caller must delete
  // the object.
  CFUndef* loose = doc->frames.NewFrame(kFrameRect, 0);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(doc->frames.GetCount(), 1);
  delete loose;
}

TEST_F(FrameDirectory, DeletingFramesGivesBackTheirSwapBlocks) {
  const auto freeBytes = [&] {
    SInt32 sum = 0;
    for (const auto& [offset, length] : FreeBlocks(doc->frameDoc.swap)) sum += length;
    return sum;
  };
  CFUndef* frame = doc->frames.NewFrame(kFramePict, 1);
  ASSERT_NE(frame, nullptr);
  auto* picture = dynamic_cast<CFPict*>(frame);
  ASSERT_NE(picture, nullptr);
  const Rect box{0, 0, 30, 40};
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  PicHandle drawn = OpenPicture(&box);
  PaintRect(&box);
  ClosePicture();
  SetPort(kept);
  DisposePort(port);
  ASSERT_EQ(picture->SetPictHandle(drawn, 1), 0);
  AddFrame(kFrameRect, Rect{0, 0, 10, 10});
  ParkAll();
  const SInt32 before = freeBytes();
  const SInt32 used = doc->frameDoc.swap.GetSizeSwap() - before;
  ASSERT_GT(used, 0);

  // Both entries are copied before the loop starts, so the second number is still known after the
  // first deletion. Numbers 1 and 2 are those of the first two frames registered.
  for (TFrameAtr entry : {Atr(1), Atr(2)}) {
    CFUndef* loaded = doc->frames.LoadFrame(entry.mem.number, 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(doc->frames.DeleteFrame(loaded), 1);
  }
  EXPECT_EQ(doc->frames.GetCount(), 0);
  EXPECT_EQ(freeBytes(), doc->frameDoc.swap.GetSizeSwap());  // nothing parked is left
}

TEST_F(FrameDirectory, KindsWithoutAClassMakeNoFrameAndAlert) {
  // AlertsSaying forgets what it counts, so this call drops leftovers and each kind below must
  // raise exactly one alert of its own.
  AlertsSaying(kNotCreated);
  for (SInt16 kind : {8, 10, 21, -1}) {
    EXPECT_EQ(doc->frames.NewFrame(kind, 1), nullptr) << kind;
    EXPECT_EQ(AlertsSaying(kNotCreated), 1) << kind;
  }
  EXPECT_EQ(doc->frames.GetCount(), 0);
}

TEST_F(FrameDirectory, ParkedFrameComesBackWithItsRecord) {
  CFUndef* frame = AddFrame(kFrameRRect, Rect{5, 6, 50, 80});
  const UInt16 number = Number(frame);
  FrameInfo before;
  frame->GetFrameInfo(before);
  ParkAll();
  EXPECT_EQ(doc->frames.GetCFUndef(number), nullptr);
  CFUndef* back = doc->frames.LoadFrame(number, kTMPinned);
  ASSERT_NE(back, nullptr);
  FrameInfo after;
  back->GetFrameInfo(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(back->GetFrameNumber(), number);
  EXPECT_EQ(back->GetFrameType(), kFrameRRect);
}

// Page-load placement: two frames stored at position 3, one at 200, one at 0, one beyond the
// tables (only a second pass places it) and one of another page; the display order closes
// every gap.
TEST_F(FrameDirectory, PageLoadPlacesByStoredPositionAndClosesGaps) {
  std::vector<CFUndef*> f = Rects(5, 7);
  CFUndef* other = AddFrame(kFrameRect, Rect{0, 0, 5, 5}, 8);
  // A group of the same page goes into a table of its own, so it is missing from the five frames
  // counted below and turns up in GroupFrame2Array.
  CFUndef* group = AddFrame(kFrameGroup, Rect{0, 0, 5, 5}, 7);
  const SInt16 orders[] = {3, 3, 200, 0, CFrames::kTableCapacity + 10};
  std::vector<UInt16> numbers;
  for (int i = 0; i < 5; ++i) {
    f[size_t(i)]->SetOrder(orders[i], 0);
    numbers.push_back(Number(f[size_t(i)]));
  }
  const UInt16 otherNumber = Number(other), groupNumber = Number(group);
  ParkAll();

  // Slot 0 gets page 7 and slot 1 none, marked by -1. Points are vertical first, so the frames
  // move 100 down and 40 to the right.
  const SInt32 ids[2] = {7, -1};
  const Point origins[2] = {Point{100, 40}, Point{0, 0}};
  doc->frames.LoadPFrame(ids, origins, 0, 1);
  CFUndef* list[CFrames::kTableCapacity] = {};
  ASSERT_EQ(doc->frames.Frame2Array(list, CFrames::kTableCapacity), 5);
  // The first 3 goes to 3, the second to the first free place (0), the 0 to the next free
  // (1), the one beyond the tables to the next free (2) after the first pass; 200 ends last.
  const std::vector<UInt16> expected = {numbers[1], numbers[3], numbers[4], numbers[0], numbers[2]};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list[i]->GetFrameNumber(), expected[i]) << i;
  CFUndef* groups[CFrames::kTableCapacity] = {};
  ASSERT_EQ(doc->frames.GroupFrame2Array(groups, CFrames::kTableCapacity, 0), 1);
  EXPECT_EQ(groups[0]->GetFrameNumber(), groupNumber);

  // Loaded, pinned and moved by the slot's origin; the other page's frame stays parked.
  Rect r;
  list[3]->GetRect(&r, 0, 0);  // the first frame, made at (0, 0)
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.left, 40);
  EXPECT_TRUE(Atr(numbers[0]).mem.flags & kTMPinned);
  EXPECT_EQ(doc->frames.GetCFUndef(otherNumber), nullptr);
}

// More frames than the tables hold (only a damaged file has them): the rest stay parked and
// unmoved, so that their stored geometry survives.
TEST_F(FrameDirectory, FramesBeyondTheTablesStayParkedAndUnmoved) {
  const int n = CFrames::kTableCapacity + 2;
  std::vector<CFUndef*> f = Rects(n, 3);
  const UInt16 lastNumber = Number(f.back());
  ParkAll();
  const SInt32 ids[2] = {3, -1};
  const Point origins[2] = {Point{50, 50}, Point{0, 0}};
  doc->frames.LoadPFrame(ids, origins, 0, 1);
  EXPECT_EQ(doc->frames.GetCountPFrame(0), CFrames::kTableCapacity);
  EXPECT_EQ(doc->frames.GetCFUndef(lastNumber), nullptr);
  CFUndef* last = doc->frames.LoadFrame(lastNumber, 0);
  ASSERT_NE(last, nullptr);
  Rect r;
  last->GetRect(&r, 0, 0);
  // The last frame's own top is n - 1; with the page's origin added it would be n + 49.
  EXPECT_EQ(r.top, n - 1);
  EXPECT_EQ(r.left, 0);
}

TEST_F(FrameDirectory, DeletingFromAChainJoinsItsNeighbours) {
  std::vector<CFUndef*> abc = Rects(3);
  Chain(abc, 1);
  const UInt16 a = Number(abc[0]), b = Number(abc[1]), c = Number(abc[2]);

  // Only the links are mended; frame b itself stays and ends up linked to nothing. Frame c must be
  // laid out again, since the text that b showed now runs on into it.
  EXPECT_EQ(doc->frames.CorrectLinkTextDeleteFrame(b), 0);
  EXPECT_EQ(Links(abc[0]), (std::vector<UInt16>{0, c}));
  EXPECT_EQ(Links(abc[2]), (std::vector<UInt16>{a, 0}));
  EXPECT_EQ(Links(abc[1]), (std::vector<UInt16>{0, 0}));
  EXPECT_TRUE(Atr(c).mem.flags & kFAReflow);
  EXPECT_TRUE(abc[2]->IsInvalid());

  // Here -1 reports that no frame follows, not that nothing was done: the links of a and c are
  // cleared all the same. A number the directory lacks gives -1 too, so the result alone does not
  // tell the two apart.
  EXPECT_EQ(doc->frames.CorrectLinkTextDeleteFrame(c), -1);  // no next frame
  EXPECT_EQ(Links(abc[0]), (std::vector<UInt16>{0, 0}));
  EXPECT_EQ(Links(abc[2]), (std::vector<UInt16>{0, 0}));
  EXPECT_EQ(doc->frames.CorrectLinkTextDeleteFrame(999), -1);
}

TEST_F(FrameDirectory, AttachingAheadAndInsertingBehindKeepTheLinksMirrored) {
  std::vector<CFUndef*> ab = Rects(2);
  Chain(ab, 4);
  CFUndef* x = AddFrame(kFrameRect, Rect{0, 0, 5, 5});
  TFrameAtr xe = Atr(Number(x));
  xe.kind = kFrameText;
  doc->frames.SetFrameAtr(Number(x), xe);

  // The first frame goes ahead of the second: a and b become a, x, b. The newcomer takes over text
  // 4, and both it and b are marked for reflow, since the text is now shared out differently.
  ASSERT_EQ(doc->frames.CorrectLinkTextAttachFrame(Number(x), Number(ab[1])), 0);
  EXPECT_EQ(Links(ab[0]), (std::vector<UInt16>{0, Number(x)}));
  EXPECT_EQ(Links(x), (std::vector<UInt16>{Number(ab[0]), Number(ab[1])}));
  EXPECT_EQ(Links(ab[1]), (std::vector<UInt16>{Number(x), 0}));
  EXPECT_EQ(Atr(Number(x)).textNumber, 4);
  EXPECT_TRUE(Atr(Number(x)).mem.flags & kFAReflow);
  EXPECT_TRUE(Atr(Number(ab[1])).mem.flags & kFAReflow);

  CFUndef* y = AddFrame(kFrameRect, Rect{0, 0, 5, 5});
  // The first frame is the one already in the chain, the reverse of the attach call above; y goes
  // behind it and takes its text number.
  ASSERT_EQ(doc->frames.CorrectLinkTextInsertFrame1(Number(ab[1]), Number(y)), 0);
  EXPECT_EQ(Links(ab[1]), (std::vector<UInt16>{Number(x), Number(y)}));
  EXPECT_EQ(Links(y), (std::vector<UInt16>{Number(ab[1]), 0}));
  EXPECT_EQ(Atr(Number(y)).textNumber, 4);
  EXPECT_EQ(doc->frames.CorrectLinkTextInsertFrame1(Number(y), 999), -1);
}

TEST_F(FrameDirectory, NextLinkFrameByMode) {
  std::vector<CFUndef*> f = Rects(4);
  Chain(f, 1);
  // f0 and f1 on the current page, f2 and f3 on another.
  SetPinned(f[2], false);
  SetPinned(f[3], false);
  // Mode 0 takes the linked neighbour whatever page it is on; modes 1 and 2 give pinned frames
  // only. Mode 2 also walks past unpinned ones: backward from f3 it skips f2 and gives f1. The
  // head of the chain has nothing before it, so its answer is none.
  struct Case {
    UInt8 forward;
    int from;
    UInt8 mode;
    int expected;  // index into f, -1 for none
  } cases[] = {
      {1, 1, 0, 2},  {1, 1, 1, -1}, {1, 1, 2, -1},  // the last frame on the page
      {1, 0, 2, 1},  {0, 1, 1, 0},  {0, 3, 2, 1},   // backward from another page
      {0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    const UInt16 want = c.expected < 0 ? 0 : Number(f[size_t(c.expected)]);
    EXPECT_EQ(doc->frames.GetNextLinkTextFrame(c.forward, Number(f[size_t(c.from)]), c.mode), want)
        << int(c.forward) << " " << c.from << " " << int(c.mode);
  }
}

TEST_F(FrameDirectory, FirstFrameOfAChainAndTheFirstNeedingReflow) {
  std::vector<CFUndef*> f = Rects(4);
  Chain(f, 1);
  doc->frames.SetTextInvalid(Number(f[1]));
  EXPECT_EQ(doc->frames.GetFirtTextLinkFrame(Number(f[3]), 0, 0), Number(f[0]));
  // Asked for the first frame needing reflow, the walk gives f1 instead of the head and leaves its
  // entry as the current one.
  EXPECT_EQ(doc->frames.GetFirtTextLinkFrame(Number(f[3]), 1, 0), Number(f[1]));
  EXPECT_EQ(doc->frames.GetCurrentAtr().mem.number, Number(f[1]));
  EXPECT_EQ(doc->frames.GetFirtTextLinkFrame(Number(f[0]), 1, 0), Number(f[0]));
}

// A damaged file can link frames in a circle; every walk ends.
TEST_F(FrameDirectory, ACycleOfLinksEndsEveryWalk) {
  std::vector<CFUndef*> f = Rects(3);
  Chain(f, 1);
  TFrameAtr last = Atr(Number(f[2]));
  last.next = Number(f[0]);
  doc->frames.SetFrameAtr(Number(f[2]), last);
  TFrameAtr first = Atr(Number(f[0]));
  first.previous = Number(f[2]);
  doc->frames.SetFrameAtr(Number(f[0]), first);
  // Without a pinned frame a mode 2 walk meets nothing to stop at and must notice that it has gone
  // round; it then gives 0.
  for (CFUndef* frame : f) SetPinned(frame, false);
  for (CFUndef* frame : f) doc->frames.SetTextInvalid(Number(frame));

  // A ring has no first frame, so any number but 0 is accepted; the point is that the call
  // returns.
  EXPECT_NE(doc->frames.GetFirtTextLinkFrame(Number(f[1]), 0, 0), 0);
  EXPECT_NE(doc->frames.GetFirtTextLinkFrame(Number(f[1]), 1, 2), 0);
  EXPECT_EQ(doc->frames.GetNextLinkTextFrame(1, Number(f[1]), 2), 0);
  EXPECT_EQ(doc->frames.GetNextLinkTextFrame(0, Number(f[1]), 2), 0);
  EXPECT_NE(doc->frames.GetFrameTextParam(Number(f[1]), TLayPos{5, 0}), 0);
  for (CFUndef* frame : f) SetPinned(frame, true);
  EXPECT_NE(doc->frames.FindLastFarmeWithTextAndLoadPage(f[1]), nullptr);
  doc->frames.MakeTextInLinkFrame(0);
  doc->frames.MakeTextInLinkFrame(1);
  EXPECT_EQ(doc->frames.GetFirstCurrTextLinkFrame(Number(f[2])), f[2]);
}

TEST_F(FrameDirectory, TextEndsPassReflowDownTheChain) {
  std::vector<CFUndef*> f = Rects(2);
  Chain(f, 1);
  // The result 1 means that the end moved, so the next frame must be laid out anew from there.
  // Setting the same end again further down gives 0 and marks nothing.
  EXPECT_EQ(doc->frames.SetTextParam(Number(f[0]), TLayPos{2, 7}), 1);
  EXPECT_TRUE(Atr(Number(f[1])).mem.flags & kFAReflow);
  EXPECT_FALSE(Atr(Number(f[0])).mem.flags & kFAReflow);
  doc->frames.SetTextParam(Number(f[1]), TLayPos{4, 0});
  EXPECT_EQ(doc->frames.SetTextParam(Number(f[0]), TLayPos{2, 7}), 0);
  EXPECT_FALSE(Atr(Number(f[1])).mem.flags & kFAReflow);

  TLayPos start, end;
  // The start of f1 was never set: it comes from the end of the frame before, here 2, 7.
  ASSERT_GE(doc->frames.GetTextParam(Number(f[1]), start, end), 0);
  EXPECT_EQ(start, (TLayPos{2, 7}));
  EXPECT_EQ(end, (TLayPos{4, 0}));
  // The frame whose share holds a position: at or before its end.
  EXPECT_EQ(doc->frames.GetFrameTextParam(Number(f[1]), TLayPos{2, 7}), Number(f[0]));
  EXPECT_EQ(doc->frames.GetFrameTextParam(Number(f[0]), TLayPos{3, 0}), Number(f[1]));
  EXPECT_EQ(doc->frames.GetFrameTextParam(Number(f[0]), TLayPos{9, 0}), Number(f[1]));
}

TEST_F(FrameDirectory, ATextFrameOnAnotherPageLoadsThroughGoToPage) {
  doc->pages.AddPage(0, 2, -2, 0);
  TPageAtr second;
  // The list counts from 0 and GoToPage from 1, so index 1 here is the page 2 expected in wentTo.
  doc->pages.GetPageStruct(1, second);
  CFUndef* frame = AddFrame(kFrameRect, Rect{0, 0, 5, 5}, second.pageId);
  const UInt16 number = Number(frame);
  ParkAll();
  CFUndef* loaded = doc->frames.LoadTextFarmeWithLoadPage(number);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(doc->wentTo, std::vector<SInt16>{2});
  EXPECT_TRUE(Atr(number).mem.flags & kTMPinned);

  CFUndef* lost = AddFrame(kFrameRect, Rect{0, 0, 5, 5}, 999);  // a page the list lacks
  const UInt16 lostNumber = Number(lost);
  ParkAll();
  EXPECT_EQ(doc->frames.LoadTextFarmeWithLoadPage(lostNumber), nullptr);
  doc->goToResult = 1;
  ParkAll();
  EXPECT_EQ(doc->frames.LoadTextFarmeWithLoadPage(number), nullptr);
}

class FrameSection : public FrameDirectory {
 protected:
  std::vector<uint8_t> Written() { return stream.Written(); }
  doctest::ScratchStream stream;
  SInt16& refNum = stream.refNum;
  std::filesystem::path& path = stream.path;
  FSSpec& spec = stream.spec;
};

// An all-parked directory copies each stored record as it is: no object is built, so a kind
// without a class is written too, and the swap places come back afterwards.
TEST_F(FrameSection, ParkedFramesAreCopiedByteForByte) {
  std::vector<CFUndef*> f = Rects(3);
  std::vector<UInt16> numbers;
  for (CFUndef* frame : f) numbers.push_back(Number(frame));
  ParkAll();
  std::vector<TFrameAtr> before;
  for (UInt16 n : numbers) before.push_back(Atr(n));
  TFrameAtr odd = before[1];
  odd.kind = 8;  // no class: loading it would fail
  doc->frames.SetFrameAtr(numbers[1], odd);
  AlertsSaying(kNotCreated);

  ASSERT_EQ(doc->frames.Write(refNum, 0), 0);
  EXPECT_EQ(AlertsSaying(kNotCreated), 0);
  const std::vector<uint8_t> file = Written();
  const TMem array = doc->frames.GetSaved();
  ASSERT_EQ(array.size, 3 * kFrameAtrSize);
  // The entry array is the last thing written, after the records, so it ends where the file ends.
  ASSERT_EQ(size_t(array.offset + array.size), file.size());
  for (size_t i = 0; i < 3; ++i) {
    const TFrameAtr stored = GetFrameAtrFromStream(file.data() + array.offset + i * kFrameAtrSize);
    std::vector<uint8_t> swapBytes(size_t(before[i].mem.size));
    // The entries in before hold places in the swap file, while a stored entry gives the record's
    // place in the written file; the bytes at both must agree.
    doc->frameDoc.swap.LoadData(before[i].mem.offset, before[i].mem.size, swapBytes.data());
    ASSERT_EQ(stored.mem.size, before[i].mem.size);
    EXPECT_TRUE(std::equal(swapBytes.begin(), swapBytes.end(), file.begin() + stored.mem.offset));
    EXPECT_EQ(stored.mem.number, numbers[i]);
    // Writing must not leave file offsets in the directory, or later loads would read the wrong
    // part of the swap file.
    const TFrameAtr now = Atr(numbers[i]);
    EXPECT_EQ(now.mem.offset, before[i].mem.offset);
    EXPECT_EQ(now.mem.size, before[i].mem.size);
    EXPECT_EQ(doc->frames.GetCFUndef(numbers[i]), nullptr);
  }
}

// The entry layout as an outside reader sees it; of the flags only the list's own bits are
// stored, not those of the session's memory and swap file.
TEST_F(FrameSection, EntryArrayReadsBackWithPythonStruct) {
  if (!testsupport::HaveCommand("python3")) GTEST_SKIP() << "no python3";
  CFUndef* frame = AddFrame(kFrameOval, Rect{0, 0, 10, 10}, 0x01020304);
  TFrameAtr entry = Atr(Number(frame));
  entry.previous = 0x1111;
  entry.next = 0x2222;
  entry.textNumber = 0x3333;
  entry.endParag = 0x4444;
  entry.endPos = -5;
  entry.selStartPos = 6;
  entry.selStartParag = 70000;
  entry.selEndPos = 8;
  entry.selEndParag = -9;
  doc->frames.SetFrameAtr(Number(frame), entry);
  ASSERT_EQ(doc->frames.Write(refNum, 0), 0);
  const TMem array = doc->frames.GetSaved();
  std::string out;
  // The format is big-endian without padding and adds up to 46 bytes. The values show up widths
  // and signs: 0x1111 must come out as 4369, 70000 needs more than 16 bits, and -5 and -9 need
  // signed fields. The page id 0x01020304 appears as 16909060 only in the right byte order.
  const std::string script = "import struct,sys; d=open(sys.argv[1],'rb').read()[" +
                             std::to_string(array.offset) +
                             ":]; print(*struct.unpack('>IHiiBBiBBHHHHiHiHi', d[:46]))";
  ASSERT_EQ(testsupport::RunCommand("python3 -c \"" + script + "\" " + path.string(), &out), 0);
  const TFrameAtr now = Atr(Number(frame));
  const std::string expected =
      "0 " + std::to_string(Number(frame)) + " " + std::to_string(frame->GetSize()) + " 0 " +
      std::to_string(now.mem.flags & kTMListBits) + " 0 16909060 0 3 4369 8738 13107 17476 -5 6 70000 8 -9\n";
  EXPECT_EQ(out, expected);
}

TEST_F(FrameSection, AnUnreadableRecordFailsTheWriteWithItsAlert) {
  std::vector<CFUndef*> f = Rects(2);
  const UInt16 bad = Number(f[0]), good = Number(f[1]);
  ParkAll();
  TFrameAtr entry = Atr(bad);
  entry.mem.offset = doc->frameDoc.swap.GetSizeSwap() + 100;  // past the swap file's end
  doc->frames.SetFrameAtr(bad, entry);
  AlertsSaying(kNotWritten);

  // The bad frame does not stop the write: its entry is stored with size 0 and the next frame is
  // still written, but the result is nonzero and a single alert is shown.
  EXPECT_NE(doc->frames.Write(refNum, 0), 0);
  EXPECT_EQ(AlertsSaying(kNotWritten), 1);
  const std::vector<uint8_t> file = Written();
  const TMem array = doc->frames.GetSaved();
  const TFrameAtr stored0 = GetFrameAtrFromStream(file.data() + array.offset);
  const TFrameAtr stored1 = GetFrameAtrFromStream(file.data() + array.offset + kFrameAtrSize);
  EXPECT_EQ(stored0.mem.size, 0);
  EXPECT_EQ(stored1.mem.number, good);
  EXPECT_GT(stored1.mem.size, 0);
}

TEST_F(FrameSection, ReadTakesSoundEntriesParkedAndRefusesRepeatedNumbers) {
  Rects(2);
  ASSERT_EQ(doc->frames.Write(refNum, 0), 0);
  const TMem array = doc->frames.GetSaved();
  std::vector<uint8_t> file = Written();
  // Puts the given bytes in the file and reads them into an empty directory, which is told by
  // SetCurrentTM where the entry array lies before Read is called. The flags returned show the
  // state of the entries taken in.
  auto read = [&](const std::vector<uint8_t>& bytes) {
    FSClose(refNum);
    testsupport::WriteFileBytes(path, bytes);
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &refNum), noErr);
    CFrames fresh(doc.get(), &doc->frameDoc.swap);
    fresh.SetCurrentTM(array);
    const short result = fresh.Read(refNum, array.offset);
    std::vector<UInt8> flags;
    for (SInt32 i = 0; i < fresh.GetCount(); ++i) {
      TMem entry;
      fresh.GetItem(i, entry);
      flags.push_back(entry.flags);
    }
    return std::make_pair(result, flags);
  };
  EXPECT_EQ(read(file), std::make_pair(short(0), std::vector<UInt8>{kTMHasSwap, kTMHasSwap}));
  // The second entry takes the first one's number.
  std::memcpy(file.data() + array.offset + kFrameAtrSize + 4, file.data() + array.offset + 4, 2);
  // The number sits behind the 4-byte offset in an entry. A repeated number fails the whole read
  // and leaves no entries, not even the sound first one.
  EXPECT_EQ(read(file), std::make_pair(short(CStoreMng::kStreamReadFailed), std::vector<UInt8>{}));
}

}  // namespace
