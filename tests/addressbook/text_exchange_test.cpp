// Delimited text: UFileRecord splits what RFC 4180 writers write (checked against Python's csv
// module), the export writes what csv reads back as the cleaned values, export then import keeps
// the records, an abandoned export keeps the old file, and a 5 MB line costs memory only once.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "ExchangeTestSupport.h"

#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CImportText.h"
#include "addressbook/exchange/QWBaseDocExchange.h"
#include "addressbook/exchange/UFileRecord.h"
#include "database/BaseProgress.h"
#include "database/BaseTestSupport.h"
#include "platform/Memory.h"

namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::vector<std::string>>;

// Takes the separator by its number, not its character; SetDelemiter accepts either. Items are
// copied into strings, so the result does not depend on the reader, which is gone on return.
Records SplitAll(std::string_view text, short separator) {
  StringSource bytes(text);
  UFileRecord reader(bytes);
  reader.SetDelemiter(separator);
  Records out;
  while (reader.ReadNextRecord()) {
    out.emplace_back();
    for (SInt32 k = 0; k < reader.GetCountItem(); ++k) out.back().emplace_back(reader.Item(k));
  }
  return out;
}

// The symbol that occurs most often outside quotes in the first line wins, and a comma is the
// answer when none occurs. In "a b,c,d" two commas beat one space; in "a:b;c" colon and semicolon
// tie at one and the colon wins.
TEST(UFileRecord, GuessesTheSeparatorOfTheFirstLine) {
  struct Case {
    const char* text;
    char expected;
  } cases[] = {
      {"a;b;c\n", ';'},                // two semicolons, nothing else of the table
      {"a b,c,d\n", ','},              // one space, two commas
      {"a:b;c\n", ':'},                // a tie goes to the earlier symbol
      {"abc\n", ','},                  // none of them
      {"a\tb\tc\rx,y,z,w,v\r", '\t'},  // the first line only
      {"\"a;b;c\",d\n", ','},          // separators inside quotes do not count
      {"\xEF\xBB\xBF"
       "a\tb\n",
       '\t'},
  };
  for (const Case& c : cases) {
    StringSource bytes(c.text);
    UFileRecord reader(bytes);
    EXPECT_EQ(reader.TestDelemiter(), c.expected) << c.text;
    // Guessing has to read ahead in the source, so this checks that the first record is still
    // delivered, and numbered 1.
    ASSERT_TRUE(reader.ReadNextRecord());  // back at the start
    EXPECT_EQ(reader.GetCurrRecord(), 1);
  }
}

TEST(UFileRecord, SplitsRecordsAsRfc4180ReadsThem) {
  struct Case {
    const char* why;
    std::string text;
    // The separator's number: 0 space, 1 comma, 2 tab, 3 colon, 4 semicolon. 5 is a comma as well,
    // and reads the same as 1.
    short separator;
    // Each inner list is one record. The space case shows that repeated separators are not merged:
    // the two spaces before x leave an empty item between "New York" and "x".
    Records expected;
  } cases[] = {
      {"quoted comma", "\"Ann\",\"Able\"\n", 5, {{"Ann", "Able"}}},
      {"two separators in a row", "a,,b\n", 1, {{"a", "", "b"}}},
      {"separators, quotes and line ends inside quotes",
       "\"x,y\",\"he said \"\"hi\"\"\",\"two\r\nlines\",z\n",
       1,
       {{"x,y", "he said \"hi\"", "two\r\nlines", "z"}}},
      {"a quote inside a plain item is a character", "5\" disk,b\n", 1, {{"5\" disk", "b"}}},
      {"text after a closing quote joins the item", "\"ab\"cd,e\n", 1, {{"abcd", "e"}}},
      {"CR, LF and CR LF each end one line", "a\rb\nc\r\nd\n", 1, {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"a last line without end", "a,b\nc,d", 1, {{"a", "b"}, {"c", "d"}}},
      {"empty lines are no records", "\r\n\na\n\r\n\r\rb\r\n\r\n", 1, {{"a"}, {"b"}}},
      {"empty items", ",\n\"\",x\n", 1, {{"", ""}, {"", "x"}}},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "a;b\n",
       4,
       {{"a", "b"}}},
      {"tab", "\"a\tb\"\tc\n", 2, {{"a\tb", "c"}}},
      {"space", "Ann \"New York\"  x\n", 0, {{"Ann", "New York", "", "x"}}},
      {"colon", "a:\"b:c\"\n", 3, {{"a", "b:c"}}},
      {"a quote left open ends with its line", "a,\"b\nc", 1, {{"a", "b"}, {"c"}}},
      {"an empty file", "", 1, {}},
  };
  // The whole list is compared, so an extra record made from an empty line fails just as a wrong
  // item does.
  for (const Case& c : cases) EXPECT_EQ(SplitAll(c.text, c.separator), c.expected) << c.why;
}

