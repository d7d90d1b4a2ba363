// The barcode tool (tool 9): places a barcode frame with a click, the frame taking the tool's
// barcode template and the size of its symbol. The base of the counter, address-block and
// merge-field tools. While one of them is current the palette panes of 'SHOW' 131 are enabled.
#pragma once
#include "barcode/BarInfo.h"
#include "tools/CRectTool.h"

class CBarCodeTool : public CRectTool {
 public:
  explicit CBarCodeTool(CTesseDoc* document);

  SInt16 GetToolType() override { return kBarcodeTool; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void SetFrame() override;
  CUndefTask* NewTask(SInt16 kind) override;
  const Cursor* GetCurrCursor(Point local) override;

  // The template every new frame receives; the barcode dialog edits it.
  TBarInfo* GetBarTemplate() override { return &itsBarInfo; }

 protected:
  TBarInfo itsBarInfo;
};

// The palette panes listed in 'SHOW' 131, enabled while a placement tool is current.
void EnablePlacementPanes(bool enable);
