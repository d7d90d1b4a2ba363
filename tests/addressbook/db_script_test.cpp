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

// Runs the script's lines with the preferences in `dir`; stdout goes to `out`, the exit status
// and stderr come back.
int RunScript(const fs::path& dir, const std::string& lines, std::string* out,
              std::string* errors = nullptr) {
  exchangetest::WriteText(dir / "script", lines);
  std::string err;
  int status =
      testsupport::RunCommand("XDG_CONFIG_HOME='" + (dir / "config").string() + "' " +
                                  testsupport::ProgramPath("db_script").string() + " < " +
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
    // A row holds its fields' tabs; anything else is the program's or the sanitizers' words.
    if (line.find('\t') == std::string::npos) continue;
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

// The first 8000 bytes of a new database as Python's struct reads them, big-endian: the
// offsets are those of the stored block (prefix words from 0, the settings after them).
TEST(DbScript, ANewDatabasesBlockReadsAsStored) {
  testsupport::TempDir dir;
  std::string d = dir.path().string() + "/";
  std::string out;
  ASSERT_EQ(RunScript(dir.path(), "new " + d + "Block.dbl\nclose\n", &out), 0) << out;
  std::string read = exchangetest::RunPython(dir.path(), R"(
import struct, sys, datetime
b = open(sys.argv[1], 'rb').read()[:8000]
w = lambda at: struct.unpack_from('>i', b, at)[0]
today = datetime.date.today().strftime('%Y%m%d').encode()
print('size', len(b))
print('version', w(8), b[12:16].decode(), b[16:20].decode())
print('rebuild', w(40), 'marker', w(44))
print('fill', w(136) < 0, w(140) < 0, w(144) > 0)
print('separator', w(584))
print('today', b[3056] == 8 and b[3057:3065] == today)
print('category', b[5745:5745 + b[5744]].decode())
print('zeros', b[6232:] == bytes(8000 - 6232))
)",
                                             d + "Block.dbl");
  EXPECT_EQ(read,
            "size 8000\nversion 18 MVdb DU_2\nrebuild 1 marker 100\nfill True True True\n"
            "separator 4\ntoday True\ncategory Selected\nzeros True\n");
}

// A new database typed into as the window does: two records by Tab, Return and Shift-Return,
// a delete and its undo, Save As, the web and mail buttons.
TEST(DbScript, TypedRecordsDeleteUndoAndSaveAs) {
  testsupport::TempDir dir;
  std::string d = dir.path().string() + "/";
  std::string out, errors;
  ASSERT_EQ(RunScript(dir.path(),
                      "new " + d + "People.dbl\n"
                      "type 3 Ann\nkey Tab\ntype 4 Adams\ntype 16 example.com\n"
                      "type 17 ann@example.com?cc=x\nkey Return\nclick 2870\nclick 2871\n"
                      "key Shift-Return\ntype 4 Baker\nkey Return\ndump\n"
                      "alerts 1\ncmd 13803\ndump\ncmd 11\ndump\n"
                      "saveas " + d + "Others\nclose\nopen " + d + "Others.dbl\ndump\n",
                      &out, &errors),
            0)
      << out << errors;
  EXPECT_NE(out.find("open http://example.com\n"), std::string::npos) << out;
  EXPECT_NE(out.find("open mailto:ann@example.com%3Fcc%3Dx\n"), std::string::npos) << out;
  EXPECT_NE(out.find("alert 1032 "), std::string::npos) << out;
  std::vector<std::vector<std::string>> rows = DumpedRows(out);
  // Before the delete: Adams, Baker; after it one; after the undo both; the copy both.
  ASSERT_EQ(rows.size(), 7u) << out;
  auto last = [&](size_t row) { return rows[row][size_t(kFieldLastName - 1)]; };
  EXPECT_EQ(last(0), "Adams");
  EXPECT_EQ(rows[0][size_t(kFieldFirstName - 1)], "Ann");
  EXPECT_EQ(last(1), "Baker");
  EXPECT_EQ(last(3), "Adams");
  EXPECT_EQ(last(4), "Baker");
  EXPECT_EQ(last(5), "Adams");
  EXPECT_EQ(last(6), "Baker");
  EXPECT_TRUE(fs::exists(dir / "Others.mbl"));
}

}  // namespace

