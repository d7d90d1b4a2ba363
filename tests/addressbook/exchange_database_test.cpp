// The exchange against a real database: a database written to LDIF or vCard and read into
// another keeps its records, categories find their slots by name, pictures become JPEG, and
// the export follows the configuration's choice of fields.
#include <gtest/gtest.h>

#include <map>
#include "ExchangeTestSupport.h"

#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/CImportLDIF.h"
#include "addressbook/exchange/CImportVCard.h"
#include "addressbook/exchange/ExchangeDatabase.h"
#include "database/BaseTestSupport.h"
#include "database/MemoFile.h"
#include "foundation/FileUtils.h"
#include "platform/ImageToJpeg.h"
#include "platform/Memory.h"
#include "platform/PngIO.h"

using basetest::TestBase;

namespace {

using Names = std::array<PSlot<32>, kCategoryCount>;

const unsigned char* Title() {
  static Str255 title;
  StdToP("Addresses", title);
  return title;
}

Names NamesOf(std::initializer_list<const char*> names) {
  Names slots{};
  size_t i = 0;
  for (const char* n : names) StdToP(n, slots[i++].data(), 32);
  return slots;
}

std::string NameAt(const Names& slots, int i) { return PToStd(slots[size_t(i)].data()); }

TEST(ExchangeCategories, NamesFindTheirSlots) {
  struct Case {
    std::vector<std::string> names;
    SInt32 bits;
    std::vector<std::pair<int, std::string>> named;  // slots named afterwards
  } cases[] = {
      {{"friends"}, 1 << 1, {{1, "Friends"}}},  // the slot of that name, any case
      {{"Category 4"}, 1 << 3, {{3, ""}}},      // an unnamed slot by its number
      {{"Clients"}, 1 << 2, {{2, "Clients"}}},  // the first unnamed slot
      {{"Category 4", "Clients"}, (1 << 3) | (1 << 2), {{2, "Clients"}, {3, ""}}},
      {{"Category 3", "Clients"}, (1 << 2) | (1 << 3), {{2, ""}, {3, "Clients"}}},  // 3 claimed
      {{"Category 2"}, 1 << 2, {{1, "Friends"}, {2, "Category 2"}}},  // slot 2 has a name
      {{"Category 15"}, 1 << 2, {{2, "Category 15"}}},
      {{std::string(40, 'L')}, 1 << 2, {{2, std::string(31, 'L')}}},
  };
  for (const Case& c : cases) {
    Names slots = NamesOf({"Selected", "Friends"});
    CategoryClaims claims{};
    EXPECT_EQ(CategoryBitsForNames(c.names, slots, claims), c.bits) << c.names[0];
    for (auto [slot, name] : c.named) EXPECT_EQ(NameAt(slots, slot), name) << c.names[0];
    EXPECT_EQ(NameAt(slots, 0), "Selected");
  }
  Names full = NamesOf({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"});
  CategoryClaims claims{};
  EXPECT_EQ(CategoryBitsForNames({"O", "b"}, full, claims), 1 << 1);  // no fifteenth category
  EXPECT_EQ(NameAt(full, 13), "N");
}

std::string Jpeg(size_t size) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  for (size_t i = bytes.size(); i < size; ++i) bytes += char((i * 7919) >> 5);
  return bytes;
}

struct Person {
  std::map<SInt32, std::string> fields;
  std::string note, photo;
  SInt32 bits = 0;
};

void Store(CQWBase& base, const Person& p) {
  base.Read(-1, -1, false, false);
  CQWRecord& r = base.Current();
  for (const auto& [id, value] : p.fields) basetest::SetField(r, id, value);
  if (!p.note.empty())
    r.setFieldValue(kFieldNote, p.note.data(), SInt32(p.note.size()), kMemoText, 0);
  if (!p.photo.empty())
    r.setFieldValue(kFieldImage, p.photo.data(), SInt32(p.photo.size()), kMemoPicture,
                    FourCC("JPEG"));
  r.SetProp(p.bits);
  ASSERT_EQ(base.Update(false, false), kUpdateAppended);
}

std::string Memo(CQWRecord& r, SInt32 id, OSType* type = nullptr) {
  Handle h = r.getMemo(id, nullptr, type);
  if (!h) return {};
  std::string bytes(*h, size_t(GetHandleSize(h)));
  DisposeHandle(h);
  return bytes;
}

std::vector<Person> People() {
  Person full;
  full.fields = {{kFieldDate, "20240315"},
                 {kFieldSalutation, "Dr."},
                 {kFieldFirstName, "Zo\x91"},
                 {kFieldLastName, "M\x9Fller"},
                 {kFieldTitle, "Head, Sales"},
                 {kFieldCompany, "Smith & Sons; Ltd"},
                 {kFieldStreet, "1 Main St"},
                 {kFieldCity, "K\x9Aln"},
                 {kFieldState, "NRW"},
                 {kFieldZipCode, "50667"},
                 {kFieldCountry, "Germany"},
                 {kFieldPhoneHome, "+49 1"},
                 {kFieldPhoneWork, "+49 2"},
                 {kFieldPhoneMobile, "+49 3"},
                 {kFieldPhoneFax, "+49 4"},
                 {kFieldWWW, "https://x.example/a,b"},
                 {kFieldEMail, "zoe@x.example"},
                 {kFieldImagePath, "Pics:zoe.jpg"},
                 {kFieldUser1, "u1"},
                 {kFieldUser1 + 1, "u2"},
                 {kFieldUser1 + 2, "u3"},
                 {kFieldUser1 + 3, "u4"},
                 {kFieldUser1 + 4, "u5"},
                 {kFieldUser6, "u6"},
                 {kFieldDeliveryPoint, "12"}};
  full.note = "First line\rSecond line, with; marks \\ and a tab\t.";
  full.photo = Jpeg(70000);
  full.bits = (1 << 0) | (1 << 2) | (1 << 5);
  Person anna;
  anna.fields = {{kFieldFirstName, "Anna"}, {kFieldLastName, "Ann"}};
  Person nameless;
  nameless.fields = {{kFieldEMail, "who@x.example"}};
  nameless.bits = 1 << 13;
  return {full, anna, nameless};
}

class ExchangeDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    source.Create();
    target.Create();
    StdToP("Clients", source.cfg.categoryNames[2].data(), 32);
    StdToP("Birthday", source.cfg.names[1].data(), 32);
    StdToP("Clients", target.cfg.categoryNames[2].data(), 32);
    for (const Person& p : People()) Store(*source.base, p);
  }

