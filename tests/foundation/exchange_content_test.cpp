// The content tests that tell vCard and LDIF files by their first bytes.
#include <gtest/gtest.h>

#include "foundation/ExchangeContent.h"
#include "foundation/FileUtils.h"
#include "support/TestSupport.h"

namespace {

// Each character is followed by a zero byte, which is right for ASCII input only. The brace form
// builds a string of exactly two bytes, so the zero is kept.
std::string Utf16LE(std::string_view ascii, bool mark) {
  std::string out = mark ? "\xFF\xFE" : "";
  for (char c : ascii) out += std::string{c, '\0'};
  return out;
}

// The zero byte comes first here, and the byte order mark is always written.
std::string Utf16BE(std::string_view ascii) {
  std::string out = "\xFE\xFF";
  for (char c : ascii) out += std::string{'\0', c};
  return out;
}

TEST(ExchangeContent, HeadsOfVCardAndLDIFFiles) {
  // Letter case, leading blank lines and a byte order mark do not matter, but other text before
  // the key line does. For LDIF, comments and their folded lines are skipped, and the version must
  // be exactly 1, so 10 fails.
  struct Case {
    std::string head;
    bool vcard;
    bool ldif;
  } cases[] = {
      {"BEGIN:VCARD\r\nVERSION:3.0\r\n", true, false},
      {"begin:vCard\r\n", true, false},
      {"\r\n  \r\nBEGIN:VCARD\n", true, false},
      {"\xEF\xBB\xBF"
       "BEGIN:VCARD\r\n",
       true, false},
      {Utf16LE("BEGIN:VCARD\r\n", true), true, false},
      {Utf16LE("BEGIN:VCARD\r\n", false), true, false},
      {Utf16BE("BEGIN:VCARD\r\n"), true, false},
      {"BEGIN:VCALENDAR\r\n", false, false},
      {"Name,Street\nBEGIN:VCARD\n", false, false},
      {"version: 1\n", false, true},
      {"version:1\r\n\r\ndn: cn=A\r\n", false, true},
      {"# exported\n#  folded\n continued comment\n\nVERSION: 1\n", false, true},
      {"version: 2\n", false, false},
      {"version: 10\n", false, false},
      {"dn: cn=A\nversion: 1\n", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsVCardHead(c.head), c.vcard) << c.head;
    EXPECT_EQ(IsLDIFHead(c.head), c.ldif) << c.head;
  }
}

TEST(ExchangeContent, OpenFileIsTestedFromItsStartAndKeepsItsMark) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "a.txt",
                              {'v', 'e', 'r', 's', 'i', 'o', 'n', ':', ' ', '1', '\n'});
  FSSpec spec;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir / "a.txt", &spec), noErr);
  SInt16 ref = 0;
  ASSERT_EQ(OpenFile(&spec, fsRdPerm, &ref), noErr);
  // From offset 4 the text reads "ion: 1", so the LDIF test succeeds only if it reads from the
  // start. It must also put the mark back at 4.
  ASSERT_EQ(SetFPos(ref, fsFromStart, 4), noErr);
  EXPECT_TRUE(TestLDIFContent(ref));
  EXPECT_FALSE(TestVCardContent(ref));
  SInt32 mark = 0;
  GetFPos(ref, &mark);
  EXPECT_EQ(mark, 4);
  CloseFile(ref);
}

}  // namespace
