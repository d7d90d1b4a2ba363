// The address-block tool (tool 11): places an address block that takes the barcode template
// and the tool's block settings: every field shown, the postal barcode on.
#pragma once
#include "frames/TQuickAddress.h"
#include "tools/CBarCodeTool.h"

class CQuickAddressTool : public CBarCodeTool {
 public:
  explicit CQuickAddressTool(CTesseDoc* document);

  SInt16 GetToolType() override { return kAddressTool; }
  SInt16 GetFrameType() override;
  void SetFrame() override;
  const Cursor* GetCurrCursor(Point local) override;

  TQuickAddress* GetQuickAddressTemplate() override { return &itsAddress; }

 private:
  TQuickAddress itsAddress;
};
