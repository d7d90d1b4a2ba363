#include "database/FieldCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "foundation/TextCompare.h"
#include "platform/QuickDraw.h"

namespace {

struct Row {
  SInt32 id;
  std::string_view name;
  SInt32 maxLen, editID, v1, v2, v3, v4, v6, v7, v8;
};

constexpr Row kRows[kBaseFieldCount] = {
    {1, "Date", 10, 2802, 1, 1, 1, 1, 1, 1, 0},
    {2, "Salutation", 25, 2803, 2, 2, 2, 2, 2, 2, 0},
    {3, "FirstName", 30, 2804, 3, 3, 3, 3, 3, 3, 0},
    {4, "LastName", 30, 2805, 4, 4, 4, 4, 4, 4, 0},
    {5, "Title", 60, 2806, 5, 5, 5, 5, 5, 5, 0},
    {6, "Company", 60, 2807, 6, 6, 6, 6, 6, 6, 0},
    {7, "Street", 100, 2808, 7, 7, 7, 7, 7, 7, 0},
    {8, "City", 32, 2810, 8, 8, 8, 8, 8, 8, 0},
    {9, "State", 4, 2811, 9, 9, 9, 9, 9, 9, 0},
    {10, "ZipCode", 13, 2812, 10, 10, 10, 10, 10, 10, 0},
    {11, "Country", 13, 2814, 11, 11, 11, 11, 11, 11, 0},
    {12, "PhoneHome", 30, 2813, 12, 12, 12, 12, 12, 12, 0},
    {13, "PhoneWork", 30, 2818, 13, 13, 13, 13, 13, 13, 0},
    {14, "PhoneMobile", 30, 2820, 14, 14, 14, 14, 14, 14, 0},
    {15, "PhoneFax", 30, 2817, 15, 15, 15, 15, 15, 15, 0},
    {16, "WWW", 100, 2819, 16, 16, 16, 16, 16, 16, 0},
    {17, "EMail", 100, 2816, 17, 17, 17, 17, 17, 17, 0},
    {18, "ImagePath", 255, 0, 0, 0, 0, 0, 0, 0, 0},
    {19, "User Field 1", 100, 2821, 18, 18, 21, 19, 19, 21, 1},
    {20, "User Field 2", 100, 2822, 19, 19, 22, 20, 20, 22, 2},
    {21, "User Field 3", 100, 2823, 20, 20, 23, 21, 21, 23, 3},
    {22, "User Field 4", 100, 2824, 21, 21, 24, 22, 22, 24, 4},
    {23, "User Field 5", 100, 2825, 22, 22, 25, 23, 23, 25, 5},
    {24, "User Field 6", 100, 2826, 23, 23, 26, 24, 24, 26, 6},
    {25, "Note", 12, 111, 0, 0, 18, 18, 18, 18, 0},
    {26, "Image", 12, 110, 0, 0, 19, 25, 0, 0, 0},
    {27, "DeliveryPoint", 2, 0, 0, 0, 20, 0, 0, 19, 0},
    {28, "Categories", 12, 0, 0, 0, 0, 0, 0, 20, 0},
};

constexpr std::string_view kUnnamedUserField = "..........";

constexpr void SetPString(unsigned char* dst, std::string_view text, size_t slot) {
  size_t n = std::min(text.size(), slot - 1);
  dst[0] = static_cast<unsigned char>(n);
  for (size_t i = 0; i < n; ++i) dst[i + 1] = static_cast<unsigned char>(text[i]);
}

constexpr std::array<TBaseFieldAttr, kBaseFieldCount> BuildCatalogue() {
  std::array<TBaseFieldAttr, kBaseFieldCount> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    const Row& r = kRows[i];
    TBaseFieldAttr& a = table[i];
    a.orderV1 = r.v1;
    a.orderV2 = r.v2;
    a.orderV3 = r.v3;
    a.orderV4 = r.v4;
    a.orderV6 = r.v6;
    a.orderV7 = r.v7;
    a.orderV8 = r.v8;
    a.editID = r.editID;
    a.fieldID = r.id;
    a.maxLen = r.maxLen;
    SetPString(a.name, r.name, sizeof a.name);
  }
  return table;
}

ActiveUserFieldNames gActiveUserNames = nullptr;

const Str31* ActiveUserNames() { return gActiveUserNames ? gActiveUserNames() : nullptr; }

// The column of a view; null for view 0 and numbers that name no view.
SInt32 TBaseFieldAttr::*Column(ETypeFields view) {
  switch (view) {
    case kViewEntry: return &TBaseFieldAttr::orderV1;
    case kViewSort: return &TBaseFieldAttr::orderV2;
    case kViewMerge: return &TBaseFieldAttr::orderV3;
    case kViewFill: return &TBaseFieldAttr::orderV4;
    case kViewEditors: return &TBaseFieldAttr::editID;
    case kViewImport: return &TBaseFieldAttr::orderV6;
    case kViewExport: return &TBaseFieldAttr::orderV7;
    case kViewUser: return &TBaseFieldAttr::orderV8;
    default: return nullptr;
  }
}

