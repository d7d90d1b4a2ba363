// The document's style sheets: 220-byte sheet images in a framework array, numbered from 1 by
// place. The list always holds "Normal" (sheet number 0), and every lookup by sheet number
// falls back to sheet 0's values when no sheet has the number.
#pragma once
#include "framework/LArray.h"
#include "text/TSheetStruct.h"

class CSheet : public LArray {
 public:
  CSheet();  // the list with "Normal" in it
  ~CSheet() override = default;

  // The array's item operations, taking and giving sheets instead of their images.
  ArrayIndexT InsertItemsAt(ArrayIndexT count, ArrayIndexT atIndex, const TSheetStruct& sheet);
  bool FetchItemAt(ArrayIndexT index, TSheetStruct& sheet) const;
  void SetItemAt(ArrayIndexT index, const TSheetStruct& sheet);
  ArrayIndexT FetchIndexOf(const TSheetStruct& sheet) const;
  void Remove(const TSheetStruct& sheet);

  // The list index of the sheet with that number; 0 when none.
  ArrayIndexT FindShIndex(SInt32 number) const;
  // The number of the first sheet with exactly that name; 0 when none.
  SInt32 GetSheetNumb(ConstStr255Param name) const;

  // Each copies a part of the sheet with that number and answers true, or, when no sheet has
  // the number, copies sheet 0's part and answers false.
  bool GetSheetStruct1(SInt32 number, TSheetStruct& sheet) const;
  bool GetCharStruct1(SInt32 number, TChars& chars) const;
  bool GetParagStruct1(SInt32 number, TParagraph& parag) const;
  bool GetTabulStruct1(SInt32 number, TTabSheet& tabs) const;
  bool GetRulerAboveStr1(SInt32 number, TRulers& rule) const;
  bool GetRulerBelowStr1(SInt32 number, TRulers& rule) const;

 private:
  using LArray::FetchIndexOf;
  using LArray::FetchItemAt;
  using LArray::InsertItemsAt;
  using LArray::Remove;
  using LArray::SetItemAt;

  enum Match { kNoSheet, kSheetZero, kExactSheet };
  // Walks the list for the sheet with `number`, copying sheet 0 on the way as the fallback;
  // `sheet` is untouched when neither is found.
  Match FindSheet(SInt32 number, TSheetStruct& sheet) const;
  template <typename Part>
  bool GetPart(SInt32 number, Part TSheetStruct::*part, Part& out) const;

  TSheetStruct itsWorkSheet;  // the record "Normal" is built from
  // The last sheet read with its image: text layout reads the same few sheets thousands of times
  // a page, and decoding one costs far more than comparing its bytes.
  mutable uint8_t itsReadImage[kTSheetStructSize] = {};
  mutable TSheetStruct itsReadSheet;
  mutable bool itsHasRead = false;
};
