// The text format bar's font field: shows a font's name and commits a name as command 30001.
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

class CFontPalette : public CEditPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFontPalette;
  static constexpr CommandT kCommand = kCmdFontByName;
  static constexpr UInt8 kMaxName = 62;
  explicit CFontPalette(LayoutStream& stream) : CEditPalette(stream) {}

  using CEditPalette::Set_Item;
  // Shows the name of the font of that number.
  void Set_Item(SInt16 font) override;
  // A name no font has becomes the system font's; the name is cut to 62 characters.
  void Set_StrItem(ConstStr255Param name) override;
};