  std::filesystem::path Export(short format) {
    std::filesystem::path path = source.dir / (format == kExportVCard ? "out.vcf" : "out.ldif");
    FSSpec spec = basetest::SpecFor(path);
    SInt16 ref = 0;
    EXPECT_EQ(CreateOpenFile(&spec, FourCC("????"), FourCC("TEXT"), fsRdWrPerm, &ref), noErr);
    EXPECT_EQ(
        ExportExchange(*source.base, source.cfg, *ExchangeFormatNumbered(format),
                       ExchangeContextOf(source.cfg), ref, Title()),
        noErr);
    CloseFile(ref);
    return path;
  }

  TExchangeImport Import(const std::filesystem::path& path, short format) {
    FSSpec spec = basetest::SpecFor(path);
    SInt16 ref = 0;
    EXPECT_EQ(OpenFile(&spec, fsRdPerm, &ref), noErr);
    FileSource bytes(ref);
    std::unique_ptr<ExchangeReader> reader =
        ExchangeFormatNumbered(format)->makeReader(bytes, ExchangeContextOf(target.cfg));
    TExchangeImport result = ImportExchange(*target.base, target.cfg, *reader, Title());
    CloseFile(ref);
    target.Rebuild();
    return result;
  }

  // The target's record at a row of its list.
  CQWRecord& Imported(size_t index) {
    target.base->Read_n(SInt32(index), false, false);
    return target.base->Current();
  }

