// The LDIF format: what we write (RFC 2849, read back by python-ldap's LDIF parser, every DN
// taken by ldap.dn.str2dn) and what we read (RFC 2849's examples, foreign habits, the old form
// this program once wrote).
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"
#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/CImportLDIF.h"
#include "addressbook/exchange/CLDIF.h"

using exchangetest::Hex;
using exchangetest::Utf8Hex;

namespace {

// Parses the whole text in one go and hands back the records together with the reader's count of
// entries it passed over. Without a context the reader knows no names for the user fields, which
// only the old form needs.
exchangetest::ReadAll ReadLDIF(std::string_view bytes, const TExchangeContext& context = {}) {
  StringSource source(bytes);
  CImportLDIF reader(source, context);
  return exchangetest::ReadEvery(reader);
}

// Builds a complete file in memory by appending header, entries and footer to one string. The row
// number handed to WriteRecord counts from 1, and a record without names or company takes its DN
// from it: the third record of a list becomes "cn=3".
std::string Written(const std::vector<TExchangeRecord>& records) {
  CLDIF writer;
  std::string out;
  writer.WriteHeader(out);
  for (size_t i = 0; i < records.size(); ++i) writer.WriteRecord(records[i], SInt32(i + 1), out);
  writer.WriteFooter(out);
  return out;
}

// Starts with the four marker bytes of a JPEG file and fills up with a fixed pattern, so that two
// calls of the same size give equal bytes. At i = 4 the filler is 524 >> 3 = 65. Photo(4) is the
// marker alone, and a smaller size gives these four bytes too.
std::string Photo(size_t size) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  for (size_t i = bytes.size(); i < size; ++i) bytes += char((i * 131) >> 3);
  return bytes;
}

// The text is Mac Roman with CR as line break, the form a record holds in memory. The values are
// chosen to take the writer down its different paths: a letter beyond ASCII, a comma that the DN
// must escape, a leading space, a line break and binary data. The category string has its first
// two flags set, matching the two names in the list. WhatWeWriteComesBack compares this record
// whole, so a value added here must survive the round trip unchanged.
TExchangeRecord FullRecord() {
  TExchangeRecord r;
  r[kFieldDate] = "20240315";
  r[kFieldSalutation] = "Dr.";
  r[kFieldFirstName] = "Ren\x8E";  // e acute
  r[kFieldLastName] = "Dubois";
  r[kFieldTitle] = "Director";
  r[kFieldCompany] = "Dubois, Fils & Cie";
  r[kFieldStreet] = "3 rue de la Paix";
  r[kFieldCity] = "Paris";
  r[kFieldState] = "IDF";
  r[kFieldZipCode] = "75002";
  r[kFieldCountry] = "France";
  r[kFieldPhoneHome] = "+33 1 00";
  r[kFieldPhoneWork] = "+33 1 01";
  r[kFieldPhoneMobile] = "+33 6 02";
  r[kFieldPhoneFax] = "+33 1 03";
  r[kFieldWWW] = "https://dubois.example";
  r[kFieldEMail] = "rene@dubois.example";
  r[kFieldImagePath] = "Photos:rene.jpg";
  r[kFieldUser1] = "user one";
  r[kFieldUser6] = " leading space";
  r[kFieldNote] = "First line\rSecond line";
  r[kFieldImage] = Photo(40000);  // longer than the old 32,767-byte limit
  r[kFieldDeliveryPoint] = "12";
  r[kFieldCategories] = "11000000000000";
  r.categories = {"Selected", "Clients"};
  return r;
}