// A quote that never closes, or that "closes" on the quote of a record further down, takes no
// one below it into its value: its record is its own line, marked, and the records after it
// keep their lines. A value over two lines that does close stays one value.
TEST(UFileRecord, AQuoteLeftOpenTakesOnlyItsOwnLine) {
  struct Row {
    std::vector<std::string> items;
    SInt32 line;
    bool unterminated;
  };
  struct Case {
    const char* why;
    std::string text;
    std::vector<Row> expected;
  } cases[] = {
      {"open to the end",
       "Ann,\"Adams\nBo,Baker\nCy,Cole\n",
       {{{"Ann", "Adams"}, 1, true}, {{"Bo", "Baker"}, 2, false}, {{"Cy", "Cole"}, 3, false}}},
      {"closed by a quote three lines down",
       "Ann,\"Adams\r\nBo,Baker\r\n\"Cy\",Cole\r\n",
       {{{"Ann", "Adams"}, 1, true}, {{"Bo", "Baker"}, 2, false}, {{"Cy", "Cole"}, 3, false}}},
      {"a value over two lines",
       "\"two\r\nlines\",z\r\n\r\nnext,\"x\"\n",
       {{{"two\r\nlines", "z"}, 1, false}, {{"next", "x"}, 4, false}}},
      {"open on the last line", "a,b\nc,\"d", {{{"a", "b"}, 1, false}, {{"c", "d"}, 2, true}}},
  };
  for (const Case& c : cases) {
    StringSource bytes(c.text);
    UFileRecord reader(bytes);
    reader.SetDelemiter(',');
    std::vector<Row> rows;
    while (reader.ReadNextRecord()) {
      // Line and mark belong to the current record, so they are read before the next
      // ReadNextRecord moves on.
      Row row{{}, reader.GetLine(), reader.Unterminated()};
      for (SInt32 k = 0; k < reader.GetCountItem(); ++k) row.items.emplace_back(reader.Item(k));
      rows.push_back(row);
    }
    // Stops the test on a different count, because the loop below uses the same index in both
    // lists.
    ASSERT_EQ(rows.size(), c.expected.size()) << c.why;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].items, c.expected[i].items) << c.why << " record " << i + 1;
      EXPECT_EQ(rows[i].line, c.expected[i].line) << c.why << " record " << i + 1;
      EXPECT_EQ(rows[i].unterminated, c.expected[i].unterminated) << c.why << " record " << i + 1;
    }
  }
}

