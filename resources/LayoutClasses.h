// The layout classes the resource compiler knows, from the one table of layout classes
// (resources/LayoutClassTable.def): each class's name, class id and fields in
// the order its constructor reads them from the layout stream (framework/LayoutStream.h). A
// layout source names each object by its class and gives its fields by name, in any order:
//   CIntFieldN { id 3  frame 20 42 110 28  maxChars 10  minimum 0  maximum 12 }
// A field left out takes its fallback; a field without one must be given.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rescomp {

struct LayoutField {
  enum class Kind {
    kNumbers,  // `count` numbers of `bytes` bytes each, within min and max
    kId,       // a 32-bit number or four-character code
    kCode,     // a four-character code
    kText,     // a length-prefixed text
    kFlag,     // a bare word: one byte, `given` when it is there and `absent` when not
    kWord,     // one of `words`, stored in `bytes` bytes
    kBits,     // any of `words` as bare words, their values or-ed into `bytes` bytes
    kBounds,   // left top width height, stored as top left bottom right (16 bits each)
  };
  std::string name;
  Kind kind = Kind::kNumbers;
  int bytes = 2;
  int count = 1;
  long min = 0;
  long max = 0;
  const char* fallback = nullptr;  // in source form; null: the field must be given
  std::vector<std::pair<std::string, long>> words;
  uint8_t given = 1;
  uint8_t absent = 0;
};

struct LayoutClass {
  std::string name;
  uint32_t id = 0;
  std::vector<LayoutField> fields;  // in stream order
  // A name that gives several fields at once, in this order ("frame": left top width height).
  std::vector<std::pair<std::string, std::vector<std::string>>> aliases;
};

const std::vector<LayoutClass>& LayoutClasses();
// Null when no class has that name.
const LayoutClass* FindLayoutClass(const std::string& name);

}  // namespace rescomp
