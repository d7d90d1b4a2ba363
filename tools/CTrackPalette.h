// The text format bar's tracking field: a tracking from -500 to 500, stepped by its arrows;
// sends command 30005.
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

class CTrackPalette : public CEditPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTrackPalette;
  static constexpr CommandT kCommand = kCmdTracking;
  static constexpr SInt16 kMaxTracking = 500;
  explicit CTrackPalette(LayoutStream& stream) : CEditPalette(stream) {}

  using CEditPalette::Set_Item;
  // The tracking when from -500 to 500, else an empty field.
  void Set_Item(SInt16 tracking) override;
  void Set_StrItem(ConstStr255Param text) override;
  void Change(SInt16 direction) override;
};