// Compares the output byte for byte, so attribute names, their order and the CRLF line ends are
// all fixed here. The photo is cut to four bytes to keep the expected text short.
TEST(LDIFWrite, EveryFieldAsAnEntry) {
  TExchangeRecord r = FullRecord();
  r[kFieldImage] = Photo(4);
  // First and last name go out joined as cn, with the last name alone again as sn, which lets the
  // reader split them. The comma of the company is escaped inside the DN but plain in the "o"
  // line. The CR of the note becomes LF, letters become UTF-8, and the categories go out twice:
  // once as flags, then one line for each name. An empty line closes the entry.
  EXPECT_EQ(Written({r}),
            "version: 1\r\n\r\n"
            "dn:: " +
                CBase64::Encode("cn=Ren\xC3\xA9 Dubois,o=Dubois\\, Fils & Cie") +
                "\r\n"
                "date: 20240315\r\n"
                "salutation: Dr.\r\n"
                "cn:: " +
                CBase64::Encode("Ren\xC3\xA9 Dubois") +
                "\r\n"
                "sn: Dubois\r\n"
                "title: Director\r\n"
                "o: Dubois, Fils & Cie\r\n"
                "streetAddress: 3 rue de la Paix\r\n"
                "location: Paris\r\n"
                "st: IDF\r\n"
                "postalCode: 75002\r\n"
                "c: France\r\n"
                "homePhone: +33 1 00\r\n"
                "workPhone: +33 1 01\r\n"
                "mobilePhone: +33 6 02\r\n"
                "faxNumber: +33 1 03\r\n"
                "url: https://dubois.example\r\n"
                "email: rene@dubois.example\r\n"
                "xjpegphotopath: Photos:rene.jpg\r\n"
                "xuserfield1: user one\r\n"
                "xuserfield6:: " +
                CBase64::Encode(" leading space") +
                "\r\n"
                "xtext:: " +
                CBase64::Encode("First line\nSecond line") +
                "\r\n"
                "jpegphoto;binary:: " +
                CBase64::Encode(Photo(4)) +
                "\r\n"
                "xdeliverypoint: 12\r\n"
                "xcategories: 11000000000000\r\n"
                "category: Selected\r\n"
                "category: Clients\r\n"
                "\r\n");
}

TEST(LDIFWrite, DistinguishedNamesAreEscapedAndNeverEmpty) {
  struct Case {
    const char* first;
    const char* last;
    const char* company;
    const char* dn;  // as the line gives it, before any Base64
  } cases[] = {
      {"Ann", "Lee", "Acme", "cn=Ann Lee,o=Acme"},
      {"", "", "Acme", "o=Acme"},
      {"", "", "", "cn=1"},  // named by its row
      {"A+B", "C;D", "E,F", "cn=A\\+B C\\;D,o=E\\,F"},
      {"#1", "", "", "cn=\\#1"},
      {"", "Trailing ", "", "cn=Trailing\\ "},
      {"Line\rbreak", "", "", "cn=Line\\0Abreak"},  // no attribute can be injected
      {"a=b", "<c>", "\"q\"\\", "cn=a\\=b \\<c\\>,o=\\\"q\\\"\\\\"},
  };
  for (const Case& c : cases) {
    TExchangeRecord r;
    r[kFieldFirstName] = c.first;
    r[kFieldLastName] = c.last;
    r[kFieldCompany] = c.company;
    std::vector<TLDIFTag> tags = CLDIF::prepareTags(r, 1);
    // Stops the test here when no tag came back, since the next lines read tags[0].
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags[0].name, "dn");
    EXPECT_EQ(tags[0].value, c.dn);
    std::string line;
    CLDIF::writeTag(tags[0], line);
    // The first line feed must also be the last character. A raw break inside the DN would be
    // found earlier and fail the comparison.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line only: " << line;
  }
}

