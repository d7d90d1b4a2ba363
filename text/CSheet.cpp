#include "text/CSheet.h"

#include <cstring>

#include "platform/MacRoman.h"

namespace {

TSheetStruct NormalSheet() {
  TSheetStruct s;
  StdToP("Normal", s.name, sizeof(Str31));
  StdToP("Normal", s.nextName, sizeof(Str31));
  s.number = 0;
  s.chars.font = 21;
  s.chars.size = 12;
  s.chars.color = 16;
  s.chars.shade = 100;
  s.parag.alignment = 1;
  s.above = TRulers{0, 2, 0.0f, 0.0f, 0, 3, 10, 5, 100};
  s.below = TRulers{0, 2, 0.0f, 0.0f, 0, 4, 10, 16, 100};
  return s;
}

bool SameName(ConstStr255Param a, ConstStr255Param b) {
  return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

}  // namespace

CSheet::CSheet() : LArray(kTSheetStructSize), itsWorkSheet(NormalSheet()) {
  InsertItemsAt(1, GetCount() + 1, itsWorkSheet);
}

ArrayIndexT CSheet::InsertItemsAt(ArrayIndexT count, ArrayIndexT atIndex,
                                  const TSheetStruct& sheet) {
  uint8_t image[kTSheetStructSize];
  WriteTSheetStruct(image, sheet);
  return LArray::InsertItemsAt(count, atIndex, image);
}

bool CSheet::FetchItemAt(ArrayIndexT index, TSheetStruct& sheet) const {
  uint8_t image[kTSheetStructSize];
  if (!LArray::FetchItemAt(index, image)) return false;
  if (!itsHasRead || std::memcmp(image, itsReadImage, sizeof image) != 0) {
    itsReadSheet = ReadTSheetStruct(image);
    std::memcpy(itsReadImage, image, sizeof image);
    itsHasRead = true;
  }
  sheet = itsReadSheet;
  return true;
}

void CSheet::SetItemAt(ArrayIndexT index, const TSheetStruct& sheet) {
  uint8_t image[kTSheetStructSize];
  WriteTSheetStruct(image, sheet);
  LArray::SetItemAt(index, image);
}

ArrayIndexT CSheet::FetchIndexOf(const TSheetStruct& sheet) const {
  uint8_t image[kTSheetStructSize];
  WriteTSheetStruct(image, sheet);
  return LArray::FetchIndexOf(image);
}

void CSheet::Remove(const TSheetStruct& sheet) { RemoveItemsAt(1, FetchIndexOf(sheet)); }

ArrayIndexT CSheet::FindShIndex(SInt32 number) const {
  TSheetStruct sheet;
  for (ArrayIndexT i = 1; FetchItemAt(i, sheet); ++i)
    if (sheet.number == number) return i;
  return 0;
}

SInt32 CSheet::GetSheetNumb(ConstStr255Param name) const {
  TSheetStruct sheet;
  for (ArrayIndexT i = 1; FetchItemAt(i, sheet); ++i)
    if (SameName(sheet.name, name)) return sheet.number;
  return 0;
}

CSheet::Match CSheet::FindSheet(SInt32 number, TSheetStruct& found) const {
  Match match = kNoSheet;
  TSheetStruct sheet;
  for (ArrayIndexT i = 1; FetchItemAt(i, sheet); ++i) {
    if (sheet.number == number) {
      found = sheet;
      return kExactSheet;
    }
    if (sheet.number == 0) {
      found = sheet;
      match = kSheetZero;
    }
  }
  return match;
}

template <typename Part>
bool CSheet::GetPart(SInt32 number, Part TSheetStruct::*part, Part& out) const {
  TSheetStruct sheet;
  const Match match = FindSheet(number, sheet);
  if (match != kNoSheet) out = sheet.*part;
  return match == kExactSheet;
}

bool CSheet::GetSheetStruct1(SInt32 number, TSheetStruct& sheet) const {
  return FindSheet(number, sheet) == kExactSheet;
}

bool CSheet::GetCharStruct1(SInt32 number, TChars& chars) const {
  return GetPart(number, &TSheetStruct::chars, chars);
}

bool CSheet::GetParagStruct1(SInt32 number, TParagraph& parag) const {
  return GetPart(number, &TSheetStruct::parag, parag);
}

bool CSheet::GetTabulStruct1(SInt32 number, TTabSheet& tabs) const {
  return GetPart(number, &TSheetStruct::tabs, tabs);
}

bool CSheet::GetRulerAboveStr1(SInt32 number, TRulers& rule) const {
  return GetPart(number, &TSheetStruct::above, rule);
}

bool CSheet::GetRulerBelowStr1(SInt32 number, TRulers& rule) const {
  return GetPart(number, &TSheetStruct::below, rule);
}
