// 'Layo': one object, the window, written by its class name with its fields by name and its
// sub-objects inside, e.g.
//   Window { title "Tools" frame 20 40 200 100
//     StdButton { id 1 frame 10 10 80 24 message 900 title "OK" } }
// Stored: version (16, 1), then the object: class id (32), data length (32), the fields in the
// order of the class's table (resources/LayoutClasses.cpp), sub-object count (16), sub-objects.
#include <algorithm>
#include <optional>

#include "resources/InterfaceTypes.h"
#include "resources/LayoutClasses.h"

namespace rescomp {

namespace {

using Kind = LayoutField::Kind;
using Bytes = std::vector<uint8_t>;

constexpr int kMaxDepth = 32;

void PutNumber(be::Writer& out, int bytes, long value) {
  if (bytes == 1) {
    out.U8(uint8_t(value));
  } else if (bytes == 2) {
    out.U16(uint16_t(value));
  } else {
    out.U32(uint32_t(value));
  }
}

std::string WordList(const LayoutField& field) {
  std::string list;
  for (const auto& [word, value] : field.words) list += (list.empty() ? "" : ", ") + word;
  return list;
}

// The stored bytes of a field's value, read from the source.
Bytes Value(const LayoutField& field, Body& body) {
  Bytes bytes;
  be::Writer out(bytes);
  switch (field.kind) {
    case Kind::kNumbers:
      for (int i = 0; i < field.count; ++i)
        PutNumber(out, field.bytes, body.Number(field.min, field.max));
      break;
    case Kind::kId: out.U32(body.Id()); break;
    case Kind::kCode: out.U32(body.Code()); break;
    case Kind::kText: PutPString(out, body.String()); break;
    case Kind::kFlag: out.U8(field.given); break;
    case Kind::kWord: {
      std::string word = body.Word();
      auto it = std::find_if(field.words.begin(), field.words.end(),
                             [&](const auto& w) { return w.first == word; });
      if (it == field.words.end()) body.Fail(field.name + " is one of " + WordList(field));
      PutNumber(out, field.bytes, it->second);
      break;
    }
    case Kind::kBits: break;  // given word by word; see Fields::GiveBit
    case Kind::kBounds: {
      long left = body.Number(field.min, field.max), top = body.Number(field.min, field.max);
      long width = body.Number(field.min, field.max), height = body.Number(field.min, field.max);
      out.S16(int16_t(top));
      out.S16(int16_t(left));
      out.S16(int16_t(std::min<long>(top + height, 32767)));
      out.S16(int16_t(std::min<long>(left + width, 32767)));
      break;
    }
  }
  return bytes;
}

// The fields of one object as the source gives them.
class Fields {
 public:
  explicit Fields(const LayoutClass& layoutClass)
      : class_(layoutClass), given_(layoutClass.fields.size()), bits_(given_.size()) {}

  // `word` and its value(s): a field, an alias of several fields or a bit of a field.
  void Give(const std::string& word, Body& body) {
    auto alias = std::find_if(class_.aliases.begin(), class_.aliases.end(),
                              [&](const auto& a) { return a.first == word; });
    if (alias != class_.aliases.end()) {
      for (const std::string& name : alias->second) GiveOne(name, body);
    } else if (!GiveBit(word)) {
      GiveOne(word, body);
    }
  }

  // The object's data: every field in stream order.
  Bytes Data(const Body& body, int line) const {
    Bytes data;
    be::Writer out(data);
    for (size_t i = 0; i < given_.size(); ++i) {
      const LayoutField& field = class_.fields[i];
      if (given_[i]) {
        out.Bytes(given_[i]->data(), given_[i]->size());
      } else if (field.kind == Kind::kBits) {
        PutNumber(out, field.bytes, bits_[i]);
      } else if (field.kind == Kind::kFlag) {
        out.U8(field.absent);
      } else if (field.fallback) {
        Body fallback("", Tokenize("", field.fallback), 0);
        Bytes bytes = Value(field, fallback);
        out.Bytes(bytes.data(), bytes.size());
      } else {
        body.FailAtLine(line, class_.name + " needs its '" + field.name + "'");
      }
    }
    return data;
  }

 private:
  void GiveOne(const std::string& name, Body& body) {
    auto field = std::find_if(class_.fields.begin(), class_.fields.end(),
                              [&](const LayoutField& f) { return f.name == name; });
    if (field == class_.fields.end()) body.Fail(class_.name + " has no field '" + name + "'");
    size_t i = size_t(field - class_.fields.begin());
    if (given_[i]) body.Fail("'" + name + "' is given twice");
    given_[i] = Value(*field, body);
  }

  bool GiveBit(const std::string& word) {
    for (size_t i = 0; i < class_.fields.size(); ++i) {
      if (class_.fields[i].kind != Kind::kBits) continue;
      for (const auto& [name, value] : class_.fields[i].words) {
        if (name != word) continue;
        bits_[i] |= value;
        return true;
      }
    }
    return false;
  }

  const LayoutClass& class_;
  std::vector<std::optional<Bytes>> given_;
  std::vector<long> bits_;
};

// One object of class `className`, its braces next in the body.
void Object(Body& body, const std::string& className, be::Writer& out, int depth) {
  if (depth > kMaxDepth) body.Fail("objects nested too deeply");
  const LayoutClass* layoutClass = FindLayoutClass(className);
  if (!layoutClass) body.Fail("no layout class is called '" + className + "'");
  const int line = body.Line();
  Fields fields(*layoutClass);
  Bytes subs;
  be::Writer subOut(subs);
  uint16_t count = 0;
  body.Open();
  while (!body.NextIs(Token::kClose)) {
    std::string word = body.Word();
    if (body.NextIs(Token::kOpen)) {
      Object(body, word, subOut, depth + 1);
      if (++count == 0xFFFF) body.Fail("too many objects in one view");
    } else if (count) {
      body.Fail("'" + word + "' comes after a sub-object; an object's fields come first");
    } else {
      fields.Give(word, body);
    }
  }
  body.Close();
  Bytes data = fields.Data(body, line);
  out.U32(layoutClass->id);
  out.U32(uint32_t(data.size()));
  out.Bytes(data.data(), data.size());
  out.U16(count);
  out.Bytes(subs.data(), subs.size());
}

}  // namespace

void Layout(Body& body, be::Writer& out) {
  out.U16(1);
  Object(body, body.Word(), out, 0);
}

}  // namespace rescomp