  CQWRecord& ImportedNamed(const std::string& lastName) {
    for (SInt32 row = 0; row < target.base->GetNumRecords(); ++row)
      if (basetest::Field(Imported(size_t(row)), kFieldLastName) == lastName) break;
    return target.base->Current();
  }

  TestBase source{"Source.dbl"}, target{"Target.dbl"};
};

TEST_F(ExchangeDatabase, LDIFKeepsEveryField) {
  TExchangeImport result = Import(Export(kExportLDIF), kExportLDIF);
  EXPECT_TRUE(result.usable);
  EXPECT_EQ(result.imported, 3);
  EXPECT_EQ(result.error, noErr);
  ASSERT_EQ(target.base->GetNumRecords(), 3);
  for (SInt32 row = 0; row < 3; ++row) {
    source.base->Read_n(row, false, false);
    CQWRecord& mine = source.base->Current();
    CQWRecord& theirs = Imported(size_t(row));
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      if (id == kFieldNote || id == kFieldImage || id == kFieldCategories) continue;
      EXPECT_EQ(basetest::Field(theirs, id), basetest::Field(mine, id)) << row << " field " << id;
    }
    EXPECT_EQ(Memo(theirs, kFieldNote), Memo(mine, kFieldNote)) << row;
    OSType type = 0;
    EXPECT_EQ(Memo(theirs, kFieldImage, &type), Memo(mine, kFieldImage)) << row;
    if (!Memo(mine, kFieldImage).empty()) {
      EXPECT_EQ(type, FourCC("JPEG"));
    }
  }
  // Categories by name: Selected (1) and Clients (3) keep their slots in a database that has
  // them; the unnamed sixth and fourteenth go as "Category 6" and "Category 14" and come back
  // to their unnamed slots.
  source.base->Read_n(0, false, false);
  EXPECT_EQ(Imported(0).GetProp(), source.base->Current().GetProp());
  EXPECT_EQ(Imported(2).GetProp(), 1 << 13);
  EXPECT_EQ(PToStd(target.cfg.categoryNames[2].data()), "Clients");
  EXPECT_EQ(PToStd(target.cfg.categoryNames[5].data()), "");
}

TEST_F(ExchangeDatabase, VCardKeepsWhatItCarries) {
  TExchangeImport result = Import(Export(kExportVCard), kExportVCard);
  EXPECT_EQ(result.imported, 3);
  ASSERT_EQ(target.base->GetNumRecords(), 3);
  const std::vector<SInt32> carried = {
      kFieldDate,    kFieldSalutation, kFieldFirstName,    kFieldLastName,    kFieldTitle,
      kFieldCompany, kFieldStreet,     kFieldCity,         kFieldState,       kFieldZipCode,
      kFieldCountry, kFieldPhoneHome,  kFieldPhoneWork,    kFieldPhoneMobile, kFieldPhoneFax,
      kFieldWWW,     kFieldEMail,      kFieldDeliveryPoint};
  for (SInt32 row = 0; row < 3; ++row) {
    source.base->Read_n(row, false, false);
    CQWRecord& mine = source.base->Current();
    CQWRecord& theirs = Imported(size_t(row));
    for (SInt32 id : carried)
      EXPECT_EQ(basetest::Field(theirs, id), basetest::Field(mine, id)) << row << " field " << id;
    EXPECT_EQ(Memo(theirs, kFieldNote), Memo(mine, kFieldNote)) << row;
    EXPECT_EQ(Memo(theirs, kFieldImage), Memo(mine, kFieldImage)) << row;
    EXPECT_EQ(theirs.GetProp(), mine.GetProp()) << row;
  }
}

TEST_F(ExchangeDatabase, ExportWritesTheCheckedFieldsOnly) {
  source.cfg.exportOrder[size_t(kFieldCompany - 1)] = -6;  // unchecked in the export list
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(Export(kExportVCard));
  std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("ORG:"), std::string::npos);
  EXPECT_NE(text.find("TITLE:Head\\, Sales"), std::string::npos);
  EXPECT_NE(text.find("NOTE:"), std::string::npos);  // the memos go whatever the list says
  EXPECT_NE(text.find("PHOTO;ENCODING=b;TYPE=JPEG:"), std::string::npos);
}