// RFC 2849 lets a value stand as plain text only if it does not begin with a space, a colon or "<"
// and holds no NUL, CR, LF or byte beyond ASCII. A trailing space is encoded too, as it is easily
// lost. Colons and "<" further inside do no harm. The NUL case gives its length of 6, because a
// plain literal would end at the zero.
TEST(LDIFWrite, ValuesThatAreNoSafeStringGoAsBase64) {
  struct Case {
    std::string value;
    bool plain;
  } cases[] = {
      {"plain text", true},     {" leading space", false},   {":colon first", false},
      {"<angle first", false},  {"trailing space ", false},  {std::string("nul\0in", 6), false},
      {"line\nfeed", false},    {"carriage\rreturn", false}, {"caf\xC3\xA9", false},
      {"inner: colon <", true},
  };
  for (const Case& c : cases) {
    for (ETagMode mode : {kTagPlain, kTagText}) {  // the plain mode passes the same test
      std::string line;
      CLDIF::writeTag({"x", c.value, mode}, line);
      EXPECT_EQ(line,
                c.plain ? "x: " + c.value + "\r\n" : "x:: " + CBase64::Encode(c.value) + "\r\n");
    }
  }
  // The binary mode encodes whatever the value is: "abc" would pass as plain text, yet it must
  // come out in Base64 after a double colon.
  std::string binary;
  CLDIF::writeTag({"jpegphoto;binary", "abc", kTagBinary}, binary);
  EXPECT_EQ(binary, "jpegphoto;binary:: YWJj\r\n");
}

// python-ldap's LDIF parser reads our file with each record's values, ldap.dn.str2dn takes
// every distinguished name, and each attribute description fits RFC 2849's grammar.
TEST(LDIFWrite, PythonLdapReadsEveryEntry) {
  if (!exchangetest::HavePythonModules("ldif, ldap.dn")) GTEST_SKIP() << "python3-ldap missing";
  std::vector<TExchangeRecord> records = {FullRecord()};
  TExchangeRecord hostile;
  // If this CR reached the file as a raw line break, the rest of the name would stand as a "dn:"
  // line of its own. The value must come back as a single cn.
  hostile[kFieldFirstName] = "Eve\rdn: cn=admin";
  hostile[kFieldLastName] = "#, +;\"<>\\";
  // The length of 17 counts the 16 letters and spaces plus the zero at the end, which would
  // otherwise be cut off.
  hostile[kFieldNote] = std::string("ends with a zero\0", 17);
  records.push_back(hostile);
  // With neither name nor company the DN can come only from the row, here the third.
  TExchangeRecord nameless;
  nameless[kFieldEMail] = "who@example.com";
  records.push_back(nameless);
  testsupport::TempDir dir;
  exchangetest::WriteText(dir / "out.ldif", Written(records));
  // The script prints one line for each value: entry index counted from 0, attribute name, value
  // in hex. Hex keeps spaces and line breaks out of the output, and an empty value prints as "-",
  // so each of these lines has exactly three words. A DN that str2dn cannot take, or a name
  // outside the grammar, raises an exception and the closing "entries" line is never printed.
  std::string out = exchangetest::RunPython(dir.path(), R"(
import re, sys, ldif, ldap.dn
description = re.compile(r'^[A-Za-z][A-Za-z0-9-]*(;[A-Za-z0-9-]+)*$')
class Reader(ldif.LDIFParser):
    count = 0
    def handle(self, dn, entry):
        ldap.dn.str2dn(dn)
        print(self.count, 'dn', dn.encode('utf-8').hex())
        for name, values in entry.items():
            assert description.match(name), name
            for value in values:
                print(self.count, name, value.hex() or '-')
        self.count += 1
reader = Reader(open(sys.argv[1], 'rb'))
reader.parse()
print('entries', reader.count)
)",
                                            (dir / "out.ldif").string());
  // Keys join entry index and attribute name, as in "0 cn". A multimap is needed because an
  // attribute may repeat, as "category" does in the first entry.
  std::multimap<std::string, std::string> theirs;
  std::istringstream lines(out);
  // The loop below takes three words at a time. The closing "entries 3" has only two, so the third
  // read fails and ends the loop; that line is checked in the whole output instead.
  std::string index, name, hex;
  while (lines >> index >> name >> hex) theirs.emplace(index + " " + name, hex);
  EXPECT_NE(out.find("entries 3"), std::string::npos) << out;
  // Looks up an attribute that must occur exactly once. A missing key gives an empty string rather
  // than reading past the range, so the test goes on and reports the other values as well.
  auto one = [&](const std::string& key) {
    auto range = theirs.equal_range(key);
    EXPECT_EQ(std::distance(range.first, range.second), 1) << key;
    return range.first == range.second ? std::string() : range.first->second;
  };
  const TExchangeRecord& r = records[0];
  // Hex is given the exact bytes expected from the file, already in UTF-8, while Utf8Hex is given
  // the Mac Roman text of the record.
  EXPECT_EQ(one("0 dn"), Hex("cn=Ren\xC3\xA9 Dubois,o=Dubois\\, Fils & Cie"));
  EXPECT_EQ(one("0 cn"), Utf8Hex("Ren\x8E Dubois"));
  EXPECT_EQ(one("0 xtext"), Utf8Hex(r[kFieldNote]));
  EXPECT_EQ(one("0 xuserfield6"), Utf8Hex(r[kFieldUser6]));
  EXPECT_EQ(one("0 jpegphoto;binary"), Hex(r[kFieldImage]));
  EXPECT_EQ(one("0 date"), Hex("20240315"));
  EXPECT_EQ(one("0 xcategories"), Hex("11000000000000"));
  EXPECT_EQ(theirs.count("0 category"), 2u);
  EXPECT_EQ(one("1 cn"),
            Utf8Hex(std::string(hostile[kFieldFirstName]) + " " + hostile[kFieldLastName]));
  // The exact escaping is left to the DN test above; that str2dn took this DN was settled when the
  // script ran.
  EXPECT_FALSE(one("1 dn").empty());
  EXPECT_EQ(one("2 dn"), Hex("cn=3"));
}

