// The vCard format: what we write (RFC 2426, read back by python3-vobject) and what we read
// (vobject's cards, RFC 2426's and RFC 6350's examples, Evolution's cards, vCard 2.1 files
// with their encodings, and the old form this program once wrote).
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"
#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/CImportVCard.h"
#include "addressbook/exchange/CVCard.h"

using exchangetest::Hex;
using exchangetest::Utf8Hex;

namespace {

// Reads every card of a file's bytes.
std::vector<TExchangeRecord> ReadCards(std::string_view bytes, SInt32 dateOrder = 0) {
  // The date order is the one setting the tests vary. It matters for the old DATE property, whose
  // day and month stand in the database's order, while X-DATE puts the year first.
  StringSource source(bytes);
  TExchangeContext context;
  context.dateOrder = dateOrder;
  CImportVCard reader(source, context);
  return exchangetest::ReadEvery(reader).records;
}

// A wrong count is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value. With no card the caller gets an empty record, so its own checks fail instead of an index
// running past the end.
TExchangeRecord ReadOne(std::string_view card, SInt32 dateOrder = 0) {
  std::vector<TExchangeRecord> cards = ReadCards(card, dateOrder);
  EXPECT_EQ(cards.size(), 1u) << card;
  return cards.empty() ? TExchangeRecord() : cards[0];
}

// Each line of the body must bring its own CR LF, or END:VCARD would be joined to the last
// property.
std::string Card(std::string_view body) {
  return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + std::string(body) + "END:VCARD\r\n";
}

// The four leading bytes are how a JPEG file begins. The rest is a fixed pattern: byte 4 is 4 * 37
// + 11 = 159. As 37 is odd, any 256 bytes in a row take every value, so longer pictures also hold
// zeros, CR and LF. A size below 4 still gives four bytes.
std::string CardJpeg(size_t size) {
  std::string bytes = "\xFF\xD8\xFF\xE0";
  for (size_t i = bytes.size(); i < size; ++i) bytes += char(i * 37 + 11);
  return bytes;
}

// Mac Roman: \x91 e with diaeresis, \x9F u with diaeresis, \x8E e acute.
TExchangeRecord CardRecord() {
  // Text in a record is Mac Roman with CR between lines, and the date is eight digits, year first.
  // Several values hold a comma, semicolon, backslash or line end, so that each kind of escaping
  // shows in the written card.
  TExchangeRecord r;
  r[kFieldDate] = "20240315";
  r[kFieldSalutation] = "Dr.";
  r[kFieldFirstName] = "Zo\x91";
  r[kFieldLastName] = "M\x9Fller";
  r[kFieldTitle] = "Head, Sales; EMEA";
  r[kFieldCompany] = "Smith & Sons";
  r[kFieldStreet] = "1 Main St";
  r[kFieldCity] = "Springfield";
  r[kFieldState] = "IL";
  r[kFieldZipCode] = "62701";
  r[kFieldCountry] = "USA";
  r[kFieldPhoneHome] = "555-0100";
  r[kFieldPhoneWork] = "555-0101";
  r[kFieldPhoneMobile] = "555-0102";
  r[kFieldPhoneFax] = "555-0103";
  r[kFieldWWW] = "http://example.com/a,b";
  r[kFieldEMail] = "zoe@example.com";
  r[kFieldNote] = "Line one\rLine two; with \\ backslash";
  r[kFieldDeliveryPoint] = "12";
  // Characters 1 and 3 of the fourteen are set, matching the two names given next. The card shows
  // the names, not these bits.
  r[kFieldCategories] = "10100000000000";
  r.categories = {"Friends", "Category 3"};
  // Six bytes make eight Base64 characters without padding, so the PHOTO line is 27 + 8 = 35
  // octets and does not fold.
  r[kFieldImage] = CardJpeg(6);
  return r;
}

TEST(VCardWrite, EveryFieldAsAnRfc2426Card) {
  std::string out;
  // The whole card is compared, so the order of the properties is fixed as well as their text. Mac
  // Roman \x9F becomes the two octets C3 BC, and the CR in the note becomes a backslash and n. N
  // keeps all five parts and ADR all seven, the empty ones as bare semicolons, because readers
  // find a part by its position.
  CVCard::WriteVCard(CardRecord(), out);
  EXPECT_EQ(out,
            "BEGIN:VCARD\r\n"
            "VERSION:3.0\r\n"
            "N:M\xC3\xBCller;Zo\xC3\xAB;;;\r\n"
            "FN:Zo\xC3\xAB M\xC3\xBCller\r\n"
            "X-DATE:2024-03-15\r\n"
            "X-SALUTATION:Dr.\r\n"
            "ORG:Smith & Sons\r\n"
            "TITLE:Head\\, Sales\\; EMEA\r\n"
            "EMAIL;TYPE=INTERNET:zoe@example.com\r\n"
            "TEL;TYPE=HOME:555-0100\r\n"
            "TEL;TYPE=WORK:555-0101\r\n"
            "TEL;TYPE=CELL:555-0102\r\n"
            "TEL;TYPE=FAX:555-0103\r\n"
            "ADR;TYPE=HOME:;;1 Main St;Springfield;IL;62701;USA\r\n"
            "URL:http://example.com/a\\,b\r\n"
            "CATEGORIES:Friends,Category 3\r\n"
            "X-DPOINT:12\r\n"
            "NOTE:Line one\\nLine two\\; with \\\\ backslash\r\n"
            "PHOTO;ENCODING=b;TYPE=JPEG:" +
                CBase64::Encode(CardJpeg(6)) +
                "\r\n"
                "END:VCARD\r\n");
}

// N keeps its four semicolons even when both names are empty. FN joins the names with a space only
// if both are there, so "Jones" alone has no space before it. The company stands in when there is
// no name, and with nothing at all FN is written empty.
TEST(VCardWrite, NameLinesAlwaysStandAndEmptyFieldsDoNot) {
  struct Case {
    const char* first;
    const char* last;
    const char* company;
    const char* lines;
  } cases[] = {
      {"", "Jones", "", "N:Jones;;;;\r\nFN:Jones\r\n"},
      {"Ann", "", "", "N:;Ann;;;\r\nFN:Ann\r\n"},
      {"", "", "Acme", "N:;;;;\r\nFN:Acme\r\nORG:Acme\r\n"},  // FN is required: the company
      {"", "", "", "N:;;;;\r\nFN:\r\n"},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps values of the case before from filling the fields meant to
    // be empty.
    TExchangeRecord r;
    r[kFieldFirstName] = c.first;
    r[kFieldLastName] = c.last;
    r[kFieldCompany] = c.company;
    std::string out;
    CVCard::WriteVCard(r, out);
    EXPECT_EQ(out, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + std::string(c.lines) + "END:VCARD\r\n");
  }
}

TEST(VCardWrite, LinesFoldAt75OctetsAndNeverInsideACharacter) {
  TExchangeRecord r;
  // Every fifth character is a plain x, so five characters take 1 + 4 * 2 = 9 octets and the note
  // 24 * 9 = 216. With "NOTE:" in front that is 221 octets, too long for two lines of 75.
  for (int i = 0; i < 120; ++i) r[kFieldNote] += i % 5 ? "\x8E" : "x";  // two octets each in UTF-8
  r[kFieldImage] = CardJpeg(500);
  std::string out;
  CVCard::WriteVCard(r, out);
  std::istringstream lines(out);
  std::string line, unfolded;
  // Lines are cut at LF alone, so the CR must still be the last character of each. That proves the
  // CR LF endings, and the CR is taken off before the length is measured, since the limit of 75
  // does not count the line end.
  while (std::getline(lines, line)) {
    // This comes before the look at the last character, which an empty string does not have.
    // ASSERT leaves the test at once.
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    EXPECT_LE(line.size(), 75u) << line;
    // A leading space marks a continuation. In UTF-8 the second and later octets of a character
    // have 10 as their top two bits, so such an octet right after the space means the fold cut a
    // character in two.
    if (line[0] == ' ') {
      EXPECT_NE((unsigned char)line[1] & 0xC0, 0x80) << "a character split at a fold";
      // Only the one folding space goes; a second space would belong to the value.
      unfolded += line.substr(1);
    } else {
      // The line end is put in front of each property, so a search for "\nPHOTO" can match only at
      // the start of one. The "\n" closing the searched text shows that the value ends there, with
      // nothing left over.
      unfolded += "\n" + line;
    }
  }
  EXPECT_NE(unfolded.find("\nPHOTO;ENCODING=b;TYPE=JPEG:" + CBase64::Encode(CardJpeg(500)) + "\n"),
            std::string::npos);
  // Reading the card back shows that the reader undoes the folding, the UTF-8 and the Base64 of
  // the writer.
  TExchangeRecord back = ReadOne(out);
  EXPECT_EQ(back[kFieldNote], r[kFieldNote]);
  EXPECT_EQ(back[kFieldImage], r[kFieldImage]);
}

// python3-vobject reads each card we write with the record's values.
TEST(VCardWrite, VobjectReadsEveryCardWithItsValues) {
  // A machine without the module skips the test instead of failing it.
  if (!exchangetest::HavePythonModules("vobject")) GTEST_SKIP() << "python3-vobject missing";
  std::vector<TExchangeRecord> records = {CardRecord()};
  // Separators inside values are the point of this record: left unescaped, the semicolon in the
  // last name would start the given name.
  TExchangeRecord odd;
  odd[kFieldLastName] = "O'Brien; \\ Jr.";
  odd[kFieldFirstName] = "Se\x87n, \x96";  // a acute, n tilde
  odd[kFieldCompany] = "A;B,C";
  odd[kFieldStreet] = "Flat 3, 2 High St";
  // The 300 letters force folds, and the two CRs in a row make an empty line that must survive.
  odd[kFieldNote] = std::string(300, 'n') + "\r\r" + "end";
  odd[kFieldImage] = CardJpeg(5000);
  // Without escaping, the comma in the first name would make three categories of these two.
  odd.categories = {"A, B", "C;D"};
  records.push_back(odd);
  // With no name at all, FN has to carry the company, as the last check of this test confirms.
  TExchangeRecord companyOnly;
  companyOnly[kFieldCompany] = "Only Company";
  records.push_back(companyOnly);

  std::string file;
  // WriteVCard appends, so the string becomes one file of three cards.
  for (const TExchangeRecord& r : records) CVCard::WriteVCard(r, file);
  testsupport::TempDir dir;
  exchangetest::WriteText(dir / "out.vcf", file);
  // The script prints a record number, a key and the value in hex on each line. Hex keeps spaces
  // and line ends in a value from breaking up the three words read below, and "-" stands for an
  // empty value, which would otherwise leave a word short and shift all that follow. Opening with
  // newline='' keeps the CR LF as written, so vobject sees the real line ends.
  std::string out = exchangetest::RunPython(dir.path(), R"(
import sys, vobject
text = open(sys.argv[1], encoding='utf-8', newline='').read()
def show(i, key, value):
    print(i, key, (value if isinstance(value, bytes) else value.encode('utf-8')).hex() or '-')
for i, card in enumerate(vobject.readComponents(text)):
    show(i, 'family', card.n.value.family)
    show(i, 'given', card.n.value.given)
    show(i, 'fn', card.fn.value)
    for name in ('org',):
        if name in card.contents: show(i, name, card.contents[name][0].value[0])
    for name in ('title', 'email', 'url', 'note', 'x-date', 'x-salutation', 'x-dpoint'):
        if name in card.contents: show(i, name, card.contents[name][0].value)
    for tel in card.contents.get('tel', []):
        show(i, 'tel-' + ','.join(tel.params['TYPE']).lower(), tel.value)
    if 'adr' in card.contents:
        adr = card.adr.value
        for key in ('street', 'city', 'region', 'code', 'country'):
            show(i, 'adr-' + key, getattr(adr, key))
    if 'photo' in card.contents:
        show(i, 'photo', card.photo.value)
        show(i, 'photo-type', card.photo.params['TYPE'][0])
    if 'categories' in card.contents:
        show(i, 'categories', '|'.join(card.categories.value))
)",
                                            (dir / "out.vcf").string());

