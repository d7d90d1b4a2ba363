/*
 * Sorts a key press into the classes the numeric fields act on, without changing the text. The two
 * field filters first settle signs and the decimal point, which depend on what the text already
 * holds, and leave other keys to IntegerKeyClass.
 */
#include "foundation/NumericKeys.h"

namespace {

UInt8 CharOf(const EventRecord& key) { return UInt8(key.message & charCodeMask); }
UInt8 KeyCodeOf(const EventRecord& key) { return UInt8((key.message & keyCodeMask) >> 8); }

// Whether one of `chars` stands in the text outside the selection.
bool OutsideSelection(const FieldText& field, const char* chars) {
  for (int i = 0; i < int(field.text.size()); ++i) {
    // Typing replaces the selection, so its characters do not count: with "-5" fully selected, a
    // new "-" is accepted.
    if (i >= field.selStart && i < field.selEnd) continue;
    for (const char* c = chars; *c; ++c)
      if (field.text[size_t(i)] == *c) return true;
  }
  return false;
}

}  // namespace

KeyClass IntegerKeyClass(const EventRecord& key) {
  UInt8 ch = CharOf(key);
  switch (ch) {
    case kBackspaceChar: return KeyClass::Delete;
    case kLeftArrowChar:
    case kRightArrowChar:
    case kUpArrowChar:
    case kDownArrowChar: return KeyClass::Cursor;
    case kHomeChar:
    case kEndChar:
    case kPageUpChar:
    case kPageDownChar:
    case kDeleteChar: return KeyClass::ExtraEdit;
    // Escape and Clear share this character code; the key code tells them apart.
    case kEscapeChar: return KeyCodeOf(key) == kVKClear ? KeyClass::ExtraEdit : KeyClass::PassUp;
    default: break;
  }
  // Must come after the switch, as editing keys also have codes below 32.
  if (ch < 32) return KeyClass::PassUp;
  if (ch >= '0' && ch <= '9') return KeyClass::Input;
  return KeyClass::Reject;
}

KeyClass IntFieldKeyClass(const EventRecord& key, const FieldText& field, bool signAllowed) {
  UInt8 ch = CharOf(key);
  if (signAllowed && (ch == '-' || ch == '+')) {
    const char same[] = {char(ch), '\0'};
    return OutsideSelection(field, same) ? KeyClass::PassUp : KeyClass::Input;
  }
  return IntegerKeyClass(key);
}

KeyClass FloatFieldKeyClass(const EventRecord& key, const FieldText& field, bool signAllowed) {
  UInt8 ch = CharOf(key);
  if (ch == '.') return OutsideSelection(field, ".") ? KeyClass::PassUp : KeyClass::Input;
  // Looks for either sign, so "-5" also turns a "+" away.
  if (signAllowed && (ch == '-' || ch == '+'))
    return OutsideSelection(field, "+-") ? KeyClass::PassUp : KeyClass::Input;
  return IntegerKeyClass(key);
}