// RFC 2849, section 5 (Examples 1 to 6).
constexpr char kExample1[] =
    "version: 1\n"
    "dn: cn=Barbara Jensen, ou=Product Development, dc=airius, dc=com\n"
    "objectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "cn: Barbara Jensen\ncn: Barbara J Jensen\ncn: Babs Jensen\nsn: Jensen\nuid: bjensen\n"
    "telephonenumber: +1 408 555 1212\ndescription: A big sailing fan.\n"
    "\n"
    "dn: cn=Bjorn Jensen, ou=Accounting, dc=airius, dc=com\n"
    "objectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "cn: Bjorn Jensen\nsn: Jensen\ntelephonenumber: +1 408 555 1212\n";

// No space follows the colons here, and the description is folded: the line break and the one
// space after it are dropped, joining "sea" and "rch" to "search".
constexpr char kExample2[] =
    "version: 1\n"
    "dn:cn=Barbara Jensen, ou=Product Development, dc=airius, dc=com\n"
    "objectclass:top\nobjectclass:person\nobjectclass:organizationalPerson\n"
    "cn:Barbara Jensen\ncn:Barbara J Jensen\ncn:Babs Jensen\nsn:Jensen\nuid:bjensen\n"
    "telephonenumber:+1 408 555 1212\n"
    "description:Babs is a big sailing fan, and travels extensively in sea\n"
    " rch of perfect sailing conditions.\n"
    "title:Product Manager, Rod and Reel Division\n";

