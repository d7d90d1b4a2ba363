// db_script's exchange commands end to end: a database written to LDIF and read into a new one
// keeps every field, through vCard what vCard carries; python-ldap and vobject read the files
// it exports; commands it cannot run stop it with exit status 1.
#include <gtest/gtest.h>

#include <sstream>

#include "ExchangeTestSupport.h"

#include "addressbook/exchange/CLDIF.h"

namespace {

namespace fs = std::filesystem;
using exchangetest::Hex;

std::string ScriptJpeg(size_t size) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  for (size_t i = bytes.size(); i < size; ++i) bytes += char((i * 40503) >> 7);
  return bytes;
}

TExchangeRecord EveryField() {
  TExchangeRecord r;
  const std::pair<SInt32, const char*> texts[] = {{kFieldDate, "20240315"},
                                                  {kFieldSalutation, "Dr."},
                                                  {kFieldFirstName, "Zo\x91"},
                                                  {kFieldLastName, "M\x9Fller"},
                                                  {kFieldTitle, "Head"},
                                                  {kFieldCompany, "Acme, Inc"},
                                                  {kFieldStreet, "1 Main St"},
                                                  {kFieldCity, "K\x9Aln"},
                                                  {kFieldState, "NRW"},
                                                  {kFieldZipCode, "50667"},
                                                  {kFieldCountry, "Germany"},
                                                  {kFieldPhoneHome, "+49 1"},
                                                  {kFieldPhoneWork, "+49 2"},
                                                  {kFieldPhoneMobile, "+49 3"},
                                                  {kFieldPhoneFax, "+49 4"},
                                                  {kFieldWWW, "https://x.example"},
                                                  {kFieldEMail, "zoe@x.example"},
                                                  {kFieldImagePath, "Pics:zoe.jpg"},
                                                  {kFieldUser1, "u1"},
                                                  {kFieldUser1 + 1, "u2"},
                                                  {kFieldUser1 + 2, "u3"},
                                                  {kFieldUser1 + 3, "u4"},
                                                  {kFieldUser1 + 4, "u5"},
                                                  {kFieldUser6, "u6"},
                                                  {kFieldDeliveryPoint, "12"}};
  for (auto [id, text] : texts) r[id] = text;
  r[kFieldNote] = "First line\rSecond; line, with \\ and a tab\t.";
  r[kFieldImage] = ScriptJpeg(50000);
  r.categories = {"Friends", "Category 5"};
  return r;
}

// Runs the script's lines; stdout goes to `out`, the exit status and stderr come back.
int RunScript(const fs::path& dir, const std::string& lines, std::string* out,
              std::string* errors = nullptr) {
  exchangetest::WriteText(dir / "script", lines);
  std::string err;
  int status =
      testsupport::RunCommand(testsupport::ProgramPath("db_script").string() + " < " +
                                  (dir / "script").string() + " > " + (dir / "out").string(),
                              &err);
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir / "out");
  *out = std::string(bytes.begin(), bytes.end());
  if (errors) *errors = err;
  return status;
}

// The rows the dumps printed, split into their fields; the imports' counts left out.
std::vector<std::vector<std::string>> DumpedRows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("imported ", 0) == 0) continue;
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    cells.resize(kBaseFieldCount);
    rows.push_back(cells);
  }
  return rows;
}

