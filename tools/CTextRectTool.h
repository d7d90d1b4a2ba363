// The text-box tool (tool 2): drags out a text frame with an empty story, at least 18 by 22
// view pixels, and hands over to the text tool so that typing goes into the new box. Its status
// shows the document's first style sheet, which it reloads at every activation.
#pragma once
#include "text/TSheetStruct.h"
#include "tools/CRectTool.h"

class CTextRectTool : public CRectTool {
 public:
  explicit CTextRectTool(CTesseDoc* document);

  SInt16 GetToolType() override { return 2; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void GetStatusTool1(StatusTool1& status) override;
  void GetStatusTool2(StatusTool2& status) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  bool TestFrame(Rect* viewRect) override;
  void EndDoClick() override;

  const TSheetStruct& GetSheet() const { return itsSheet; }

 protected:
  // The new frame's empty story, loaded and laid out.
  void MakeStory(CFUndef* frame);

  TSheetStruct itsSheet;
};
