#include "foundation/Dates.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/PStrings.h"
#include "platform/Clock.h"

namespace {

constexpr short kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsDigit(UInt8 c) { return c >= '0' && c <= '9'; }
bool IsSeparator(UInt8 c) { return c == '/' || c == '-' || c == ':'; }

bool ReadOrder(SInt8 order, bool* monthFirst) {
  switch (order) {
    case 0:
    case 'A':
    case 'a': *monthFirst = true; return true;
    case 1:
    case 'E':
    case 'e': *monthFirst = false; return true;
    default: return false;
  }
}

// The last `width` decimal digits of a value from 0 up.
void PutDigits(char* at, int value, int width) {
  for (int i = width - 1; i >= 0; --i, value /= 10) at[i] = char('0' + value % 10);
}

short TwoDigits(ConstStr255Param s, int at) {
  return short((s[at] - '0') * 10 + (s[at + 1] - '0'));
}

// A two-digit year typed or stored without its century: the year ending in those digits that
// lies nearest today's year, the earlier one on a tie (in 2026: 99 is 1999, 27 is 2027).
short NearestYear(int twoDigits) {
  const int today = Today().year;
  int year = today - today % 100 + twoDigits;
  if (year - today >= 50)
    year -= 100;
  else if (today - year > 50)
    year += 100;
  return short(year);
}

// Month and day in the order's sequence.
void OrderedGroups(bool monthFirst, int month, int day, int* first, int* second) {
  *first = monthFirst ? month : day;
  *second = monthFirst ? day : month;
}

}  // namespace

bool LeapYear(short year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool ValidDate(short day, short month, short year) {
  if (month < 1 || month > 12 || day < 1) return false;
  const short days = month == 2 && LeapYear(year) ? 29 : kDaysInMonth[month - 1];
  return day <= days;
}

bool ValidStringDate(ConstStr255Param date) {
  const int length = date[0];
  if (length != 8 && length != 10) return false;
  for (int i = 1; i <= length; ++i) {
    const bool ok = (i == 3 || i == 6) ? IsSeparator(date[i]) : IsDigit(date[i]);
    if (!ok) return false;
  }
  return true;
}

bool StringDateToNumDate(ConstStr255Param date, short* day, short* month, short* year,
                         SInt8 order) {
  *day = *month = *year = 0;
  bool monthFirst;
  if (date[0] == 0 || !ReadOrder(order, &monthFirst) || !ValidStringDate(date)) return false;
  *month = TwoDigits(date, monthFirst ? 1 : 4);
  *day = TwoDigits(date, monthFirst ? 4 : 1);
  *year = date[0] == 10 ? short(TwoDigits(date, 7) * 100 + TwoDigits(date, 9))
                        : NearestYear(TwoDigits(date, 7));
  return true;
}

bool NumDateToStringDate(StringPtr date, short day, short month, short year, SInt8 order) {
  bool monthFirst;
  if (!ReadOrder(order, &monthFirst) || !ValidDate(day, month, year) || year < 0 || year > 9999)
    return false;
  int first, second;
  OrderedGroups(monthFirst, month, day, &first, &second);
  char text[16];
  const int length = std::snprintf(
      text, sizeof text, year > 99 ? "%02d/%02d/%04d" : "%02d/%02d/%02d", first, second, int(year));
  date[0] = UInt8(length);
  std::memcpy(date + 1, text, size_t(length));
  return true;
}

bool StringDateToDate(ConstStr255Param date, char* packed, SInt8 order) {
  packed[0] = '\0';
  short day, month, year;
  if (!StringDateToNumDate(date, &day, &month, &year, order)) return false;
  PutDigits(packed, year, 4);
  PutDigits(packed + 4, month, 2);
  PutDigits(packed + 6, day, 2);
  packed[8] = '\0';
  return true;
}

bool DateToStringDate(StringPtr date, const char* packed, SInt8 order) {
  date[0] = 0;
  bool monthFirst;
  if (!packed || !ReadOrder(order, &monthFirst)) return false;
  // Read no further than a whole packed date and its terminator: a damaged record may lack one.
  const size_t length = strnlen(packed, 9);
  if (length != 8) return false;
  for (size_t i = 0; i < 8; ++i)
    if (!IsDigit(UInt8(packed[i]))) return false;
  const char* month = packed + 4;
  const char* day = packed + 6;
  const char* first = monthFirst ? month : day;
  const char* second = monthFirst ? day : month;
  const char text[10] = {first[0], first[1],  '/',       second[0], second[1],
                         '/',      packed[0], packed[1], packed[2], packed[3]};
  date[0] = 10;
  std::memcpy(date + 1, text, 10);
  return true;
}

bool GetSystemStringDate(StringPtr date, SInt8 order) {
  const DateParts today = Today();
  return NumDateToStringDate(date, short(today.day), short(today.month), short(today.year), order);
}

// Two-digit years: here the typed digits overwrite only the end of today's year, so the century
// is today's. Where a two-digit year is read without this completion (StringDateToNumDate and
// StringDateToDate on an 8-character date), it is taken as the year nearest today instead of
// 19YY, so that dates of this century are not sent back a hundred years.
void FullStringDate(StringPtr date, SInt8 order) {
  UInt8 tmpl[11];
  std::memcpy(tmpl + 1, "00/00/1995", 10);
  Str255 today;
  if (GetSystemStringDate(today, order) && today[0] == 10) std::memcpy(tmpl + 1, today + 1, 10);

  int pos = 10, separators = 0, groupDigits = 0;
  auto put = [&](UInt8 c) {
    if (pos >= 1 && pos <= 10 && (IsDigit(c) || IsSeparator(c))) tmpl[pos] = c;
  };
  for (int i = date[0]; i >= 1 && pos >= 1; --i) {
    const UInt8 c = date[i];
    if (IsDigit(c)) {
      if (separators == 0 && pos == 6) pos = 5;  // a fifth digit of the year skips the separator
      put(c);
      --pos;
      ++groupDigits;
      continue;
    }
    ++separators;
    if (separators == 1) {
      if (pos > 6) pos = 6;
    } else if (separators == 2) {
      if (groupDigits == 1) {
        put('0');
        --pos;
      } else if (groupDigits == 0) {
        pos -= 2;
      }
    }
    groupDigits = 0;
    put(c);
    --pos;
  }
  if (groupDigits == 1 && pos == 1) tmpl[1] = '0';

  if (date[0] != 0) {
    date[0] = 10;
    std::memcpy(date + 1, tmpl + 1, 10);
  }
}

bool StringDateToPDate(StringPtr typed, StringPtr packed, SInt8 order) {
  FullStringDate(typed, order);
  char buffer[9];
  const bool ok = StringDateToDate(typed, buffer, order);
  TCLctopstrncpy(packed, buffer, 10);
  return ok;
}

bool PDateToStringDate(ConstStr255Param packed, StringPtr date, SInt8 order) {
  char buffer[11];
  TCLptocstrncpy(buffer, packed, 10);
  return DateToStringDate(date, buffer, order);
}

bool CDateToDate(char* buffer, SInt8 order) {
  Str255 typed;
  TCLctopstrncpy(typed, buffer, 10);
  FullStringDate(typed, order);
  return StringDateToDate(typed, buffer, order);
}

bool DateToCDate(char* buffer, SInt8 order) {
  Str255 date;
  const bool ok = DateToStringDate(date, buffer, order);
  TCLptocstrncpy(buffer, date, 10);
  return ok;
}
