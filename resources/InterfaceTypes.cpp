#include "resources/InterfaceTypes.h"

#include <climits>
#include <map>

namespace rescomp {

namespace {

long S16(Body& body) { return body.Number(-32768, 32767); }

// A group `name { key value ... }`: calls `field` for each key until the closing brace.
template <typename Field>
void Group(Body& body, Field field) {
  body.Open();
  while (!body.NextIs(Token::kClose)) field(body.Word());
  body.Close();
}

[[noreturn]] void UnknownKey(Body& body, const std::string& key, const char* group) {
  body.Fail("unknown " + std::string(group) + " setting '" + key + "'");
}

// `rows { "..." ... }`: `height` texts of `width` characters, each one of `allowed`
// (any width or height when 0).
std::vector<std::string> Rows(Body& body, size_t width, size_t height, const std::string& allowed) {
  if (body.Word() != "rows") body.Fail("expected rows");
  body.Open();
  std::vector<std::string> rows;
  while (!body.NextIs(Token::kClose)) {
    rows.push_back(body.String());
    const std::string& row = rows.back();
    if (width ? row.size() != width : row.size() != rows.front().size() || row.empty())
      body.Fail("a row has " + std::to_string(row.size()) + " characters, not " +
                std::to_string(width ? width : rows.front().size()));
    for (char c : row)
      if (allowed.find(c) == std::string::npos)
        body.Fail(std::string("a row has the character '") + c + "'");
  }
  if (height ? rows.size() != height : rows.empty())
    body.FailAtNext("expected " + (height ? std::to_string(height) : std::string("at least one")) +
                    " rows, not " + std::to_string(rows.size()));
  body.Close();
  return rows;
}

// One-bit rows: bit 7 of each byte leftmost; `on` characters are 1 bits.
void PutBits(be::Writer& out, const std::vector<std::string>& rows, const std::string& on) {
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); i += 8) {
      uint8_t byte = 0;
      for (size_t b = 0; b < 8 && i + b < row.size(); ++b)
        if (on.find(row[i + b]) != std::string::npos) byte |= uint8_t(0x80 >> b);
      out.U8(byte);
    }
  }
}

void HotSpot(Body& body, be::Writer& out) {
  if (body.Word() != "hotspot") body.Fail("expected hotspot");
  long h = body.Number(0, 15), v = body.Number(0, 15);
  out.S16(int16_t(v));
  out.S16(int16_t(h));
}

// `palette { "c" red green blue ... }` then rows: '.' is transparent.
void ColorImage(Body& body, be::Writer& out, size_t width, size_t height) {
  if (body.Word() != "palette") body.Fail("expected palette");
  body.Open();
  std::string chars;
  std::vector<uint16_t> colors;
  while (!body.NextIs(Token::kClose)) {
    std::string c = body.String();
    if (c.size() != 1 || c == "." || chars.find(c) != std::string::npos)
      body.Fail("a palette entry is one character other than '.', named once");
    chars += c;
    for (int i = 0; i < 3; ++i) colors.push_back(uint16_t(body.Number(0, 0xFFFF)));
  }
  body.Close();
  if (chars.size() > 254) body.Fail("more than 254 palette entries");
  std::vector<std::string> rows = Rows(body, width, height, chars + ".");
  out.S16(int16_t(rows.front().size()));
  out.S16(int16_t(rows.size()));
  out.U16(uint16_t(chars.size()));
  for (uint16_t c : colors) out.U16(c);
  for (const auto& row : rows)
    for (char c : row) out.U8(c == '.' ? 255 : uint8_t(chars.find(c)));
}

}  // namespace

// 'RidL': pane ids (numbers or codes). Stored: count (16), ids (32 each).
void ListenerList(Body& body, be::Writer& out) {
  std::vector<uint32_t> ids;
  while (!body.AtEnd()) ids.push_back(body.Id());
  out.U16(uint16_t(ids.size()));
  for (uint32_t id : ids) out.U32(id);
}

// 'TLLL': `title "TEXT"`, then pairs of a control's pane id and the command it stands for.
// Stored: the title length-prefixed, then 8 bytes a pair: pane id (32), command (32).
void PaletteControlList(Body& body, be::Writer& out) {
  if (body.Word() != "title") body.Fail("a palette's control list starts with its title");
  PutPString(out, body.String());
  while (!body.AtEnd()) {
    out.U32(body.Id());
    out.U32(body.Id());
  }
}

// 'SHOW': pairs of a palette id and a control's pane id. Stored: 6 bytes a pair: palette id
// (32), pane id (16).
void PaletteShowList(Body& body, be::Writer& out) {
  while (!body.AtEnd()) {
    out.U32(uint32_t(body.Number(INT32_MIN, INT32_MAX)));
    out.U16(uint16_t(body.Number(-32768, 32767)));
  }
}

namespace {

// A key equivalent: one character pressed with Ctrl, "Delete" pressed alone (8: without
// Command) or a function key "F1" to "F12" (16: the key is the function key's number).
void MenuKey(Body& body, const std::string& k, uint8_t* key, uint8_t* modifiers) {
  if (k == "Delete") {
    *key = 127;
    *modifiers |= 8;
    return;
  }
  if (k.size() >= 2 && k.size() <= 3 && k[0] == 'F' &&
      k.find_first_not_of("0123456789", 1) == std::string::npos) {
    const int number = std::stoi(k.substr(1));
    if (number < 1 || number > 12) body.Fail("function keys are F1 to F12");
    if (number == 10) body.Fail("F10 opens the menu bar");
    *key = uint8_t(number);
    *modifiers |= 8 | 16;
    return;
  }
  if (k.size() != 1) body.Fail("a key equivalent is one character, Delete or F1 to F12");
  *key = uint8_t(k[0]);
}

}  // namespace