const TBaseFieldAttr* FindField(SInt32 fieldID) {
  for (const TBaseFieldAttr& a : gBaseFieldAttr)
    if (a.fieldID == fieldID) return &a;
  return nullptr;
}

bool IsUserField(SInt32 fieldID) { return fieldID >= kFieldUser1 && fieldID <= kFieldUser6; }

void Append(unsigned char* out, std::string_view text) {
  size_t n = std::min<size_t>(text.size(), 255 - out[0]);
  std::memcpy(out + 1 + out[0], text.data(), n);
  out[0] = static_cast<unsigned char>(out[0] + n);
}

void AppendP(unsigned char* out, const unsigned char* p) {
  Append(out, std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
}

// A user field's name as the active database has it, or "UserField" and its number.
void AppendUserName(unsigned char* out, SInt32 fieldID) {
  SInt32 k = fieldID - kFieldUser1;
  if (const Str31* slots = ActiveUserNames()) {
    AppendP(out, slots[k]);
  } else {
    Append(out, "UserField");
    Append(out, std::string_view(&"123456"[k], 1));
  }
}

}  // namespace

constinit std::array<TBaseFieldAttr, kBaseFieldCount> gBaseFieldAttr = BuildCatalogue();

void SetActiveUserFieldNamesSource(ActiveUserFieldNames source) { gActiveUserNames = source; }

SInt32 getCountBaseFields(ETypeFields view) {
  if (view == kViewCatalogue) return kBaseFieldCount;
  SInt32 TBaseFieldAttr::*column = Column(view);
  if (!column) return 0;
  return SInt32(std::count_if(gBaseFieldAttr.begin(), gBaseFieldAttr.end(),
                              [column](const TBaseFieldAttr& a) { return a.*column != 0; }));
}

TBaseFieldAttr* getBaseFieldAttr(SInt32 position) {
  if (position < 1 || position > kBaseFieldCount) return nullptr;
  return &gBaseFieldAttr[position - 1];
}

SInt32 order2FieldID(SInt32 place, ETypeFields view) {
  if (place < 1 || place > kBaseFieldCount) return kFieldNone;
  switch (view) {
    case kViewCatalogue: return gBaseFieldAttr[place - 1].fieldID;
    case kViewEditors: {
      SInt32 rank = 0;
      for (const TBaseFieldAttr& a : gBaseFieldAttr)
        if (a.editID != 0 && ++rank == place) return a.fieldID;
      return 0;
    }
    case kViewEntry:
    case kViewSort:
    case kViewMerge:
    case kViewImport:
    case kViewExport:
    case kViewUser: {
      SInt32 TBaseFieldAttr::*column = Column(view);
      for (const TBaseFieldAttr& a : gBaseFieldAttr)
        if (a.*column == place) return a.fieldID;
      return 0;
    }
    default: return 0;
  }
}

SInt32 fieldID2Index(SInt32 fieldID, ETypeFields view) {
  const TBaseFieldAttr* a = FindField(std::abs(fieldID));
  if (!a) return 0;
  switch (view) {
    case kViewCatalogue: return SInt32(a - gBaseFieldAttr.data()) + 1;
    case kViewEntry: return a->orderV1;
    case kViewSort: return a->orderV2;
    case kViewUser: return a->orderV8;
    default: return 0;
  }
}

SInt32 fieldID2Order(SInt32 fieldID, ETypeFields view) { return fieldID2Index(fieldID, view); }

SInt32 index2FieldID(SInt32 number, ETypeFields view) {
  if (number < 1 || number > kBaseFieldCount) return 0;
  if (view == kViewCatalogue) return gBaseFieldAttr[number - 1].fieldID;
  if (view != kViewEntry) return 0;
  for (const TBaseFieldAttr& a : gBaseFieldAttr)
    if (a.orderV1 == number) return a.fieldID;
  return 0;
}

SInt32 order2Indexeall(SInt32 place, ETypeFields view) {
  SInt32 fieldID = order2FieldID(place, view);
  // An empty place must not turn into the Date field's position through the sign of -1.
  return fieldID > 0 ? fieldID2Index(fieldID, kViewCatalogue) : 0;
}

SInt32 order2Index(SInt32 place, const SInt32* order, SInt32 count) {
  if (place > count) return 0;
  for (SInt32 p = 0; p < count; ++p)
    if (std::abs(order[p]) == place) return p + 1;
  return 0;
}

void convertArray(SInt32* list, SInt32 count, SInt32* order, SInt32 toList) {
  if (toList) {
    for (SInt32 j = 0; j < count; ++j) {
      list[j] = 0;
      for (SInt32 p = 0; p < kBaseFieldCount; ++p) {
        if (std::abs(order[p]) == j + 1) {
          list[j] = order[p] < 0 ? -(p + 1) : p + 1;
          break;
        }
      }
    }
    return;
  }
  for (SInt32 i = 0; i < count; ++i) {
    SInt32 fieldID = std::abs(list[i]);
    if (fieldID < 1 || fieldID > kBaseFieldCount) continue;
    order[fieldID - 1] = list[i] < 0 ? -(i + 1) : i + 1;
  }
}

