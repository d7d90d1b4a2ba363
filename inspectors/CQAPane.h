// The address-block dialog's preview ('CQAp'): the names of the address fields laid out the way
// an address-block frame places their values, below sample postal bars when they are on.
#pragma once
#include "barcode/BarInfo.h"
#include "foundation/ThemePanes.h"
#include "frames/TQuickAddress.h"

class CQAPane : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQAPane;
  explicit CQAPane(LayoutStream& stream);

  void SetQuickAddress(const TQuickAddress& record) { itsQuickAddress = record; }
  const TQuickAddress& GetQuickAddress() const { return itsQuickAddress; }
  // Draws the preview at once, inside the panel's frame.
  void DrawQuickAddress();

 protected:
  void DrawSelf() override;

 private:
  // Blue names in font 3 at 9 points on white, inside the frame inset by 3.
  void DrawInside();
  void DrawPreview();
  // POSTNET bars of the sample digits and their check digit at the pen's place.
  void DrawPostnet();
  void DrawPreviewBarSymbol(short digit, SInt16& h);

  TQuickAddress itsQuickAddress;
  TBarInfo itsSampleBars;
};