  // Values are kept under the number and key together, such as "0 family", still in hex.
  std::map<std::string, std::string> theirs;
  std::istringstream lines(out);
  std::string index, key, hex;
  while (lines >> index >> key >> hex) theirs[index + " " + key] = hex == "-" ? "" : hex;
  for (size_t i = 0; i < records.size(); ++i) {
    const TExchangeRecord& r = records[i];
    // Looking up a key the script did not print gives an empty string. A property left out for an
    // empty field therefore compares equal, while one missing for a filled field fails.
    auto expect = [&](const std::string& key, const std::string& macRoman) {
      std::string at = std::to_string(i) + " " + key;
      EXPECT_EQ(theirs[at], Utf8Hex(macRoman)) << at;
    };
    expect("family", r[kFieldLastName]);
    expect("given", r[kFieldFirstName]);
    // The script prints only the first part of ORG, so "A;B,C" comes back whole only if its
    // semicolon was escaped.
    expect("org", r[kFieldCompany]);
    expect("title", r[kFieldTitle]);
    expect("email", r[kFieldEMail]);
    expect("url", r[kFieldWWW]);
    expect("note", r[kFieldNote]);
    expect("x-salutation", r[kFieldSalutation]);
    expect("x-dpoint", r[kFieldDeliveryPoint]);
    expect("tel-home", r[kFieldPhoneHome]);
    expect("tel-work", r[kFieldPhoneWork]);
    expect("tel-cell", r[kFieldPhoneMobile]);
    expect("tel-fax", r[kFieldPhoneFax]);
    expect("adr-street", r[kFieldStreet]);
    expect("adr-city", r[kFieldCity]);
    expect("adr-code", r[kFieldZipCode]);
    // The names are joined with the same bar the script uses. No name here holds a bar, so "A,
    // B|C;D" can only mean two categories.
    std::string categories;
    for (const std::string& c : r.categories) categories += (categories.empty() ? "" : "|") + c;
    expect("categories", categories);
    // A picture is bytes, not text, so it is put in hex as it stands, without the change from Mac
    // Roman to UTF-8.
    EXPECT_EQ(theirs[std::to_string(i) + " photo"], Hex(r[kFieldImage])) << i;
  }
  // The date is checked apart from the others because the card spells it with hyphens and the
  // record does not.
  EXPECT_EQ(theirs["0 x-date"], Hex("2024-03-15"));
  EXPECT_EQ(theirs["0 photo-type"], Hex("JPEG"));
  EXPECT_EQ(theirs["2 fn"], Hex("Only Company"));
}

