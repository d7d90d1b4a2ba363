// The address-block tool (tool 11): makes an address block that takes the barcode template
// and the tool's block settings (every field shown, the postal barcode on). A dragged box gets
// the block at the largest size that fits it; a click gets the default size, made smaller and
// moved where needed so that the block lies inside the label clicked on.
#pragma once
#include "frames/TQuickAddress.h"
#include "tools/CBarCodeTool.h"

class CFQuickAddress;

class CQuickAddressTool : public CBarCodeTool {
 public:
  explicit CQuickAddressTool(CTesseDoc* document);

  SInt16 GetToolType() override { return kAddressTool; }
  SInt16 GetFrameType() override;
  void SetFrame() override;
  // A rubber band: the block goes into the box dragged out.
  CUndefTask* NewTask(SInt16 kind) override;
  // A click counts: it places a block of the default size.
  bool TestFrame(Rect* viewRect) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  const Cursor* GetCurrCursor(Point local) override;

  TQuickAddress* GetQuickAddressTemplate() override { return &itsAddress; }

 private:
  // A clicked block on a label: no larger than the label, and moved onto it.
  void FitInsideLabel(CFQuickAddress& block);

  TQuickAddress itsAddress;
};