// Writes each code unit as two bytes in the chosen order: "S" becomes 53 00 little-endian and 00
// 53 big-endian. The mark is FF FE or FE FF.
std::string Utf16(std::u16string_view text, bool little, bool mark) {
  std::string out;
  if (mark) out += little ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t u : text) {
    char lo = char(u & 0xFF), hi = char(u >> 8);
    // The braces build a string of exactly two characters, so the zero byte of an ASCII letter is
    // kept.
    out += little ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

// The reader's items come as UTF-8 from UTF-16 files, with or without their mark, and the
// import's text is the program's: UTF-8 read as UTF-8, anything else as Latin-1. Bytes no text
// holds mark their record.
TEST(CImportText, ReadsEachEncodingAsItsText) {
  struct Case {
    const char* why;
    // A std::string and not a char pointer, because UTF-16 text and the zero byte case contain
    // zeros; "Su\0e,x\n" is given its length of 7 for the same reason.
    std::string text;
    // In Mac Roman 0x9F is u with diaeresis and 0xA7 is sharp s, so the first five rows must come
    // out alike whatever their source encoding.
    std::string firstName;  // Mac Roman
    bool noText;
  } cases[] = {
      {"UTF-8",
       "S\xC3\xBC\xC3\x9F"
       "ebier,x\n",
       "S\x9F\xA7"
       "ebier",
       false},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "S\xC3\xBC\xC3\x9F"
       "ebier,x\n",
       "S\x9F\xA7"
       "ebier",
       false},
      {"Latin-1",
       "S\xFC\xDF"
       "ebier,x\n",
       "S\x9F\xA7"
       "ebier",
       false},
      {"UTF-16 little-endian, marked",
       Utf16(u"S\u00FC\u00DF"
             "ebier,x\r\n",
             true, true),
       "S\x9F\xA7"
       "ebier",
       false},
      {"UTF-16 big-endian, marked",
       Utf16(u"S\u00FC\u00DF"
             "ebier,x\r\n",
             false, true),
       "S\x9F\xA7"
       "ebier",
       false},
      {"UTF-16 without its mark", Utf16(u"Sue,x\n", true, false), "Sue", false},
      {"a zero byte", std::string("Su\0e,x\n", 7), "", true},
      {"random bytes", "\x8B\x03\xF1\x10\x99\x01,\x02\n", "", true},
  };
  for (const Case& c : cases) {
    StringSource bytes(c.text);
    UFileRecord reader(bytes);
    reader.SetDelemiter(',');
    ASSERT_TRUE(reader.ReadNextRecord()) << c.why;
    EXPECT_EQ(reader.NotText(), c.noText) << c.why;
    // The items are checked only for records that are text; for the others the mark is all that
    // counts.
    if (!c.noText) {
      EXPECT_EQ(reader.GetCountItem(), 2) << c.why;
      EXPECT_EQ(CImportText::ItemText(reader, 0), c.firstName) << c.why;
    }
    EXPECT_FALSE(reader.ReadNextRecord()) << c.why;  // no junk records after it
  }
}

// A first row of field names (case and spaces aside) pairs the columns by name; a row of
// people does not.
TEST(CImportText, TakesAFirstRowOfFieldNamesAsTheHeader) {
  struct Case {
    const char* row;
    bool header;
    // Only the pairs that must be found. "Shoe size" names no field and is left out, yet does not
    // stop the row from being a header.
    std::vector<std::pair<SInt32, SInt16>> columns;  // field id, column
  } cases[] = {
      {"First Name,last name,EMAIL,Shoe size\n",
       true,
       {{kFieldFirstName, 1}, {kFieldLastName, 2}, {kFieldEMail, 3}}},
      {"Name,City\n", true, {{kFieldCity, 2}}},  // one of two names is enough
      {"Ann,Adams,ann@example.com\n", false, {}},
      {"Ann,Adams,City\n", false, {}},  // one name among three values is no header
      {"Birthday,Note\n", true, {{kFieldUser1, 1}, {kFieldNote, 2}}},  // a user field's own name
  };
  TExchangeContext context;
  // The header is also matched against the names that the database gives its user fields, so
  // "Birthday" in the first place stands for kFieldUser1.
  context.userFieldNames[0] = "Birthday";
  for (const Case& c : cases) {
    StringSource bytes(c.row);
    UFileRecord reader(bytes);
    reader.SetDelemiter(',');
    ASSERT_TRUE(reader.ReadNextRecord());
    TextColumns columns{};
    // The share of known names decides: three of four and one of two make a header, one of three
    // does not.
    EXPECT_EQ(CImportText::MatchHeader(reader, context, columns), c.header) << c.row;
    // The columns are not checked when there is no header.
    if (!c.header) continue;
    TextColumns expected{};
    // The array is indexed by field id and holds the column counted from 1, so zero means that the
    // field has no column. Comparing whole arrays also catches a field matched by mistake.
    for (auto [id, column] : c.columns) expected[size_t(id)] = column;
    EXPECT_EQ(columns, expected) << c.row;
  }
}

