#include "resources/InterfaceTypes.h"

#include <climits>
#include <map>

namespace rescomp {

namespace {

void PutPString(be::Writer& out, const std::string& s) {
  out.U8(uint8_t(s.size()));
  out.Bytes(s.data(), s.size());
}

long S16(Body& body) { return body.Number(-32768, 32767); }

// A 32-bit id or message: a number or a four-character code.
uint32_t Id(Body& body) {
  if (body.NextIs(Token::kCode)) return body.Code();
  return uint32_t(body.Number(INT32_MIN, UINT32_MAX));
}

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

void PaneGroup(Body& body, be::Writer& out) {
  uint32_t id = 0, user = 0;
  long frame[4] = {0, 0, 0, 0}, bind[4] = {0, 0, 0, 0};
  bool visible = true, enabled = true;
  Group(body, [&](const std::string& key) {
    if (key == "id") {
      id = Id(body);
    } else if (key == "frame") {  // left top width height
      for (int i = 0; i < 4; ++i)
        frame[i] = i < 2 ? body.Number(INT32_MIN, INT32_MAX) : body.Number(0, 32767);
    } else if (key == "hidden") {
      visible = false;
    } else if (key == "disabled") {
      enabled = false;
    } else if (key == "bind") {  // left top right bottom
      for (long& b : bind) b = body.Number(0, 1);
    } else if (key == "user") {
      user = Id(body);
    } else {
      UnknownKey(body, key, "pane");
    }
  });
  out.U32(id);
  out.S16(int16_t(frame[2]));
  out.S16(int16_t(frame[3]));
  out.U8(visible);
  out.U8(enabled);
  for (long b : bind) out.U8(uint8_t(b));
  out.S32(int32_t(frame[0]));
  out.S32(int32_t(frame[1]));
  out.U32(user);
}

void ViewGroup(Body& body, be::Writer& out) {
  long image[2] = {0, 0}, scroll[2] = {0, 0}, unit[2] = {1, 1};
  Group(body, [&](const std::string& key) {
    long* target = key == "image"    ? image
                   : key == "scroll" ? scroll
                   : key == "unit"   ? unit
                                     : nullptr;
    if (!target) UnknownKey(body, key, "view");
    for (int i = 0; i < 2; ++i)
      target[i] = target == unit ? S16(body) : body.Number(INT32_MIN, INT32_MAX);
  });
  for (long v : image) out.S32(int32_t(v));
  for (long v : scroll) out.S32(int32_t(v));
  for (long v : unit) out.S16(int16_t(v));
}

void WindowGroup(Body& body, be::Writer& out) {
  static const std::map<std::string, uint8_t> kLayers = {
      {"regular", 0}, {"modal", 1}, {"floating", 2}};
  static const std::map<std::string, uint32_t> kAttributes = {
      {"closebox", 1}, {"resizable", 2}, {"menubar", 4}};
  std::string title;
  long frame[4] = {0, 0, 0, 0}, minSize[2] = {64, 32}, maxSize[2] = {32767, 32767};
  uint8_t layer = 0;
  uint32_t attributes = 0;
  Group(body, [&](const std::string& key) {
    if (key == "title") {
      title = body.String();
    } else if (key == "frame") {  // left top width height, global
      for (long& v : frame) v = S16(body);
    } else if (key == "layer") {
      std::string name = body.Word();
      if (!kLayers.count(name)) body.Fail("window layer is regular, modal or floating");
      layer = kLayers.at(name);
    } else if (kAttributes.count(key)) {
      attributes |= kAttributes.at(key);
    } else if (key == "min" || key == "max") {
      for (long& v : key == "min" ? minSize : maxSize) v = body.Number(0, 32767);
    } else {
      UnknownKey(body, key, "window");
    }
  });
  PutPString(out, title);
  out.S16(int16_t(frame[1]));
  out.S16(int16_t(frame[0]));
  out.S16(int16_t(std::min<long>(frame[1] + frame[3], 32767)));
  out.S16(int16_t(std::min<long>(frame[0] + frame[2], 32767)));
  out.U8(layer);
  out.U32(attributes);
  for (long v : minSize) out.S16(int16_t(v));
  for (long v : maxSize) out.S16(int16_t(v));
}

void DialogGroup(Body& body, be::Writer& out) {
  uint32_t defaultID = 0, cancelID = 0;
  Group(body, [&](const std::string& key) {
    if (key == "default") {
      defaultID = Id(body);
    } else if (key == "cancel") {
      cancelID = Id(body);
    } else {
      UnknownKey(body, key, "dialog");
    }
  });
  out.U32(defaultID);
  out.U32(cancelID);
}

void ControlGroup(Body& body, be::Writer& out) {
  uint32_t message = 0, refCon = 0;
  long value = 0, minimum = 0, maximum = 0;
  std::string title;
  Group(body, [&](const std::string& key) {
    if (key == "message") {
      message = Id(body);
    } else if (key == "value") {
      value = body.Number(INT32_MIN, INT32_MAX);
    } else if (key == "min") {
      minimum = body.Number(INT32_MIN, INT32_MAX);
    } else if (key == "max") {
      maximum = body.Number(INT32_MIN, INT32_MAX);
    } else if (key == "title") {
      title = body.String();
    } else if (key == "refcon") {
      refCon = Id(body);
    } else {
      UnknownKey(body, key, "control");
    }
  });
  out.U32(message);
  out.S32(int32_t(value));
  out.S32(int32_t(minimum));
  out.S32(int32_t(maximum));
  PutPString(out, title);
  out.U32(refCon);
}

void TraitsGroup(Body& body, be::Writer& out) {
  static const std::map<std::string, int8_t> kJust = {{"left", 0}, {"center", 1}, {"right", -1}};
  long font = 0, size = 12, face = 0, color[3] = {0, 0, 0};
  int8_t just = 0;
  Group(body, [&](const std::string& key) {
    if (key == "font") {
      font = S16(body);
    } else if (key == "size") {
      size = body.Number(0, 32767);
    } else if (key == "face") {
      face = body.Number(0, 255);
    } else if (key == "just") {
      std::string name = body.Word();
      if (!kJust.count(name)) body.Fail("justification is left, center or right");
      just = kJust.at(name);
    } else if (key == "color") {
      for (long& c : color) c = body.Number(0, 0xFFFF);
    } else {
      UnknownKey(body, key, "traits");
    }
  });
  out.S16(int16_t(font));
  out.S16(int16_t(size));
  out.U8(uint8_t(face));
  out.S8(just);
  for (long c : color) out.U16(uint16_t(c));
}

// A class's own data: typed values in order.
void DataGroup(Body& body, be::Writer& out) {
  Group(body, [&](const std::string& type) {
    if (type == "u8") {
      out.U8(uint8_t(body.Number(0, 255)));
    } else if (type == "s8") {
      out.S8(int8_t(body.Number(-128, 127)));
    } else if (type == "s16") {
      out.S16(int16_t(S16(body)));
    } else if (type == "u16") {
      out.U16(uint16_t(body.Number(0, 65535)));
    } else if (type == "s32") {
      out.S32(int32_t(body.Number(INT32_MIN, INT32_MAX)));
    } else if (type == "u32") {
      out.U32(uint32_t(body.Number(0, UINT32_MAX)));
    } else if (type == "code") {
      out.U32(body.Code());
    } else if (type == "text") {
      PutPString(out, body.String());
    } else {
      body.Fail("data values are u8, s8, s16, u16, s32, u32, code or text, not '" + type + "'");
    }
  });
}

void Object(Body& body, be::Writer& out, int depth) {
  using GroupCompiler = void (*)(Body&, be::Writer&);
  static const std::map<std::string, GroupCompiler> kGroups = {
      {"pane", PaneGroup},     {"view", ViewGroup},       {"window", WindowGroup},
      {"dialog", DialogGroup}, {"control", ControlGroup}, {"traits", TraitsGroup},
      {"data", DataGroup},
  };
  if (depth > 32) body.Fail("objects nested too deeply");
  uint32_t classID = body.Code();
  body.Open();
  std::vector<uint8_t> data, subs;
  be::Writer dataOut(data), subOut(subs);
  uint16_t count = 0;
  while (!body.NextIs(Token::kClose)) {
    std::string word = body.Word();
    if (word == "object") {
      Object(body, subOut, depth + 1);
      if (++count == 0xFFFF) body.Fail("too many objects in one view");
    } else if (kGroups.count(word)) {
      if (count) body.Fail("an object's data comes before its sub-objects");
      kGroups.at(word)(body, dataOut);
    } else {
      body.Fail("expected a data group or an object, not '" + word + "'");
    }
  }
  body.Close();
  out.U32(classID);
  out.U32(uint32_t(data.size()));
  out.Bytes(data.data(), data.size());
  out.U16(count);
  out.Bytes(subs.data(), subs.size());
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

// 'Layo': `object 'clss' { groups... object ... }`, the top object a window.
void Layout(Body& body, be::Writer& out) {
  out.U16(1);
  if (body.Word() != "object") body.Fail("a layout is one object");
  Object(body, out, 0);
}

// 'RidL': pane ids (numbers or codes). Stored: count (16), ids (32 each).
void ListenerList(Body& body, be::Writer& out) {
  std::vector<uint32_t> ids;
  while (!body.AtEnd()) ids.push_back(Id(body));
  out.U16(uint16_t(ids.size()));
  for (uint32_t id : ids) out.U32(id);
}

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
            std::string k = body.String();
            if (k.size() != 1) body.Fail("a key equivalent is one character");
            item.key = uint8_t(k[0]);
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
