// Importing the desktop's text files: encodings, line ends, and which files count as text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/TextImport.h"
#include "platform/Memory.h"
#include "support/TestSupport.h"

namespace {

using testsupport::TempDir;

// A literal passed here ends at its first zero byte, because string_view measures it as a C
// string; data with zeros is given as a list of numbers instead.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The same byte can mean different things by its company: E9 is read as Latin-1 and becomes 8E,
// while 8E beside lone CRs is Mac Roman already and stays. Bytes that fail as UTF-8 are read one
// by one, so ED A0 80 gives 92, CA and a question mark. CR CR LF LF makes three line ends: a lone
// CR, the pair and a lone LF.
TEST(TextImport, EncodingsAndLineEnds) {
  struct Case {
    // The UTF-16 inputs are given with their length, since they hold zero bytes that would
    // otherwise cut them short. A surrogate pair counts as one character and gives one question
    // mark, as a lone half does.
    std::string_view in, out;
  } cases[] = {
      {"plain\nlines\r\nand\rCR", "plain\rlines\rand\rCR"},
      {"\r\r\n\n", "\r\r\r"},
      {"caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D", "caf\x8E \xD2ok\xD3"},  // UTF-8, no mark
      {"\xEF\xBB\xBF\xC3\xBC", "\x9F"},                                  // UTF-8 with its mark
      {"caf\xE9 \xA9", "caf\x8E \xA9"},                                  // not UTF-8: Latin-1
      {"caf\x8E\r\xA5 \x9F\r", "caf\x8E\r\xA5 \x9F\r"},  // CR alone: a Mac's, Mac Roman
      {"caf\xE9\r\n", "caf\x8E\r"},                      // CR LF: Latin-1 still
      {"\xC0\xAF", "\xCB\xF8"},                          // an overlong form is not UTF-8 either
      {"\xED\xA0\x80", "\x92\xCA?"},                     // nor an encoded surrogate
      {"\xC5\x99 \xE2\x82\xAC\xF0\x9F\x98\x80", "? \xDB?"},
      {std::string_view("\xFF\xFEh\0\xE9\0\n\0", 8), "h\x8E\r"},       // UTF-16 LE
      {std::string_view("\xFE\xFF\0h\0\xE9\0\r\0\n", 10), "h\x8E\r"},  // UTF-16 BE
      {std::string_view("\xFF\xFE=\xD8\0\xDE!\0", 8), "?!"},           // a pair
      {std::string_view("\xFF\xFE\0\xD8!\0", 6), "?!"},                // a lone half
      {std::string_view("\xFF\xFEh\0i", 5), "h"},                      // odd end
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DesktopTextToMacRoman(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

TEST(TextImport, PlainTextContent) {
  EXPECT_TRUE(IsPlainTextContent("a\tb\r\nc\f"));
  EXPECT_TRUE(IsPlainTextContent("caf\xE9"));
  // Zero bytes pass here because the FF FE mark announces UTF-16; the next case has no mark, and a
  // single zero refuses it.
  EXPECT_TRUE(IsPlainTextContent(std::string_view("\xFF\xFEh\0", 4)));
  EXPECT_FALSE(IsPlainTextContent(std::string_view("ab\0c", 4)));
  EXPECT_FALSE(IsPlainTextContent("\x89PNG\r\n\x1A\n"));
  EXPECT_FALSE(IsPlainTextContent("a\x7F"));
}

class ImpDropTextFiles : public testing::Test {
 protected:
  // Leaves the caller's string as it was when the import fails, so check the error before the
  // text.
  OSErr Import(const std::string& name, std::string* out) {
    FSSpec spec;
    FSMakeFSSpecFromPath(dir / name, &spec);
    // A junk value that is not null, so the null check after a failure proves that ImpDropText
    // cleared the handle itself. It must not be dereferenced.
    Handle text = reinterpret_cast<Handle>(1);
    OSErr err = ImpDropText(&spec, &text);
    if (err != noErr) {
      EXPECT_EQ(text, nullptr);
      return err;
    }
    // The length comes from the handle, so an empty file gives an empty string; the bytes are
    // copied out before the handle is disposed of.
    out->assign(*text, size_t(GetHandleSize(text)));
    DisposeHandle(text);
    return err;
  }
  TempDir dir;
};

TEST_F(ImpDropTextFiles, TextByTypeOrContentElseRefused) {
  testsupport::WriteFileBytes(dir / "notes", Bytes("one\ntwo"));
  testsupport::WriteFileBytes(dir / "bell.txt", Bytes("ring\x07\n"));
  testsupport::WriteFileBytes(dir / "image.png", Bytes("\x89PNG\r\n\x1A\n"));
  testsupport::WriteFileBytes(dir / "empty", {});
  std::string out;
  EXPECT_EQ(Import("notes", &out), noErr);
  EXPECT_EQ(out, "one\rtwo");
  EXPECT_EQ(Import("bell.txt", &out), noErr);  // type 'TEXT' by its name: read whatever it holds
  EXPECT_EQ(out, "ring\x07\r");
  EXPECT_EQ(Import("empty", &out), noErr);
  EXPECT_EQ(out, "");
  // A file that exists but is not text answers 1, while a missing one answers fnfErr although its
  // name ends in .txt.
  EXPECT_EQ(Import("image.png", &out), 1);
  EXPECT_EQ(Import("missing.txt", &out), fnfErr);
}

// The program's output for files Python writes in each encoding, against Python's own
// Mac Roman codec.
TEST(TextImportProgram, MatchesPythonsCodecs) {
  if (!testsupport::HaveCommand("python3")) GTEST_SKIP() << "python3 missing";
  TempDir dir;
  // The raw string passes the backslashes on to Python as written, and the temporary stream closes
  // at the end of the statement, so the script is on disk before it runs. The Latin-1 case first
  // swaps out the characters that encoding lacks. The r with a caron has no Mac Roman byte, so
  // Python's "replace" writes a question mark for it.
  std::ofstream(dir / "make.py") << R"(import sys, os
os.chdir(sys.argv[1])
text = "Caf\u00e9 \u201cna\u00efve\u201d \u2013 \u00a9 \u00df\u00f8\u00c5 \u0159 end\nline two\r\nthree\n"
cases = {
  "utf8": text.encode("utf-8"),
  "utf8mark": text.encode("utf-8-sig"),
  "utf16le": b"\xff\xfe" + text.encode("utf-16-le"),
  "utf16be": b"\xfe\xff" + text.encode("utf-16-be"),
  "latin1": text.replace("\u201c", '"').replace("\u201d", '"').replace("\u2013", "-")
                .replace("\u0159", "r").encode("latin-1"),
  "crlf": "a\r\nb\r\n\r\nc".encode("ascii"),
}
for name, data in cases.items():
  open(name, "wb").write(data)
  decoded = data.decode("utf-16" if name.startswith("utf16") else
                        "utf-8-sig" if name.startswith("utf8") else "latin-1")
  expected = decoded.replace("\r\n", "\r").replace("\n", "\r").encode("mac_roman", "replace")
  open(name + ".expected", "wb").write(expected)
)";
  ASSERT_EQ(
      testsupport::RunCommand("python3 " + (dir / "make.py").string() + " " + dir.path().string()),
      0);
  // These names must match the keys of the script's cases, which are also its file names.
  for (std::string name : {"utf8", "utf8mark", "utf16le", "utf16be", "latin1", "crlf"}) {
    std::string out;
    ASSERT_EQ(
        testsupport::RunCommand(testsupport::ProgramPath("import_text").string() + " " +
                                (dir / name).string() + " > " + (dir / (name + ".out")).string()),
        0)
        << name;
    EXPECT_EQ(testsupport::ReadFileBytes(dir / (name + ".out")),
              testsupport::ReadFileBytes(dir / (name + ".expected")))
        << name;
  }
}

TEST(TextImportProgram, RefusesWhatIsNotText) {
  TempDir dir;
  testsupport::WriteFileBytes(dir / "data.bin", {0, 1, 2, 3});
  std::string out;
  // Standard error is joined to standard output so that the refusal's wording lands in the
  // captured text.
  EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("import_text").string() + " " +
                                        (dir / "data.bin").string() + " 2>&1",
                                    &out),
            1);
  EXPECT_NE(out.find("not a text file"), std::string::npos) << out;
}

}  // namespace