// The reader passes the header row over, and passes over, with its line and problem, a row
// with more fields than the first row, a quote left open and bytes that are no text.
TEST(CImportText, PassesOverBadRowsNamingLineAndProblem) {
  const std::string text =
      "FirstName,LastName\n"
      "Ann,Adams\n"
      "Bo,Baker,extra\n"
      "Cy,\"Cole\n"
      "Di,Dunn\n"
      "E\x01,Eads\n"
      "Flo,Fox\n";
  StringSource bytes(text);
  TExchangeContext context;
  context.textSeparator = 1;
  context.textHeaderRows = 1;
  context.textColumns[kFieldFirstName] = 1;
  context.textColumns[kFieldLastName] = 2;
  CImportText reader(bytes, context);
  std::vector<std::string> names;
  std::vector<std::pair<SInt32, EReadProblem>> problems;
  TExchangeRecord record;
  // ReadRecord has three outcomes. A bad record is noted and reading goes on; anything that is
  // neither bad nor a record ends the loop. Line and problem are asked for at once, as they
  // describe the latest bad row.
  for (;;) {
    EReadResult read = reader.ReadRecord(record);
    if (read == EReadResult::badRecord) {
      problems.emplace_back(reader.ProblemLine(), reader.Problem());
    } else if (read == EReadResult::record) {
      names.push_back(record[kFieldLastName]);
    } else {
      break;
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Adams", "Dunn", "Fox"}));
  EXPECT_EQ(problems,
            (std::vector<std::pair<SInt32, EReadProblem>>{{3, EReadProblem::extraFields},
                                                          {4, EReadProblem::unterminatedQuote},
                                                          {6, EReadProblem::notText}}));
}

TEST(UFileRecord, ReadsRecordsByNumberAndChoosesSeparators) {
  StringSource bytes("a\nb\n\nc\n");
  UFileRecord reader(bytes);
  ASSERT_TRUE(reader.ReadRecord(3));
  EXPECT_EQ(reader.Item(0), "c");
  ASSERT_TRUE(reader.ReadRecord(1));  // back to the start
  EXPECT_EQ(reader.Item(0), "a");
  // The index counts from 0, so 1 is past the single item of record "a". The answer is an empty C
  // string and not null.
  EXPECT_STREQ(reader.GetItemArray1(1), "");  // out of range
  EXPECT_FALSE(reader.ReadRecord(4));

  struct Case {
    char symbol;
    // An unknown symbol such as 'x' falls back to 0, the space, as does an unknown number such as
    // 9 below.
    short number;
  } symbols[] = {{' ', 0}, {',', 1}, {'\t', 2}, {':', 3}, {';', 4}, {'x', 0}};
  for (const Case& c : symbols) {
    reader.SetDelemiter(c.symbol);
    EXPECT_EQ(reader.GetDelemiterNum(), c.number) << c.symbol;
  }
  // The cast picks the overload that takes a number; a plain 5 is an int and fits the char and
  // short versions equally well.
  reader.SetDelemiter(short(5));
  EXPECT_EQ(reader.GetDelemiter(), ',');
  reader.SetDelemiter(short(9));
  EXPECT_EQ(reader.GetDelemiterNum(), 0);
}

// Python's csv writes every delimiter with minimal and full quoting and CR LF ends; the files
// read back item for item.
TEST(UFileRecord, ReadsWhatPythonsCsvWrites) {
  if (!exchangetest::HavePythonModules("csv")) GTEST_SKIP() << "no Python";
  testsupport::TempDir dir;
  const char* script = R"(import csv, sys
rows = [["Zoë Ř", "a,b;c:d", 'say "hi"', "two\nlines", ""],
        ["", "tab\there", "space here", "x", "é"]]
out = sys.argv[1]
n = 0
for d in [" ", ",", "\t", ":", ";"]:
    for q in [csv.QUOTE_MINIMAL, csv.QUOTE_ALL]:
        with open(f"{out}/{n}.txt", "w", newline="", encoding="utf-8") as f:
            csv.writer(f, delimiter=d, quoting=q, lineterminator="\r\n").writerows(rows)
        n += 1
for r in rows:
    print(" ".join(c.encode().hex() for c in r))
)";
  // The script prints the items once, in hexadecimal, and all ten files must match that one
  // listing. Hexadecimal keeps line ends, tabs and accents inside the items from disturbing the
  // comparison.
  std::string expected = exchangetest::RunPython(dir.path(), script, dir.path().string());
  // In the same order as the delimiter list in the script. Each delimiter has two files, minimal
  // and full quoting, so files 0 and 1 use the space and n / 2 finds the number.
  short numbers[] = {0, 1, 2, 3, 4};
  for (int n = 0; n < 10; ++n) {
    std::vector<uint8_t> bytes = testsupport::ReadFileBytes(dir / (std::to_string(n) + ".txt"));
    Records records = SplitAll(std::string(bytes.begin(), bytes.end()), numbers[n / 2]);
    std::string got;
    for (const auto& r : records) {
      // Puts a space before each item but the first, as the script's join does, so an empty item
      // still leaves its separator in the line.
      for (size_t k = 0; k < r.size(); ++k) got += (k ? " " : "") + exchangetest::Hex(r[k]);
      got += "\n";
    }
    EXPECT_EQ(got, expected) << "file " << n;
  }
}

const unsigned char* TextTitle() {
  // Static, so the returned pointer stays good after the call. Every call fills it with the same
  // text, so sharing it does no harm.
  static Str255 title;
  StdToP("Addresses", title);
  return title;
}

void StoreRecord(CQWBase& base, const std::map<SInt32, std::string>& fields,
                 const std::string& note, SInt32 bits) {
  // Row -1 leads to a new record and not a stored one, which the kUpdateAppended check at the end
  // confirms.
  base.Read(-1, -1, false, false);
  CQWRecord& r = base.Current();
  for (const auto& [id, value] : fields) basetest::SetField(r, id, value);
  // The length is passed separately, so a note with a zero byte in it is stored whole. An empty
  // note is not stored at all.
  if (!note.empty()) r.setFieldValue(kFieldNote, note.data(), SInt32(note.size()), kMemoText, 0);
  r.SetProp(bits);
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(base.Update(false, false), kUpdateAppended);
}

// A record without a note and one with an empty note both give "". The length comes from the
// handle, so a zero stored at the end would show up in a comparison. The handle is the caller's to
// dispose of.
std::string NoteOf(CQWRecord& r) {
  Handle h = r.getMemo(kFieldNote, nullptr, nullptr);
  if (!h) return {};
  std::string bytes(*h, size_t(GetHandleSize(h)));
  DisposeHandle(h);
  return bytes;
}

std::string TextOfFile(const fs::path& p) {
  std::vector<uint8_t> bytes = testsupport::ReadFileBytes(p);
  return std::string(bytes.begin(), bytes.end());
}

// The order of the exported columns. Context derives the import columns from the same list, so the
// two stay in step, but the values expected from Python are written out in this order by hand.
const std::vector<SInt32> kTextFields = {kFieldDate,      kFieldFirstName, kFieldLastName,
                                         kFieldCompany,   kFieldCity,      kFieldNote,
                                         kFieldCategories};

// Holds a source database with three records, one of them blank, and an empty target. Export
// writes the source to a file beside it, and tests read that file back directly, through Python or
// into the target.
class TextExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    source.Create();
    target.Create();
    // Empties the list of alerts, so tests that count alerts see only their own.
    basetest::TakeAlerts();
    // Mac Roman: 0x8E e acute, 0x9A o diaeresis.
    StoreRecord(*source.base,
                {{kFieldDate, "20040605"},
                 {kFieldFirstName, "Ren\x8E"},
                 {kFieldLastName, "O\"Brien"},
                 {kFieldCompany, "Smith, Jones; Co: \"Ltd\""},
                 {kFieldCity, "K\x9Aln"}},
                "line one\rline two\tend", (1 << 0) | (1 << 13));
    StoreRecord(*source.base, {{kFieldFirstName, "Ann"}, {kFieldLastName, "Able"}}, "", 0);
    StoreRecord(*source.base, {}, "", 0);  // the blank entry record
    // The stored records have to be in place before a test exports them, so a test that adds
    // another record calls this again.
    source.Rebuild();
  }

  // One context serves both directions: textFields gives the export its columns in order,
  // textColumns tells the import which column each field is in. Columns count from 1, so
  // kFieldDate, at index 0, gets 1.
  TExchangeContext Context(short separator) {
    TExchangeContext context = ExchangeContextOf(source.cfg);
    context.textSeparator = separator;
    context.textFields = kTextFields;
    for (size_t k = 0; k < kTextFields.size(); ++k)
      context.textColumns[size_t(kTextFields[k])] = SInt16(k + 1);
    return context;
  }

  fs::path Export(short separator) {
    // The number is part of the name, so a loop over separators does not write over its earlier
    // files.
    fs::path out = source.dir / ("out" + std::to_string(separator) + ".exp");
    FSSpec spec = basetest::SpecFor(out);
    EXPECT_EQ(ExportExchangeFile(*source.base, source.cfg, kExportText, Context(separator), spec,
                                 TextTitle()),
              noErr);
    return out;
  }

  basetest::TestBase source, target{"Target.dbl"};
};

