// The text format bar's leading field: "auto" or a leading from 0 to 1080, stepped by its
// arrows; sends command 30004 (0 automatic; -1 and -2 for the arrows while automatic).
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

class CLeadingPalette : public CEditPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLeadingPalette;
  static constexpr CommandT kCommand = kCmdLeading;
  static constexpr SInt16 kMaxLeading = 1080;
  explicit CLeadingPalette(LayoutStream& stream) : CEditPalette(stream) {}

  using CEditPalette::Set_Item;
  // 0 shows "auto", the unset value an empty field.
  void Set_Item(SInt16 leading) override;
  void Set_StrItem(ConstStr255Param text) override;
  void Change(SInt16 direction) override;
};