// Cards that python3-vobject writes from generated values read back with those values.
TEST(VCardRead, VobjectsCardsOfGeneratedData) {
  // Here the roles are turned round: vobject writes the cards and our reader must find the values.
  if (!exchangetest::HavePythonModules("vobject")) GTEST_SKIP() << "python3-vobject missing";
  testsupport::TempDir dir;
  // The fixed seed makes the picks repeat from run to run. The script writes the cards to the file
  // and prints the value each should yield, in hex. The company and the note hold separators, a
  // backslash and a line end, so the reader has to undo vobject's escaping, and the pictures vary
  // in length so that their Base64 ends differently.
  std::string out = exchangetest::RunPython(dir.path(), R"(
import sys, random, vobject
random.seed(5)
first = ['Zoë', 'Jürgen', 'Ann-Marie', 'José', 'Li']
last = ['Müller', "O'Hara", 'Smith, Jr.', 'Nguyễn', 'Dvořák']
cards, expected = [], []
for i in range(25):
    c = vobject.vCard()
    f, l = random.choice(first), random.choice(last)
    c.add('n').value = vobject.vcard.Name(family=l, given=f)
    c.add('fn').value = f + ' ' + l
    org = 'Firm %d; Dept, Unit' % i
    c.add('org').value = [org]
    tel = c.add('tel'); tel.value = '+1 555 %04d' % i; tel.type_param = ['WORK', 'VOICE']
    cell = c.add('tel'); cell.value = '+1 666 %04d' % i; cell.type_param = 'CELL'
    adr = c.add('adr'); adr.type_param = 'HOME'
    adr.value = vobject.vcard.Address(street='%d Elm St' % i, city='Köln', region='NRW', code='5067%d' % (i % 10), country='Germany')
    note = 'Line one of %d\nLine two: a;b,c\\d' % i
    c.add('note').value = note
    c.add('email').value = 'p%d@example.org' % i
    photo = c.add('photo'); photo.encoding_param = 'b'; photo.type_param = 'JPEG'
    photo.value = bytes([0xFF, 0xD8, 0xFF] + [random.randrange(256) for _ in range(random.randrange(1, 300))])
    cards.append(c.serialize())
    for key, value in (('first', f), ('last', l), ('org', org), ('work', tel.value), ('cell', cell.value),
                       ('street', adr.value.street), ('city', 'Köln'), ('zip', adr.value.code),
                       ('country', 'Germany'), ('note', note), ('email', c.email.value)):
        print(i, key, value.encode('utf-8').hex())
    print(i, 'photo', photo.value.hex())
open(sys.argv[1], 'w', encoding='utf-8', newline='').write(''.join(cards))
)",
                                            (dir / "theirs.vcf").string());
  // The file's bytes are put into a temporary string that lives until the call has returned, long
  // enough for the view that ReadCards takes.
  std::vector<TExchangeRecord> cards = ReadCards(std::string(
      reinterpret_cast<const char*>(testsupport::ReadFileBytes(dir / "theirs.vcf").data()),
      testsupport::ReadFileBytes(dir / "theirs.vcf").size()));
  // The loop below picks cards by the printed number, so a short result must stop the test here.
  ASSERT_EQ(cards.size(), 25u);
  // The keys are those the script prints. A key missing from this table makes at() throw, so a new
  // one has to be added in both places.
  const std::map<std::string, SInt32> fields = {
      {"first", kFieldFirstName}, {"last", kFieldLastName},    {"org", kFieldCompany},
      {"work", kFieldPhoneWork},  {"cell", kFieldPhoneMobile}, {"street", kFieldStreet},
      {"city", kFieldCity},       {"zip", kFieldZipCode},      {"country", kFieldCountry},
      {"note", kFieldNote},       {"email", kFieldEMail}};
  std::istringstream lines(out);
  std::string index, key, hex;
  int checked = 0;
  while (lines >> index >> key >> hex) {
    const TExchangeRecord& r = cards[size_t(std::stoi(index))];
    std::string theirs = exchangetest::Unhex(hex);
    // Pictures are compared as hex and left out of the count, so the total below covers text
    // values only.
    if (key == "photo") {
      EXPECT_EQ(Hex(r[kFieldImage]), hex) << index;
      continue;
    }
    // Letters Mac Roman lacks lose their marks: ễ becomes e, ř r.
    std::string mine = Utf8ToMacRomanPlain(theirs);
    // The record parts lines with CR where the script's note has LF.
    for (char& c : mine)
      if (c == '\n') c = '\r';
    EXPECT_EQ(r[fields.at(key)], mine) << index << " " << key;
    ++checked;
  }
  // This is 25 cards of 11 text values, 275 in all. Without it, a script that printed nothing
  // would pass, as the loop would check nothing.
  EXPECT_EQ(checked, 25 * 11);
}