TEST_F(TextExchange, ExportsReadBackThroughPythonsCsvAsTheCleanedValues) {
  if (!exchangetest::HavePythonModules("csv")) GTEST_SKIP() << "no Python";
  // The cleaned values in UTF-8: the note's CR and tab become spaces, the Date month first.
  std::string expected =
      exchangetest::Hex("06/05/2004") + " " + exchangetest::Hex("René") + " " +
      exchangetest::Hex("O\"Brien") + " " + exchangetest::Hex("Smith, Jones; Co: \"Ltd\"") + " " +
      exchangetest::Hex("Köln") + " " + exchangetest::Hex("line one line two end") + " " +
      exchangetest::Hex("10000000000001") + "\n" + " " + exchangetest::Hex("Ann") + " " +
      exchangetest::Hex("Able") + "    " + exchangetest::Hex("00000000000000") + "\n";
  const char* script = R"(import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    for row in csv.reader(f, delimiter=" ,\t:;,"[int(sys.argv[2])]):
        print(" ".join(c.encode().hex() for c in row))
)";
  for (short separator = 0; separator < 6; ++separator) {
    fs::path out = Export(separator);
    std::string text = TextOfFile(out);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Counting line feeds counts records only because the note's line end was replaced; a line
    // break left inside a value would raise the number.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "the blank record is left out";
    // Separator 5 differs from 1 only when writing: even a value that needs no quotes gets them.
    // The 13 characters are the ten of the date, two quotes and the comma.
    if (separator == 5) {
      EXPECT_EQ(text.substr(0, 13), "\"06/05/2004\",");
    } else if (separator == 2) {
      EXPECT_EQ(text.substr(0, 11), "06/05/2004\t");
    }
    std::string got = exchangetest::RunPython(source.dir.path(), script,
                                              out.string() + " " + std::to_string(separator));
    EXPECT_EQ(got, expected) << "separator " << separator << "\n" << text;
  }
}

