// The desktop's address book as records: the labels of addresses, phones and e-mails, the REV
// date, groups as categories; and the whole import against a private contacts service (a
// session bus of its own, its folders in a temporary directory, contacts added through the
// service's Python bindings), and without a session bus.
#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"

#include "addressbook/exchange/CImportAddressBook.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/BaseTestSupport.h"
#include "platform/FileFaults.h"

namespace {

using CategoryNames = std::array<PSlot<32>, kCategoryCount>;

std::string BookCard(const std::string& lines) {
  return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n";
}

// Every label, the home address and e-mail before the work ones, a folded line, and fields the
// address book import leaves empty.
const std::string kFullCard = BookCard(
    "N:Dvo\xC5\x99\xC3\xA1k;Ren\xC3\xA9\x65;;;\r\n"
    "FN:Ren\xC3\xA9\x65 Dvo\xC5\x99\xC3\xA1k\r\n"
    "ORG:Acme;Sales\r\nTITLE:Head\r\n"
    "TEL;TYPE=HOME,VOICE:222\r\nTEL;TYPE=WORK,VOICE:111\r\nTEL;TYPE=CELL:333\r\n"
    "TEL;TYPE=HOME,FAX:444\r\nTEL;TYPE=VOICE:999\r\n"
    "ADR;TYPE=HOME:;;1 Home Rd;Homeville;HS;11111;Homeland\r\n"
    "ADR;TYPE=WORK:;;2 Work St;Worktown;WS;22222;Workland\r\n"
    "EMAIL;TYPE=HOME:home@x.example\r\nEMAIL;TYPE=WORK:work@x.exa\r\n mple\r\n"
    "URL:https://x.example\r\nNOTE:not imported\r\nX-SALUTATION:Dr.\r\n"
    "REV:2004-06-05T10:00:00Z\r\nCATEGORIES:Clients,Friends\r\n");

// No work address or e-mail: the primary ones; a phone without a known label.
const std::string kPrimaryCard = BookCard(
    "N:Able;Ann;;;\r\n"
    "ADR;TYPE=HOME:;;1 Home Rd;Homeville;;;\r\nADR;TYPE=OTHER,PREF:;;9 Main St;Maintown;;;\r\n"
    "EMAIL:first@x.example\r\nEMAIL;TYPE=HOME:second@x.example\r\nTEL;TYPE=VOICE:555\r\n"
    "CATEGORIES:clients\r\n");

CategoryNames Named(std::initializer_list<const char*> names) {
  CategoryNames slots{};
  size_t k = 0;
  for (const char* n : names) StdToP(n, slots[k++].data(), 32);
  return slots;
}

TEST(ImportAddressBook, MapsLabelsAsTheirNamesSay) {
  CImportAddressBook book({kFullCard, kPrimaryCard});
  ASSERT_EQ(book.GetRecordCount(), 2);
  CategoryNames names = Named({"Selected", "", "Clients"});
  TExchangeRecord full, primary;
  book.GetRecordData(0, names, full);
  book.GetRecordData(1, names, primary);
  struct Case {
    const TExchangeRecord* record;
    SInt32 field;
    const char* expected;
  } cases[] = {
      {&full, kFieldFirstName, "Ren\x8E" "e"},  // Mac Roman 0x8E: e acute
      {&full, kFieldLastName, "Dvor\x87k"},     // r caron is not Mac Roman: its plain letter
      {&full, kFieldCompany, "Acme"},
      {&full, kFieldTitle, "Head"},
      {&full, kFieldPhoneHome, "222"},  // home to home, work to work
      {&full, kFieldPhoneWork, "111"},
      {&full, kFieldPhoneMobile, "333"},
      {&full, kFieldPhoneFax, "444"},
      {&full, kFieldStreet, "2 Work St"},  // the work address, though the home one comes first
      {&full, kFieldCity, "Worktown"},
      {&full, kFieldState, "WS"},
      {&full, kFieldZipCode, "22222"},
      {&full, kFieldCountry, "Workland"},
      {&full, kFieldEMail, "work@x.example"},
      {&full, kFieldWWW, "https://x.example"},
      {&full, kFieldDate, "20040605"},  // REV: the fifth of June
      {&full, kFieldNote, ""},          // fields the address book does not fill stay empty
      {&full, kFieldSalutation, ""},
      {&full, kFieldCategories, "00100000000000"},  // "Clients" is category 3
      {&primary, kFieldStreet, "9 Main St"},         // the primary address
      {&primary, kFieldEMail, "first@x.example"},    // no primary marked: the first
      {&primary, kFieldPhoneHome, ""},  // a phone without its label stays out of every field
      {&primary, kFieldPhoneWork, ""},
      {&primary, kFieldPhoneMobile, ""},
      {&primary, kFieldPhoneFax, ""},
      {&primary, kFieldDate, ""},
      {&primary, kFieldCategories, "00000000000000"},  // "clients" differs in case
  };
  for (const Case& c : cases)
    EXPECT_EQ((*c.record)[c.field], c.expected) << (c.record == &full ? "full " : "primary ")
                                                 << c.field;
}

TEST(ImportAddressBook, GroupsRenameTheFirstCategoriesAlphabetically) {
  std::string many;
  for (int k = 20; k >= 1; --k) many += (many.empty() ? "" : ",") + ("Group " + std::to_string(100 + k));
  CImportAddressBook twenty({BookCard("N:A;B;;;\r\nCATEGORIES:" + many + "\r\n")});
  CategoryNames names = Named({"Keep"});
  twenty.GetUserCategories(names);
  for (int k = 0; k < kCategoryCount; ++k)
    EXPECT_EQ(PToStd(names[size_t(k)].data()), "Group " + std::to_string(101 + k));

  CImportAddressBook three({BookCard("N:A;B;;;\r\nCATEGORIES:Zeta,\xC3\x89lan\r\n"),
                            BookCard("N:C;D;;;\r\nCATEGORIES:alpha,Zeta\r\n")});
  names = Named({"1", "2", "3", "4", "5"});
  three.GetUserCategories(names);
  const char* expected[] = {"alpha", "\x83lan", "Zeta", "4", "5", ""};  // 0x83: E acute
  for (int k = 0; k < 6; ++k) EXPECT_EQ(PToStd(names[size_t(k)].data()), expected[k]) << k;
}

TEST(ImportAddressBook, AppendsEveryPersonAndNamesTheCategories) {
  basetest::TestBase base;
  base.Create();
  basetest::TakeAlerts();
  CImportAddressBook book({kFullCard, kPrimaryCard});
  SInt32 imported = 0;
  EXPECT_EQ(ImportAddressBook(*base.base, base.cfg, book, &imported), noErr);
  EXPECT_EQ(imported, 2);
  EXPECT_TRUE(basetest::TakeAlerts().empty());
  // The groups, alphabetically: "Clients", "clients", "Friends".
  EXPECT_EQ(PToStd(base.cfg.categoryNames[1].data()), "clients");
  EXPECT_EQ(PToStd(base.cfg.categoryNames[2].data()), "Friends");
  base.Rebuild();
  ASSERT_EQ(base.base->GetNumRecords(), 2);
}

// The persons are written in one batch at the end: when that write fails (a full disk) the
// import says so with the file error alert and returns the error, and the database stays sound
// for the next import.
TEST(ImportAddressBook, AFailedWriteSaysSoAndTheNextImportAppendsEveryPerson) {
  basetest::TestBase base;
  base.Create();
  basetest::TakeAlerts();
  CImportAddressBook book({kFullCard, kPrimaryCard});
  SInt32 imported = 0;
  filefaults::Reset();
  filefaults::FailCall(filefaults::Op::write, 1, dskFulErr);
  EXPECT_EQ(ImportAddressBook(*base.base, base.cfg, book, &imported), dskFulErr);
  filefaults::Reset();
  EXPECT_EQ(basetest::TakeAlerts().size(), 1u);
  base.Rebuild();
  EXPECT_EQ(base.base->GetNumRecords(), 0) << "nothing half written is read as a person";

  EXPECT_EQ(ImportAddressBook(*base.base, base.cfg, book, &imported), noErr);
  EXPECT_EQ(imported, 2);
  EXPECT_TRUE(basetest::TakeAlerts().empty());
  base.Rebuild();
  EXPECT_EQ(base.base->GetNumRecords(), 2);
}

// Runs `command` in `dir` with the desktop's folders inside it; its output.
std::string RunInFolders(const std::filesystem::path& dir, const std::string& command) {
  std::string out;
  std::string d = dir.string();
  EXPECT_EQ(testsupport::RunCommand("cd " + d + " && export XDG_DATA_HOME=" + d +
                                        "/data XDG_CONFIG_HOME=" + d + "/config XDG_CACHE_HOME=" +
                                        d + "/cache && " + command + " 2>/dev/null",
                                    &out),
            0)
      << out;
  return out;
}

// address_book_import on a new database in `dir`.
std::string ImportCommand(const std::filesystem::path& dir) {
  return testsupport::ProgramPath("address_book_import").string() + " " +
         (dir / "Book.dbl").string();
}

bool HaveContactsService() {
  return testsupport::RunCommand("command -v dbus-run-session >/dev/null") == 0 &&
         exchangetest::HavePythonModules(
             "gi; gi.require_version(\"EBook\", \"1.2\"); "
             "gi.require_version(\"EBookContacts\", \"1.2\"); "
             "from gi.repository import EBook, EBookContacts, EDataServer");
}

TEST(ImportAddressBook, ReadsAPrivateContactsService) {
  if (!HaveContactsService()) GTEST_SKIP() << "no contacts service";
  testsupport::TempDir dir;
  std::string many;
  for (int k = 1; k <= 20; ++k) many += (k > 1 ? "," : "") + ("G" + std::to_string(100 + k));
  exchangetest::WriteText(dir / "cards.vcf",
                          kFullCard + kPrimaryCard + BookCard("N:Many;Groups;;;\r\nCATEGORIES:" +
                                                          many + "\r\n"));
  std::filesystem::create_directories(dir / "run");
  std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
  std::string out = RunInFolders(
      dir.path(), "XDG_RUNTIME_DIR=" + (dir / "run").string() + " dbus-run-session -- sh -c '" +
               std::string(exchangetest::kPython) + " " +
               testsupport::TestData("add_contacts.py").string() + " cards.vcf && " + ImportCommand(dir.path()) +
               "'");
  EXPECT_NE(out.find("imported 3 error 0\n"), std::string::npos) << out;
  // 23 groups: "Clients", "clients", "Friends", "G101" ...; the first 14 name the categories.
  EXPECT_NE(out.find("category 1 Clients\ncategory 2 clients\ncategory 3 Friends\n"
                     "category 4 G101\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("category 14 G111\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\tRenée\tDvorák\tHead\tAcme\t2 Work St\tWorktown\tWS\t22222\tWorkland\t222\t"
                     "111\t333\t444\thttps://x.example\twork@x.example\t10100000000000\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\t9 Main St\tMaintown\t\t\t\t\t\t\t\t\tfirst@x.example\t01000000000000\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\t00011111111111\n"), std::string::npos) << out;  // G101 to G111
}

TEST(ImportAddressBook, WithoutASessionBusANoteSaysSoAndNothingChanges) {
  testsupport::TempDir dir;
  std::string out = RunInFolders(
      dir.path(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (dir / "no-bus").string() + " " +
               ImportCommand(dir.path()));
  EXPECT_NE(out.find("alert 2060 The address book is not available.\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("imported 0 error 0\ncategory 1 Selected\ncategory 2 \n"), std::string::npos) << out;
}

}  // namespace
