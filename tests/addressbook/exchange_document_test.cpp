// The database document's vCard and LDIF operations on files: which format an import reads, an
// import that refuses a file of another format, an import cancelled or stopped by the
// database's limit, and an export that replaces the old file only once the new one is complete.
#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"

#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/BaseProgress.h"
#include "database/BaseTestSupport.h"
#include "foundation/FileUtils.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOneCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Card;Carla;;;\r\nFN:Carla Card\r\nEND:VCARD\r\n";
constexpr char kOneEntry[] = "version: 1\n\ndn: cn=Lena Ldif\ncn: Lena Ldif\nsn: Ldif\n";

const unsigned char* DocTitle() {
  static Str255 title;
  StdToP("Addresses", title);
  return title;
}

std::string FileText(const fs::path& path) {
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

class ExchangeDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    base.Create();
    basetest::TakeAlerts();
  }

  // Opens a file of that name and text for reading; its reference number.
  SInt16 OpenWith(const std::string& name, std::string_view text) {
    exchangetest::WriteText(base.dir / name, text);
    FSSpec spec = basetest::SpecFor(base.dir / name);
    SInt16 ref = 0;
    EXPECT_EQ(OpenFile(&spec, fsRdPerm, &ref), noErr);
    return ref;
  }

  basetest::TestBase base;
};

TEST_F(ExchangeDocument, ImportReadsByNameEndingElseByContent) {
  struct Case {
    const char* name;
    const char* text;
    const char* format;  // null: delimited text
  } cases[] = {
      {"a.VCF", kOneEntry, "vCard"},  // the ending wins over the content
      {"b.Ldif", kOneCard, "LDIF"},  {"c.txt", kOneCard, "vCard"},
      {"d", kOneEntry, "LDIF"},      {"e.txt", "Name,Street\nAnn,Main St\n", nullptr},
      {"f.vcf.txt", "", nullptr},
  };
  for (const Case& c : cases) {
    SInt16 ref = OpenWith(c.name, c.text);
    Str255 name;
    StdToP(c.name, name);
    const TExchangeFormat* format = ImportFormatOf(name, ref);
    CloseFile(ref);
    EXPECT_EQ(format ? std::string(format->name) : "text", c.format ? c.format : "text") << c.name;
  }
}

TEST_F(ExchangeDocument, ImportAppendsEveryRecordAndRefusesAnotherFormatUnchanged) {
  SInt32 imported = -1;
  SInt16 ref = OpenWith("wrong.ldif", kOneCard);
  EXPECT_EQ(ImportLDIF(*base.base, base.cfg, ref, DocTitle(), &imported), kImportNotUsable);
  CloseFile(ref);
  EXPECT_EQ(imported, 0);
  EXPECT_EQ(base.base->GetNumRecords(), 0);
  EXPECT_TRUE(basetest::TakeAlerts().empty());

  ref = OpenWith("in.ldif", kOneEntry);
  EXPECT_EQ(ImportLDIF(*base.base, base.cfg, ref, DocTitle(), &imported), noErr);
  CloseFile(ref);
  ref = OpenWith("in.vcf", std::string(kOneCard) + kOneCard);
  EXPECT_EQ(ImportVCard(*base.base, base.cfg, ref, DocTitle(), &imported), noErr);
  CloseFile(ref);
  EXPECT_EQ(imported, 2);
  base.Rebuild();
  EXPECT_EQ(base.base->GetNumRecords(), 3);
}

// Command-period once the import asked `stopAfter` times.
class StoppingWindows : public BaseWindows {
 public:
  void OpenProgress(ConstStr255Param, ConstStr255Param, SInt32) override {}
  void ShowProgressCount(SInt32) override {}
  void CloseProgress() override {}
  void OpenBusy(short) override {}
  void CloseBusy() override {}
  bool CommandPeriod() override { return ++polls > stopAfter; }
  int polls = 0;
  int stopAfter = 0;
};

TExchangeContext TwoNameColumns() {
  TExchangeContext context;
  context.textSeparator = 1;
  context.textColumns[kFieldFirstName] = 1;
  context.textColumns[kFieldLastName] = 2;
  return context;
}

std::string People(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "P" + std::to_string(i) + ",Person\n";
  return text;
}

