// The text format bar's size field: commits a size, held to 6 to 400, as command 30002.
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

class CSizePalette : public CEditPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSizePalette;
  static constexpr CommandT kCommand = kCmdSizeValue;
  static constexpr SInt16 kMinSize = 6;
  static constexpr SInt16 kMaxSize = 400;
  explicit CSizePalette(LayoutStream& stream) : CEditPalette(stream) {}

  using CEditPalette::Set_Item;
  // The size when above 0, else an empty field.
  void Set_Item(SInt16 size) override;
  void Set_StrItem(ConstStr255Param text) override;
};