// The Base64 text is folded over three lines, so the pieces must be joined before they are
// decoded.
constexpr char kExample3[] =
    "version: 1\n"
    "dn: cn=Gern Jensen, ou=Product Testing, dc=airius, dc=com\n"
    "objectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "cn: Gern Jensen\ncn: Gern O Jensen\nsn: Jensen\nuid: gernj\n"
    "telephonenumber: +1 408 555 1212\n"
    "description:: V2hhdCBhIGNhcmVmdWwgcmVhZGVyIHlvdSBhcmUhICBUaGlzIHZhbHVlIGlzIGJhc2UtNjQtZW5\n"
    " jb2RlZCBiZWNhdXNlIGl0IGhhcyBhIGNvbnRyb2wgY2hhcmFjdGVyIGluIGl0IChhIENSKS4NICBCeSB0aGUgd2F\n"
    " 5LCB5b3Ugc2hvdWxkIHJlYWxseSBnZXQgb3V0IG1vcmUu\n";

// Mixes comment lines into the entries and repeats attributes with language options, so the same
// name occurs with different values within one entry.
constexpr char kExample4[] =
    "version: 1\n"
    "dn:: b3U95Za25qWt6YOoLG89QWlyaXVz\n"
    "# dn:: ou=<JapaneseOU>,o=Airius\n"
    "objectclass: top\nobjectclass: organizationalUnit\n"
    "ou:: 5Za25qWt6YOo\n# ou:: <JapaneseOU>\n"
    "ou;lang-ja:: 5Za25qWt6YOo\n# ou;lang-ja:: <JapaneseOU>\n"
    "ou;lang-ja;phonetic:: 44GI44GE44GO44KH44GG44G2\n"
    "# ou;lang-ja:: <JapaneseOU_in_phonetic_representation>\n"
    "ou;lang-en: Sales\ndescription: Japanese office\n"
    "\n"
    "dn:: dWlkPXJvZ2FzYXdhcmEsb3U95Za25qWt6YOoLG89QWlyaXVz\n"
    "# dn:: uid=<uid>,ou=<JapaneseOU>,o=Airius\n"
    "userpassword: {SHA}O3HSv1MusyL4kTjP+HKI5uxuNoM=\n"
    "objectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "objectclass: inetOrgPerson\nuid: rogasawara\nmail: rogasawara@airius.co.jp\n"
    "givenname;lang-ja:: 44Ot44OJ44Oq44OD44Kv\n# givenname;lang-ja:: <JapaneseGivenname>\n"
    "sn;lang-ja:: 5bCP56yg5Y6f\n# sn;lang-ja:: <JapaneseSn>\n"
    "cn;lang-ja:: 5bCP56yg5Y6fIOODreODieODquODg+OCrw==\n# cn;lang-ja:: <JapaneseCn>\n"
    "title;lang-ja:: 5Za25qWt6YOoIOmDqOmVtw==\n# title;lang-ja:: <JapaneseTitle>\n"
    "preferredlanguage: ja\n"
    "givenname:: 44Ot44OJ44Oq44OD44Kv\n# givenname:: <JapaneseGivenname>\n"
    "sn:: 5bCP56yg5Y6f\n# sn:: <JapaneseSn>\n"
    "cn:: 5bCP56yg5Y6fIOODreODieODquODg+OCrw==\n# cn:: <JapaneseCn>\n"
    "title:: 5Za25qWt6YOoIOmDqOmVtw==\n# title:: <JapaneseTitle>\n"
    "givenname;lang-en: Rodney\nsn;lang-en: Ogasawara\ncn;lang-en: Rodney Ogasawara\n"
    "title;lang-en: Sales, Director\n";

constexpr char kExample5[] =
    "version: 1\n"
    "dn: cn=Horatio Jensen, ou=Product Testing, dc=airius, dc=com\n"
    "objectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "cn: Horatio Jensen\ncn: Horatio N Jensen\nsn: Jensen\nuid: hjensen\n"
    "telephonenumber: +1 408 555 1212\n"
    "jpegphoto:< file:///usr/local/directory/photos/hjensen.jpg\n";