SInt32 BaseFieldID2Len(SInt32 fieldID) {
  const TBaseFieldAttr* a = FindField(fieldID);
  return a ? a->maxLen : 0;
}

void Name2BaseFieldID(SInt32 fieldID, const unsigned char* name) {
  TBaseFieldAttr* a = const_cast<TBaseFieldAttr*>(FindField(fieldID));
  if (!a) return;
  SetPString(a->name, std::string_view(reinterpret_cast<const char*>(name + 1), name[0]),
             sizeof a->name);
}

void UsName2NameBaseFieldID(Str31* slots) {
  for (SInt32 k = 0; k < kUserFieldCount; ++k) {
    TBaseFieldAttr& a = gBaseFieldAttr[kFieldUser1 - 1 + k];
    if (!slots) {
      SetPString(a.name, kUnnamedUserField, sizeof a.name);
      continue;
    }
    if (slots[k][0] == 0) SetPString(slots[k], kUnnamedUserField, sizeof slots[k]);
    std::memcpy(a.name, slots[k], sizeof a.name);
  }
}

void BaseFieldID2Name(short fieldID, unsigned char* out, bool brackets, bool userNames) {
  out[0] = 0;
  if (fieldID == kFieldNone) return;
  if (brackets) Append(out, "[");
  const TBaseFieldAttr* a = FindField(fieldID);
  if (IsUserField(fieldID) && userNames)
    AppendUserName(out, fieldID);
  else if (a)
    AppendP(out, a->name);
  else
    Append(out, "???");
  if (brackets) Append(out, "]");
}

void BaseFieldID2NameLDIF(SInt32 fieldID, unsigned char* out, bool blankUnnamed) {
  out[0] = 0;
  if (fieldID == kFieldNone) return;
  const TBaseFieldAttr* a = FindField(fieldID);
  if (!a) {
    Append(out, "???");
  } else if (IsUserField(fieldID)) {
    std::string_view name(reinterpret_cast<const char*>(a->name + 1), a->name[0]);
    if (!(blankUnnamed && name == kUnnamedUserField)) AppendUserName(out, fieldID);
  } else {
    AppendP(out, a->name);
  }
}

SInt32 EditID2BaseFieldID(short editID) {
  if (editID == 0 || editID == -1) return kFieldNone;
  for (const TBaseFieldAttr& a : gBaseFieldAttr)
    if (a.editID == editID) return a.fieldID;
  return kFieldNone;
}

SInt32 FieldID2MenuItem(SInt32 fieldID, SInt32 baseItem, ETypeFields view) {
  if (fieldID == kFieldUnset) return -1;
  SInt32 place = fieldID2Index(fieldID, view);
  return place == 0 ? 0 : baseItem + place;
}

SInt32 MenuItem2FieldID(SInt32 item, SInt32 baseItem, ETypeFields view) {
  if (item <= baseItem) return kFieldNone;
  return order2FieldID(item - baseItem, view);
}

short SeekStr(const unsigned char* text, const unsigned char* needle, bool wholeWord) {
  int len = text[0], n = needle[0];
  if (n == 0) return -1;
  for (int from = 0;;) {
    long found = FindFolded(text + 1 + from, len - from, needle + 1, n, FoldLetters());
    if (found < 0) return -1;
    int pos = from + int(found) + 1;
    if (!wholeWord) return short(pos);
    bool spaceBefore = pos == 1 || text[pos - 1] == ' ';
    bool spaceAfter = pos + n - 1 == len || text[pos + n] == ' ';
    if (spaceBefore && spaceAfter) return short(pos);
    from = pos;
  }
}

short SeekChr(const unsigned char* text, short start, char ch, short mode) {
  int len = text[0];
  unsigned char c = static_cast<unsigned char>(ch);
  for (int pos = std::max<int>(start, 1); pos <= len; ++pos) {
    bool same = text[pos] == c;
    if (mode == kSkipChar ? !same : same) return short(pos);
  }
  return (mode == kFindChar && c == ' ') ? short(len + 1) : short(-1);
}

bool IsDigit(const unsigned char* text, short from, short to, unsigned char flags) {
  if (from < 1 || to <= from || to > text[0] + 1) return false;
  for (int pos = from; pos < to; ++pos) {
    unsigned char c = text[pos];
    bool ok = (c >= '0' && c <= '9') || (flags && (c == '-' || c == '.')) ||
              ((flags & 2) && c == '/') ||
              ((flags & 4) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')));
    if (!ok) return false;
  }
  return true;
}

void ShowStr(const Rect* r, const unsigned char* text) {
  MoveTo(r->left, r->bottom);
  DrawString(text);
}
