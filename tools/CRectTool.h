// The rectangle tool (tool 4): drags out a rectangle frame with a one-point pen on every side,
// and the base of the other shape tools and of the template tools.
#pragma once
#include "platform/Cursors.h"
#include "tools/CUndefTool.h"

class CRectTool : public CUndefTool {
 public:
  explicit CRectTool(CTesseDoc* document);

  SInt16 GetToolType() override { return 4; }
  SInt16 GetFrameType() override;
  const Cursor* GetCurrCursor(Point local) override;
};

// The cursor a tool shows; null until the cursors are loaded.
const Cursor* ToolCursor(CursHandle cursor);