// Six change records, of which only the first adds an entry. The lone "-" lines separate the steps
// of a modification and are no attributes.
constexpr char kExample6[] =
    "version: 1\n"
    "# Add a new entry\n"
    "dn: cn=Fiona Jensen, ou=Marketing, dc=airius, dc=com\n"
    "changetype: add\nobjectclass: top\nobjectclass: person\nobjectclass: organizationalPerson\n"
    "cn: Fiona Jensen\nsn: Jensen\nuid: fiona\ntelephonenumber: +1 408 555 1212\n"
    "jpegphoto:< file:///usr/local/directory/photos/fiona.jpg\n"
    "\n"
    "# Delete an existing entry\n"
    "dn: cn=Robert Jensen, ou=Marketing, dc=airius, dc=com\n"
    "changetype: delete\n"
    "\n"
    "# Modify an entry's relative distinguished name\n"
    "dn: cn=Paul Jensen, ou=Product Development, dc=airius, dc=com\n"
    "changetype: modrdn\nnewrdn: cn=Paula Jensen\ndeleteoldrdn: 1\n"
    "\n"
    "# Rename an entry and move all of its children to a new location in\n"
    "# the directory tree (only implemented by LDAPv3 servers).\n"
    "dn: ou=PD Accountants, ou=Product Development, dc=airius, dc=com\n"
    "changetype: modrdn\nnewrdn: ou=Product Development Accountants\ndeleteoldrdn: 0\n"
    "newsuperior: ou=Accounting, dc=airius, dc=com\n"
    "\n"
    "# Modify an entry: add an additional value to the postaladdress\n"
    "# attribute, completely delete the description attribute, replace\n"
    "# the telephonenumber attribute with two values, and delete a specific\n"
    "# value from the facsimiletelephonenumber attribute\n"
    "dn: cn=Paula Jensen, ou=Product Development, dc=airius, dc=com\n"
    "changetype: modify\nadd: postaladdress\n"
    "postaladdress: 123 Anystreet $ Sunnyvale, CA $ 94086\n-\n"
    "delete: description\n-\n"
    "replace: telephonenumber\ntelephonenumber: +1 408 555 1234\n"
    "telephonenumber: +1 408 555 5678\n-\n"
    "delete: facsimiletelephonenumber\nfacsimiletelephonenumber: +1 408 555 9876\n-\n"
    "\n"
    "# Modify an entry: replace the postaladdress attribute with an empty\n"
    "# set of values (which will cause the attribute to be removed), and\n"
    "# delete the entire description attribute. Note that the first will\n"
    "# always succeed, while the second will only succeed if at least\n"
    "# one value for the description attribute is present.\n"
    "dn: cn=Ingrid Jensen, ou=Product Support, dc=airius, dc=com\n"
    "changetype: modify\nreplace: postaladdress\n-\ndelete: description\n-\n";