TEST(DbScript, AnswersTheDocumentsDialogsAndSendsPaneMessages) {
  testsupport::TempDir dir;
  const std::string d = dir.path().string() + "/";
  std::string script = "new " + d + "Addresses.dbl\n";
  for (const char* name : {"Zeta", "alpha", "Mu", "beta"})
    script += std::string("type 4 ") + name + "\nkey Return\nkey Shift-Return\n";
  script +=
      "answer sort 4 -1 -1 1\ncmd 13814\ndump\n"       // descending by last name
      "answer sort cancel\ncmd 13814\ndump\n"           // Cancel: unchanged
      "answer find 4=a\ncmd 13809\nmsg MgFA\ndump\n"    // find all: an "a" inside
      "answer query 4 0 Z\ncmd 13812\ndump\n"           // and beginning with Z
      "cmd 13813\nanswer file " + d + "Part.dbl\ncmd 12912\n"     // split all listed
      "answer bulk 1\ncmd 23803\n"                               // too few for a presort
      "answer userfields 1=Birthday\ncmd 13015\n"
      "answer options dateorder=1 fastfind=1\ncmd 27\n"
      "close\nopen " + d + "Part.dbl\ndump\n";
  std::string out, errors;
  ASSERT_EQ(RunScript(dir.path(), script, &out, &errors), 0) << out << errors;
  EXPECT_NE(out.find("proposed Addresses.dbl.spl"), std::string::npos) << out;
  EXPECT_NE(out.find("alert 2060 This presort needs at least 500 records."), std::string::npos)
      << out;
  std::vector<std::vector<std::string>> rows = DumpedRows(out);
  ASSERT_EQ(rows.size(), 5u + 5u + 3u + 1u + 4u) << out;
  auto names = [&](size_t from, size_t count) {
    std::vector<std::string> last;
    for (size_t i = from; i < from + count; ++i) last.push_back(rows[i][kFieldLastName - 1]);
    return last;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names(0, 5), (Names{"Zeta", "Mu", "beta", "alpha", ""}));
  EXPECT_EQ(names(5, 5), names(0, 5));
  EXPECT_EQ(names(10, 3), (Names{"Zeta", "beta", "alpha"}));
  EXPECT_EQ(names(13, 1), (Names{"Zeta"}));
  // The split copies every listed record; opening drops the blank one.
  Names split = names(14, 4);
  std::sort(split.begin(), split.end());
  EXPECT_EQ(split, (Names{"Mu", "Zeta", "alpha", "beta"}));
}

// The import, export and report commands take their files and choices from the answers: a
// file Python's csv wrote imports as written, the export reads back through csv, the report
// holds the chosen fields, and a cancelled export leaves its target byte for byte.
TEST(DbScript, ImportsExportsAndReportsThroughTheAnswers) {
  if (!exchangetest::HavePythonModules("csv")) GTEST_SKIP() << "no Python";
  testsupport::TempDir dir;
  const std::string d = dir.path().string() + "/";
  exchangetest::RunPython(dir.path(), R"(import csv, sys
with open(sys.argv[1] + "/in.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f, delimiter=";").writerows([["Zoë", "Ørsted", "x"], ["Ann", "Lee; Jr", "y"]])
)", dir.path().string());
  exchangetest::WriteText(dir / "kept.txt", "old contents\n");
  std::string out, errors;
  const std::string script =
      "new " + d + "Addresses.dbl\n"
      "answer file " + d + "in.csv\nanswer import 3=1,4=2 5\ncmd 12910\n"   // semicolons
      "answer file " + d + "out.txt 1\nanswer export 2 4,3,-5\ncmd 23801\n"  // commas
      "answer file " + d + "kept.txt 1\nanswer export cancel\ncmd 23801\n"
      "answer report 1 40 4,3\nanswer file " + d + "report.txt\ncmd 23802\n"
      "dump\n";
  ASSERT_EQ(RunScript(dir.path(), script, &out, &errors), 0) << out << errors;
  std::vector<std::vector<std::string>> rows = DumpedRows(out);
  std::vector<std::string> names;
  for (const auto& row : rows)
    names.push_back(row[kFieldFirstName - 1] + " " + row[kFieldLastName - 1]);
  std::sort(names.begin(), names.end());
  // The new database's blank record gave its place to the first person.
  EXPECT_EQ(names, (std::vector<std::string>{"Ann Lee; Jr", "Zo\xC3\xAB \xC3\x98rsted"}));
  // The exports propose the title with ".exp" for its ending, the report its own name.
  EXPECT_NE(out.find("proposed Addresses.exp\nproposed Addresses.exp\n"
                     "proposed Addresses.dbl Report.txt\n"),
            std::string::npos)
      << out;

  const std::string read = exchangetest::RunPython(dir.path(), R"(import csv, sys
with open(sys.argv[1] + "/out.txt", newline="", encoding="utf-8") as f:
    for row in csv.reader(f):
        print("|".join(row))
)", dir.path().string());
  std::vector<std::string> lines;
  std::istringstream in(read);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Lee; Jr|Ann", "\xC3\x98rsted|Zo\xC3\xAB"}));

  std::vector<uint8_t> kept = testsupport::ReadFileBytes(dir / "kept.txt");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old contents\n");
  std::vector<uint8_t> report = testsupport::ReadFileBytes(dir / "report.txt");
  const std::string text(report.begin(), report.end());
  EXPECT_NE(text.find("Lee; Jr"), std::string::npos) << text;
  EXPECT_NE(text.find("Zo\xC3\xAB"), std::string::npos) << text;
  EXPECT_EQ(text.find("x"), std::string::npos) << "the third column was not imported";
}