// RFC 2426, section 7: the two example cards, with a folded ADR and "vCard" in mixed case.
constexpr char kRfc2426Examples[] =
    "BEGIN:vCard\r\n"
    "VERSION:3.0\r\n"
    "FN:Frank Dawson\r\n"
    "ORG:Lotus Development Corporation\r\n"
    "ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive\r\n"
    " ;Raleigh;NC;27613-3502;U.S.A.\r\n"
    "TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515\r\n"
    "TEL;TYPE=FAX,WORK:+1-919-676-9564\r\n"
    "EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com\r\n"
    "EMAIL;TYPE=INTERNET:fdawson@earthlink.net\r\n"
    "URL:http://home.earthlink.net/~fdawson\r\n"
    "END:vCard\r\n"
    "\r\n"
    "\r\n"
    "BEGIN:vCard\r\n"
    "VERSION:3.0\r\n"
    "FN:Tim Howes\r\n"
    "ORG:Netscape Communications Corp.\r\n"
    "ADR;TYPE=WORK:;;501 E. Middlefield Rd.;Mountain View;\r\n"
    " CA; 94043;U.S.A.\r\n"
    "TEL;TYPE=VOICE,MSG,WORK:+1-415-937-3419\r\n"
    "TEL;TYPE=FAX,WORK:+1-415-528-4164\r\n"
    "EMAIL;TYPE=INTERNET:howes@netscape.com\r\n"
    "END:vCard\r\n";

// RFC 6350, section 8: a version 4.0 card with quoted TYPE lists and tel: addresses.
constexpr char kRfc6350Example[] =
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "FN:Simon Perreault\r\n"
    "N:Perreault;Simon;;;ing. jr,M.Sc.\r\n"
    "BDAY:--0203\r\n"
    "ANNIVERSARY:20090808T1430-0500\r\n"
    "GENDER:M\r\n"
    "LANG;PREF=1:fr\r\n"
    "LANG;PREF=2:en\r\n"
    "ORG;TYPE=work:Viagenie\r\n"
    "ADR;TYPE=work:;Suite D2-630;2875 Laurier;\r\n"
    " Quebec;QC;G1V 2M2;Canada\r\n"
    "TEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+1-418-656-9254;ext=102\r\n"
    "TEL;VALUE=uri;TYPE=\"work,cell,voice,video,text\":tel:+1-418-262-6501\r\n"
    "EMAIL;TYPE=work:simon.perreault@viagenie.ca\r\n"
    "GEO;TYPE=work:geo:46.772673,-71.282945\r\n"
    "KEY;TYPE=work;VALUE=uri:\r\n"
    " http://www.viagenie.ca/simon.perreault/simon.asc\r\n"
    "TZ:-0500\r\n"
    "URL;TYPE=home:http://nomis80.org\r\n"
    "END:VCARD\r\n";

