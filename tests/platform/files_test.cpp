/*
 * Exercises a Mac-style file interface against real files in a temporary folder: specifications,
 * forks with a mark, forks held in memory, folder listings, companion files and safe replacement.
 * A test usually gets a specification from Spec or an open fork from Create, works through the
 * returned reference number until FSClose, and compares error codes and counts. What reached the
 * disk is then read by another road, std::filesystem, ReadFileBytes or a Python script, so that a
 * mistake shared by reading and writing does not hide itself.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/AppleDouble.h"
#include "platform/Files.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  // Takes the name in Mac Roman. A missing file is accepted because Create needs a specification
  // before its file exists; another error fails the test, but the specification is still returned.
  FSSpec Spec(const std::string& macName) {
    FSSpec spec;
    Str255 name;
    StdToP(macName, name);
    OSErr err = FSMakeFSSpec(0, dirID, name, &spec);
    EXPECT_TRUE(err == noErr || err == fnfErr) << err;
    return spec;
  }
  // Makes the file and leaves it open for reading and writing with the mark behind the bytes
  // written, at 11 for "hello world". The caller has to close the returned number. Empty contents
  // still go through FSWrite, which must accept a count of 0.
  SInt16 Create(const std::string& name, const std::string& bytes = "") {
    FSSpec spec = Spec(name);
    EXPECT_EQ(FSpCreate(&spec, FourCC("DU_2"), FourCC("TEXT"), 0), noErr);
    SInt16 ref = 0;
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
    SInt32 n = SInt32(bytes.size());
    EXPECT_EQ(FSWrite(ref, &n, bytes.data()), noErr);
    return ref;
  }

  testsupport::TempDir dir;
  // Must stay below dir: members are initialised in the order they are declared, and this one
  // reads dir's path.
  SInt32 dirID = FolderIDForPath(dir.path());
};

TEST_F(FilesTest, StoredSpecificationIs70BigEndianBytes) {
  FSSpec spec;
  spec.vRefNum = -1;
  spec.parID = 0x01020304;
  StdToP("Caf\x8e", spec.name, 64);  // Mac Roman e-acute
  std::vector<uint8_t> bytes;
  be::Writer w(bytes);
  WriteFSSpec(w, spec);
  ASSERT_EQ(bytes.size(), kFSSpecRecordSize);
  fs::path file = dir / "spec.bin";
  testsupport::WriteFileBytes(file, bytes);
  std::string out;
  // Python unpacks the record independently: a big-endian 16-bit and a 32-bit number, then a
  // 64-byte field of a length byte and characters, 2 + 4 + 64 = 70 bytes. 0x01020304 prints as
  // 16909060 only in the right byte order, and the length byte limits the name to its 4
  // characters.
  ASSERT_EQ(
      testsupport::RunCommand("python3 -c \"import struct;v,p,n=struct.unpack('>hi64p',open('" +
                                  file.string() + "','rb').read());print(v,p,n.hex())\"",
                              &out),
      0);
  EXPECT_EQ(out, "-1 16909060 4361668e\n");
  be::Reader r(bytes);
  FSSpec back = ReadFSSpec(r);
  EXPECT_EQ(back.parID, spec.parID);
  EXPECT_EQ(PToStd(back.name), PToStd(spec.name));
}

TEST_F(FilesTest, NamesAreMacRomanInsideAndUtf8OnDisk) {
  SInt16 ref = Create("Caf\x8e a/b");
  FSClose(ref);
  // A slash may stand in a Mac name but separates folders on disk, so it is stored as a colon; the
  // accented letter goes from the single byte 0x8e to UTF-8. The way back, below, has to undo
  // both.
  EXPECT_TRUE(fs::exists(dir / "Café a:b"));
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "Café a:b", &spec), noErr);
  EXPECT_EQ(PToStd(spec.name), "Caf\x8e a/b");
  EXPECT_EQ(spec.parID, dirID);
  EXPECT_EQ(FSSpecToPath(spec), dir / "Café a:b");
}

TEST_F(FilesTest, MakeSpecReportsMissingItemsAndFolders) {
  FSSpec spec;
  EXPECT_EQ(FSMakeFSSpecFromPath(dir / "missing", &spec), fnfErr);
  EXPECT_EQ(spec.parID, dirID);  // still a usable specification for creating the file
  EXPECT_EQ(FSMakeFSSpecFromPath(dir / "nofolder" / "x", &spec), dirNFErr);
  // These two bytes are not valid UTF-8, so there is no name to convert; this is told apart from a
  // missing item.
  EXPECT_EQ(FSMakeFSSpecFromPath(dir / "\xff\xfe", &spec), bdNamErr);
  Str255 name;
  StdToP("x", name);
  // A directory ID that stands for no folder and an unknown volume number have an error each.
  EXPECT_EQ(FSMakeFSSpec(0, 999999, name, &spec), dirNFErr);
  EXPECT_EQ(FSMakeFSSpec(7, dirID, name, &spec), nsvErr);
}

// A leading colon makes a path relative to dirID, and a name without colons is an item in that
// folder. A doubled colon goes up one level: ":sub:deeper::f" enters sub, then deeper, returns to
// sub and finds f. A path that starts with the volume name is a full one.
TEST_F(FilesTest, MakeSpecFollowsPartialAndFullPaths) {
  fs::create_directories(dir / "sub" / "deeper");
  testsupport::WriteFileBytes(dir / "sub" / "f", {1});
  struct Case {
    std::string name;
    fs::path expected;
    OSErr err;
  } cases[] = {
      {":sub:f", dir / "sub" / "f", noErr},
      {"sub", dir / "sub", noErr},
      {":sub:deeper::f", dir / "sub" / "f", noErr},
      {":sub:deeper:", dir / "sub" / "deeper", noErr},
      {":sub:new", dir / "sub" / "new", fnfErr},
      {":nosuch:f", {}, dirNFErr},
      {"Linux" + dir.path().string() + "/sub/f", dir / "sub" / "f", noErr},
  };
  for (auto& c : cases) {
    std::string name = c.name;
    // Builds the full path from the temporary folder's own: "Linux/tmp/x/sub/f" becomes
    // "Linux:tmp:x:sub:f". The replacement starts at 5, just after the volume name.
    if (name.rfind("Linux", 0) == 0) std::replace(name.begin() + 5, name.end(), '/', ':');
    Str255 p;
    StdToP(name, p);
    FSSpec spec;
    EXPECT_EQ(FSMakeFSSpec(0, dirID, p, &spec), c.err) << name;
    // With a missing folder there is no path to compare, while a missing last item still has to
    // give the path where it would be made.
    if (c.err != dirNFErr) {
      EXPECT_EQ(FSSpecToPath(spec), c.expected) << name;
    }
  }
}

TEST_F(FilesTest, PositionedTransfersLeaveTheMark) {
  SInt16 ref = Create("data", "hello world");
  // The mark is parked at 2, a place none of the transfers below starts or ends at, so a transfer
  // that moved it would show in the last GetFPos.
  ASSERT_EQ(SetFPos(ref, fsFromStart, 2), noErr);
  SInt32 n = 5;
  EXPECT_EQ(FSWriteAt(ref, 6, &n, "WORLD"), noErr);
  n = 3;
  EXPECT_EQ(FSWriteAt(ref, 11, &n, "!!!"), noErr);  // at the end: the file grows
  // The zero fill ends the string after the ten bytes read, which EXPECT_STREQ relies on.
  char buf[16] = {};
  n = 10;
  EXPECT_EQ(FSReadAt(ref, 4, &n, buf), noErr);
  EXPECT_STREQ(buf, "o WORLD!!!");
  // The count goes in as the bytes wanted and comes out as the bytes moved, so it is set again
  // before each call. Here ten are wanted from 10 and the file ends at 14, which leaves 4.
  n = 10;
  EXPECT_EQ(FSReadAt(ref, 10, &n, buf), eofErr);  // short read: count says what came
  EXPECT_EQ(n, 4);
  n = 1;
  EXPECT_EQ(FSReadAt(ref, -1, &n, buf), posErr);
  SInt32 pos = 0;
  GetFPos(ref, &pos);
  EXPECT_EQ(pos, 2);
  FSClose(ref);
  FSSpec spec = Spec("data");
  ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &ref), noErr);
  n = 1;
  EXPECT_EQ(FSWriteAt(ref, 0, &n, "x"), wrPermErr);
  n = 1;
  EXPECT_EQ(FSReadAt(4321, 0, &n, buf), rfNumErr);
  FSClose(ref);
  // The 11 original bytes and the 3 added at the end; the refused write changed nothing.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "data").size(), 14u);
}

TEST_F(FilesTest, ReadWriteMarkAndEndOfFile) {
  SInt16 ref = Create("data", "hello world");
  SInt32 eof = 0, pos = 0;
  ASSERT_EQ(GetEOF(ref, &eof), noErr);
  EXPECT_EQ(eof, 11);
  ASSERT_EQ(SetFPos(ref, fsFromStart, 6), noErr);
  char buf[16] = {};
  SInt32 n = 10;
  EXPECT_EQ(FSRead(ref, &n, buf), eofErr);  // short read: count says what came
  EXPECT_EQ(n, 5);
  EXPECT_STREQ(buf, "world");
  // The end is 11, so -5 puts the mark at 6 and -2 then at 4. Another -5 would land at -1, which
  // is refused without moving it.
  EXPECT_EQ(SetFPos(ref, fsFromLEOF, -5), noErr);
  EXPECT_EQ(SetFPos(ref, fsFromMark, -2), noErr);
  GetFPos(ref, &pos);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(SetFPos(ref, fsFromMark, -5), posErr);  // before the start: the mark stays
  GetFPos(ref, &pos);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(SetFPos(ref, fsFromStart, 50), eofErr);  // past the end: the mark stops at the end
  GetFPos(ref, &pos);
  EXPECT_EQ(pos, 11);
  // Cutting the file below the mark pulls the mark back, from 11 to the new end at 5.
  EXPECT_EQ(SetEOF(ref, 5), noErr);
  GetFPos(ref, &pos);
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(SetEOF(ref, -1), paramErr);
  EXPECT_EQ(FSClose(ref), noErr);
  // A number that has been closed is no longer valid, so a second close is reported and not
  // ignored.
  EXPECT_EQ(FSClose(ref), rfNumErr);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "data").size(), 5u);
}

// A fork over bytes 4 to 11 of a file, held in memory, answers each step as the file opened
// for reading does, except before its first byte and at its end, which are its own.
TEST_F(FilesTest, AForkInMemoryAnswersAsItsFileDoes) {
  const std::string text = "0123456789abcdef";
  FSClose(Create("bytes", text));
  FSSpec spec = Spec("bytes");
  SInt16 file = 0, memory = 0;
  ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &file), noErr);
  // The 4 is the place of the first byte held, so both forks count positions as the whole file
  // does: the memory fork holds "456789ab" and runs from 4 to its end at 12.
  ASSERT_EQ(OpenMemoryFork(std::vector<uint8_t>(text.begin() + 4, text.begin() + 12), 4, fsRdPerm,
                           &memory),
            noErr);
  // The file opens with its mark at 0 and the memory fork at its first byte; this brings them
  // level before the steps.
  SetFPos(file, fsFromStart, 4);
  struct Step {
    const char* what;
    std::function<OSErr(SInt16, std::string&)> run;
    OSErr fileErr, memoryErr;
    std::string fileOut, memoryOut;
  };
  // The buffer is cut to the count that came back, so a short read is compared by exactly the
  // bytes it delivered.
  const auto read = [](SInt32 n) {
    return [n](SInt16 ref, std::string& out) {
      out.assign(size_t(n), '\0');
      SInt32 count = n;
      const OSErr err = FSRead(ref, &count, out.data());
      out.resize(size_t(count));
      return err;
    };
  };
  const auto readAt = [](SInt32 at, SInt32 n) {
    return [at, n](SInt16 ref, std::string& out) {
      out.assign(size_t(n), '\0');
      SInt32 count = n;
      const OSErr err = FSReadAt(ref, at, &count, out.data());
      out.resize(size_t(count));
      return err;
    };
  };
  // The mark is read back after a refused move as well, which shows where an error leaves it.
  const auto seek = [](SInt16 mode, SInt32 offset) {
    return [mode, offset](SInt16 ref, std::string& out) {
      const OSErr err = SetFPos(ref, mode, offset);
      SInt32 mark = -1;
      GetFPos(ref, &mark);
      out = std::to_string(mark);
      return err;
    };
  };
  // The steps build on each other, each starting at the mark the last one left. From 4 a read of 3
  // goes to 7, and 2 more to 9; the positioned read leaves 9. A read of 5 then gets "9abcd" from
  // the file, but only "9ab" from the memory fork, which ends at 12. Moving to 2 works in the file
  // and is refused in memory, where the mark stays at 12. Inserting or reordering steps changes
  // the results expected after them.
  const Step steps[] = {
      {"the mark starts at the first byte", seek(fsAtMark, 0), noErr, noErr, "4", "4"},
      {"a read moves the mark", read(3), noErr, noErr, "456", "456"},
      {"from the mark", seek(fsFromMark, 2), noErr, noErr, "9", "9"},
      {"a positioned read leaves it", readAt(5, 4), noErr, noErr, "5678", "5678"},
      {"a read past the end is short", read(5), noErr, eofErr, "9abcd", "9ab"},
      {"from the start", seek(fsFromStart, 7), noErr, noErr, "7", "7"},
      {"from the end", seek(fsFromLEOF, -1), noErr, noErr, "15", "11"},
      {"past the end stops there", seek(fsFromStart, 40), eofErr, eofErr, "16", "12"},
      {"before the first byte", seek(fsFromStart, 2), noErr, posErr, "2", "12"},
      {"a positioned read before it", readAt(3, 1), noErr, posErr, "3", ""},
      {"the end of file",
       [](SInt16 ref, std::string& out) {
         SInt32 eof = 0;
         const OSErr err = GetEOF(ref, &eof);
         out = std::to_string(eof);
         return err;
       },
       noErr, noErr, "16", "12"},
      {"no writing",
       [](SInt16 ref, std::string&) {
         SInt32 n = 1;
         return FSWrite(ref, &n, "x");
       },
       wrPermErr, wrPermErr, "", ""},
      {"no cutting", [](SInt16 ref, std::string&) { return SetEOF(ref, 6); }, wrPermErr, wrPermErr,
       "", ""},
  };
  for (const Step& step : steps) {
    // Fresh for each step, because the steps that try to write or cut leave it alone and expect it
    // empty.
    std::string out;
    EXPECT_EQ(step.run(file, out), step.fileErr) << step.what;
    EXPECT_EQ(out, step.fileOut) << step.what;
    EXPECT_EQ(step.run(memory, out), step.memoryErr) << step.what;
    EXPECT_EQ(out, step.memoryOut) << step.what;
  }
  FSSpec none;
  // A fork in memory has no file behind it to name.
  EXPECT_EQ(GetFCBSpec(memory, &none), paramErr);
  EXPECT_EQ(FSClose(memory), noErr);
  EXPECT_EQ(FSClose(memory), rfNumErr);
  FSClose(file);
}

// A writable fork in memory over a file's bytes from 4 on takes the writes the file takes, at the
// mark, at a place, past its end and cut short, and ends holding the file's bytes; it refuses
// a place before its first byte.
TEST_F(FilesTest, AWritableForkInMemoryEndsAsItsFileDoes) {
  const std::string text = "0123456789abcdef";
  const SInt16 file = Create("written", text);
  SInt16 memory = 0;
  ASSERT_EQ(
      OpenMemoryFork(std::vector<uint8_t>(text.begin() + 4, text.end()), 4, fsRdWrPerm, &memory),
      noErr);
  // A negative place means a write at the mark; any other goes to that place and leaves the mark
  // alone.
  const auto write = [](SInt32 at, const char* bytes) {
    return [at, bytes](SInt16 ref) {
      SInt32 n = SInt32(std::strlen(bytes));
      return at < 0 ? FSWrite(ref, &n, bytes) : FSWriteAt(ref, at, &n, bytes);
    };
  };
  // Run in order on both forks. The mark goes to 6 and "XY" takes it to 8; the "!" at 20 lengthens
  // the fork from 16 to 21 without moving it; the cut to 18 drops the "!" again and lies beyond
  // the mark; "Q" lands at 8 and leaves the mark at 9.
  const std::function<OSErr(SInt16)> steps[] = {
      [](SInt16 ref) { return SetFPos(ref, fsFromStart, 6); },
      write(-1, "XY"),
      write(20, "!"),
      [](SInt16 ref) { return SetEOF(ref, 18); },
      write(-1, "Q"),
  };
  for (const auto& step : steps) {
    EXPECT_EQ(step(file), noErr);
    EXPECT_EQ(step(memory), noErr);
  }
  SInt32 fileEnd = 0, memoryEnd = 0, mark = 0;
  GetEOF(file, &fileEnd);
  GetEOF(memory, &memoryEnd);
  EXPECT_EQ(memoryEnd, fileEnd);
  GetFPos(memory, &mark);
  EXPECT_EQ(mark, 9);
  FSClose(file);
  const std::vector<uint8_t> onDisk = testsupport::ReadFileBytes(dir / "written");
  ASSERT_NE(MemoryForkBytes(memory), nullptr);
  // The memory fork has held only the bytes from 4 on, so the file's first four are left out. The
  // bytes are looked at before the fork is closed.
  EXPECT_EQ(*MemoryForkBytes(memory), std::vector<uint8_t>(onDisk.begin() + 4, onDisk.end()));
  // Both 2 and 3 lie before the first byte at 4, so neither a write nor a new end may go there.
  EXPECT_EQ(write(2, "q")(memory), posErr);
  EXPECT_EQ(SetEOF(memory, 3), posErr);
  EXPECT_EQ(MemoryForkBytes(file), nullptr);
  FSClose(memory);
}

TEST_F(FilesTest, SecondWriterIsRefusedReadersAreNot) {
  SInt16 writer = Create("shared", "abc");
  FSSpec spec = Spec("shared");
  SInt16 other = 0;
  EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &other), opWrErr);
  EXPECT_EQ(FSpOpenDF(&spec, fsWrPerm, &other), opWrErr);
  ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &other), noErr);
  SInt32 n = 1;
  EXPECT_EQ(FSWrite(other, &n, "x"), wrPermErr);
  FSClose(other);
  FSClose(writer);
  // Writing is possible again once the first writer has closed: the claim lasts only as long as
  // the open fork.
  ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &other), noErr);
  FSClose(other);
}

TEST_F(FilesTest, WriterInAnotherProcessIsSeen) {
  FSClose(Create("locked", "abc"));
  fs::path file = dir / "locked";
  fs::path marker = dir / "hold";
  testsupport::WriteFileBytes(marker, {});
  // The lock is a POSIX record lock, which does not conflict with others of the same process, so a
  // second process has to hold it. The child prints a line once it has the lock, flushed because
  // its output is a pipe, and keeps the lock until the marker file is gone.
  std::string command =
      "python3 -c \"import fcntl,os,time;f=open('" + file.string() +
      "','r+');fcntl.lockf(f,fcntl.LOCK_EX);print('held',flush=True)\nwhile os.path.exists('" +
      marker.string() + "'): time.sleep(0.02)\"";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  char line[16] = {};
  ASSERT_NE(fgets(line, sizeof line, child), nullptr);  // the lock is held from here on
  FSSpec spec = Spec("locked");
  SInt16 ref = 0;
  EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), opWrErr);
  CatInfo info;
  ASSERT_EQ(FSpGetCatInfo(&spec, &info), noErr);
  EXPECT_TRUE(info.open);
  EXPECT_EQ(FSpDelete(&spec), fBsyErr);
  // Removing the marker ends the child's loop. It has to come before pclose, which waits for the
  // child to exit.
  fs::remove(marker);
  pclose(child);
}

// Whether a pipe is open is not asked by opening it, which would wait for a writer.
TEST_F(FilesTest, CatalogueOfAPipeAnswersAtOnce) {
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  FSSpec spec = Spec("pipe");
  CatInfo info;
  ASSERT_EQ(FSpGetCatInfo(&spec, &info), noErr);
  EXPECT_FALSE(info.open);
  EXPECT_FALSE(info.isFolder);
}

TEST_F(FilesTest, CreateDeleteRenameAndErrors) {
  FSClose(Create("a.txt"));
  FSSpec spec = Spec("a.txt");
  EXPECT_EQ(FSpCreate(&spec, 0, 0, 0), dupFNErr);
  Str255 newName;
  StdToP("b.txt", newName);
  FSClose(Create("b.txt"));
  EXPECT_EQ(FSpRename(&spec, newName), dupFNErr);  // never over an existing file
  StdToP("c.txt", newName);
  // The refused rename left both the file and its specification as they were, so the same
  // specification serves again.
  EXPECT_EQ(FSpRename(&spec, newName), noErr);
  EXPECT_TRUE(fs::exists(dir / "c.txt"));
  FSSpec c = Spec("c.txt");
  EXPECT_EQ(FSpDelete(&c), noErr);
  EXPECT_EQ(FSpDelete(&c), fnfErr);
  SInt16 ref;
  EXPECT_EQ(FSpOpenDF(&c, fsRdPerm, &ref), fnfErr);
  SInt32 n = 1;
  char byte;
  EXPECT_EQ(FSRead(4321, &n, &byte), rfNumErr);
}

TEST_F(FilesTest, FoldersKeepTheirIdsAndListInNameOrder) {
  FSSpec folder = Spec("Folder");
  SInt32 id = 0;
  ASSERT_EQ(FSpDirCreate(&folder, 0, &id), noErr);
  EXPECT_EQ(FSpDirCreate(&folder, 0, &id), dupFNErr);
  // Made out of name order, so a listing in order of creation would fail.
  for (const char* name : {"zeta", "Alpha", "beta"})
    testsupport::WriteFileBytes(dir / "Folder" / name, {1, 2});
  testsupport::WriteFileBytes(dir / "Folder" / ".hidden", {1});
  FSSpec inside;
  Str255 name;
  StdToP("beta", name);
  ASSERT_EQ(FSMakeFSSpec(0, id, name, &inside), noErr);
  FInfo info{FourCC("Dict"), FourCC("DU_2"), 0, {}, 0};
  ASSERT_EQ(FSpSetFInfo(&inside, &info), noErr);  // makes the companion "._beta"

  std::vector<CatInfo> items;
  ASSERT_EQ(ListFolder(0, id, &items), noErr);
  // Five entries are on disk by now, but the hidden file and the companion are left out of the
  // listing.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(PToStd(items[0].name), "Alpha");
  EXPECT_EQ(PToStd(items[1].name), "beta");
  EXPECT_EQ(PToStd(items[2].name), "zeta");
  EXPECT_EQ(items[1].finderInfo.fdType, FourCC("Dict"));
  EXPECT_EQ(items[0].dataLength, 2);

  StdToP("Renamed", name);
  ASSERT_EQ(FSpRename(&folder, name), noErr);
  fs::path path;
  ASSERT_EQ(PathForFolderID(id, &path), noErr);  // the id follows the folder
  EXPECT_EQ(path, dir / "Renamed");
  // A new specification is needed because the old one still carries the name "Folder", while the
  // ID goes on working.
  FSSpec renamed = Spec("Renamed");
  EXPECT_EQ(FSpDelete(&renamed), fBsyErr);  // not empty
  CatInfo cat;
  ASSERT_EQ(FSpGetCatInfo(&renamed, &cat), noErr);
  EXPECT_TRUE(cat.isFolder);
  EXPECT_EQ(cat.dirID, id);
  EXPECT_EQ(cat.finderInfo.fdType, kFolderType);
}

TEST_F(FilesTest, TypeAndCreatorFromEndingOrCompanion) {
  FSSpec doc = Spec("Sheet.lbl");
  ASSERT_EQ(FSpCreate(&doc, FourCC("DU_2"), FourCC("MVld"), 0), noErr);
  EXPECT_FALSE(fs::exists(dir / "._Sheet.lbl"));  // the ending says it all
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&doc, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("MVld"));
  EXPECT_EQ(info.fdCreator, FourCC("DU_2"));

  // This name has no ending to tell the type, so type and creator have to be kept in a companion.
  FSSpec dict = Spec("Dictionary");
  ASSERT_EQ(FSpCreate(&dict, FourCC("DU_2"), FourCC("Dict"), 0), noErr);
  ASSERT_TRUE(fs::exists(dir / "._Dictionary"));
  ASSERT_EQ(FSpGetFInfo(&dict, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("Dict"));
  EXPECT_EQ(info.fdCreator, FourCC("DU_2"));

  // The companion is a standard AppleDouble file: magic, version, entries, Finder information.
  std::string out;
  // Reads the header by hand: magic and version in the first 8 bytes, the number of entries at 24,
  // and from 26 on 12 bytes an entry for its id, offset and length. Entry 9 holds the Finder
  // information, which begins with 4 bytes of type and 4 of creator.
  std::string script =
      "import struct;d=open('" + (dir / "._Dictionary").string() +
      "','rb').read();m,v=struct.unpack('>II',d[:8]);n,=struct.unpack('>H',d[24:26]);"
      "e=[struct.unpack('>III',d[26+12*i:38+12*i]) for i in range(n)];"
      "f=[x for x in e if x[0]==9][0];print(hex(m),hex(v),d[f[1]:f[1]+8].decode())";
  ASSERT_EQ(testsupport::RunCommand("python3 -c \"" + script + "\"", &out), 0) << out;
  EXPECT_EQ(out, "0x51607 0x20000 DictDU_2\n");

  Str255 name;
  StdToP("Words", name);
  ASSERT_EQ(FSpRename(&dict, name), noErr);  // the companion moves with its file
  EXPECT_TRUE(fs::exists(dir / "._Words"));
  FSSpec words = Spec("Words");
  ASSERT_EQ(FSpDelete(&words), noErr);
  EXPECT_FALSE(fs::exists(dir / "._Words"));
}

// A person's own file that only has a companion's name is never written over: a file whose
// type needs a companion is not made beside it, and neither Finder information nor a resource
// fork is stored into it.
TEST_F(FilesTest, APersonsOwnFileOfACompanionsNameIsNeverWrittenOver) {
  const std::vector<uint8_t> mine{'m', 'i', 'n', 'e'};
  testsupport::WriteFileBytes(dir / "._Dictionary", mine);
  FSSpec dict = Spec("Dictionary");
  EXPECT_EQ(FSpCreate(&dict, FourCC("DU_2"), FourCC("Dict"), 0), dupFNErr);
  EXPECT_FALSE(fs::exists(dir / "Dictionary"));
  // Written directly, since FSpCreate refused to make it. The calls below now have a file to work
  // on, so they fail over the companion and not over a missing file.
  testsupport::WriteFileBytes(dir / "Dictionary", {});
  FInfo info;
  info.fdType = FourCC("Dict");
  info.fdCreator = FourCC("DU_2");
  EXPECT_NE(FSpSetFInfo(&dict, &info), noErr);
  FSpCreateResFile(&dict, FourCC("DU_2"), FourCC("Dict"), 0);
  // FSpCreateResFile is checked through ResError, so nothing else may be called between the two.
  EXPECT_NE(ResError(), noErr);
  AppleDouble ad;
  ad.resourceFork = {1, 2, 3};
  EXPECT_EQ(WriteAppleDouble(dir / "Dictionary", ad), dupFNErr);
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "._Dictionary"), mine);
}

TEST_F(FilesTest, DamagedCompanionIsRefused) {
  AppleDouble ad;
  ad.resourceFork = {1, 2, 3};
  std::vector<uint8_t> good = EncodeAppleDouble(ad);
  AppleDouble back;
  ASSERT_TRUE(DecodeAppleDouble(good, &back));
  EXPECT_EQ(back.resourceFork, ad.resourceFork);
  // Tries each shorter length from 0 up, so a cut inside the header, the entry or the fork is
  // refused alike.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    std::vector<uint8_t> truncated(good.begin(), good.begin() + long(cut));
    EXPECT_FALSE(DecodeAppleDouble(truncated, &back)) << cut;
  }
  std::vector<uint8_t> bad = good;
  // An entry's offset is its second big-endian number, bytes 4 to 7, so this sets the lowest byte
  // and makes the offset at least 255.
  bad[26 + 7] = 0xFF;  // the resource fork's entry (the only one) offset far beyond the file
  EXPECT_FALSE(DecodeAppleDouble(bad, &back));
}

// The Finder information and the fork's length are read without the fork, with the same
// judgement of damage as reading the whole companion: every cut of a sound companion and an
// entry placed beyond the file are refused alike.
TEST_F(FilesTest, TheFinderInformationIsReadWithoutTheForkAndJudgedAsTheWholeCompanion) {
  AppleDouble ad;
  ad.hasFinderInfo = true;
  ad.finderInfo.fdType = FourCC("Dict");
  ad.finderInfo.fdCreator = FourCC("DU_2");
  ad.resourceFork.assign(5000, 7);
  const std::vector<uint8_t> good = EncodeAppleDouble(ad);
  const fs::path file = dir / "Dictionary";
  testsupport::WriteFileBytes(file, {});
  AppleDouble info;
  uint64_t forkLength = 0;
  EXPECT_EQ(ReadAppleDoubleInfo(file, &info, &forkLength), fnfErr) << "no companion yet";
  testsupport::WriteFileBytes(CompanionPath(file), good);
  ASSERT_EQ(ReadAppleDoubleInfo(file, &info, &forkLength), noErr);
  EXPECT_TRUE(info.hasFinderInfo);
  EXPECT_EQ(info.finderInfo.fdType, FourCC("Dict"));
  EXPECT_EQ(info.finderInfo.fdCreator, FourCC("DU_2"));
  EXPECT_EQ(forkLength, 5000u);
  // The length is reported as 5000 although none of those bytes were loaded.
  EXPECT_TRUE(info.resourceFork.empty());

  std::vector<std::vector<uint8_t>> damaged;
  // Cuts at each byte up to 100, where the header and entries lie, then only in steps of 997 (100,
  // 1097, 2094), since a cut within the fork is the same case wherever it falls.
  for (size_t cut = 0; cut < good.size(); cut += cut < 100 ? 1 : 997)
    damaged.emplace_back(good.begin(), good.begin() + long(cut));
  damaged.push_back(good);
  damaged.back()[26 + 12 + 7] = 0xFF;  // the fork's entry (the second) placed far beyond the file
  damaged.push_back(good);
  // Bytes 8 to 11 of an entry are its length, so this changes the lowest byte of the first
  // entry's.
  damaged.back()[26 + 11] = 8;  // the Finder information cut to 8 bytes
  for (const std::vector<uint8_t>& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    testsupport::WriteFileBytes(CompanionPath(file), bytes);
    AppleDouble whole;
    // Both readers face the same bytes and must give the same error, so a file cannot pass for
    // sound with one and damaged with the other.
    EXPECT_EQ(ReadAppleDouble(file, &whole), mapReadErr);
    EXPECT_EQ(ReadAppleDoubleInfo(file, &info, &forkLength), mapReadErr);
  }
}

TEST_F(FilesTest, ReplaceFileKeepsTheOldVersionUntilCommit) {
  FSClose(Create("db.dbl", "old contents"));
  // An unusual mode, so that the check after the commit shows it was carried over to the new file.
  chmod((dir / "db.dbl").c_str(), 0640);
  FSSpec spec = Spec("db.dbl");
  {
    // The block ends the object's life without a Commit, which must throw the new contents away
    // and leave the 12 old bytes.
    ReplaceFile replace(spec);
    ASSERT_EQ(replace.Open(), noErr);
    SInt32 n = 3;
    FSWrite(replace.refNum(), &n, "new");
  }  // abandoned
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "db.dbl").size(), 12u);
  for (const auto& entry : fs::directory_iterator(dir.path()))  // no temporary file left behind
    EXPECT_NE(entry.path().filename().string().rfind(".db.dbl.", 0), 0u) << entry.path();

  ReplaceFile replace(spec);
  ASSERT_EQ(replace.Open(), noErr);
  SInt32 n = 3;
  FSWrite(replace.refNum(), &n, "new");
  // The new bytes are written but not committed, so the target still shows the old contents.
  EXPECT_EQ(testsupport::ReadFileBytes(dir / "db.dbl").size(), 12u);
  // Taken before the commit because the fork is used after it: it stays open and must be closed
  // here.
  SInt16 ref = replace.refNum();
  ASSERT_EQ(replace.Commit(0, 0, true), noErr);
  auto bytes = testsupport::ReadFileBytes(dir / "db.dbl");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
  EXPECT_EQ(fs::status(dir / "db.dbl").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  FSSpec now;
  ASSERT_EQ(GetFCBSpec(ref, &now), noErr);  // the kept fork now belongs to the target
  EXPECT_EQ(PToStd(now.name), "db.dbl");
  EXPECT_EQ(FSClose(ref), noErr);
}

TEST_F(FilesTest, VolumeFigures) {
  VolumeInfo info;
  ASSERT_EQ(GetVolumeInfo(0, &info), noErr);
  EXPECT_GT(info.totalBytes, 0u);
  EXPECT_EQ(GetVolumeInfo(12, &info), nsvErr);
  SInt16 ref = Create("v");
  ASSERT_EQ(GetForkVolumeInfo(ref, &info), noErr);
  EXPECT_GE(info.totalBytes, info.freeBytes);
  FSClose(ref);
  // The closed number is refused here too, as in the read and write calls.
  EXPECT_EQ(GetForkVolumeInfo(ref, &info), rfNumErr);
}

}  // namespace
