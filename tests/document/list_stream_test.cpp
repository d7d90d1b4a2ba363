/*
 * Checks that list items survive a trip through a stream and that damaged streams are refused. One
 * path writes a whole list with WriteAll and reads its entry array back with Read, after which the
 * items load from a swap file filled with the stream's bytes. The other passes single items
 * between lists with CopyClipboard and PasteClipboard, which work from the stream's current
 * position, so it is rewound before the first paste. Read takes the array's size from the current
 * entry, so SetCurrentTM has to come first.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListStreamSupport.h"
#include "SwapTestSupport.h"
#include "document/CListMng.h"
#include "platform/BigEndian.h"
#include "platform/Files.h"
#include "platform/Memory.h"

namespace {

std::string Contents(Handle h) {
  return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
}

class ListStreamTest : public SwapFileTest {
 protected:
  void TearDown() override { list.DeleteAllData(); }

  // AddData makes an empty item; its handle is then resized and filled, and the entry copy with
  // the extra flag bits goes back through SetItem. The handle is dereferenced after the resize
  // because resizing may move the block.
  UInt16 AddItem(CListMng& target, const std::string& text, UInt8 listBits = 0) {
    UInt16 n = target.AddData(0);
    SInt32 index = target.FindItem(n);
    TMem e = target.GetCurrent();
    SetHandleSize(e.data, Size(text.size()));
    if (!text.empty()) std::memcpy(*e.data, text.data(), text.size());
    e.flags |= listBits;
    target.SetItem(index, e);
    return n;
  }
  // Copies the bytes out before parking the item again, since parking takes the data out of
  // memory. The item it loaded is left as the current entry.
  std::string LoadText(CListMng& target, SInt32 index) {
    EXPECT_EQ(target.LoadDataIndex(index, 0), 0);
    std::string text = Contents(target.GetCurrent().data);
    target.UnloadData(target.GetCurrent().number);
    return text;
  }

  testsupport::TempDir streamDir;
  StreamFile stream{streamDir / "stream"};
  StreamedList list{&swap};
};

TEST_F(ListStreamTest, AListWrittenAndReadBackComesBackParkedAndEqual) {
  std::vector<std::string> texts = {"alpha", "", std::string(3000, 'b'), "delta"};
  for (const std::string& t : texts) AddItem(list, t);
  list.UnloadData(UInt16(2));  // a mix of parked and loaded items
  list.DeleteData(UInt16(1));
  texts.erase(texts.begin());
  ASSERT_EQ(SetFPos(stream.refNum(), fsFromStart, 0), noErr);
  // Four bytes ahead of the list keep its data from starting at position 0, so offsets counted
  // from the wrong origin would load the wrong bytes.
  const char header[] = "HEAD";
  SInt32 count = 4;
  FSWrite(stream.refNum(), &count, header);
  auto [arrayOffset, arraySize] = list.WriteAll(stream.refNum());
  EXPECT_EQ(arraySize, 3 * kTMemSize);

  // Opening a document copies the file into a fresh swap file from position 0.
  TestSwapFile opened;
  ASSERT_EQ(opened.CreateTFile(reinterpret_cast<const unsigned char*>("\x04"
                                                                      "Open")),
            0);
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(stream.path());
  ASSERT_EQ(opened.SaveData(0, SInt32(bytes.size()), bytes.data()), 0);

  CListMng back(&opened);
  TMem stored;
  // Read learns the length of the array from the current entry's size, here 48 bytes for three
  // entries.
  stored.size = arraySize;
  back.SetCurrentTM(stored);
  ASSERT_EQ(back.Read(stream.refNum(), arrayOffset), 0);
  ASSERT_EQ(back.GetCount(), list.GetCount());
  for (SInt32 i = 0; i < back.GetCount(); ++i) {
    TMem original, read;
    list.GetItem(i, original);
    back.GetItem(i, read);
    EXPECT_EQ(read.number, original.number);
    // Items that were in memory when written also come back as parked: Read restores entries, and
    // the data waits in the swap file.
    EXPECT_EQ(read.flags, kTMHasSwap);
    EXPECT_EQ(read.data, nullptr);
    EXPECT_EQ(LoadText(back, i), LoadText(list, i)) << "item " << i;
    EXPECT_EQ(LoadText(back, i), texts[size_t(i)]);
  }
  // Numbers 2, 3 and 4 came back, so the next one is 5; the gap left by deleted item 1 is not
  // filled.
  EXPECT_EQ(back.GetNewNumber(), 5);
}

TEST_F(ListStreamTest, ADamagedEntryArrayIsRefusedAndChangesNothing) {
  AddItem(list, "keep");
  const SInt32 before = list.GetCount();
  std::vector<uint8_t> image(kTMemSize);
  // Leaves the stream holding exactly one 16-byte entry: number at byte 4, size at 6, offset at
  // 10, big-endian. Truncating first drops what the previous case wrote.
  auto writeArray = [&](SInt32 number, SInt32 size, SInt32 offset) {
    be::PutU16(image.data() + 4, UInt16(number));
    be::PutU32(image.data() + 6, uint32_t(size));
    be::PutU32(image.data() + 10, uint32_t(offset));
    SetEOF(stream.refNum(), 0);
    SetFPos(stream.refNum(), fsFromStart, 0);
    SInt32 n = kTMemSize;
    FSWrite(stream.refNum(), &n, image.data());
  };
  struct Case {
    SInt32 size, offset, arraySize;
  };
  // The first four cases damage the entry: data at 100 in a 16-byte stream, a negative size, a
  // negative offset, and 0x7fffffff + 8, which overflows 32 bits. The last three damage the array
  // size: 15 is no whole entry, 32 runs past the end, -16 is negative.
  for (Case c : {Case{8, 100, 16}, Case{-1, 0, 16}, Case{4, -4, 16}, Case{0x7fffffff, 8, 16},
                 Case{4, 0, 15}, Case{4, 0, 32}, Case{4, 0, -16}}) {
    writeArray(9, c.size, c.offset);
    TMem stored;
    stored.size = c.arraySize;
    list.SetCurrentTM(stored);
    EXPECT_EQ(list.Read(stream.refNum(), 0), CStoreMng::kStreamReadFailed)
        << c.size << " " << c.offset << " " << c.arraySize;
    EXPECT_EQ(list.GetCount(), before);
  }
  EXPECT_EQ(LoadText(list, 0), "keep");
}

TEST_F(ListStreamTest, ClipboardCopyAndPasteKeepDataAndListBits) {
  StreamedList source(&swap);
  UInt16 parked = AddItem(source, "parked item", 0x60);
  UInt16 loaded = AddItem(source, "loaded", 0x80);
  ASSERT_EQ(source.UnloadData(parked), 0);
  TMem parkedBefore;
  source.GetItem(source.FindItem(parked), parkedBefore);
  source.FindItem(loaded);  // current entry, to be kept across the copy

  ASSERT_EQ(SetFPos(stream.refNum(), fsFromStart, 0), noErr);
  EXPECT_EQ(source.CopyClipboard(stream.refNum(), parked), 0);
  EXPECT_EQ(source.CopyClipboard(stream.refNum(), loaded), 0);
  // An unknown number returns 1 and adds nothing to the stream, as the failing third paste below
  // confirms.
  EXPECT_EQ(source.CopyClipboard(stream.refNum(), UInt16(99)), 1);
  EXPECT_EQ(source.GetCurrent().number, loaded);
  EXPECT_EQ(source.GetCurrentIndex(), 1);

  // The copied item still addresses its own swap block.
  TMem parkedAfter;
  source.GetItem(0, parkedAfter);
  EXPECT_EQ(parkedAfter.offset, parkedBefore.offset);
  EXPECT_EQ(LoadText(source, 0), "parked item");

  // The stream holds a 16-byte image then the data, as other readers expect it.
  std::string layout;
  std::string script =
      "python3 -c \"import struct,sys; b=open(sys.argv[1],'rb').read(); "
      "d,n,s,o,f,x=struct.unpack('>IHiiBB',b[:16]); print(d,n,s,o,f,x,b[16:16+s].decode())\" " +
      stream.path().string();
  ASSERT_EQ(testsupport::RunCommand(script, &layout), 0) << layout;
  // The stored offset 16 is where the data starts in this stream, not its place in the swap file.
  // Flags 101 is 0x65, which includes the list bits 0x60.
  EXPECT_EQ(layout, "0 1 11 16 101 0 parked item\n");

  UInt16 number = 0;
  ASSERT_EQ(SetFPos(stream.refNum(), fsFromStart, 0), noErr);
  // This item gets number 1 in its own list, the same number the first copied item carries, so
  // pasting has to renumber.
  UInt16 existing = AddItem(list, "already here");
  EXPECT_EQ(list.PasteClipboard(stream.refNum(), number), 0);
  EXPECT_NE(number, parked);
  EXPECT_NE(number, existing);
  UInt16 second = 0;
  EXPECT_EQ(list.PasteClipboard(stream.refNum(), second), 0);
  ASSERT_EQ(list.GetCount(), 3);
  TMem pasted;
  list.GetItem(1, pasted);
  EXPECT_EQ(pasted.number, number);
  EXPECT_EQ(pasted.flags, kTMHasSwap | kTMPinned | 0x60);
  EXPECT_EQ(LoadText(list, 1), "parked item");
  list.GetItem(2, pasted);
  EXPECT_EQ(pasted.flags, kTMHasSwap | kTMPinned | 0x80);
  EXPECT_EQ(LoadText(list, 2), "loaded");

  // Nothing more in the stream: nothing is added.
  UInt16 none = 0;
  EXPECT_NE(list.PasteClipboard(stream.refNum(), none), 0);
  EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(ListStreamTest, APastedSizeBeyondTheStreamIsRefusedBeforeAllocating) {
  std::vector<uint8_t> image(kTMemSize + 4, 0);
  be::PutU32(image.data() + 6, 0x7ffffff0);  // claims almost 2 GB of data; 4 bytes follow
  SInt32 n = SInt32(image.size());
  FSWrite(stream.refNum(), &n, image.data());
  SetFPos(stream.refNum(), fsFromStart, 0);
  SetAllocationLimitForTesting(1 << 20);
  UInt16 number = 0;
  // The limit of 1 MB would make a huge allocation fail, but the result must be the stream error,
  // with no entry added.
  EXPECT_EQ(list.PasteClipboard(stream.refNum(), number), CStoreMng::kStreamReadFailed);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(list.GetCount(), 0);
}

}  // namespace
