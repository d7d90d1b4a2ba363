// The classes into which numeric fields sort a typed key, and the filters of the integer and
// decimal fields. Text and selection are those of the field when the key arrives.
#pragma once
#include <string>

#include "platform/Events.h"

enum class KeyClass { Input, Delete, Cursor, ExtraEdit, Ignore, Reject, PassUp };

// The plain integer filter: digits are typed, Backspace deletes, the arrows move the caret,
// Home, End, Page Up, Page Down, Forward Delete and Clear are extra edit keys, other control
// characters pass up and every other printing character is rejected.
KeyClass IntegerKeyClass(const EventRecord& key);

struct FieldText {
  std::string text;  // Mac Roman
  int selStart = 0;
  int selEnd = 0;
};

// A sign is typed while allowed unless the same sign already stands outside the selection.
KeyClass IntFieldKeyClass(const EventRecord& key, const FieldText& field, bool signAllowed);
// Also takes one "."; a sign is refused while either sign stands outside the selection.
KeyClass FloatFieldKeyClass(const EventRecord& key, const FieldText& field, bool signAllowed);
