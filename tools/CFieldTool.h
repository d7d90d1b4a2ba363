// The merge-field tool (tool 16): the field chosen from the field menu decides the frame: a
// dragged field picture for the picture path (18), a placed square memo picture for the
// record's picture (26), a placed memo text the size of "[Note]" for the note (25), and a
// placed merge field with the barcode template for any other field.
#pragma once
#include "tools/CBarCodeTool.h"

class CFieldTool : public CBarCodeTool {
 public:
  explicit CFieldTool(CTesseDoc* document);

  enum : SInt16 { kPicturePathField = 18, kNoteField = 25, kRecordPictureField = 26 };

  SInt16 GetToolType() override { return kFieldTool; }
  SInt16 GetFrameType() override;
  CUndefTask* NewTask(SInt16 kind) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  void SetFrame() override;
  const Cursor* GetCurrCursor(Point local) override;

 private:
  // The note frame's size: "[Note]" in the tool's font, one line high.
  void SizeToNote();
};
