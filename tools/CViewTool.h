// The view tool (tool 14): a click on a merge frame switches it between the record's values
// and the field names; other frames are left alone.
#pragma once
#include "tools/CUndefTool.h"

class CViewTool : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;

  SInt16 GetToolType() override { return 14; }
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void DoClick(const EventRecord& event) override;
  const Cursor* GetCurrCursor(Point local) override;

  // The kinds that show database values: text, counter, address block, merge field, field
  // picture, music track, memo picture and memo text.
  static bool IsMergeKind(SInt16 kind);

 private:
  // The frame's outline inverted while the button is held.
  void Blip(CFUndef* frame);
};
