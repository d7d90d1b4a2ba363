/*
 * Checks the file helpers against real files in a temporary directory, comparing error codes,
 * bytes on disk and alerts recorded by a headless presenter. A typical test writes a file, opens
 * it through the helpers, acts on the returned reference, closes it and then reads the file back
 * by path, outside the helpers. Alerts, the allocation limit and the current resource file are
 * state shared by the whole process, so a test that changes the limit lifts it again before going
 * on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/Alerts.h"
#include "foundation/FileUtils.h"
#include "foundation/ResourceUtils.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The framework builds a new fixture object for each test, so each starts with its own directory,
// while the alert record outlives the object and has to be cleared in SetUp.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessAlerts().shown.clear(); }
  // The result of making the specification is ignored because several tests want one for a name
  // that does not exist yet.
  FSSpec Spec(const std::string& name) {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);
    return spec;
  }
  // Replaces the file's content before opening it for reading and writing. A failed open is
  // recorded but does not stop the test, and the caller must close the returned reference.
  SInt16 OpenWith(const std::string& name, const std::string& bytes) {
    testsupport::WriteFileBytes(dir / name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    FSSpec spec = Spec(name);
    SInt16 ref = 0;
    EXPECT_EQ(OpenFile(&spec, fsRdWrPerm, &ref), noErr);
    return ref;
  }
  std::string Contents(const std::string& name) {
    auto b = testsupport::ReadFileBytes(dir / name);
    return std::string(b.begin(), b.end());
  }

  testsupport::TempDir dir;
};

TEST_F(FileUtilsTest, ReadStringFastReturnsLinesWithTheirEnds) {
  // A carriage return ends a line by itself, so the line feed after it comes back as a line of its
  // own: "ab\r", "\n", "c". At the end the result is 0 and the buffer is emptied.
  SInt16 ref = OpenWith("lines", "ab\r\nc");
  char buf[16];
  EXPECT_EQ(ReadStringFast(ref, buf, sizeof buf), 3);
  EXPECT_STREQ(buf, "ab\r");
  EXPECT_EQ(ReadStringFast(ref, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "\n");
  EXPECT_EQ(ReadStringFast(ref, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "c");
  EXPECT_EQ(ReadStringFast(ref, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  CloseFile(ref);

  ref = OpenWith("long", "abcdefg\nh");
  EXPECT_EQ(ReadStringFast(ref, buf, 4), 3);  // a long line in pieces of size - 1
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(ReadStringFast(ref, buf, 4), 3);
  EXPECT_EQ(ReadStringFast(ref, buf, 4), 2);
  EXPECT_STREQ(buf, "g\n");
  // Sizes 1 and 0 leave no room for a character beside the terminator. They return 0 as the end of
  // the file does, but consume nothing: the next call still gets "h".
  EXPECT_EQ(ReadStringFast(ref, buf, 1), 0);
  EXPECT_EQ(ReadStringFast(ref, buf, 0), 0);
  EXPECT_EQ(ReadStringFast(ref, buf, 4), 1);
  CloseFile(ref);
}

TEST_F(FileUtilsTest, WriteSomeReadSomeAndHRead) {
  SInt16 ref = OpenWith("data", "");
  EXPECT_EQ(WriteSome(ref, "0123456789", 10), noErr);
  SetFPos(ref, fsFromStart, 2);
  char buf[4] = {};
  EXPECT_EQ(ReadSome(ref, buf, 3), noErr);
  EXPECT_EQ(std::string(buf, 3), "234");
  EXPECT_EQ(ReadSome(ref, buf, 4), noErr);
  // The reads of 3 and 4 bytes from position 2 left the mark at 9, so only one of these four bytes
  // exists and the short read is an error.
  EXPECT_EQ(ReadSome(ref, buf, 4), eofErr);

  Handle h = NewHandle(0);
  SInt32 length = 0;
  // The offset counts from the start of the file, not from the mark, which earlier reads moved.
  // The length is both input and output: 0 goes in, 10 - 4 = 6 comes out, and the empty handle
  // grows to fit.
  EXPECT_EQ(HRead(nullptr, ref, 4, &length, h), noErr);  // 0: to the end
  EXPECT_EQ(length, 6);
  EXPECT_EQ(std::string(*h, 6), "456789");
  CloseFile(ref);

  FSSpec spec = Spec("data");
  length = 3;
  EXPECT_EQ(HRead(&spec, 0, 8, &length, h), ioErr);  // only 2 bytes there
  // Set again because the call may store into length, even when it fails.
  length = 3;
  EXPECT_EQ(HRead(&spec, 0, 1, &length, h), noErr);
  EXPECT_EQ(std::string(*h, size_t(GetHandleSize(h))), "123");
  EXPECT_EQ(HRead(nullptr, -1, 0, &length, h), fnfErr);
  // Two bytes are too few for the data asked for. The checks up to the reset are EXPECTs, which do
  // not leave the test, so the limit cannot leak into later ones.
  SetAllocationLimitForTesting(2);
  EXPECT_EQ(HRead(&spec, 0, 0, &length, h), memFullErr);
  SetAllocationLimitForTesting(-1);
  FSSpec missing = Spec("missing");
  EXPECT_EQ(HRead(&missing, 0, 0, &length, h), fnfErr);
  DisposeHandle(h);
}

TEST_F(FileUtilsTest, CopyFilesHalvesItsBufferUntilItFits) {
  std::string data;
  // The letters repeat every 26 bytes and a 16 KB chunk is 4 bytes past a multiple of 26, so a
  // lost, repeated or swapped chunk would show up in the comparison.
  for (int i = 0; i < 100000; ++i) data += char('a' + i % 26);
  SInt16 src = OpenWith("src", data);
  SInt16 dst = OpenWith("dst", "");
  SetFPos(src, fsFromStart, 500);
  SetAllocationLimitForTesting(20000);  // 64 KB and 32 KB fail, 16 KB fits
  EXPECT_EQ(CopyFiles(src, -1, dst, 64, true), noErr);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(BusyCursorNesting(), 0);
  CloseFile(dst);
  EXPECT_EQ(Contents("dst"), data);  // -1: the whole file from its start

  dst = OpenWith("part", "");
  // With an explicit count the copy starts at the current mark, unlike -1 above, which ignored the
  // mark at 500. A buffer size of -1 is accepted too.
  SetFPos(src, fsFromStart, 10);
  EXPECT_EQ(CopyFiles(src, 5, dst, -1, false), noErr);
  CloseFile(dst);
  EXPECT_EQ(Contents("part"), data.substr(10, 5));

  dst = OpenWith("short", "");
  SetFPos(src, fsFromStart, 99990);
  EXPECT_EQ(CopyFiles(src, 50, dst, 1, false), eofErr);  // the source ends first
  CloseFile(dst);
  // The ten bytes that were there have been written in spite of the error, so a failed copy can
  // leave a partial destination.
  EXPECT_EQ(Contents("short"), data.substr(99990));

  SetAllocationLimitForTesting(0);
  // When no buffer size can be allocated the result is a plain 1, not memFullErr.
  EXPECT_EQ(CopyFiles(src, -1, src, 64, false), 1);
  SetAllocationLimitForTesting(-1);
  EXPECT_EQ(CopyFiles(0, -1, src, 64, false), rfNumErr);
  CloseFile(src);
}

TEST_F(FileUtilsTest, CreateOpenFileNeverLosesTheOldFile) {
  testsupport::WriteFileBytes(dir / "Report.txt", {'o', 'l', 'd'});
  FSSpec spec = Spec("Report.txt");
  SInt16 ref = 0;
  ASSERT_EQ(CreateOpenFile(&spec, FourCC("EDIT"), FourCC("TEXT"), fsRdWrPerm, &ref), noErr);
  EXPECT_EQ(WriteSome(ref, "new text", 8), noErr);
  EXPECT_EQ(Contents("Report.txt"), "old");  // still there while the new one is written
  // Closing is the step that puts the new content under the old name, so its result matters as
  // much as that of the writes.
  EXPECT_EQ(CloseFile(ref), noErr);
  EXPECT_EQ(Contents("Report.txt"), "new text");
  OSType creator, type;
  ASSERT_EQ(GetFileCreatorType(&spec, &creator, &type), noErr);
  EXPECT_EQ(type, FourCC("TEXT"));
  EXPECT_EQ(creator, FourCC("EDIT"));
  // The name tells the type and creator, and the file has no resources: no companion.
  EXPECT_FALSE(std::filesystem::exists(dir / "._Report.txt"));

  // When the new file cannot be made, the old one stays as it was.
  chmod(dir.path().c_str(), 0500);
  // Root ignores the directory's mode and could still create the file, so the refusal is checked
  // only where the permission really is missing.
  bool canStillWrite = access(dir.path().c_str(), W_OK) == 0;  // running as root
  if (!canStillWrite) {
    EXPECT_NE(CreateOpenFile(&spec, FourCC("EDIT"), FourCC("TEXT"), fsRdWrPerm, &ref), noErr);
    EXPECT_EQ(Contents("Report.txt"), "new text");
  }
  // Write permission has to be back before the files below can be created.
  chmod(dir.path().c_str(), 0700);

  FSSpec fresh = Spec("fresh.lbl");
  ASSERT_EQ(CreateOpenFile(&fresh, FourCC("DU_2"), FourCC("MVld"), fsRdWrPerm, &ref), noErr);
  EXPECT_EQ(WriteSome(ref, "x", 1), noErr);
  EXPECT_EQ(CloseFile(ref), noErr);
  EXPECT_EQ(GetFSpFileType(&fresh), FourCC("MVld"));
  // A type the name cannot tell is kept in a companion.
  FSSpec plain = Spec("plain");
  ASSERT_EQ(CreateOpenFile(&plain, FourCC("DU_2"), FourCC("MVld"), fsRdWrPerm, &ref), noErr);
  EXPECT_EQ(CloseFile(ref), noErr);
  EXPECT_EQ(GetFSpFileType(&plain), FourCC("MVld"));
  EXPECT_TRUE(std::filesystem::exists(dir / "._plain"));

  SInt16 other;
  ASSERT_EQ(OpenFile(&fresh, fsRdWrPerm, &ref), noErr);
  // The refused call opens nothing, so only ref needs closing.
  EXPECT_EQ(CreateOpenFile(&fresh, 0, 0, fsRdWrPerm, &other), fBsyErr);  // in use: left alone
  CloseFile(ref);
}

TEST_F(FileUtilsTest, OpenCreateFileOpensExistingFiles) {
  testsupport::WriteFileBytes(dir / "keep", {'k'});
  FSSpec keep = Spec("keep");
  SInt16 ref;
  // An existing file is opened with its content intact, where CreateOpenFile would replace it. The
  // type and creator are applied below, where the file has to be made.
  ASSERT_EQ(OpenCreateFile(&keep, FourCC("DU_2"), FourCC("MVLb"), fsRdWrPerm, &ref), noErr);
  CloseFile(ref);
  EXPECT_EQ(Contents("keep"), "k");
  FSSpec made = Spec("made");
  ASSERT_EQ(OpenCreateFile(&made, FourCC("DU_2"), FourCC("MVLb"), fsRdWrPerm, &ref), noErr);
  CloseFile(ref);
  EXPECT_EQ(GetFSpFileType(&made), FourCC("MVLb"));
}

TEST_F(FileUtilsTest, ExistenceOpenStateAndFolders) {
  testsupport::WriteFileBytes(dir / "f", {1});
  FSSpec f = Spec("f"), missing = Spec("missing");
  EXPECT_TRUE(IsFileExist(&f, false));
  EXPECT_FALSE(IsFileExist(&missing, false));
  EXPECT_EQ(IsFileOpened(&f, true), noErr);
  // A file that is not there counts as not open.
  EXPECT_EQ(IsFileOpened(&missing, true), noErr);
  SInt16 ref;
  OpenFile(&f, fsRdWrPerm, &ref);
  EXPECT_EQ(IsFileOpened(&f, true), opWrErr);
  EXPECT_EQ(HeadlessAlerts().shown.back().text, "The file is already open.");
  // Passing true asks for deletion, and the result tells whether the file is still there
  // afterwards: true while it is open, false once it has been closed and removed.
  EXPECT_TRUE(IsFileExist(&f, true));  // open files cannot be deleted
  CloseFile(ref);
  EXPECT_FALSE(IsFileExist(&f, true));
  EXPECT_FALSE(fs::exists(dir / "f"));

  FSSpec folder = Spec("Sub");
  SInt32 id = 0;
  ASSERT_EQ(CreateNewFolder(&folder, &id), noErr);
  EXPECT_NE(id, folder.parID);
  SInt32 again = 0;
  EXPECT_EQ(CreateNewFolder(&folder, &again), dupFNErr);
  // On a duplicate name the id is that of the parent, not of the existing folder, so a caller must
  // look at the error before using it.
  EXPECT_EQ(again, folder.parID);
  EXPECT_EQ(IsFileOpened(&folder, false), fnfErr);
  OSType creator, type;
  ASSERT_EQ(GetFileCreatorType(&folder, &creator, &type), noErr);
  EXPECT_EQ(type, FourCC("fold"));

  // The call rewrites its argument so that parID becomes the folder's own id. Working on a copy
  // keeps the original specification, which names the folder inside its parent.
  FSSpec down = folder;
  ASSERT_EQ(Z_GetDownFolder(&down), noErr);
  EXPECT_EQ(down.parID, id);
  EXPECT_EQ(Z_GetDownFolder(&missing), dirNFErr);
  testsupport::WriteFileBytes(dir / "file", {1});
  FSSpec file = Spec("file");
  EXPECT_EQ(Z_GetDownFolder(&file), dirNFErr);

  // GetListFile lists the files of the folder the specification's parent id names, as 70-byte
  // records.
  for (const char* name : {"b", "a"}) testsupport::WriteFileBytes(dir / "Sub" / name, {1});
  // A subfolder must not be counted, so the list still holds two records. They come back as "a",
  // "b" although "b" was created first.
  fs::create_directory(dir / "Sub" / "inner");
  Handle list = NewHandle(0);
  SInt32 count = -1;
  ASSERT_EQ(GetListFile(&down, list, &count), noErr);
  ASSERT_EQ(count, 2);
  ASSERT_EQ(GetHandleSize(list), 140);
  be::Reader r(*list, 140);
  // The reader advances with each record, and the declarators are evaluated from left to right, so
  // first gets bytes 0 to 69 and second the next 70.
  FSSpec first = ReadFSSpec(r), second = ReadFSSpec(r);
  EXPECT_EQ(PToStd(first.name), "a");
  EXPECT_EQ(PToStd(second.name), "b");
  EXPECT_EQ(first.parID, id);
  EXPECT_TRUE(IsEqualFSSpec(&second, &second));
  EXPECT_FALSE(IsEqualFSSpec(&first, &second));
  EXPECT_EQ(GetListFile(&down, nullptr, &count), memFullErr);
  DisposeHandle(list);
}

TEST_F(FileUtilsTest, FullPathsEndFoldersWithAColon) {
  fs::create_directory(dir / "Labels");
  testsupport::WriteFileBytes(dir / "Labels" / "Sheet.lbl", {1});
  Str255 path;
  FSSpec file = Spec("Labels/Sheet.lbl"), folder = Spec("Labels");
  ASSERT_EQ(FSSpec2Path(&file, path), noErr);
  // The leading slash is dropped because the volume name already ends in a colon: "/tmp/x" becomes
  // "Linux:tmp:x".
  std::string prefix = "Linux:" + dir.path().string().substr(1);
  std::replace(prefix.begin(), prefix.end(), '/', ':');
  EXPECT_EQ(PToStd(path), prefix + ":Labels:Sheet.lbl");
  ASSERT_EQ(FSSpec2Path(&folder, path), noErr);
  EXPECT_EQ(PToStd(path), prefix + ":Labels:");
  FSSpec root;
  FSMakeFSSpecFromPath("/", &root);
  ASSERT_EQ(FSSpec2Path(&root, path), noErr);
  EXPECT_EQ(PToStd(path), "Linux:");
  EXPECT_EQ(FSSpec2Path(nullptr, path), fnfErr);

  FSSpec back;  // the path leads back to the file
  ASSERT_EQ(FSSpec2Path(&file, path), noErr);
  ASSERT_EQ(FSMakeFSSpec(0, 0, path, &back), noErr);
  EXPECT_TRUE(IsEqualFSSpec(&back, &file));
}

TEST_F(FileUtilsTest, DiskSpaceIsMeasuredIn64BitsAndErrorsAreErrors) {
  UInt64 freeBytes = 0;
  EXPECT_EQ(GetDiskFreeSpace(-1, &freeBytes), noErr);
  EXPECT_GT(freeBytes, 0u);
  EXPECT_EQ(GetDiskFreeSpace(9, &freeBytes), nsvErr);
  EXPECT_EQ(IsDriveLocked(-1, true), noErr);
  EXPECT_EQ(IsDriveLocked(9, true), nsvErr);

  SInt16 ref = OpenWith("swap", "");
  EXPECT_TRUE(IsFreeDisk(ref, 1));
  EXPECT_TRUE(HeadlessAlerts().shown.empty());
  // The cast comes before the shift because shifting a plain int by 62 is undefined.
  EXPECT_FALSE(IsFreeDisk(ref, UInt64(1) << 62));  // beyond any 32-bit figure
  EXPECT_EQ(HeadlessAlerts().shown.back().alertId, 2065);
  CloseFile(ref);
  EXPECT_FALSE(IsFreeDisk(ref, 1));  // an unreadable volume is not room
  EXPECT_EQ(HeadlessAlerts().shown.back().alertId, 2062);
  SInt16 drive = 77;
  EXPECT_EQ(FindFixDrive(&drive), noErr);
  EXPECT_EQ(drive, 77);
}

TEST_F(FileUtilsTest, Write2ResourceIsReadByAnotherProcess) {
  FSSpec spec = Spec("Labels.Prefs");
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Pref"), 0);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_NE(ref, kResFileNotOpened);
  // No file is passed: the data goes to the current resource file, which opening the file above
  // has selected.
  ASSERT_EQ(Write2Resource(FourCC("stup"), 128, "first value", 11), noErr);
  ASSERT_EQ(Write2Resource(FourCC("stup"), 128, "second", 6), noErr);  // same resource, new length
  ASSERT_EQ(Write2Resource(FourCC("stup"), 129, "other", 5), noErr);

  std::string out;
  std::string command = testsupport::ProgramPath("resource_dump").string() + " " +
                        (dir / "Labels.Prefs").string() + " stup";
  // The file is still open here, so the other process sees the data only if each write has reached
  // the disk before returning. Each line of output gives id, length and bytes.
  ASSERT_EQ(testsupport::RunCommand(command, &out), 0) << out;
  EXPECT_EQ(out, "128 6 second\n129 5 other\n");

  EXPECT_EQ(DeleteResource(FourCC("stup"), 129), noErr);
  EXPECT_EQ(DeleteResource(FourCC("stup"), 129), resNotFound);
  CloseResFile(ref);
  ASSERT_EQ(testsupport::RunCommand(command, &out), 0) << out;
  EXPECT_EQ(out, "128 6 second\n");

  // The application's file is read-only: the write is refused and its texts stay as they were.
  UseResFile(ApplicationResFile());
  Str255 before, after;
  GetIndString(before, 2061, 2);
  EXPECT_NE(Write2Resource(FourCC("STR#"), 2061, "x", 1), noErr);
  GetIndString(after, 2061, 2);
  EXPECT_EQ(PToStd(after), PToStd(before));
  // The first byte of a Str255 is its length. Without this check two empty strings would compare
  // equal and prove nothing.
  EXPECT_GT(before[0], 0);
}

}  // namespace
