// The two status records a tool fills for the palettes and menus: the attributes of frames
// (StatusTool1) and of text (StatusTool2). Fields a tool has no value for hold kUnsetStatus
// (or the unset value named beside them).
#pragma once
#include "platform/MacTypes.h"

constexpr SInt16 kUnsetStatus = -1111;

struct StatusTool1 {
  SInt16 borderColor = 0;  // colour number; the border-colour menu marks it
  SInt16 borderShade = 0;  // percent
  SInt16 textColor = 0;
  SInt16 textShade = 0;
  SInt16 borderPattern = 0;
  SInt16 lineStyle = 0;  // 0 to 9
  SInt16 penWidth = 0;
  SInt16 fillColor = 0;
  SInt16 fillShade = 0;
  SInt16 fillPattern = 0;
  SInt16 backColor = 0;
  SInt16 fieldItem = kUnsetStatus;  // menu item of the merge field
  SInt16 sortItem = kUnsetStatus;   // menu item of the database's sort field
  SInt16 findMode = kUnsetStatus;   // the database document's find mode plus 1
  float x = 0;                      // horizontal origin
  float y = 0;                      // vertical origin
  float w = 0;                      // width; a line's length
  float h = 0;                      // height; a line's angle in degrees
  UInt8 geometryKind = 0;           // 0 rectangle, 1 line (w and h are length and angle), 2 zoom
};

struct StatusTool2 {
  SInt16 font = kUnsetStatus;
  Str63 fontName = {0};  // filled from the font number by the document
  SInt16 size = kUnsetStatus;
  SInt16 face = kUnsetStatus;  // bit 0 bold, 1 italic, 2 underline, ...
  UInt8 alignment = 0;         // paragraph alignment code
  SInt16 stepLeading = 0;      // step-leading mode
  SInt16 leading = kUnsetStatus;
  SInt16 tracking = kUnsetStatus;
  SInt32 sheet = -1;  // style-sheet number
  Str63 sheetName = {0};
  UInt8 smallCaps = 0;
  UInt8 subscript = 0;  // subscript/superscript value
};