// 'MENU': `title "..."`, optional `disabled`, then `item "text" { settings }` (the settings
// optional) and `separator`.
void Menu(Body& body, be::Writer& out) {
  if (body.Word() != "title") body.Fail("a menu starts with its title");
  std::string title = body.String();
  bool enabled = true;
  struct Item {
    std::string text;
    uint32_t command = 0;
    uint8_t key = 0, modifiers = 0, mark = 0, style = 0, enabled = 1;
    int16_t submenu = 0;
  };
  std::vector<Item> items;
  while (!body.AtEnd()) {
    std::string word = body.Word();
    if (word == "disabled" && items.empty()) {
      enabled = false;
    } else if (word == "separator") {
      items.push_back({"-"});
      items.back().enabled = 0;
    } else if (word == "item") {
      Item item;
      item.text = body.String();
      if (item.text == "-") body.Fail("write a separator as separator");
      static const std::map<std::string, uint8_t> kModifiers = {
          {"shift", 1}, {"option", 2}, {"control", 4}};
      if (body.NextIs(Token::kOpen))
        Group(body, [&](const std::string& key) {
          if (key == "command") {
            item.command = uint32_t(body.Number(INT32_MIN, INT32_MAX));
          } else if (key == "key") {
            MenuKey(body, body.String(), &item.key, &item.modifiers);
          } else if (kModifiers.count(key)) {
            item.modifiers |= kModifiers.at(key);
          } else if (key == "mark") {
            item.mark = uint8_t(body.Number(0, 255));
          } else if (key == "checked") {
            item.mark = 18;
          } else if (key == "style") {
            item.style = uint8_t(body.Number(0, 127));
          } else if (key == "disabled") {
            item.enabled = 0;
          } else if (key == "submenu") {
            item.submenu = int16_t(body.Number(1, 32767));
          } else {
            UnknownKey(body, key, "menu item");
          }
        });
      items.push_back(item);
    } else {
      body.Fail("expected item or separator, not '" + word + "'");
    }
  }
  PutPString(out, title);
  out.U8(enabled);
  out.U16(uint16_t(items.size()));
  for (const Item& item : items) {
    PutPString(out, item.text);
    out.U32(item.command);
    out.U8(item.key);
    out.U8(item.modifiers);
    out.U8(item.mark);
    out.U8(item.style);
    out.U8(item.enabled);
    out.S16(item.submenu);
  }
}

// 'MBAR': menu ids, left to right. Stored: count (16), ids (16 each).
void MenuBar(Body& body, be::Writer& out) {
  std::vector<long> ids;
  while (!body.AtEnd()) ids.push_back(S16(body));
  out.U16(uint16_t(ids.size()));
  for (long id : ids) out.S16(int16_t(id));
}

// 'CURS': `hotspot h v` and 16 rows of 16: '.' transparent, '#' black, 'o' white, 'x' inverted.
void BlackWhiteCursor(Body& body, be::Writer& out) {
  std::vector<uint8_t> hot;
  be::Writer hotOut(hot);
  HotSpot(body, hotOut);
  std::vector<std::string> rows = Rows(body, 16, 16, ".#ox");
  PutBits(out, rows, "#x");
  PutBits(out, rows, "#o");
  out.Bytes(hot.data(), hot.size());
}

// 'crsr': `hotspot h v`, a palette and 16 rows of 16.
void ColorCursor(Body& body, be::Writer& out) {
  HotSpot(body, out);
  ColorImage(body, out, 16, 16);
}

// 'acur': the cursor ids of the frames. Stored: frame count (16), a spare word, then per frame
// the cursor id (16) and a spare word.
void AnimatedCursor(Body& body, be::Writer& out) {
  std::vector<long> ids;
  while (!body.AtEnd()) ids.push_back(S16(body));
  if (ids.empty()) body.FailAtNext("an animated cursor needs at least one frame");
  out.U16(uint16_t(ids.size()));
  out.U16(0);
  for (long id : ids) {
    out.S16(int16_t(id));
    out.U16(0);
  }
}

// 'cicn': a palette and rows of any equal length.
void ColorIcon(Body& body, be::Writer& out) { ColorImage(body, out, 0, 0); }

// 'ICN#': 32 rows of 32: '.' outside the mask, '#' black, 'o' white inside the mask.
void IconFamily(Body& body, be::Writer& out) {
  std::vector<std::string> rows = Rows(body, 32, 32, ".#o");
  PutBits(out, rows, "#");
  PutBits(out, rows, "#o");
}

// 'ICON': 32 rows of 32 '.' and '#', the image without a mask.
void BlackWhiteIcon(Body& body, be::Writer& out) { PutBits(out, Rows(body, 32, 32, ".#"), "#"); }

// 'SICN': one or more `rows { 16 rows of 16 }` of '.' and '#'.
void SmallIcons(Body& body, be::Writer& out) {
  do {
    PutBits(out, Rows(body, 16, 16, ".#"), "#");
  } while (!body.AtEnd());
}

// 'PAT#': one or more `rows { 8 rows of 8 }` of '.' and '#'. Stored: count (16), 8 bytes each.
void PatternList(Body& body, be::Writer& out) {
  std::vector<uint8_t> patterns;
  be::Writer patternOut(patterns);
  uint16_t count = 0;
  do {
    PutBits(patternOut, Rows(body, 8, 8, ".#"), "#");
    ++count;
  } while (!body.AtEnd());
  out.U16(count);
  out.Bytes(patterns.data(), patterns.size());
}

}  // namespace rescomp
