#include "resources/ResourceTypes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/MacRoman.h"
#include "resources/HelpTypes.h"
#include "resources/HyphenationTypes.h"
#include "resources/InterfaceTypes.h"
#include "resources/PictureTypes.h"

namespace rescomp {

namespace {

// 'STR#': a list of texts. Stored: count (16 bits), then each text length-prefixed.
void StringList(Body& body, be::Writer& out) {
  std::vector<std::string> items;
  while (!body.AtEnd()) items.push_back(body.String());
  if (items.size() > 0x7FFF) body.Fail("too many texts");
  out.U16(uint16_t(items.size()));
  for (const auto& s : items) PutPString(out, s);
}

// 'STR ': one text, length-prefixed.
void String(Body& body, be::Writer& out) { PutPString(out, body.String()); }

// 'ALRT': an alert: kind (note, caution or stop), message template with ^0 to ^3, and its
// buttons, item 1 first. Stored: kind (16 bits), message, button count (16 bits), buttons.
void Alert(Body& body, be::Writer& out) {
  static const std::map<std::string, uint16_t> kKinds = {{"note", 0}, {"caution", 1}, {"stop", 2}};
  std::string keyword = body.Word();
  if (keyword != "kind") body.Fail("an alert starts with its kind");
  std::string kind = body.Word();
  if (!kKinds.count(kind)) body.Fail("alert kind is note, caution or stop");
  if (body.Word() != "message") body.Fail("expected message after the kind");
  std::string message = body.String();
  std::vector<std::string> buttons;
  while (!body.AtEnd()) {
    if (body.Word() != "button") body.Fail("expected button");
    buttons.push_back(body.String());
  }
  if (buttons.empty()) body.FailAtNext("an alert needs at least one button");
  out.U16(kKinds.at(kind));
  PutPString(out, message);
  out.U16(uint16_t(buttons.size()));
  for (const auto& b : buttons) PutPString(out, b);
}

// 'vers': `version MAJOR MINOR BUGFIX  short "TEXT"  long "TEXT"`. Stored: the major number in
// binary-coded decimal, then minor (high four bits) and bug-fix (low four bits) in one byte, the
// release stage (0x80 final), the pre-release number, the region (16 bits, 0), and the two texts
// length-prefixed.
void Version(Body& body, be::Writer& out) {
  if (body.Word() != "version") body.Fail("a version resource starts with its version");
  const long major = body.Number(0, 99), minor = body.Number(0, 15), fix = body.Number(0, 15);
  if (body.Word() != "short") body.Fail("expected short after the numbers");
  const std::string shortText = body.String();
  if (body.Word() != "long") body.Fail("expected long after the short text");
  const std::string longText = body.String();
  out.U8(uint8_t((major / 10) << 4 | major % 10));
  out.U8(uint8_t(minor << 4 | fix));
  out.U8(0x80);
  out.U8(0);
  out.U16(0);
  PutPString(out, shortText);
  PutPString(out, longText);
}

// 'DLOG': `frame LEFT TOP WIDTH HEIGHT  title "TEXT"`, a dialog window drawn by hand. Stored: the
// bounds (top, left, bottom, right, 16 bits each), the window kind (16 bits, 1 plain), visible
// and close-box bytes (0), the reference (32 bits, 0), the item list id (16 bits, 0) and the
// title, length-prefixed.
void DialogWindow(Body& body, be::Writer& out) {
  if (body.Word() != "frame") body.Fail("a dialog window starts with its frame");
  const long left = body.Number(-32768, 32767), top = body.Number(-32768, 32767);
  const long width = body.Number(1, 8192), height = body.Number(1, 8192);
  if (body.Word() != "title") body.Fail("expected title after the frame");
  const std::string title = body.String();
  out.U16(uint16_t(top));
  out.U16(uint16_t(left));
  out.U16(uint16_t(top + height));
  out.U16(uint16_t(left + width));
  out.U16(1);
  out.U8(0);
  out.U8(0);
  out.U32(0);
  out.U16(0);
  PutPString(out, title);
}

// 'TEXT': `file "NAME"`, a UTF-8 text file beside the source. Each line is stored in Mac Roman
// followed by a carriage return; empty lines and lines starting with '#' (comments) are left
// out. A character without a Mac Roman form stops the build at its line.
void Text(Body& body, be::Writer& out) {
  if (body.Word() != "file") body.Fail("a text resource is file \"NAME\"");
  const std::filesystem::path path =
      std::filesystem::path(body.File()).parent_path() / MacRomanToUtf8(body.String());
  std::ifstream in(path, std::ios::binary);
  if (!in) body.Fail(path.string() + " cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string macRoman;
    if (!Utf8ToMacRomanExact(line, &macRoman))
      throw SourceError(path.string(), number, "a character without a Mac Roman form");
    out.Bytes(macRoman.data(), macRoman.size());
    out.U8('\r');
  }
}

}  // namespace

const std::map<ResType, TypeCompiler>& TypeCompilers() {
  static const std::map<ResType, TypeCompiler> kCompilers = {
      {FourCC("STR#"), StringList},
      {FourCC("STR "), String},
      {FourCC("TEXT"), Text},
      {FourCC("ALRT"), Alert},
      {FourCC("Layo"), Layout},
      {FourCC("RidL"), ListenerList},
      {FourCC("TLLL"), PaletteControlList},
      {FourCC("SHOW"), PaletteShowList},
      {FourCC("MENU"), Menu},
      {FourCC("MBAR"), MenuBar},
      {FourCC("CURS"), BlackWhiteCursor},
      {FourCC("crsr"), ColorCursor},
      {FourCC("acur"), AnimatedCursor},
      {FourCC("cicn"), ColorIcon},
      {FourCC("ICN#"), IconFamily},
      {FourCC("ICON"), BlackWhiteIcon},
      {FourCC("SICN"), SmallIcons},
      {FourCC("PAT#"), PatternList},
      {FourCC("PICT"), Picture},
      {FourCC("vers"), Version},
      {FourCC("DLOG"), DialogWindow},
      {FourCC("MVH1"), HyphenPatternList},
      {FourCC("MVH2"), HyphenPatternIndex},
      {FourCC("ordr"), TopicOrder},
      {FourCC("styl"), StyleTable},
      {FourCC("lnks"), LinkTable},
  };
  return kCompilers;
}

}  // namespace rescomp