TEST(LDIFRead, Rfc2849Examples) {
  exchangetest::ReadAll one = ReadLDIF(kExample1);
  ASSERT_EQ(one.records.size(), 2u);
  // The first name is what remains of cn once the sn is taken off its end. Of the three cn lines
  // the first decides: "Barbara Jensen" gives "Barbara", where the second would give "Barbara J".
  EXPECT_EQ(one.records[0][kFieldFirstName], "Barbara");
  EXPECT_EQ(one.records[0][kFieldLastName], "Jensen");
  // Standard attribute names are read beside our own: telephonenumber lands in the field we write
  // as workPhone, and description in the one we write as xtext.
  EXPECT_EQ(one.records[0][kFieldPhoneWork], "+1 408 555 1212");
  EXPECT_EQ(one.records[0][kFieldNote], "A big sailing fan.");
  EXPECT_EQ(one.records[1][kFieldFirstName], "Bjorn");

  exchangetest::ReadAll two = ReadLDIF(kExample2);
  ASSERT_EQ(two.records.size(), 1u);
  EXPECT_EQ(two.records[0][kFieldNote],
            "Babs is a big sailing fan, and travels extensively in search of perfect sailing "
            "conditions.");
  EXPECT_EQ(two.records[0][kFieldTitle], "Product Manager, Rod and Reel Division");

  exchangetest::ReadAll three = ReadLDIF(kExample3);
  ASSERT_EQ(three.records.size(), 1u);
  EXPECT_EQ(three.records[0][kFieldNote],
            "What a careful reader you are!  This value is base-64-encoded because it has a "
            "control character in it (a CR).\r  By the way, you should really get out more.");

  exchangetest::ReadAll four = ReadLDIF(kExample4);
  ASSERT_EQ(four.records.size(), 2u);
  EXPECT_EQ(four.records[0][kFieldNote], "Japanese office");
  EXPECT_EQ(four.records[1][kFieldEMail], "rogasawara@airius.co.jp");
  // The entry also has "sn;lang-en: Ogasawara" further down, which does not replace this value.
  EXPECT_EQ(four.records[1][kFieldLastName], "???");  // Japanese has no Mac Roman letters

  exchangetest::ReadAll five = ReadLDIF(kExample5);
  ASSERT_EQ(five.records.size(), 1u);
  EXPECT_EQ(five.records[0][kFieldImage], "");  // a file: address is not fetched
  EXPECT_EQ(five.records[0][kFieldFirstName], "Horatio");

  exchangetest::ReadAll six = ReadLDIF(kExample6);
  ASSERT_EQ(six.records.size(), 1u);  // the addition; the other changes are passed over
  EXPECT_EQ(six.records[0][kFieldFirstName], "Fiona");
  // One deletion, two renamings and two modifications.
  EXPECT_EQ(six.passedOver, 5);
}

// The cases cover how cn is split (the last name goes only as a whole word, so "Joann" with "Ann"
// stays), line ends, comments and the limits of an entry. A new "dn:" line starts a record even
// without an empty line before it, while a "mail:" line after an empty line belongs to no entry
// and is dropped.
TEST(LDIFRead, LinesRecordsAndNames) {
  struct Case {
    const char* text;
    // Number of records the text must give. An entry with broken Base64 gives none, but the entry
    // after it is still read, which is why that case expects 1.
    size_t records;
    // The field looked up in the last record, with the value expected there; neither is used when
    // no record is expected.
    SInt32 field;
    const char* value;
  } cases[] = {
      {"version: 1\ndn: cn=A\ncn: Anna Ann\nsn: Ann", 1, kFieldFirstName, "Anna"},  // no end
      {"version: 1\ndn: cn=A\ncn: Joann\nsn: Ann\n", 1, kFieldFirstName, "Joann"},
      {"version: 1\ndn: cn=A\ncn: Ann\nsn: Ann\n", 1, kFieldFirstName, ""},
      {"version: 1\ndn: cn=A\ncn: Rodney\ngivenName: Rod\nsn: O\n", 1, kFieldFirstName, "Rod"},
      {"version: 1\r\ndn: cn=A\r\nc: FR\r\n", 1, kFieldCountry, "FR"},
      {"version: 1\ndn: cn=A\n# a comment: with a colon\n\n\nmail: a@b\n", 1, kFieldEMail, ""},
      {"version: 1\ndn: cn=A\nsn: One\ndn: cn=B\nsn: Two\n", 2, kFieldLastName, "Two"},
      {"version: 1\ndn: cn=A\nurl:< file:///etc/passwd\n", 1, kFieldWWW, ""},
      {"version: 1\ndn: cn=A\nDESCRIPTION: any case\n", 1, kFieldNote, "any case"},
      {"version: 1\ndn: cn=A\nsn:: QuKCrA==\n", 1, kFieldLastName, "B\xDB"},  // B and the euro
      {"version: 1\ndn: cn=A\nsn:: ! bad\n\ndn: cn=B\nsn: B\n", 1, kFieldLastName, "B"},
      {"version: 1\ndn: cn=A\ndate: 2024-02-29\n", 1, kFieldDate, "20240229"},
      {"# comment\nversion:1\ndn: cn=A\nsn: S\n", 1, kFieldLastName, "S"},
      {"dn: cn=A\nsn: S\n", 0, kFieldLastName, ""},  // no version line: not LDIF version 1
      {"version: 2\ndn: cn=A\nsn: S\n", 0, kFieldLastName, ""},
  };
  for (const Case& c : cases) {
    exchangetest::ReadAll all = ReadLDIF(c.text);
    ASSERT_EQ(all.records.size(), c.records) << c.text;
    // back() on an empty list is undefined, so the cases without records end at the count.
    if (c.records) {
      EXPECT_EQ(all.records.back()[c.field], c.value) << c.text;
    }
  }
}

