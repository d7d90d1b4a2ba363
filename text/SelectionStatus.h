// What the format bars show for a selection, gathered character by character.
//
// Every paragraph the selection touches gives its sheet number and paragraph values, and every
// selected character its character values: a run's value where the run sets one, else the
// sheet's. Each value keeps the first one seen until another differs, and then shows its mark
// (-1, or -1111 for the wide values: leading, tracking, baseline and a font from a run; -100
// for super- and subscript, 255 for the keep flags, 0 for the alignment). A font marked wide
// takes the plain mark at a character in its sheet's font. The face shows the style bits every
// character has, -1111 when none; an effect shows only when every character has the same one.
// Values that no character was seen for keep their unseen marks (-200, -2000 for tracking).
#pragma once

#include "platform/MacTypes.h"
#include "text/CLTxtMng.h"
#include "text/TSheetStruct.h"

class SelectionStatus {
 public:
  void TakeParagraph(SInt16 sheetNumber, const TParagraph& parag);
  // One selected character: its run's style (unset values where no run covers it) and its
  // sheet's values.
  void TakeChar(const CLTxtMng::CurrentStyle& style, const TChars& sheet);
  // Writes what was gathered into `record`, over the values of the last paragraph's sheet.
  void Fill(TSheetStruct& record) const;

 private:
  // One gathered value: the first one taken, or the mark once values differ.
  struct Value {
    SInt16 value;
    SInt16 differs;
    bool seen = false, marked = false;
    void Take(SInt16 v);
  };
  void TakeFont(SInt16 runFont, SInt16 sheetFont);
  void TakeFace(SInt16 face);
  void TakeEffect(SInt16 runEffect, const TChars& sheet);
  void FillChars(TChars& chars) const;
  void FillParagraph(TParagraph& parag) const;

  static constexpr SInt16 kDiffers = -1;
  static constexpr SInt16 kDiffersWide = -1111;
  static constexpr SInt16 kUnseen = -200;

  Value size_{kUnseen, kDiffers}, font_{kUnseen, kDiffers}, color_{kUnseen, kDiffers},
      shade_{kUnseen, kDiffers}, smallCaps_{kUnseen, kDiffers}, superSub_{kUnseen, -100},
      tracking_{-2000, kDiffersWide}, baseline_{kUnseen, kDiffersWide};
  SInt16 face_ = kUnseen;
  bool faceSeen_ = false;
  SInt16 effect_ = 0;  // 0 none seen, 1 or 2 held, -1 differing
  Value sheetNumber_{0, -1}, left_{0, -1}, right_{0, -1}, firstIndent_{0, -1}, before_{0, -1},
      after_{0, -1}, leading_{0, kDiffersWide}, keepWith_{0, 255}, keepTogether_{0, 255},
      alignment_{0, 0};
};
