/*
 * Checks the resource fork format and the calls that work on open resource files. The first tests
 * encode records to bytes and decode them again, with a separate Python reader and deliberately
 * damaged bytes as cross-checks. The ResourceFiles tests create files in a temporary directory,
 * open them, and add, change or remove resources, which reach the disk through UpdateResFile or
 * CloseResFile. Those calls share state: the chain of open files, the current file where a search
 * begins, and the last result in ResError, which has to be read before another call replaces it.
 * The fault tests also use the counters of filefaults.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <random>
#include <span>

#include "platform/AppleDouble.h"
#include "platform/FileFaults.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Chosen for the edge cases: two 'STR#' records kept apart by a 'PICT', so that grouping by type
// is visible; a negative id; missing names; a record without data; and 300 bytes, a length that
// does not fit one byte.
std::vector<ResourceRecord> SampleFork() {
  return {
      {FourCC("STR#"), 128, "list", 0, {0, 1, 2, 'h', 'i'}},
      {FourCC("PICT"), 1234, "Previw", resPurgeable, std::vector<uint8_t>(300, 7)},
      {FourCC("STR#"), 129, "", 0, {0, 0}},
      {FourCC("LABL"), -5, "", 0, {}},
  };
}

TEST(ResourceFork, RoundTripKeepsTypesIdsNamesAttributesAndData) {
  std::vector<uint8_t> bytes;
  ASSERT_EQ(EncodeResourceFork(SampleFork(), &bytes), noErr);
  std::vector<ResourceRecord> back;
  ASSERT_EQ(DecodeResourceFork(bytes, &back), noErr);
  ASSERT_EQ(back.size(), 4u);
  // Resources of one type are kept together.
  EXPECT_EQ(back[0].id, 128);
  // The second 'STR#' moves up beside the first. The types themselves stay in the order in which
  // they first appear and are not sorted, so 'PICT' still precedes 'LABL'.
  EXPECT_EQ(back[1].id, 129);
  EXPECT_EQ(back[2].name, "Previw");
  EXPECT_EQ(back[2].attributes, resPurgeable);
  EXPECT_EQ(back[2].data, std::vector<uint8_t>(300, 7));
  EXPECT_EQ(back[3].type, FourCC("LABL"));
  EXPECT_EQ(back[3].id, -5);
  EXPECT_TRUE(back[3].data.empty());

  // Read in place, the records come without data and each one's bytes lie in the fork.
  std::vector<ResourceRecord> inPlace;
  std::vector<std::span<const uint8_t>> data;
  ASSERT_EQ(DecodeResourceForkInPlace(bytes, &inPlace, &data), noErr);
  ASSERT_EQ(inPlace.size(), 4u);
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(inPlace[2].name, "Previw");
  EXPECT_TRUE(inPlace[2].data.empty());
  EXPECT_EQ(std::vector<uint8_t>(data[2].begin(), data[2].end()), std::vector<uint8_t>(300, 7));
  // Together with the next check this shows that the span points into `bytes` and is no copy, so
  // the fork's bytes must outlive the spans.
  EXPECT_GE(data[2].data(), bytes.data());
  EXPECT_LE(data[2].data() + data[2].size(), bytes.data() + bytes.size());
  EXPECT_TRUE(data[3].empty());

  // A fork without resources is still a valid fork. `back` holds four records from above, so
  // finding it empty also shows that decoding replaces the old contents of its output.
  std::vector<uint8_t> empty;
  ASSERT_EQ(EncodeResourceFork({}, &empty), noErr);
  ASSERT_EQ(DecodeResourceFork(empty, &back), noErr);
  EXPECT_TRUE(back.empty());
}

// An independent reader of the classic layout checks what we write.
TEST(ResourceFork, LayoutReadsBackWithPythonStruct) {
  std::vector<uint8_t> bytes;
  ASSERT_EQ(EncodeResourceFork(SampleFork(), &bytes), noErr);
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "fork", bytes);
  // The type count and each type's resource count are stored less one, so 0xFFFF types means none,
  // hence the masked n + 1. Reference lists are found from the start of the type list, and a
  // negative name offset means no name. One 32-bit word holds the attributes in its top byte and
  // the data offset in the lower 24 bits.
  const char* script = R"PY(
import struct, sys
d = open(sys.argv[1], 'rb').read()
do, mo, dl, ml = struct.unpack('>IIII', d[:16])
assert do == 256 and d[mo:mo+16] == d[:16] and mo + ml == len(d)
m = d[mo:mo+ml]
tl, nl = struct.unpack('>HH', m[24:28])
n, = struct.unpack('>H', m[tl:tl+2])
out = []
for t in range((n + 1) & 0xFFFF):
    code, cnt, ro = struct.unpack('>4sHH', m[tl+2+8*t:tl+10+8*t])
    for i in range(cnt + 1):
        rid, no, ad, _ = struct.unpack('>hhII', m[tl+ro+12*i:tl+ro+12*i+12])
        off = ad & 0xFFFFFF
        ln, = struct.unpack('>I', d[do+off:do+off+4])
        name = m[nl+no+1:nl+no+1+m[nl+no]].decode() if no >= 0 else ''
        out.append('%s %d %s %d %d' % (code.decode(), rid, name, ad >> 24, ln))
print(';'.join(out))
)PY";
  testsupport::WriteFileBytes(dir / "check.py",
                              std::vector<uint8_t>(script, script + strlen(script)));
  std::string out;
  ASSERT_EQ(testsupport::RunCommand(
                "python3 " + (dir / "check.py").string() + " " + (dir / "fork").string(), &out),
            0)
      << out;
  // Fields are separated by single spaces, so a resource without a name shows two spaces in a row.
  // The 32 is resPurgeable.
  EXPECT_EQ(out, "STR# 128 list 0 5;STR# 129  0 2;PICT 1234 Previw 32 300;LABL -5  0 0\n");
}

TEST(ResourceFork, DamagedForksAreRefused) {
  std::vector<uint8_t> good;
  ASSERT_EQ(EncodeResourceFork(SampleFork(), &good), noErr);
  // Bytes 4 to 7 of the header hold the map's offset, big-endian; the places in the table are
  // counted from it.
  uint32_t mapOffset = be::GetU32(&good[4]);
  // One field to overwrite: where it is, its new value, and whether it takes 2 or 4 bytes. The
  // places follow from SampleFork: the type list starts 28 bytes into the map, with a 2-byte count
  // and three entries of 8 bytes, so the first reference is at 28 + 2 + 24 = 54. Its name offset
  // is 2 bytes further on and its data offset 4. Adding a type to SampleFork would move these
  // places.
  struct Damage {
    const char* what;
    size_t offset;
    uint32_t value;
    int width;
  } damages[] = {
      {"map beyond the file", 4, 0x7FFFFFF0, 4},
      {"data length beyond the file", 8, 0x10000000, 4},
      {"map too short", 12, 4, 4},
      {"type list beyond the map", mapOffset + 24, 0xFFF0, 2},
      {"name list beyond the map", mapOffset + 26, 0xFFF0, 2},
      {"too many types", mapOffset + 28, 0x0400, 2},
      {"too many of a type", mapOffset + 28 + 2 + 4, 0x0400, 2},
      {"reference list beyond the map", mapOffset + 28 + 2 + 6, 0xFFF0, 2},
      {"data offset beyond the data", mapOffset + 28 + 2 + 3 * 8 + 4, 0x00FFFFF0, 4},
      {"name offset beyond the names", mapOffset + 28 + 2 + 3 * 8 + 2, 0x7000, 2},
      {"resource length beyond the data", 256, 0x00100000, 4},
  };
  for (const auto& d : damages) {
    // Each case starts from a new copy of the good fork, so a refusal is due to that one field.
    std::vector<uint8_t> bad = good;
    if (d.width == 4)
      be::PutU32(&bad[d.offset], d.value);
    else
      be::PutU16(&bad[d.offset], uint16_t(d.value));
    std::vector<ResourceRecord> out;
    EXPECT_EQ(DecodeResourceFork(bad, &out), mapReadErr) << d.what;
  }
  // Nothing at all, one byte less than the 16-byte header, and one byte less than the whole. The
  // map ends the file, so the last cut makes the map run past the end.
  for (size_t cut : {size_t(0), size_t(15), good.size() - 1}) {
    std::vector<ResourceRecord> out;
    EXPECT_EQ(DecodeResourceFork(std::span(good.data(), cut), &out), mapReadErr) << cut;
  }
  // Random damage may be read or refused, but never read outside the bytes (the sanitizer build
  // checks).
  std::mt19937 random(42);
  for (int i = 0; i < 2000; ++i) {
    std::vector<uint8_t> bad = good;
    for (int k = 0; k < 4; ++k) bad[random() % bad.size()] = uint8_t(random());
    std::vector<ResourceRecord> out;
    DecodeResourceFork(bad, &out);
  }
}

class ResourceFiles : public ::testing::Test {
 protected:
  // The result of FSMakeFSSpecFromPath is not checked, because several tests ask for a file that
  // does not exist yet.
  FSSpec Spec(const std::string& name) {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);
    return spec;
  }
  // The caller owns the handle until AddResource succeeds; from then on it belongs to the resource
  // file. The tests dispose of one themselves only when the add was refused or RemoveResource has
  // detached it.
  Handle NewData(const std::string& s) {
    Handle h = NewHandle(Size(s.size()));
    memcpy(*h, s.data(), s.size());
    return h;
  }
  // The data has no terminating zero, so the length must come from the handle's size.
  static std::string Text(Handle h) { return std::string(*h, size_t(GetHandleSize(h))); }

  testsupport::TempDir dir;
};

TEST_F(ResourceFiles, ApplicationResourcesAreAtTheEndOfTheChain) {
  SInt16 app = ApplicationResFile();
  ASSERT_GT(app, 0) << ApplicationResourcePath();
  EXPECT_EQ(CurResFile(), app);
  Str255 text;
  GetIndString(text, 2061, 12);
  EXPECT_EQ(PToStd(text), "The file could not be found.");
  // `text` still holds the message from the call before, so a zero length here shows that the call
  // overwrites its output even when it has no string to give.
  GetIndString(text, 2061, 39);
  EXPECT_EQ(text[0], 0);
  // Strings are numbered from 1, so 0 names none.
  GetIndString(text, 2061, 0);
  EXPECT_EQ(text[0], 0);

  FSSpec prefs = Spec("Labels.Prefs");
  FSpCreateResFile(&prefs, FourCC("DU_2"), FourCC("Pref"), 0);
  ASSERT_EQ(ResError(), noErr);
  SInt16 user = FSpOpenResFile(&prefs, fsRdWrPerm);
  ASSERT_NE(user, kResFileNotOpened);
  // Opening a file makes it the current one and puts it in front of the application's file in the
  // search.
  EXPECT_EQ(CurResFile(), user);
  EXPECT_NE(GetResource(FourCC("STR#"), 2061), nullptr);   // found behind the user file
  EXPECT_EQ(Get1Resource(FourCC("STR#"), 2061), nullptr);  // not in the user file itself
  EXPECT_EQ(ResError(), resNotFound);
  Handle own = NewData("mine");
  AddResource(own, FourCC("STR#"), 2061, nullptr);  // a user resource in front of the application's
  ASSERT_EQ(ResError(), noErr);
  EXPECT_EQ(GetResource(FourCC("STR#"), 2061), own);
  // A search begins at the current file and goes on to those opened before it, so with the
  // application's file current the user file's resource is passed over.
  UseResFile(app);
  EXPECT_NE(GetResource(FourCC("STR#"), 2061), own);
  UseResFile(user);
  RemoveResource(own);  // the application's shows through again
  ASSERT_EQ(ResError(), noErr);
  // Allowed only after RemoveResource, which takes the handle out of the file's map and gives it
  // back to the caller.
  DisposeHandle(own);
  Handle behind = GetResource(FourCC("STR#"), 2061);
  EXPECT_NE(behind, nullptr);
  EXPECT_EQ(HomeResFile(behind), app);
  // `behind` is invalid from here on; GetIndString has to load the list anew.
  ReleaseResource(behind);  // loaded again from the application file's bytes
  GetIndString(text, 2061, 12);
  EXPECT_EQ(PToStd(text), "The file could not be found.");
  CloseResFile(user);
  EXPECT_EQ(ResError(), noErr);
  // Closing the current file hands that role back to the application's file.
  EXPECT_EQ(CurResFile(), app);
}

TEST_F(ResourceFiles, WrittenResourcesComeBackWithTheirNames) {
  FSSpec spec = Spec("Dictionary");
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Dict"), 0);
  ASSERT_EQ(ResError(), noErr);
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Dict"), 0);
  EXPECT_EQ(ResError(), dupFNErr);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_NE(ref, kResFileNotOpened);
  // A second open gives back the reference already in use, so the single CloseResFile below closes
  // the file.
  EXPECT_EQ(FSpOpenResFile(&spec, fsRdWrPerm), ref);  // the same file again
  Str255 name;
  StdToP("ab", name);
  Handle h = NewData("aardvark");
  AddResource(h, FourCC("DICT"), 300, name);
  ASSERT_EQ(ResError(), noErr);
  Handle refused = NewData("x");
  AddResource(refused, FourCC("DICT"), 300, nullptr);
  EXPECT_EQ(ResError(), addResFailed);  // that type and id are taken
  DisposeHandle(refused);
  Handle gone = NewData("zz");
  AddResource(gone, FourCC("DICT"), 301, nullptr);
  // With 300 and 301 in use the answer is 128, so new ids are not simply counted on from the
  // highest one.
  EXPECT_EQ(Unique1ID(FourCC("DICT")), 128);
  // Closing writes the added resources without an UpdateResFile before it. It also ends the life
  // of the handles, which is why `h` is fetched again after reopening.
  CloseResFile(ref);
  ASSERT_EQ(ResError(), noErr);

  ref = FSpOpenResFile(&spec, fsRdWrPerm);
  ASSERT_NE(ref, kResFileNotOpened);
  EXPECT_EQ(Count1Resources(FourCC("DICT")), 2);
  h = Get1NamedResource(FourCC("DICT"), name);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Text(h), "aardvark");
  SInt16 id;
  ResType type;
  Str255 back;
  GetResInfo(h, &id, &type, back);
  EXPECT_EQ(id, 300);
  EXPECT_EQ(PToStd(back), "ab");

  // A change without ChangedResource is not written; with it, it is.
  (*h)[0] = 'A';
  UpdateResFile(ref);
  // Indexes count from 1, and the second 'DICT' is id 301. Removing it makes the close below
  // rewrite the fork, and even then resource 300 must keep its stored "aardvark": its altered
  // handle was never marked with ChangedResource.
  Handle second = Get1IndResource(FourCC("DICT"), 2);
  RemoveResource(second);
  DisposeHandle(second);
  CloseResFile(ref);
  ref = FSpOpenResFile(&spec, fsRdPerm);
  EXPECT_EQ(Text(Get1Resource(FourCC("DICT"), 300)), "aardvark");
  EXPECT_EQ(Get1Resource(FourCC("DICT"), 301), nullptr);
  Handle ro = Get1Resource(FourCC("DICT"), 300);
  ChangedResource(ro);
  EXPECT_EQ(ResError(), wrPermErr);  // opened read-only
  CloseResFile(ref);

  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&spec, &info),
            noErr);  // the fork and the Finder information share the companion
  EXPECT_EQ(info.fdType, FourCC("Dict"));
}

// A file whose ending gives its type and creator keeps them once it has a resource fork, made
// by FSpCreateResFile or by a first write; a companion that an earlier build wrote with zeros
// there reads as the ending says, keeping its flags.
TEST_F(ResourceFiles, AForkKeepsTheTypeAndCreatorTheNameGives) {
  for (const char* file : {"Made.dbl", "Written.lbl"}) {
    SCOPED_TRACE(file);
    FSSpec spec = Spec(file);
    if (std::string(file) == "Made.dbl") {
      FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("MVdb"), 0);
    } else {
      ASSERT_EQ(FSpCreate(&spec, FourCC("DU_2"), FourCC("MVld"), 0), noErr);
      FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("MVld"), 0);
      SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
      ASSERT_NE(ref, kResFileNotOpened);
      AddResource(NewData("p"), FourCC("PICT"), 256, nullptr);
      CloseResFile(ref);
    }
    // Checks the last resource call of whichever branch ran: the create for Made.dbl, the close
    // that writes the fork for Written.lbl.
    ASSERT_EQ(ResError(), noErr);
    ASSERT_TRUE(fs::exists(CompanionPath(dir / file)));
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    OSType type = 0, creator = 0;
    TypeCreatorForName(spec.name, &type, &creator);
    EXPECT_EQ(info.fdType, type);
    EXPECT_EQ(info.fdCreator, creator);
  }
  // Only the flags are set, so the type and creator are written as zeros and must be filled in
  // from the ending .dbl on reading.
  AppleDouble zeros;
  zeros.hasFinderInfo = true;
  zeros.finderInfo.fdFlags = kIsInvisible;
  testsupport::WriteFileBytes(dir / "Old.dbl", {});
  ASSERT_EQ(WriteAppleDouble(dir / "Old.dbl", zeros), noErr);
  FSSpec old = Spec("Old.dbl");
  FInfo info;
  ASSERT_EQ(FSpGetFInfo(&old, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("MVdb"));
  EXPECT_EQ(info.fdCreator, FourCC("DU_2"));
  EXPECT_EQ(info.fdFlags, kIsInvisible);
}

TEST_F(ResourceFiles, OpeningFailuresAreReported) {
  FSSpec missing = Spec("missing");
  EXPECT_EQ(FSpOpenResFile(&missing, fsRdPerm), kResFileNotOpened);
  EXPECT_EQ(ResError(), fnfErr);

  testsupport::WriteFileBytes(dir / "plain", {1, 2, 3});
  FSSpec plain = Spec("plain");
  EXPECT_EQ(FSpOpenResFile(&plain, fsRdPerm), kResFileNotOpened);
  EXPECT_EQ(ResError(), eofErr);  // no resource fork

  AppleDouble ad;
  // A bare 16-byte header: data at 256, the map at 9 with a length of 30. The map would end at 39
  // and the data starts beyond byte 16, so neither fits.
  ad.resourceFork = {0, 0, 1, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 30};  // offsets past the end
  ASSERT_EQ(WriteAppleDouble(dir / "plain", ad), noErr);
  SInt16 before = CurResFile();
  // Opened for writing on purpose: a fork that cannot be read must be neither made current nor
  // replaced by an empty one.
  EXPECT_EQ(FSpOpenResFile(&plain, fsRdWrPerm), kResFileNotOpened);
  EXPECT_EQ(ResError(), mapReadErr);
  EXPECT_EQ(CurResFile(), before);
  auto companion = testsupport::ReadFileBytes(CompanionPath(dir / "plain"));
  EXPECT_EQ(companion, EncodeAppleDouble(ad));  // the damaged file is left as it was
}

TEST_F(ResourceFiles, StringResources) {
  std::vector<uint8_t> bytes;
  // Resource 20001 claims 9 characters but has 1. In 20002 the first string is whole, while the
  // second claims 40 with a single byte left, so index 1 can be read and index 2 gives an empty
  // string.
  ASSERT_EQ(EncodeResourceFork({{FourCC("STR "), 20000, "", 0, {5, 'h', 'e', 'l', 'l', 'o'}},
                                {FourCC("STR "), 20001, "", 0, {9, 'x'}},  // length beyond the data
                                {FourCC("STR#"), 20002, "", 0, {0, 3, 1, 'a', 40, 'b'}}},
                               &bytes),
            noErr);
  testsupport::WriteFileBytes(dir / "strings.rsrc", bytes);
  // Here the fork is the file's own contents, not part of a companion file as with FSpOpenResFile.
  SInt16 ref = OpenResourceContainer(dir / "strings.rsrc", fsRdPerm);
  ASSERT_NE(ref, kResFileNotOpened);
  StringHandle s = GetString(20000);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(PToStd(*s), "hello");
  EXPECT_EQ(GetString(20001), nullptr);
  EXPECT_EQ(ResError(), mapReadErr);
  Str255 text;
  GetIndString(text, 20002, 1);
  EXPECT_EQ(PToStd(text), "a");
  GetIndString(text, 20002, 2);  // runs past the resource
  EXPECT_EQ(text[0], 0);
  CloseResFile(ref);
}

// Writing a user file's resource fork, failed at each of its reads, writes, flushes and
// renames: the failure is reported, the old fork stays whole and no temporary file is left.
// Preferences are saved at every quit: a save that would write the bytes already there leaves
// the companion alone (no new file renamed over it, nothing flushed); a real change replaces it.
TEST_F(ResourceFiles, SavingUnchangedBytesLeavesTheCompanionAlone) {
  FSSpec spec = Spec("Unchanged.prefs");
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Pref"), 0);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  AddResource(NewData("same"), FourCC("TEST"), 1, nullptr);
  CloseResFile(ref);
  const fs::path companion = CompanionPath(dir / "Unchanged.prefs");
  // Renaming a new file over the companion gives its path another inode number, while a companion
  // left alone keeps its number. Comparing the numbers shows a replacement even if the bytes were
  // equal.
  auto inode = [&] {
    struct stat st {};
    EXPECT_EQ(stat(companion.c_str(), &st), 0);
    return st.st_ino;
  };
  const auto before = inode();
  const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(companion);
  // The order matters: "same" must leave the companion in place, so the inode taken before the
  // loop still serves for "diff".
  const struct {
    const char* data;
    bool replaced;
  } saves[] = {{"same", false}, {"diff", true}};
  for (const auto& save : saves) {
    ref = FSpOpenResFile(&spec, fsRdWrPerm);
    Handle h = Get1Resource(FourCC("TEST"), 1);
    memcpy(*h, save.data, 4);
    // Called in both cases, so the resource counts as changed even when its bytes are the same;
    // the save can be skipped only by comparing what would be written.
    ChangedResource(h);
    // Set back after the opening, so that the flushes counted below are those of UpdateResFile
    // alone.
    filefaults::Reset();
    UpdateResFile(ref);
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(filefaults::Calls(filefaults::Op::flush) > 0, save.replaced) << save.data;
    EXPECT_EQ(inode() != before, save.replaced) << save.data;
    CloseResFile(ref);
  }
  EXPECT_NE(testsupport::ReadFileBytes(companion), bytes);
  ref = FSpOpenResFile(&spec, fsRdPerm);
  EXPECT_EQ(Text(Get1Resource(FourCC("TEST"), 1)), "diff");
  CloseResFile(ref);
}

TEST_F(ResourceFiles, AFailedForkWriteIsReportedAndKeepsTheOldFork) {
  FSSpec spec = Spec("Settings.prefs");
  FSpCreateResFile(&spec, FourCC("DU_2"), FourCC("Pref"), 0);
  SInt16 ref = FSpOpenResFile(&spec, fsRdWrPerm);
  AddResource(NewData("old"), FourCC("TEST"), 1, nullptr);
  CloseResFile(ref);
  const fs::path companion = CompanionPath(dir / "Settings.prefs");
  const std::vector<uint8_t> old = testsupport::ReadFileBytes(companion);
  // Opens the file and changes one resource and adds another, not yet written.
  auto change = [&] {
    SInt16 r = FSpOpenResFile(&spec, fsRdWrPerm);
    Handle h = Get1Resource(FourCC("TEST"), 1);
    SetHandleSize(h, 3);
    memcpy(*h, "new", 3);
    ChangedResource(h);
    AddResource(NewData(std::string(5000, 'x')), FourCC("TEST"), 2, nullptr);
    return r;
  };
  // Each kind of operation with the error injected into it, which ResError must then report
  // unchanged.
  const std::pair<filefaults::Op, OSErr> kinds[] = {{filefaults::Op::read, ioErr},
                                                    {filefaults::Op::write, dskFulErr},
                                                    {filefaults::Op::flush, ioErr},
                                                    {filefaults::Op::rename, ioErr}};
  for (auto [op, error] : kinds) {
    ref = change();
    filefaults::Reset();
    UpdateResFile(ref);
    ASSERT_EQ(ResError(), noErr);
    // This first pass runs without a fault and counts how many calls of this kind one save makes.
    // The loop below then fails each of them in turn, from 1 to `points`.
    long points = filefaults::Calls(op);
    EXPECT_GT(points, 0);
    CloseResFile(ref);
    // The successful save replaced the companion, so the old bytes are put back before the failing
    // runs.
    testsupport::WriteFileBytes(companion, old);
    for (long k = 1; k <= points; ++k) {
      SCOPED_TRACE(std::to_string(int(op)) + " " + std::to_string(k));
      // The changes are made before the counters are reset, so the reads done in opening the file
      // are neither counted nor failed.
      ref = change();
      filefaults::Reset();
      filefaults::FailCall(op, k, error);
      UpdateResFile(ref);
      EXPECT_EQ(ResError(), error);
      // Lifts the fault before the checks, so that neither they nor the closing save can run into
      // it.
      filefaults::Reset();
      EXPECT_EQ(testsupport::ReadFileBytes(companion), old);
      // Two entries are expected, the file and its companion; a temporary file left behind would
      // be a third.
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
      // The failed save leaves the changes pending, so closing writes them after all. The old
      // bytes must therefore be restored after the close, or the next round would start from the
      // new fork.
      CloseResFile(ref);  // written now
      testsupport::WriteFileBytes(companion, old);
    }
  }
}

}  // namespace
