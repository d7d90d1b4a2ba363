// The barcode dialog's sample ('CBpn'): the symbol of the dialog's settings, unturned, centred
// in the pane on white.
#pragma once
#include "barcode/BarInfo.h"
#include "foundation/ThemePanes.h"

class CBPane : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBPane;
  explicit CBPane(LayoutStream& stream);

  void SetBarInfo(const TBarInfo& info) { itsBarInfo = info; }
  const TBarInfo& GetBarInfo() const { return itsBarInfo; }

 protected:
  void DrawSelf() override;

 private:
  void DrawBarcode();

  TBarInfo itsBarInfo;
};
