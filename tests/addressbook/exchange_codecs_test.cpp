// The two transfer codecs: Base64 against RFC 4648's vectors, quoted-printable against RFC 2045's
// rules, and both against Python's own codecs.
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "ExchangeTestSupport.h"
#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/Z_CQuoted.h"

using exchangetest::Hex;

namespace {

// Round trips and fixed tables pin down both codecs. The Base64 tests go from published vectors to
// malformed input and then to random bytes, and the quoted-printable ones check decoding by table
// before encoding under several line widths. The last test passes hex-coded cases through a file
// to a Python script, which checks these encodings and prints its own for the C++ side to decode.
// The random generators have fixed seeds, so a failing case comes back on the next run.
struct Vector {
  const char* bytes;
  const char* base64;
};

// RFC 4648, section 10.
constexpr Vector kRfc4648[] = {{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}};

// Lengths 0 to 6 meet each padding form. For example "f" is 01100110, which splits into 011001
// (25, "Z") and 10 filled up to 100000 (32, "g"), and "==" completes the group of four.
TEST(Base64, Rfc4648VectorsBothWays) {
  for (const Vector& v : kRfc4648) {
    EXPECT_EQ(CBase64::Encode(v.bytes), v.base64) << v.bytes;
    std::string decoded;
    EXPECT_TRUE(CBase64::Decode(v.base64, &decoded)) << v.base64;
    EXPECT_EQ(decoded, v.bytes);
  }
}

TEST(Base64, DecodingSkipsFoldsAndRefusesForeignCharacters) {
  struct Case {
    const char* text;
    bool ok;
    const char* bytes;
  } cases[] = {
      {"Zm9v\r\n YmFy", true, "foobar"},                     // a folded value
      {"Zm9v\tYmE=\n", true, "fooba"},   {"Zg", true, "f"},  // padding left out
      {"Zm9v!YmFy", false, ""},  // '!' is no Base64 character: the value is empty
      {"Zg==Zm8=", false, ""},   // data after the padding
      {"Zm9v\xC3\xA9", false, ""},
  };
  for (const Case& c : cases) {
    // The old content shows whether Decode replaces its output: a refused text must leave the
    // string empty, not stale or partly decoded.
    std::string out = "stale";
    EXPECT_EQ(CBase64::Decode(c.text, &out), c.ok) << c.text;
    EXPECT_EQ(out, c.bytes) << c.text;
  }
}

TEST(Base64, EveryByteValueAndLengthComesBack) {
  std::mt19937 random(7);
  // Steps of 7 leave remainders 0, 1 and 2 modulo 3 in turn, so all three padding cases recur up
  // to length 294.
  for (size_t length = 0; length < 300; length += 7) {
    std::string bytes(length, '\0');
    for (char& c : bytes) c = char(random());
    std::string decoded;
    ASSERT_TRUE(CBase64::Decode(CBase64::Encode(bytes), &decoded));
    EXPECT_EQ(decoded, bytes) << length;
  }
}

TEST(QuotedPrintable, DecodingFollowsRfc2045) {
  struct Case {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"A=3DB", "A=B"},  // three bytes
      {"caf=C3=A9", "caf\xC3\xA9"},
      {"=3d=e9", "=\xE9"},  // lower-case digits are read too
      {"soft=\r\nbreak", "softbreak"},
      {"soft=\nbreak", "softbreak"},         // a soft break before a bare line feed
      {"soft=  \r\nbreak", "softbreak"},     // padding after the "="
      {"hard  \r\nbreak", "hard\r\nbreak"},  // padding before a hard break goes
      {"ends=", "ends"},
      {"=ZZ and =4", "=ZZ and =4"},  // a "=" that escapes nothing stays
  };
  for (const Case& c : cases) EXPECT_EQ(Z_CQuoted::Decode(c.text), c.bytes) << c.text;
}

TEST(QuotedPrintable, EncodingEscapesUnsafeBytesAndBreaksLinesWithinTheirLength) {
  EXPECT_EQ(Z_CQuoted::Encode("Smith & Sons"), "Smith=20&=20Sons");
  // CR and LF in the value are escaped, so a real line break in encoded text can only be a soft
  // one.
  EXPECT_EQ(Z_CQuoted::Encode("a=b;c\r\n"), "a=3Db=3Bc=0D=0A");
  std::string value;
  // The 70 bytes hold 24 of "x" and 46 that need escaping, so the encoding takes 24 + 46 * 3 = 162
  // characters and must break even at width 76.
  for (int i = 0; i < 70; ++i) value += char(i % 3 == 0 ? 'x' : i % 3 == 1 ? ' ' : '\xE9');
  for (int length : {64, 76, 10}) {
    std::string encoded = Z_CQuoted::Encode(value, length);
    size_t start = 0;
    while (start < encoded.size()) {
      size_t end = encoded.find("\r\n", start);
      std::string line = encoded.substr(start, end - start);
      // The measured line leaves out its CRLF but includes the "=" of a soft break, which counts
      // towards the limit.
      EXPECT_LE(line.size(), size_t(length)) << line;
      start = end == std::string::npos ? encoded.size() : end + 2;
    }
    EXPECT_NE(encoded.find("=\r\n"), std::string::npos);
    EXPECT_EQ(Z_CQuoted::Decode(encoded), value);
  }
}

// Python's binascii decodes what we encode, and we decode what it encodes, for random bytes.
TEST(TransferCodecs, AgreeWithPython) {
  if (!exchangetest::HavePythonModules("binascii")) GTEST_SKIP() << "no system Python";
  testsupport::TempDir dir;
  std::mt19937 random(11);
  std::string lines;
  for (int n = 0; n < 20; ++n) {
    std::string bytes(size_t(random() % 200), '\0');
    for (char& c : bytes) c = char(random());
    // Hex keeps every case on one line of three fields, even where the quoted-printable text
    // contains soft breaks.
    lines += Hex(bytes) + " " + Hex(CBase64::Encode(bytes)) + " " +
             Hex(Z_CQuoted::Encode(bytes, 76)) + "\n";
  }
  exchangetest::WriteText(dir / "cases.txt", lines);
  // A failed assert ends the script before it prints that case, so the count below falls short.
  // With istext=False Python escapes CR and LF as data, which random bytes need.
  std::string out = exchangetest::RunPython(dir.path(), R"(
import binascii, sys
for line in open(sys.argv[1]):
    raw, b64, qp = (bytes.fromhex(x) for x in line.split())
    assert binascii.a2b_base64(b64) == raw, line
    assert binascii.a2b_qp(qp) == raw, line
    print(raw.hex(), binascii.b2a_base64(raw, newline=False).hex(), binascii.b2a_qp(raw, quotetabs=True, istext=False).hex())
)",
                                            (dir / "cases.txt").string());
  std::istringstream theirs(out);
  std::string raw, b64, qp;
  int count = 0;
  while (theirs >> raw >> b64 >> qp) {
    std::string bytes = exchangetest::Unhex(raw), fromBase64;
    ASSERT_TRUE(CBase64::Decode(exchangetest::Unhex(b64), &fromBase64));
    EXPECT_EQ(fromBase64, bytes);
    EXPECT_EQ(Z_CQuoted::Decode(exchangetest::Unhex(qp)), bytes);
    ++count;
  }
  // Without this, empty output from Python would skip the loop and pass with nothing compared.
  EXPECT_EQ(count, 20) << out;
}

}  // namespace