TEST_F(ExchangeDatabase, NoteWithItsTerminatingZeroIsWrittenWithoutIt) {
  Person p;  // as the delimited-text import stores a note
  p.fields = {{kFieldLastName, "Zero"}};
  p.note = std::string("plain note\0", 11);
  Store(*source.base, p);
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(Export(kExportLDIF));
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("\r\nxtext: plain note\r\n"), std::string::npos) << text;
}

TEST_F(ExchangeDatabase, PicturesBecomeJpegAndDatesFollowTheDatabase) {
  PixelImage png{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000}};
  std::filesystem::path pngPath = target.dir / "p.png";
  ASSERT_EQ(WritePng(pngPath.string(), png), noErr);
  std::vector<uint8_t> pngBytes = testsupport::ReadFileBytes(pngPath);
  std::string card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Png;Pat;;;\r\nDATE:03/04/2024\r\n"
      "PHOTO;ENCODING=b;TYPE=PNG:" +
      CBase64::Encode(std::string(pngBytes.begin(), pngBytes.end())) +
      "\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Bad;Pic;;;\r\n"
      "PHOTO;ENCODING=b;TYPE=PNG:aGVsbG8=\r\nEND:VCARD\r\n";
  std::filesystem::path path = target.dir / "in.vcf";
  exchangetest::WriteText(path, card);
  target.cfg.dateFormat = 1;  // day first
  EXPECT_EQ(Import(path, kExportVCard).imported, 2);
  OSType type = 0;
  CQWRecord& pat = ImportedNamed("Png");
  std::string picture = Memo(pat, kFieldImage, &type);
  EXPECT_TRUE(IsJpegData(picture));
  EXPECT_EQ(type, FourCC("JPEG"));
  EXPECT_EQ(basetest::Field(pat, kFieldDate), "20240403");
  EXPECT_EQ(Memo(ImportedNamed("Bad"), kFieldImage), "");  // no image: dropped
}

// Black-and-white PNGs that Python's zlib writes: a small one converts; one of more than
// kMaxImportPixels is refused though it is whole and valid.
TEST(ImageToJpeg, PicturesBeyondThePixelLimitAreRefused) {
  if (!exchangetest::HavePythonModules("zlib")) GTEST_SKIP() << "no system python3";
  testsupport::TempDir dir;
  exchangetest::RunPython(dir.path(), R"(
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
for side, name in ((200, 'small.png'), (8200, 'huge.png')):
    row = b'\0' + b'\xAA' * ((side + 7) // 8)
    header = struct.pack('>IIBBBBB', side, side, 1, 0, 0, 0, 0)
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
           + chunk(b'IDAT', zlib.compress(row * side, 9)) + chunk(b'IEND', b''))
    open(sys.argv[1] + '/' + name, 'wb').write(png)
)",
                          dir.path().string());
  ASSERT_GT(8200LL * 8200, kMaxImportPixels);
  auto read = [&](const char* name) {
    std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir / name);
    return std::string(bytes.begin(), bytes.end());
  };
  std::string jpeg;
  EXPECT_TRUE(ImageToJpeg(read("small.png"), &jpeg));
  EXPECT_TRUE(IsJpegData(jpeg));
  std::string untouched = "unchanged";
  EXPECT_FALSE(ImageToJpeg(read("huge.png"), &untouched));
  EXPECT_EQ(untouched, "unchanged");
}

TEST_F(ExchangeDatabase, FileWithoutItsHeaderChangesNothing) {
  std::filesystem::path path = target.dir / "in.ldif";
  exchangetest::WriteText(path, "dn: cn=A\nsn: A\n");
  TExchangeImport result = Import(path, kExportLDIF);
  EXPECT_FALSE(result.usable);
  EXPECT_EQ(target.base->GetNumRecords(), 0);
}

}  // namespace
