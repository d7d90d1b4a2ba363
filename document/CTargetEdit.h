// A number field of the pre-print dialog ('CTED') that announces when it takes the keyboard:
// 'mBTr' with its pane id. An empty text stays empty.
#pragma once
#include "foundation/NumericFields.h"

constexpr MessageT kFieldTargetMessage = FourCC("mBTr");

class CTargetEdit : public CIntField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTargetEdit;
  explicit CTargetEdit(LayoutStream& stream) : CIntField(stream) {}

  // Puts a typed number back within the limits; an empty text is left empty. Whether the text
  // changed.
  Boolean TestKey() override;

 protected:
  void BeTarget() override;
};