// Cancel says how many records are in; taking them out leaves the database as it was, keeping
// them keeps them.
TEST_F(ExchangeDocument, ACancelledImportOffersToTakeOutWhatCameIn) {
  basetest::AppendRecord(*base.base, {"Zora", "Mercer", "", "", "", "", "", 0}, false);
  base.Rebuild();
  StoppingWindows windows;
  SetBaseWindows(&windows);
  for (short answer : {2, 1}) {
    SCOPED_TRACE(answer == 2 ? "take them out" : "keep them");
    windows.polls = 0;
    windows.stopAfter = 3;
    HeadlessAlerts().answers = {answer};
    SInt16 ref = OpenWith("people.csv", People(500));
    SInt32 imported = -1;
    const short result =
        ImportExchangeFile(*base.base, base.cfg, *ExchangeFormatNumbered(kExportText),
                           TwoNameColumns(), ref, DocTitle(), &imported);
    CloseFile(ref);
    EXPECT_EQ(result, userCanceledErr);
    std::vector<std::string> alerts = basetest::TakeAlerts();
    ASSERT_EQ(alerts.size(), 1u) << alerts[0] << " / " << alerts[1];
    EXPECT_NE(alerts[0].find("already in the database"), std::string::npos) << alerts[0];
    base.Rebuild();
    if (answer == 2) {
      EXPECT_EQ(imported, 0);
      EXPECT_EQ(base.base->GetNumRecords(), 1);
      ASSERT_NE(base.base->Go(0, false), -1);
      EXPECT_EQ(basetest::Field(base.base->Current(), kFieldLastName), "Mercer");
    } else {
      EXPECT_GT(imported, 0);
      EXPECT_NE(alerts[0].find(std::to_string(imported) + " records"), std::string::npos)
          << alerts[0];
      EXPECT_EQ(base.base->GetNumRecords(), 1 + imported);
    }
  }
  SetBaseWindows(nullptr);
  HeadlessAlerts().answers.clear();
}

// A file with more records than the database can hold fills it and says so once, with the
// count that came in, and no error after it.
TEST_F(ExchangeDocument, AnImportStopsAtTheDatabasesLimitWithOneMessage) {
  const SInt32 room = 40;
  base.base->BeginAppends();
  for (SInt32 i = 0; i < kMaxLiveRecords - room; ++i) {
    base.base->Read(-1, -1, false, false);
    basetest::SetField(base.base->Current(), kFieldLastName, "Old" + std::to_string(i));
    base.base->Append(false, false);
  }
  ASSERT_EQ(base.base->EndAppends(), noErr);
  SInt16 ref = OpenWith("many.csv", People(100));
  SInt32 imported = -1;
  const short result =
      ImportExchangeFile(*base.base, base.cfg, *ExchangeFormatNumbered(kExportText),
                         TwoNameColumns(), ref, DocTitle(), &imported);
  CloseFile(ref);
  EXPECT_EQ(result, noErr);
  EXPECT_EQ(imported, room);
  std::vector<std::string> alerts = basetest::TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("full"), std::string::npos) << alerts[0];
  EXPECT_NE(alerts[0].find(std::to_string(room) + " records"), std::string::npos) << alerts[0];
  base.Rebuild();
  EXPECT_EQ(base.base->GetNumRecords(), kMaxLiveRecords);
}

// A new database's blank starting record makes room for the first person: a new database holds
// as many people as any other.
TEST_F(ExchangeDocument, ANewDatabaseFillsToTheLimitPastItsBlankRecord) {
  basetest::AppendRecord(*base.base, {"", "", "", "", "", "", "", 0}, false);
  base.Rebuild();
  ASSERT_EQ(base.base->GetNumRecords(), 1);
  SInt16 ref = OpenWith("many.csv", People(kMaxLiveRecords + 5));
  SInt32 imported = -1;
  ImportExchangeFile(*base.base, base.cfg, *ExchangeFormatNumbered(kExportText), TwoNameColumns(),
                     ref, DocTitle(), &imported);
  CloseFile(ref);
  EXPECT_EQ(imported, kMaxLiveRecords);
  std::vector<std::string> alerts = basetest::TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("full"), std::string::npos) << alerts[0];
  base.Rebuild();
  EXPECT_EQ(base.base->GetNumRecords(), kMaxLiveRecords);
  ASSERT_NE(base.base->Go(0, false), -1);
  EXPECT_EQ(basetest::Field(base.base->Current(), kFieldLastName), "Person");
}

TEST_F(ExchangeDocument, ExportReplacesTheOldFileOnlyWhenTheNewOneIsComplete) {
  basetest::AppendRecord(*base.base, {"Ann", "Able", "", "", "", "", "", 0}, false);
  base.Rebuild();
  fs::path target = base.dir / "out.vcf";
  exchangetest::WriteText(target, "old contents");
  FSSpec spec = basetest::SpecFor(target);
  EXPECT_EQ(ExportExchangeFile(*base.base, base.cfg, kExportVCard, spec, DocTitle()), noErr);
  EXPECT_NE(FileText(target).find("N:Able;Ann;;;\r\n"), std::string::npos);

  fs::create_directory(base.dir / "folder.ldif");  // a target the file cannot replace
  auto entries = [&] {
    return std::distance(fs::directory_iterator(base.dir.path()), fs::directory_iterator());
  };
  auto before = entries();
  FSSpec folder = basetest::SpecFor(base.dir / "folder.ldif");
  OSErr err = ExportExchangeFile(*base.base, base.cfg, kExportLDIF, folder, DocTitle());
  EXPECT_NE(err, noErr);
  std::vector<std::string> alerts = basetest::TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);  // the file error alert, with the error's number
  EXPECT_NE(alerts[0].find(std::to_string(err)), std::string::npos) << alerts[0];
  EXPECT_TRUE(fs::is_directory(base.dir / "folder.ldif"));
  EXPECT_EQ(entries(), before);  // nothing left beside it
}

}  // namespace