TEST_F(TextExchange, ExportThenImportKeepsTheRecords) {
  for (short separator = 0; separator < 6; ++separator) {
    fs::path out = Export(separator);
    SInt16 ref = 0;
    FSSpec spec = basetest::SpecFor(out);
    // The import reads from an open file number and leaves closing it to the caller.
    ASSERT_EQ(FSpOpenDF(&spec, fsRdPerm, &ref), noErr);
    SInt32 imported = 0;
    EXPECT_EQ(ImportExchangeFile(*target.base, target.cfg, *ExchangeFormatNumbered(kExportText),
                                 Context(separator), ref, TextTitle(), &imported),
              noErr);
    FSClose(ref);
    // Two for each separator. The target is not emptied between passes, so six passes add up to
    // the 12 rows checked below.
    EXPECT_EQ(imported, 2) << separator;
  }
  target.Rebuild();
  ASSERT_EQ(target.base->GetNumRecords(), 12);
  int full = 0;
  for (SInt32 row = 0; row < 12; ++row) {
    ASSERT_NE(target.base->Go(row, false), -1);
    CQWRecord& r = target.base->Current();
    // Rows are told apart by first name, not position, so the test holds in whatever order the
    // database keeps them.
    if (basetest::Field(r, kFieldFirstName) == "Ann") {
      EXPECT_EQ(basetest::Field(r, kFieldLastName), "Able");
      EXPECT_EQ(NoteOf(r), "");
      // 0x3FFF covers bits 0 to 13, the ones the categories column carries; higher bits are not
      // compared.
      EXPECT_EQ(r.GetProp() & 0x3FFF, 0);
      continue;
    }
    ++full;
    EXPECT_EQ(basetest::Field(r, kFieldDate), "20040605");
    EXPECT_EQ(basetest::Field(r, kFieldFirstName), "Ren\x8E");
    EXPECT_EQ(basetest::Field(r, kFieldLastName), "O\"Brien");
    EXPECT_EQ(basetest::Field(r, kFieldCompany), "Smith, Jones; Co: \"Ltd\"");
    EXPECT_EQ(basetest::Field(r, kFieldCity), "K\x9Aln");
    // The round trip does not restore the note exactly: its CR and tab were already spaces in the
    // exported file.
    EXPECT_EQ(NoteOf(r), "line one line two end");  // no terminating zero stored
    EXPECT_EQ(r.GetProp() & 0x3FFF, (1 << 0) | (1 << 13));
  }
  // One full record from each of the six passes. The other six rows took the "Ann" branch.
  EXPECT_EQ(full, 6);
}

