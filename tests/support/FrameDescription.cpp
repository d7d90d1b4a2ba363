#include "support/FrameDescription.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "frames/FrameKinds.h"
#include "platform/Memory.h"

namespace testsupport {

namespace {

bool ParseLong(const std::string& text, long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

bool ParseDouble(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// A key sets its field in the attribute block being built, or acts on the frame itself.
struct Key {
  const char* name;
  bool (*apply)(CFUndef& frame, FrameInfo& info, const std::string& value);
};

template <class Field>
bool SetNumber(Field& field, const std::string& value) {
  long n;
  if (!ParseLong(value, &n)) return false;
  field = Field(n);
  return true;
}

bool SetGroups(CFUndef& frame, const std::string& value) {
  std::stringstream ids(value);
  std::string id;
  while (std::getline(ids, id, ',')) {
    long group;
    if (!ParseLong(id, &group) || frame.SetGroup(SInt32(group)) != noErr) return false;
  }
  return true;
}

bool SetPathText(CFUndef& frame, const std::string& value) {
  Handle& text = frame.GetBezTextInfo().text;
  DisposeHandle(text);
  text = nullptr;
  return PtrToHand(value.data(), &text, Size(value.size())) == noErr;
}

constexpr Key kKeys[] = {
    {"x", [](CFUndef&, FrameInfo& i,
             const std::string& v) { return SetNumber(i.geometry.origin.h, v); }},
    {"y", [](CFUndef&, FrameInfo& i,
             const std::string& v) { return SetNumber(i.geometry.origin.v, v); }},
    {"w",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.geometry.size.h, v); }},
    {"h",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.geometry.size.v, v); }},
    {"angle",
     [](CFUndef&, FrameInfo& i, const std::string& v) {
       double angle;
       if (!ParseDouble(v, &angle)) return false;
       i.geometry.angle = float(angle);
       return true;
     }},
    {"pen", [](CFUndef&, FrameInfo& i,
               const std::string& v) { return SetNumber(i.geometry.penWidth, v); }},
    {"style", [](CFUndef&, FrameInfo& i,
                 const std::string& v) { return SetNumber(i.geometry.lineStyle, v); }},
    {"sides",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.geometry.sides, v); }},
    {"border",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.borderColor, v); }},
    {"fill",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.fillColor, v); }},
    {"back",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.fillBackColor, v); }},
    {"bpat",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.borderPattern, v); }},
    {"fpat",
     [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.fillPattern, v); }},
    {"locked", [](CFUndef&, FrameInfo& i, const std::string& v) { return SetNumber(i.locked, v); }},
    {"groups", [](CFUndef& f, FrameInfo&, const std::string& v) { return SetGroups(f, v); }},
    {"pathtext", [](CFUndef& f, FrameInfo&, const std::string& v) { return SetPathText(f, v); }},
    {"pathsize", [](CFUndef& f, FrameInfo&,
                    const std::string& v) { return SetNumber(f.GetBezTextInfo().size, v); }},
};

const Key* FindKey(const std::string& name) {
  for (const Key& key : kKeys)
    if (name == key.name) return &key;
  return nullptr;
}

}  // namespace

std::unique_ptr<CFUndef> MakeDescribedFrame(const std::string& description, FrameDocument& document,
                                            std::string* error) {
  std::stringstream words(description);
  std::string word;
  long kind;
  if (!(words >> word) || !ParseLong(word, &kind)) {
    *error = "a frame starts with its kind number: " + description;
    return nullptr;
  }
  std::unique_ptr<CFUndef> frame(NewFrameOfKind(SInt16(kind)));
  if (!frame) {
    *error = "no frame kind " + word;
    return nullptr;
  }
  frame->SetDocument(&document);
  FrameInfo info;
  frame->GetFrameInfo(info);
  while (words >> word) {
    const size_t equals = word.find('=');
    const Key* key = FindKey(word.substr(0, equals));
    if (equals == std::string::npos || !key) {
      *error = "unknown key: " + word;
      return nullptr;
    }
    if (!key->apply(*frame, info, word.substr(equals + 1))) {
      *error = "bad value: " + word;
      return nullptr;
    }
  }
  frame->SetFrameInfo(info);
  frame->ScaleFRI(1);
  frame->Invalid(0, 0);
  return frame;
}

}  // namespace testsupport
