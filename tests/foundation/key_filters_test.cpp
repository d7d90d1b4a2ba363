/*
 * Checks the functions that turn key events into item numbers and into key classes for numeric
 * fields. Each test is a table of made-up events run by one loop, and a failing row is named by
 * its text. The tests of integer and float fields also pass the field's text and selection,
 * because the answer there depends on what is already typed.
 */
#include <gtest/gtest.h>

#include "foundation/KeyFilter.h"
#include "foundation/NumericKeys.h"

namespace {

// The character goes in the low byte of the message and the key code in the byte above it, so
// Key('w', 13) gives 0x0D77.
EventRecord Key(UInt8 ch, UInt8 keyCode = 0, UInt16 modifiers = 0, UInt16 what = keyDown) {
  EventRecord e;
  e.what = what;
  e.message = UInt32(keyCode) << 8 | ch;
  e.modifiers = modifiers;
  return e;
}

// Item 0 means the key chooses nothing. Accepted keys stand beside near misses: w and the period
// count only with Command, Shift spoils Command-W, and a repeated or released Return gives 0 where
// its first press gives 1.
TEST(QuitKeyFilter, ChoosesItemsByKey) {
  struct Case {
    EventRecord event;
    short item;
    const char* what;
  } cases[] = {
      {Key(kReturnChar, kVKReturn), 1, "Return"},
      {Key(kEnterChar, kVKEnter), 1, "Enter"},
      {Key(kEscapeChar, kVKEscape), 2, "Escape"},
      {Key('w', 13, cmdKey), 2, "Command-W"},
      {Key('.', kVKPeriod, cmdKey), 2, "Command-period"},
      {Key('q', 12, cmdKey), 0, "Command-Q"},
      {Key('w', 13), 0, "plain w"},
      {Key('.', kVKPeriod), 0, "plain period"},
      {Key('W', 13, cmdKey | shiftKey), 0, "Command-Shift-W"},
      {Key(kReturnChar, kVKReturn, 0, autoKey), 0, "repeated Return"},
      {Key(kReturnChar, kVKReturn, 0, keyUp), 0, "Return released"},
      {Key(0, 0, 0, mouseDown), 0, "a click"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuitKeyItem(c.event), c.item) << c.what;
}

// Clear and Escape carry the same character, so only the key code parts them: kVKClear edits the
// field and kVKEscape is passed up. Digits and letters leave the key code at 0 and are judged by
// character.
TEST(IntegerKeyFilter, SortsKeysIntoClasses) {
  struct Case {
    EventRecord key;
    KeyClass expected;
    const char* what;
  } cases[] = {
      {Key('0'), KeyClass::Input, "0"},
      {Key('9'), KeyClass::Input, "9"},
      {Key(kBackspaceChar, kVKDelete), KeyClass::Delete, "Backspace"},
      {Key(kLeftArrowChar, kVKLeftArrow), KeyClass::Cursor, "left"},
      {Key(kDownArrowChar, kVKDownArrow), KeyClass::Cursor, "down"},
      {Key(kHomeChar, kVKHome), KeyClass::ExtraEdit, "Home"},
      {Key(kEndChar, kVKEnd), KeyClass::ExtraEdit, "End"},
      {Key(kPageUpChar, kVKPageUp), KeyClass::ExtraEdit, "Page Up"},
      {Key(kPageDownChar, kVKPageDown), KeyClass::ExtraEdit, "Page Down"},
      {Key(kDeleteChar, kVKForwardDelete), KeyClass::ExtraEdit, "Forward Delete"},
      {Key(kEscapeChar, kVKClear), KeyClass::ExtraEdit, "Clear"},
      {Key(kEscapeChar, kVKEscape), KeyClass::PassUp, "Escape"},
      {Key(kReturnChar, kVKReturn), KeyClass::PassUp, "Return"},
      {Key(kTabChar, kVKTab), KeyClass::PassUp, "Tab"},
      {Key('a'), KeyClass::Reject, "letter"},
      {Key('.'), KeyClass::Reject, "point"},
      {Key(' '), KeyClass::Reject, "blank"},
      {Key(0x8A), KeyClass::Reject, "accented letter"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntegerKeyClass(c.key), c.expected) << c.what;
}

// FieldText holds the text, then the start and end of the selection. Selected text is about to be
// replaced and so does not count as present: in "1.5" a point typed at 3, 3 would be a second one,
// but over 1, 2 it takes the old point's place.
TEST(NumericFieldKeyFilters, SignsAndPointsAreTypedOnce) {
  struct Case {
    UInt8 ch;
    FieldText field;
    bool signAllowed;
    KeyClass intClass;
    KeyClass floatClass;
    const char* what;
  } cases[] = {
      {'-', {"", 0, 0}, true, KeyClass::Input, KeyClass::Input, "first minus"},
      {'-', {"-", 1, 1}, true, KeyClass::PassUp, KeyClass::PassUp, "second minus, empty selection"},
      {'-', {"-", 0, 1}, true, KeyClass::Input, KeyClass::Input, "minus over a selected minus"},
      {'+', {"-5", 2, 2}, true, KeyClass::Input, KeyClass::PassUp, "plus beside a minus"},
      {'-', {"12", 0, 0}, false, KeyClass::Reject, KeyClass::Reject, "sign forbidden"},
      {'.', {"1", 1, 1}, true, KeyClass::Reject, KeyClass::Input, "first point"},
      {'.', {"1.5", 3, 3}, true, KeyClass::Reject, KeyClass::PassUp, "second point"},
      {'.',
       {"1.5", 1, 2},
       true,
       KeyClass::Reject,
       KeyClass::Input,
       "point over the selected point"},
      {'7', {"1.5", 3, 3}, true, KeyClass::Input, KeyClass::Input, "digit"},
  };
  // Both filters see every row because they differ: a plus typed after "-5" is input for the
  // integer field and passed up by the float field.
  for (const Case& c : cases) {
    EXPECT_EQ(IntFieldKeyClass(Key(c.ch), c.field, c.signAllowed), c.intClass) << c.what;
    EXPECT_EQ(FloatFieldKeyClass(Key(c.ch), c.field, c.signAllowed), c.floatClass) << c.what;
  }
}

}  // namespace
