/*
 * Supplies the rectangle frame kind, cursor and default pen that derived tools inherit, and
 * unwraps cursor handles, passing a null handle on as null.
 */
#include "tools/CRectTool.h"

#include "foundation/AppCursors.h"
#include "frames/FrameKinds.h"

namespace {

constexpr UInt8 kAllSides = 255;

}  // namespace

const Cursor* ToolCursor(CursHandle cursor) { return cursor ? *cursor : nullptr; }

CRectTool::CRectTool(CTesseDoc* document) : CUndefTool(document) {
  itsDefaults.geometry.penWidth = 1;
  itsDefaults.geometry.sides = kAllSides;
}

SInt16 CRectTool::GetFrameType() { return kFrameRect; }

const Cursor* CRectTool::GetCurrCursor(Point) { return ToolCursor(gGrafCurs); }