// Two cards as Evolution's address book writes them: slots, TYPE pairs, a LABEL, a group.
constexpr char kEvolutionCards[] =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "UID:pas-id-5F1A2B3C00000001\r\n"
    "FN:Jane Q. Public\r\n"
    "N:Public;Jane;Q.;Ms.;\r\n"
    "X-EVOLUTION-FILE-AS:Public\\, Jane\r\n"
    "NICKNAME:JQ\r\n"
    "EMAIL;X-EVOLUTION-UI-SLOT=1;TYPE=WORK:jane@work.example\r\n"
    "EMAIL;X-EVOLUTION-UI-SLOT=2;TYPE=HOME:jane@home.example\r\n"
    "TEL;X-EVOLUTION-UI-SLOT=1;TYPE=WORK;TYPE=VOICE:+44 20 7946 0000\r\n"
    "TEL;X-EVOLUTION-UI-SLOT=2;TYPE=HOME;TYPE=VOICE:+44 20 7946 0001\r\n"
    "TEL;X-EVOLUTION-UI-SLOT=3;TYPE=CELL:+44 7700 900000\r\n"
    "TEL;X-EVOLUTION-UI-SLOT=4;TYPE=WORK;TYPE=FAX:+44 20 7946 0002\r\n"
    "ADR;TYPE=WORK:;;10 Work Road;Leeds;;LS1 1AA;UK\r\n"
    "LABEL;TYPE=WORK:10 Work Road\\nLeeds\\nLS1 1AA\\nUK\r\n"
    "ADR;TYPE=HOME:;Flat 2;5 Home Lane;York;North Yorkshire;YO1 7HH;UK\r\n"
    "ORG:Example Ltd;Sales\r\n"
    "TITLE:Account Manager\r\n"
    "URL:https://jane.example\r\n"
    "CATEGORIES:Business,VIP\r\n"
    "NOTE:Met at the fair.\\nCall in spring.\r\n"
    "PHOTO;ENCODING=b;TYPE=image/jpeg:/9j/4AAQ\r\n"
    "REV:2024-02-01T10:00:00Z\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "FN:Bob\r\n"
    "N:;Bob;;;\r\n"
    "item1.TEL;TYPE=CELL:+1 555 0199\r\n"
    "END:VCARD\r\n";

struct Expected {
  SInt32 field;
  const char* value;
};

// Only the fields listed are compared. To state that a field must be empty, a caller lists it with
// "". The last argument names the card in a failure, as one test goes through several.
void ExpectFields(const TExchangeRecord& r, std::initializer_list<Expected> expected,
                  const std::string& where) {
  for (const Expected& e : expected)
    EXPECT_EQ(r[e.field], e.value) << where << " field " << e.field;
}

TEST(VCardRead, PublishedAndProgramsCards) {
  // The fax number is typed FAX and WORK and goes to the fax field, leaving the work field to the
  // voice number. Of two e-mail addresses the first is kept.
  std::vector<TExchangeRecord> rfc2426 = ReadCards(kRfc2426Examples);
  ASSERT_EQ(rfc2426.size(), 2u);
  ExpectFields(rfc2426[0],
               {{kFieldFirstName, "Frank"},
                {kFieldLastName, "Dawson"},  // from FN: no N
                {kFieldCompany, "Lotus Development Corporation"},
                {kFieldStreet, "6544 Battleford Drive"},
                {kFieldCity, "Raleigh"},
                {kFieldState, "NC"},
                {kFieldZipCode, "27613-3502"},
                {kFieldCountry, "U.S.A."},
                {kFieldPhoneWork, "+1-919-676-9515"},
                {kFieldPhoneFax, "+1-919-676-9564"},
                {kFieldEMail, "Frank_Dawson@Lotus.com"},
                {kFieldWWW, "http://home.earthlink.net/~fdawson"}},
               "RFC 2426 first");
  // The folded ADR has a space before the code, "CA; 94043", and the field must not keep it.
  ExpectFields(rfc2426[1],
               {{kFieldLastName, "Howes"},
                {kFieldState, "CA"},
                {kFieldZipCode, "94043"},
                {kFieldCity, "Mountain View"},
                {kFieldEMail, "howes@netscape.com"}},
               "RFC 2426 second");

  // The extended part of the address follows the street after a comma. The "tel:" goes from a
  // number but its ";ext=102" stays. A number typed both work and cell is a mobile number, and the
  // suffixes in the fifth part of N do not reach the last name.
  ExpectFields(ReadOne(kRfc6350Example),
               {{kFieldFirstName, "Simon"},
                {kFieldLastName, "Perreault"},
                {kFieldCompany, "Viagenie"},
                {kFieldStreet, "2875 Laurier, Suite D2-630"},
                {kFieldCity, "Quebec"},
                {kFieldState, "QC"},
                {kFieldZipCode, "G1V 2M2"},
                {kFieldCountry, "Canada"},
                {kFieldPhoneWork, "+1-418-656-9254;ext=102"},
                {kFieldPhoneMobile, "+1-418-262-6501"},
                {kFieldEMail, "simon.perreault@viagenie.ca"},
                {kFieldWWW, "http://nomis80.org"}},
               "RFC 6350");

  // The work address comes first in the card, yet the home address replaces it as a whole, unlike
  // e-mail, where the first stays. ORG gives only its first part, so "Sales" is dropped, and the
  // LABEL does not disturb the address.
  std::vector<TExchangeRecord> evolution = ReadCards(kEvolutionCards);
  ASSERT_EQ(evolution.size(), 2u);
  ExpectFields(evolution[0],
               {{kFieldFirstName, "Jane"},
                {kFieldLastName, "Public"},
                {kFieldEMail, "jane@work.example"},
                {kFieldPhoneWork, "+44 20 7946 0000"},
                {kFieldPhoneHome, "+44 20 7946 0001"},
                {kFieldPhoneMobile, "+44 7700 900000"},
                {kFieldPhoneFax, "+44 20 7946 0002"},
                {kFieldStreet, "5 Home Lane, Flat 2"},  // the home address wins
                {kFieldCity, "York"},
                {kFieldState, "North Yorkshire"},
                {kFieldZipCode, "YO1 7HH"},
                {kFieldCompany, "Example Ltd"},
                {kFieldTitle, "Account Manager"},
                {kFieldWWW, "https://jane.example"},
                {kFieldNote, "Met at the fair.\rCall in spring."}},
               "Evolution");
  // The length is given because the bytes hold a zero: made from the literal alone, the string
  // would end there with four bytes instead of six.
  EXPECT_EQ(evolution[0][kFieldImage], std::string("\xFF\xD8\xFF\xE0\x00\x10", 6));
  EXPECT_EQ(evolution[0].categories, (std::vector<std::string>{"Business", "VIP"}));
  // The "item1." before TEL is a group and must be taken off before the name is compared.
  ExpectFields(evolution[1], {{kFieldFirstName, "Bob"}, {kFieldPhoneMobile, "+1 555 0199"}},
               "Evolution group");
}