// The old form: category names as the options of "xcategories", user fields under the
// database's names, the note as "Note", Mac Roman in Base64, a DN that starts with ", ".
TEST(LDIFRead, OldForm) {
  // The Base64 values hold Mac Roman bytes that are not valid UTF-8, so the reader has to take
  // them as they are instead of converting them.
  std::string old =
      "version: 1\r\n"
      "dn: , o=Acme\r\n"
      "cn:: " +
      CBase64::Encode("Zo\x91 M\x9Fller") +
      "\r\n"
      "sn:: " +
      CBase64::Encode("M\x9Fller") +
      "\r\n"
      "Birthday;Birthday: 1 May\r\n"
      "..........: merged values\r\n"
      "Note:: " +
      CBase64::Encode("a\rb") +
      "\r\n"
      "xcategories;Selected;Friends: 01100000000000\r\n"
      "\r\n";
  TExchangeContext context;
  // The position in this list decides the field: "Birthday" is second, so its value goes to
  // kFieldUser1 + 1.
  context.userFieldNames = {"..........", "Birthday", "", "", "", ""};
  exchangetest::ReadAll all = ReadLDIF(old, context);
  ASSERT_EQ(all.records.size(), 1u);
  const TExchangeRecord& r = all.records[0];
  EXPECT_EQ(r[kFieldFirstName], "Zo\x91");
  EXPECT_EQ(r[kFieldLastName], "M\x9Fller");
  EXPECT_EQ(r[kFieldUser1 + 1], "1 May");
  // The line named by ten dots is not imported, although the first user field bears that very
  // name.
  EXPECT_EQ(r[kFieldUser1], "");
  EXPECT_EQ(r[kFieldNote], "a\rb");
  EXPECT_EQ(r[kFieldCategories], "01100000000000");
  // Flags and option names pair up by position. In 01100000000000 the first flag is off, so
  // "Selected" is left out; the second is on and gives "Friends"; the third is on but has no
  // option, so it is named by its number.
  EXPECT_EQ(r.categories, (std::vector<std::string>{"Friends", "Category 3"}));
}

// Reads without user field names in the context: the writer uses fixed names such as xuserfield1,
// so the user fields find their way back without them.
TEST(LDIFRead, WhatWeWriteComesBack) {
  std::vector<TExchangeRecord> records = {FullRecord()};
  // "Ann" is both the last name and the beginning of "Anna". From the cn "Anna Ann" the reader
  // must remove the last word and not the first match.
  TExchangeRecord annAnn;
  annAnn[kFieldFirstName] = "Anna";
  annAnn[kFieldLastName] = "Ann";
  records.push_back(annAnn);
  std::string file = Written(records);
  exchangetest::TrickleSource trickle(file);
  CImportLDIF reader(trickle, TExchangeContext());
  exchangetest::ReadAll all = exchangetest::ReadEvery(reader);
  ASSERT_EQ(all.records.size(), 2u);
  // Compares whole records, so the long photo, the accented letter, the CR in the note and the
  // category names must all return exactly.
  EXPECT_EQ(all.records[0], records[0]);
  EXPECT_EQ(all.records[1], records[1]);
}

}  // namespace
