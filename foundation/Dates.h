// The date field's forms: the displayed date MM/DD/YYYY or DD/MM/YYYY (an 8-character form with
// a two-digit year is also read; "/", "-" and ":" separate), and the packed date YYYYMMDD kept in
// records, zero-terminated or length-prefixed, empty for no date.
//
// Every conversion takes a date-order flag: 0, 'A' or 'a' month first; 1, 'E' or 'e' day first.
// Any other flag is refused: the conversion returns false.
#pragma once
#include "platform/MacTypes.h"

bool LeapYear(short year);
bool ValidDate(short day, short month, short year);
// Length 8 or 10, digits at 1-2, 4-5, 7-8 (and 9-10), a separator at 3 and 6.
bool ValidStringDate(ConstStr255Param date);

// False, with zeros, for an empty string; false for a string that is not a displayed date.
bool StringDateToNumDate(ConstStr255Param date, short* day, short* month, short* year, SInt8 order);
// Refuses an invalid date or a year outside 0 to 9999, leaving `date` as it was. Years above 99
// are written with four digits (length 10), others with two (length 8).
bool NumDateToStringDate(StringPtr date, short day, short month, short year, SInt8 order);
// `packed` receives up to 9 bytes; it is empty whenever the result is false.
bool StringDateToDate(ConstStr255Param date, char* packed, SInt8 order);
// Always 10 characters; false, with an empty date, for a packed date that is empty or is not
// eight digits.
bool DateToStringDate(StringPtr date, const char* packed, SInt8 order);
bool GetSystemStringDate(StringPtr date, SInt8 order);
// Completes a typed date from today's date: "3/5/26" becomes 03/05/2026, "5" the current
// month and day of the year ending in 5. An empty string stays empty.
void FullStringDate(StringPtr date, SInt8 order);

// Typed date (completed in place) to the packed length-prefixed date.
bool StringDateToPDate(StringPtr typed, StringPtr packed, SInt8 order);
bool PDateToStringDate(ConstStr255Param packed, StringPtr date, SInt8 order);
// In place in a zero-terminated buffer of at least 11 bytes: typed date to packed date, and
// packed date to displayed date.
bool CDateToDate(char* buffer, SInt8 order);
bool DateToCDate(char* buffer, SInt8 order);