// A vCard 2.1 file with the habits of its time: lower-case names, NOTE before N, Latin-1,
// quoted-printable with soft breaks, an escaped ';', bare types, lines ending in CR alone.
std::string Version21File() {
  // Each property states its own encoding: the note is quoted-printable Latin-1, the name raw
  // Latin-1 and the address UTF-8. A "=" at the end of a line joins it to the next, while =0D=0A
  // is a real line end in the value. The picture stands on an indented line below its property and
  // ends at the blank line. The street's literal is split because the "e" after \x9F would be read
  // as another hex digit.
  return "begin:vcard\r"
         "version:2.1\r"
         "note;encoding=quoted-printable;charset=iso-8859-1:Caf=E9 au lait, first line=0D=0A=\r"
         "second line =\r"
         "ends here\r"
         "n;charset=iso-8859-1:M\xFCller;J\xFCrgen\r"
         "org:Smith\\; Sons;Sales\r"
         "title;quoted-printable:Chef=20de=20cuisine\r"
         "tel;home;fax:+49 30 1\r"
         "tel;work;voice:+49 30 2\r"
         "tel;cell:+49 170 3\r"
         "adr;home;charset=utf-8:;;Stra\xC3\x9F"
         "e 1;Berlin;;10115;Germany\r"
         "photo;jpeg;encoding=base64:\r"
         "    /9j/4AAQ\r"
         "\r"
         "end:vcard\r";
}

std::string Utf16(std::string_view utf8, bool little, bool mark) {
  std::string out;
  // One 16-bit unit is written as two bytes, low byte first for little-endian: 0x00FC gives FC 00,
  // and 00 FC for big-endian.
  auto unit = [&](char16_t u) {
    out += char(little ? u & 0xFF : u >> 8);
    out += char(little ? u >> 8 : u & 0xFF);
  };
  // The mark goes through the same function, so it comes out as FF FE or FE FF and tells the byte
  // order. Without it, the reader has only the text itself to go by.
  if (mark) unit(0xFEFF);
  for (size_t i = 0; i < utf8.size();) {  // the test texts hold one- and two-octet characters
    // The cast matters where char is signed: an octet from 0x80 up would be negative there and
    // pass for ASCII in the next line.
    auto b = (unsigned char)utf8[i];
    if (b < 0x80) {
      unit(b);
      ++i;
    } else {
      // Five bits come from the first octet and six from the second: C3 BC gives 3 * 64 + 60 =
      // 252, or 0xFC. A three-octet character would come out wrong, so new test texts must keep to
      // two.
      unit(char16_t((b & 0x1F) << 6 | ((unsigned char)utf8[i + 1] & 0x3F)));
      i += 2;
    }
  }
  return out;
}

