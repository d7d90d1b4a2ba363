// The catalogue of the 28 address fields and the field views that order them. Every list of
// fields in the program (data entry, find, sort, query and merge menus, import, export, report)
// is built from this one table; nothing else keeps field names or orders of its own.
#pragma once
#include <array>

#include "platform/MacTypes.h"

// Field ids; the catalogue position of a field equals its id.
enum : SInt32 {
  kFieldNone = -1,
  kFieldDate = 1,
  kFieldSalutation = 2,
  kFieldFirstName = 3,
  kFieldLastName = 4,
  kFieldTitle = 5,
  kFieldCompany = 6,
  kFieldStreet = 7,
  kFieldCity = 8,
  kFieldState = 9,
  kFieldZipCode = 10,
  kFieldCountry = 11,
  kFieldPhoneHome = 12,
  kFieldPhoneWork = 13,
  kFieldPhoneMobile = 14,
  kFieldPhoneFax = 15,
  kFieldWWW = 16,
  kFieldEMail = 17,
  kFieldImagePath = 18,
  kFieldUser1 = 19,
  kFieldUser6 = 24,
  kFieldNote = 25,
  kFieldImage = 26,
  kFieldDeliveryPoint = 27,
  kFieldCategories = 28,
  kFieldPostnet = 100,  // merge-only: computed from the ZIP code
  kFieldUnset = -1111,  // the inspectors' unset marker
};

constexpr SInt32 kBaseFieldCount = 28;
constexpr SInt32 kUserFieldCount = 6;

// A field view: which of the catalogue's field orders an operation uses.
enum ETypeFields : SInt32 {
  kViewCatalogue = 0,  // every field in id order
  kViewEntry = 1,      // data entry, find, sample values
  kViewSort = 2,       // sort and query menus, insert-field items
  kViewMerge = 3,      // merge-field menus
  kViewFill = 4,       // tab order of the data-entry window
  kViewEditors = 5,    // fields with an editor in the database window
  kViewImport = 6,
  kViewExport = 7,
  kViewUser = 8,  // the six user fields
};

struct TBaseFieldAttr {
  SInt32 orderV1;
  SInt32 orderV4;
  SInt32 orderV2;
  SInt32 orderV3;
  SInt32 orderV6;
  SInt32 orderV7;
  SInt32 orderV8;
  SInt32 editID;  // pane id of the field's editor; 0 = none
  SInt32 fieldID;
  SInt32 maxLen;
  Str31 name;
  Str255 sample;  // the preview sample value
};

// Index 0 holds catalogue position 1.
extern std::array<TBaseFieldAttr, kBaseFieldCount> gBaseFieldAttr;

// Where the active database's six user-field name slots come from. The registry of open
// databases installs the source; without one, or when it answers null, no database is active.
using ActiveUserFieldNames = const Str31* (*)();
void SetActiveUserFieldNamesSource(ActiveUserFieldNames source);

SInt32 getCountBaseFields(ETypeFields view);
TBaseFieldAttr* getBaseFieldAttr(SInt32 position);

SInt32 order2FieldID(SInt32 place, ETypeFields view);
SInt32 fieldID2Index(SInt32 fieldID, ETypeFields view);
SInt32 fieldID2Order(SInt32 fieldID, ETypeFields view);
SInt32 index2FieldID(SInt32 number, ETypeFields view);
SInt32 order2Indexeall(SInt32 place, ETypeFields view);

// Order arrays: kBaseFieldCount entries by catalogue position, each the field's 1-based place
// in a list, negative when unchecked, 0 when not in the list.
SInt32 order2Index(SInt32 place, const SInt32* order, SInt32 count);
// toList non-zero: fills `count` entries of `list` (signed field ids in list order) from
// `order`; zero: sets the order entries of the fields named in `list`.
void convertArray(SInt32* list, SInt32 count, SInt32* order, SInt32 toList);

SInt32 BaseFieldID2Len(SInt32 fieldID);
void Name2BaseFieldID(SInt32 fieldID, const unsigned char* name);
// Renames the user fields after the active database's slots, filling empty slots with
// "..........". Null slots name all six "..........".
void UsName2NameBaseFieldID(Str31* slots);
void BaseFieldID2Name(short fieldID, unsigned char* out, bool brackets, bool userNames);
void BaseFieldID2NameLDIF(SInt32 fieldID, unsigned char* out, bool blankUnnamed);
SInt32 EditID2BaseFieldID(short editID);

SInt32 FieldID2MenuItem(SInt32 fieldID, SInt32 baseItem, ETypeFields view);
SInt32 MenuItem2FieldID(SInt32 item, SInt32 baseItem, ETypeFields view);

// Text helpers of the engine; positions are 1-based.
// First occurrence of `needle` ignoring case and accents, -1 when absent. With wholeWord a
// match counts only when spaces (or the ends of the text) bound it.
short SeekStr(const unsigned char* text, const unsigned char* needle, bool wholeWord);
enum : short { kSkipChar = 0, kFindChar = 1 };
short SeekChr(const unsigned char* text, short start, char ch, short mode);
// Whether [from, to) is a non-empty run of digits; flag bits let more characters pass:
// any bit '-' and '.', 2 '/', 4 letters.
bool IsDigit(const unsigned char* text, short from, short to, unsigned char flags);
// Draws a length-prefixed string in the current port with its base line at the rectangle's
// bottom-left corner.
void ShowStr(const Rect* r, const unsigned char* text);
