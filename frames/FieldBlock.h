// The layout the address block and the music-track block share: a few record fields, each
// shown or hidden and starting a line or not, run together on lines. The two skip bytes decide
// what a hidden or empty field leaves behind. Texts are Mac Roman, each ending in the blank
// that parts it from the next field.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/MacTypes.h"

struct FieldBlockRules {
  bool closeUp = false;            // a hidden field takes no horizontal room
  bool skipEmpty = false;          // an empty field starts no line; hidden fields leave no trace
  const UInt8* shown = nullptr;    // one flag a field
  const UInt8* newLine = nullptr;  // one flag a field: the field starts a line
};

// A field's text as the block shows it: the value with one blank appended when it is not empty,
// and when it still fits a length-prefixed string.
std::string FieldBlockText(const unsigned char* value);

using FieldWidth = std::function<SInt16(const std::string&)>;

// The block's height and width from the first line's height and a starting width: lines grow
// the height by `lineHeight`, the widest line wins.
Point MeasureFieldBlock(const FieldBlockRules& rules, const std::vector<std::string>& texts,
                        const FieldWidth& width, SInt16 lineHeight, Point start);

// Where each shown field is drawn: `draw` gets its text and its pen location, from x0 and the
// first baseline v on.
void LayOutFieldBlock(const FieldBlockRules& rules, const std::vector<std::string>& texts,
                      const FieldWidth& width, SInt16 lineHeight, SInt16 x0, SInt16 v,
                      const std::function<void(const std::string&, Point)>& draw);