TEST(VCardRead, Version21FileInEveryEncoding) {
  std::string file = Version21File();
  // The same card in UTF-8 (the Latin-1 letters made UTF-8 and declared so) for UTF-16.
  std::string utf8 =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE;ENCODING=QUOTED-PRINTABLE:Caf=C3=A9 au lait, first "
      "line=0D=0A=\r\n"
      "second line =\r\nends here\r\nN:M\xC3\xBCller;J\xC3\xBCrgen\r\nORG:Smith\\; Sons;Sales\r\n"
      "TITLE;QUOTED-PRINTABLE:Chef=20de=20cuisine\r\nTEL;HOME;FAX:+49 30 1\r\nTEL;WORK;VOICE:+49 "
      "30 2\r\n"
      "TEL;CELL:+49 170 3\r\nADR;HOME:;;Stra\xC3\x9F"
      "e 1;Berlin;;10115;Germany\r\n"
      "PHOTO;JPEG;ENCODING=BASE64:\r\n    /9j/4AAQ\r\n\r\nEND:VCARD\r\n";
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"2.1 with CR line ends", file},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16 LE with a mark", Utf16(utf8, true, true)},
      {"UTF-16 LE without a mark", Utf16(utf8, true, false)},
      {"UTF-16 BE with a mark", Utf16(utf8, false, true)},
  };
  // All five forms must give the same record. The empty home number is checked on purpose: the
  // number typed both home and fax belongs to the fax field alone. "Smith\; Sons;Sales" is cut
  // only at its second semicolon, and "quoted-printable" counts as the encoding even without
  // "ENCODING=" before it.
  for (const Case& c : cases) {
    TExchangeRecord r = ReadOne(c.bytes);
    // Mac Roman: \x8E e acute, \x9F u diaeresis, \xA7 sharp s.
    ExpectFields(r,
                 {{kFieldNote, "Caf\x8E au lait, first line\rsecond line ends here"},
                  {kFieldLastName, "M\x9Fller"},
                  {kFieldFirstName, "J\x9Frgen"},
                  {kFieldCompany, "Smith; Sons"},
                  {kFieldTitle, "Chef de cuisine"},
                  {kFieldPhoneFax, "+49 30 1"},
                  {kFieldPhoneWork, "+49 30 2"},
                  {kFieldPhoneMobile, "+49 170 3"},
                  {kFieldPhoneHome, ""},
                  {kFieldStreet,
                   "Stra\xA7"
                   "e 1"},
                  {kFieldCity, "Berlin"},
                  {kFieldZipCode, "10115"},
                  {kFieldCountry, "Germany"}},
                 c.name);
    EXPECT_EQ(r[kFieldImage], std::string("\xFF\xD8\xFF\xE0\x00\x10", 6)) << c.name;
  }
}

// What the old form of this program wrote: DATE in the database's order, SALUTATION, DPOINT,
// a five-part ADR, the category names as parameters of bits, quoted-printable Mac Roman
// broken with "=", CR LF and a space.
TEST(VCardRead, OldForm) {
  // Several rules differ from the standard here. The five parts of ADR start at the street,
  // without the two that usually come before it. The quoted-printable octets name no character set
  // and are Mac Roman, so =9F is the byte \x9F. After a "=" at a line end, the space opening the
  // next line is dropped, and the blank between "old" and "writer" comes from the =20.
  std::string old =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nDATE:15/03/2024\r\nSALUTATION:Dr.\r\n"
      "N;ENCODING=QUOTED-PRINTABLE:M=9Fller;Zo=91\r\nFN;ENCODING=QUOTED-PRINTABLE:Zo=91=20M="
      "9Fller\r\n"
      "ADR;HOME:Main St;Springfield;IL;62701;USA\r\n"
      "CATEGORIES;Selected;Friends;;;;;;;;;;;;:01100000000001\r\n"
      "DPOINT:12\r\n"
      "NOTE;ENCODING=QUOTED-PRINTABLE:line=0Done=20and=20a=20very=20long=20value=20that=20the="
      "20old=\r\n"
      " =20writer=20broke\r\n"
      "USERFIELD2:Extra\r\n"
      "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n /9j/4AAQ\r\n"
      "END:VCARD\r\n";
  // Date order 1 is needed for 15/03/2024, as there is no month 15 to read with the month first.
  TExchangeRecord r = ReadOne(old, 1);  // a database with the day first
  ExpectFields(r,
               {{kFieldDate, "20240315"},
                {kFieldSalutation, "Dr."},
                {kFieldLastName, "M\x9Fller"},
                {kFieldFirstName, "Zo\x91"},
                {kFieldStreet, "Main St"},
                {kFieldCity, "Springfield"},
                {kFieldState, "IL"},
                {kFieldZipCode, "62701"},
                {kFieldCountry, "USA"},
                {kFieldDeliveryPoint, "12"},
                {kFieldNote, "line\rone and a very long value that the old writer broke"},
                {kFieldUser1 + 1, "Extra"}},
               "old form");
  // Bits 2, 3 and 14 are set. The second parameter names "Friends"; the other two have empty names
  // and become "Category 3" and "Category 14". "Selected" is first in the list, but its bit is 0.
  EXPECT_EQ(r.categories, (std::vector<std::string>{"Friends", "Category 3", "Category 14"}));
  EXPECT_EQ(r[kFieldImage], std::string("\xFF\xD8\xFF\xE0\x00\x10", 6));
}