TEST_F(TextExchange, ANoteStoredWithItsZeroIsExportedWithout) {
  // Nine bytes: the eight of "old note" and the zero, which is passed on because the string is
  // built with its length.
  StoreRecord(*source.base, {{kFieldFirstName, "Zed"}}, std::string("old note\0", 9), 0);
  source.Rebuild();
  std::string text = TextOfFile(Export(1));
  EXPECT_EQ(text.find('\0'), std::string::npos);
  // The comma before the note follows the empty city and the one after it leads to the categories,
  // so the match also shows that no zero stands between text and separator.
  EXPECT_NE(text.find(",old note,"), std::string::npos) << text;
}

TEST_F(TextExchange, ImportReadsUtf8ElseLatin1AndSkipsEmptyLines) {
  fs::path in = target.dir / "in.txt";
  // Line 2 is no UTF-8: its bytes are Latin-1 (0xE9 e acute).
  exchangetest::WriteText(in, "\xEF\xBB\xBFRen\xC3\xA9;Able\r\n\r\nRen\xE9;Baker\r\n;\r\n");
  TExchangeContext context = ExchangeContextOf(target.cfg);
  context.textSeparator = 4;
  // Clears the columns that came with the context, so only the two set below are read.
  context.textColumns = {};
  context.textColumns[kFieldFirstName] = 1;
  context.textColumns[kFieldLastName] = 2;
  std::string text = TextOfFile(in);
  StringSource bytes(text);
  CImportText reader(bytes, context);
  exchangetest::ReadAll all = exchangetest::ReadEvery(reader);
  ASSERT_EQ(all.records.size(), 2u);  // the empty line and the line of empty items give none
  // The encoding is chosen line by line: the C3 A9 of the first line and the single E9 of the
  // second both become Mac Roman 0x8E.
  EXPECT_EQ(all.records[0][kFieldFirstName], "Ren\x8E");
  EXPECT_EQ(all.records[1][kFieldFirstName], "Ren\x8E");
  EXPECT_EQ(all.records[1][kFieldLastName], "Baker");
}

// Holds Command-period down for the loops.
class HeldCommandPeriod : public BaseWindows {
 public:
  void OpenProgress(ConstStr255Param, ConstStr255Param, SInt32) override {}
  void ShowProgressCount(SInt32) override {}
  void CloseProgress() override {}
  void OpenBusy(short) override {}
  void CloseBusy() override {}
  bool CommandPeriod() override { return true; }
};

TEST_F(TextExchange, AnAbandonedOrFailedExportLeavesTheTargetByteForByte) {
  fs::path out = source.dir / "out.exp";
  // CR LF and control bytes make any rewriting of the old file visible, even one that keeps its
  // readable text.
  std::string old = "old,contents\r\n\x01\x02";
  exchangetest::WriteText(out, old);
  FSSpec spec = basetest::SpecFor(out);
  auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(source.dir.path()))
      names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before two listings are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  };
  std::vector<std::string> before = listing();
  HeldCommandPeriod held;
  SetBaseWindows(&held);
  OSErr err =
      ExportExchangeFile(*source.base, source.cfg, kExportText, Context(1), spec, TextTitle());
  // Undone before any check can leave the test, since the windows object is shared by the whole
  // program and held is a local variable.
  SetBaseWindows(nullptr);
  EXPECT_EQ(err, userCanceledErr);
  // Stopping is the user's own choice, so no alert is shown; a file error below must show exactly
  // one.
  EXPECT_TRUE(basetest::TakeAlerts().empty());
  EXPECT_EQ(TextOfFile(out), old);
  EXPECT_EQ(listing(), before);  // no temporary file left beside it

  fs::create_directory(source.dir / "folder.exp");  // a target the file cannot replace
  // Taken again because the new folder is now part of the listing.
  before = listing();
  FSSpec folder = basetest::SpecFor(source.dir / "folder.exp");
  for (short format : {kExportText, kExportVCard, kExportLDIF}) {
    SCOPED_TRACE(format);
    // The error code is left open; what matters is that each format fails and leaves nothing
    // behind.
    EXPECT_NE(ExportExchangeFile(*source.base, source.cfg, format, Context(1), folder, TextTitle()),
              noErr);
    // TakeAlerts also empties the list, so each format is counted by itself.
    EXPECT_EQ(basetest::TakeAlerts().size(), 1u);  // the file error alert
    EXPECT_EQ(listing(), before);
  }
}

