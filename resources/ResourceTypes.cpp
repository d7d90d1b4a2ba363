#include "resources/ResourceTypes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/MacRoman.h"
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
      {FourCC("MVH1"), HyphenPatternList},
      {FourCC("MVH2"), HyphenPatternIndex},
  };
  return kCompilers;
}

}  // namespace rescomp