TEST(VCardRead, PropertyNamesMatchWholeInAnyCaseWithGroups) {
  // Each row checks one field, so the body with both NOTE and N stands twice, once for each. The
  // TEL rows fix the order of the types: fax goes before home, and mobile before work. User field
  // numbers start at 1, so X-USERFIELD4 is kFieldUser1 + 3. DATE is read with the month first
  // here, as the date order is left at 0.
  struct Case {
    const char* body;
    SInt32 field;
    const char* value;
  } cases[] = {
      {"NOTE:not a name\r\n", kFieldLastName, ""},  // N does not take NOTE
      {"NOTE:the note\r\nN:Last;First;;;\r\n", kFieldNote, "the note"},
      {"NOTE:the note\r\nN:Last;First;;;\r\n", kFieldLastName, "Last"},
      {"NICKNAME:Nick\r\nN:Last;;;;\r\n", kFieldLastName, "Last"},
      {"n:last;first;;;\r\n", kFieldFirstName, "first"},
      {"item2.EMAIL;type=INTERNET:a@b.example\r\n", kFieldEMail, "a@b.example"},
      {"EMAILX:x@y\r\n", kFieldEMail, ""},
      {"TITLE:A\\, B\\; C\\\\D\\nE\r\n", kFieldTitle, "A, B; C\\D\rE"},  // every escape
      {"TITLE:C:\\dir\r\n", kFieldTitle, "C:\\dir"},                     // an unknown escape stays
      {"N:Smith\\;Jones;Ann;;;\r\n", kFieldLastName, "Smith;Jones"},  // an escaped ';' does not cut
      {"NOTE;ENCODING=b:SGVsbG8=\r\n", kFieldNote, "Hello"},          // lower-case b
      {"X-SALUTATION:Mr.\r\n", kFieldSalutation, "Mr."},
      {"X-DATE:2023-12-31\r\n", kFieldDate, "20231231"},
      {"X-DATE:20231231\r\n", kFieldDate, "20231231"},
      {"X-DATE:2023-02-30\r\n", kFieldDate, ""},  // no such day
      {"DATE:12/31/2023\r\n", kFieldDate, "20231231"},
      {"X-DPOINT:7\r\n", kFieldDeliveryPoint, "7"},
      {"X-USERFIELD4:u4\r\n", kFieldUser1 + 3, "u4"},
      {"TEL;TYPE=WORK,VOICE:1\r\n", kFieldPhoneWork, "1"},
      {"TEL;TYPE=HOME;TYPE=FAX:2\r\n", kFieldPhoneFax, "2"},
      {"TEL;CELL;WORK:3\r\n", kFieldPhoneMobile, "3"},
      {"TEL;TYPE=\"voice,home\":4\r\n", kFieldPhoneHome, "4"},
      {"TEL;TYPE=home:tel:+1-555-0100\r\n", kFieldPhoneHome, "+1-555-0100"},
      {"TEL:5\r\nTEL;TYPE=HOME:6\r\n", kFieldPhoneHome, "6"},  // an untyped number is no field
      {"TEL;TYPE=HOME:7\r\nTEL;TYPE=HOME:8\r\n", kFieldPhoneHome, "7"},  // the first wins
      // Letters Mac Roman lacks: r caron becomes r (a acute is \x87); L stroke has no plain form.
      {"N:Dvo\xC5\x99\xC3\xA1k;;;;\r\n", kFieldLastName, "Dvor\x87k"},
      {"N:\xC5\x81\xC3\xB3"
       "d\xC5\xBA;;;;\r\n",
       kFieldLastName,
       "?\x97"
       "dz"},
  };
  // Every body gets a card and a reader of its own, so the first-wins rule cannot carry a value
  // from one row to the next.
  for (const Case& c : cases) EXPECT_EQ(ReadOne(Card(c.body))[c.field], c.value) << c.body;
}

TEST(VCardRead, PicturesComeInlineOnly) {
  // The length is needed again for the zero byte inside.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10", 6);
  // The inline forms are 3.0 parameters, bare 2.1 words and a data: address, and all three must
  // give equal bytes. The bad character comes after six good ones, so the empty result shows that
  // no partly decoded picture is kept.
  struct Case {
    const char* body;
    std::string bytes;
  } cases[] = {
      {"PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ\r\n", jpeg},
      {"PHOTO;BASE64;JPEG:/9j/4AAQ\r\n", jpeg},
      {"PHOTO:data:image/jpeg;base64,/9j/4AAQ\r\n", jpeg},    // vCard 4.0
      {"PHOTO;VALUE=uri:http://example.com/me.jpg\r\n", ""},  // never fetched
      {"PHOTO;ENCODING=b;TYPE=JPEG:/9j/4A*Q\r\n", ""},        // a bad character empties it
  };
  for (const Case& c : cases) EXPECT_EQ(ReadOne(Card(c.body))[kFieldImage], c.bytes) << c.body;
}

TEST(VCardRead, FileStreamsCardByCard) {
  // The pieces end their lines in CR LF, CR alone and LF alone, so the reader must cope with a
  // change of line ends within one file. The junk before the first BEGIN is skipped. The card with
  // an AGENT holds a whole card inside it: the inner END must not close the outer card, and the
  // inner N must not replace the outer name.
  std::string file =
      "junk before\r\n" + std::string(kRfc2426Examples) + Version21File() +
      "BEGIN:VCARD\nVERSION:2.1\nN:Agent;Holder\nAGENT:\nBEGIN:VCARD\nN:Inner;Agent\nEND:VCARD\n"
      "TEL;WORK:9\nEND:VCARD\n" +
      std::string(kEvolutionCards) +
      "BEGIN:VCARD\r\nN:Never;Ended\r\n";  // a card without its end is no card
  std::vector<TExchangeRecord> whole = ReadCards(file);
  // Two cards from RFC 2426, one of version 2.1, the one with the agent and two from Evolution
  // make six. The count must hold before card 3 is looked at.
  ASSERT_EQ(whole.size(), 6u);
  EXPECT_EQ(whole[3][kFieldLastName], "Agent");
  // This TEL stands after the inner card's END, so it is found only if the outer card was still
  // open.
  EXPECT_EQ(whole[3][kFieldPhoneWork], "9");
  StringSource pieces(file);
  exchangetest::TrickleSource trickle(file);
  // The same bytes are read again through another kind of source, so the reader is built here and
  // not by ReadCards, which makes its own StringSource. Comparing whole records shows that the
  // result does not depend on the source.
  CImportVCard reader(trickle, TExchangeContext());
  EXPECT_EQ(exchangetest::ReadEvery(reader).records, whole);
}

}  // namespace