TEST_F(TextExchange, EveryFormatLeavesTheBlankRecordOut) {
  // The mark is a piece of text that occurs once for each record in that format, so counting it
  // counts records: three are stored and two must appear.
  struct Case {
    short format;
    const char* mark;
  } cases[] = {{kExportVCard, "BEGIN:VCARD"}, {kExportLDIF, "dn:"}, {kExportText, "\n"}};
  for (const Case& c : cases) {
    fs::path out = source.dir / ("all" + std::to_string(c.format));
    FSSpec spec = basetest::SpecFor(out);
    ASSERT_EQ(ExportExchangeFile(*source.base, source.cfg, c.format, Context(1), spec, TextTitle()),
              noErr);
    std::string text = TextOfFile(out);
    size_t count = 0;
    for (size_t at = text.find(c.mark); at != std::string::npos; at = text.find(c.mark, at + 1))
      ++count;
    EXPECT_EQ(count, 2u) << c.format << "\n" << text;
  }
}

// On Linux ru_maxrss is in kilobytes. It is the highest value the process ever reached and never
// falls, so a later reading includes everything before it.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Imports the file into a new database; the peak memory in kilobytes after it.
long ImportPeak(const fs::path& file) {
  basetest::TestBase base;
  base.Create();
  TExchangeContext context = ExchangeContextOf(base.cfg);
  context.textSeparator = 1;
  context.textColumns = {};
  context.textColumns[kFieldFirstName] = 1;
  context.textColumns[kFieldNote] = 2;
  SInt16 ref = 0;
  FSSpec spec = basetest::SpecFor(file);
  FSpOpenDF(&spec, fsRdPerm, &ref);
  SInt32 imported = 0;
  ImportExchangeFile(*base.base, base.cfg, *ExchangeFormatNumbered(kExportText), context, ref,
                     TextTitle(), &imported);
  FSClose(ref);
  // The comparison adds one for "long.txt", which has one row more: 20001 instead of 20000. A
  // wrong count also covers a failed open or import, whose results are not looked at above.
  return imported == 20000 + (file.filename() == "long.txt") ? PeakKilobytes() : -1;
}

TEST(TextImportMemory, AFiveMegabyteLineCostsLessThanFortyMegabytes) {
#if defined(LABELS_TESTS_UNDER_ASAN)
  // AddressSanitizer keeps freed blocks aside, so the peak would count every block the scan and
  // the import ever took, not what they hold at once: the normal build measures it.
  GTEST_SKIP() << "the peak is not what the import holds under AddressSanitizer";
#endif
  testsupport::TempDir dir;
  std::string rows;
  for (int i = 0; i < 20000; ++i) rows += "Name" + std::to_string(i) + ",a short note\n";
  exchangetest::WriteText(dir / "short.txt", rows);
  // Finds the first line feed past the middle and steps over it, so the long line is put in whole,
  // with thousands of rows before and after it.
  const size_t half = rows.find('\n', rows.size() / 2) + 1;  // between two rows
  exchangetest::WriteText(
      dir / "long.txt",
      rows.substr(0, half) + "Long," + std::string(5 << 20, 'x') + "\n" + rows.substr(half));
  // Made before the fork, so that both processes hold its ends.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // a fresh peak, away from what other tests allocated
    // Braced values are worked out from left to right, so the short file is always imported first.
    // As the peak only rises, the second figure less the first is what the long line added.
    long peaks[2] = {ImportPeak(dir / "short.txt"), ImportPeak(dir / "long.txt")};
    ssize_t written = write(pipeEnds[1], peaks, sizeof peaks);
    // Leaves at once without the normal exit steps, so the child neither goes on to other tests
    // nor writes out buffered output a second time.
    _exit(written == sizeof peaks ? 0 : 1);
  }
  // While the parent keeps its own writing end open, the read below would wait for ever if the
  // child died without writing.
  close(pipeEnds[1]);
  long peaks[2] = {};
  ASSERT_EQ(read(pipeEnds[0], peaks, sizeof peaks), ssize_t(sizeof peaks));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Catches the -1 of a failed import, which would otherwise make the difference look small.
  ASSERT_GT(peaks[0], 0);
  ASSERT_GT(peaks[1], 0);
  // The limit is 40960 KB, about eight times the line itself: room for a few copies of it at once,
  // but not for one that piles up with each block read.
  EXPECT_LT(peaks[1] - peaks[0], 40L * 1024) << peaks[0] << " KB, then " << peaks[1] << " KB";
}

}  // namespace