TEST(DbScript, DatabaseThroughLDIFKeepsEveryFieldAndThroughVCardWhatItCarries) {
  testsupport::TempDir dir;
  TExchangeRecord nameless;
  nameless[kFieldEMail] = "who@x.example";
  std::string ldif;
  CLDIF writer;
  writer.WriteHeader(ldif);
  writer.WriteRecord(EveryField(), 1, ldif);
  writer.WriteRecord(nameless, 2, ldif);
  exchangetest::WriteText(dir / "in.ldif", ldif);
  std::string d = dir.path().string() + "/";
  std::string out;
  ASSERT_EQ(RunScript(dir.path(),
                      "new " + d + "a.dbl\nimport " + d + "in.ldif\nexport-ldif " + d +
                          "a.ldif\nexport-vcard " + d + "a.vcf\nnew " + d + "b.dbl\nimport " + d +
                          "a.ldif\nnew " + d + "c.dbl\nimport " + d + "a.vcf\nopen " + d +
                          "a.dbl\ndump\nclose\nopen " + d + "b.dbl\ndump\nclose\nopen " + d +
                          "c.dbl\ndump\nclose\n",
                      &out),
            0)
      << out;
  // The three dumps, one after another: two rows each.
  std::vector<std::vector<std::string>> all = DumpedRows(out);
  ASSERT_EQ(all.size(), 6u) << out;
  std::vector<std::vector<std::string>> original(all.begin(), all.begin() + 2),
      viaLDIF(all.begin() + 2, all.begin() + 4), viaVCard(all.begin() + 4, all.end());
  const std::vector<std::string>& zoe =
      original[0][size_t(kFieldEMail - 1)] == "zoe@x.example" ? original[0] : original[1];
  EXPECT_EQ(zoe[size_t(kFieldFirstName - 1)], "Zo\xC3\xAB");  // e diaeresis in UTF-8
  EXPECT_EQ(zoe[size_t(kFieldDate - 1)], "20240315");
  EXPECT_EQ(zoe[size_t(kFieldNote - 1)],
            "First line\\rSecond; line, with \\\\ and a tab\\t.");  // the dump's escapes
  std::string photo = EveryField()[kFieldImage];
  std::string md5 = exchangetest::RunPython(
      dir.path(),
      "import hashlib, sys\nprint(hashlib.md5(bytes.fromhex(sys.argv[1])).hexdigest())\n",
      Hex(photo));
  EXPECT_EQ(zoe[size_t(kFieldImage - 1)], std::to_string(photo.size()) + ":" + md5.substr(0, 32));
  EXPECT_NE(zoe[size_t(kFieldCategories - 1)].find('1'), std::string::npos);

  EXPECT_EQ(viaLDIF, original);
  for (size_t row = 0; row < 2; ++row)
    for (SInt32 id = 1; id <= kBaseFieldCount; ++id) {
      bool carried = id < kFieldImagePath || id > kFieldUser6;  // no picture path, no user fields
      EXPECT_EQ(viaVCard[row][size_t(id - 1)], carried ? original[row][size_t(id - 1)] : "")
          << "row " << row << " field " << id;
    }

  if (!exchangetest::HavePythonModules("ldif, ldap.dn, vobject"))
    GTEST_SKIP() << "python3-ldap or python3-vobject missing";
  std::string read = exchangetest::RunPython(dir.path(), R"(
import sys, ldif, ldap.dn, vobject
class Entries(ldif.LDIFParser):
    count = 0
    def handle(self, dn, entry):
        ldap.dn.str2dn(dn)
        self.count += 1
entries = Entries(open(sys.argv[1], 'rb'))
entries.parse()
cards = list(vobject.readComponents(open(sys.argv[2], encoding='utf-8', newline='').read()))
print('entries', entries.count, 'cards', len(cards), 'photo', len(cards[0].photo.value))
)",
                                             d + "a.ldif " + d + "a.vcf");
  EXPECT_NE(read.find("entries 2 cards 2 photo 50000"), std::string::npos) << read;
}

TEST(DbScript, StopsAtTheFirstCommandItCannotRun) {
  testsupport::TempDir dir;
  std::string d = dir.path().string() + "/";
  exchangetest::WriteText(dir / "list.txt", "Name,Street\nAnn,Main St\n");
  fs::create_directory(dir / "folder.ldif");
  struct Case {
    std::string script, says;
  } cases[] = {
      {"dump\n", "no database is open"},
      {"new " + d + "a.dbl\nfrobnicate\n", "unknown command frobnicate"},
      {"new " + d + "b.dbl\nimport " + d + "missing.vcf\n", "cannot open"},
      {"new " + d + "c.dbl\nimport " + d + "list.txt\n", "neither vCard nor LDIF"},
      {"new " + d + "d.dbl\nexport-ldif " + d + "folder.ldif\n", "alert 2062"},
      {"new " + d + "d.dbl\n", "exists"},
  };
  for (const Case& c : cases) {
    std::string out, errors;
    EXPECT_EQ(RunScript(dir.path(), c.script, &out, &errors), 1) << c.script;
    EXPECT_NE((out + errors).find(c.says), std::string::npos) << c.script << out << errors;
  }
}

}  // namespace
