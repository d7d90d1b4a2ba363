// The plain records of the frame-properties dialog, one per panel, and the dialog's one record
// that holds them all. Each panel record but the wrap panel's ends in a change mask with the
// bit layout of FBITS (tools/FBITS.h): gathered, a set bit says the value is common to every
// selected frame; after editing, that the user changed it. Lengths are points, positions are
// measured from the document's zero point.
#pragma once
#include "platform/MacTypes.h"
#include "tools/FBITS.h"

class CTesseDoc;

// Geometry of single-kind selections (the graphics panel).
struct TGraphicsInfo {
  double x = 0, y = 0, angle = 0, height = 0, width = 0;
  UInt8 printable = 1, locked = 0, visible = 1;
  SInt16 units = 1;
  UInt32 mask = 0;
  UInt8 hasBarcode = 0;  // a barcode-type frame is selected: no size fields
};

// Selections of mixed kinds: no size.
struct TGroupInfo {
  double x = 0, y = 0, angle = 0;
  UInt8 printable = 1, locked = 0, visible = 1;
  SInt16 units = 1;
  UInt32 mask = 0;
};

// Line selections; shapes are the stored end-shape codes plus 1 (menu items).
struct TLineInfo {
  SInt16 lineStyle = 1, pattern = 1, startShape = 1, endShape = 1, color = 16, shade = 100;
  SInt16 penWidth = 1;
  UInt8 printable = 1, locked = 0, visible = 1;
  double startX = 0, startY = 0, endX = 0, endY = 0;
  SInt16 units = 1;
  CTesseDoc* document = nullptr;
  SInt32 count = 0;  // frames selected
  UInt32 mask = 0;
};

// Picture selections; the picture values are the first selected frame's.
struct TObjectInfo {
  double x = 0, y = 0, width = 0, height = 0, angle = 0;
  double panH = 0, panV = 0, pictAngle = 0;  // whole values
  double scaleH = 100, scaleV = 100;         // percent
  UInt8 printable = 1, locked = 0, visible = 1, fit = 0, show = 1, print = 1;
  SInt16 units = 1;
  UInt32 mask = 0;
};

// Text-frame selections; inset and wrap flag are the first selected frame's.
struct TTextBoxInfo {
  double x = 0, y = 0, angle = 0, height = 0, width = 0, inset = 0;
  UInt8 printable = 1, locked = 0, visible = 1;
  UInt8 wrapAround = 1;  // the inverse of the frame's wrap exemption
  SInt16 units = 1;
  UInt32 mask = 0;
};

// The border panel, with the fill as its sample needs it.
struct TFrameInfo {
  SInt16 lineStyle = 1, borderColor = 16, penWidth = 1, borderShade = 100;
  UInt8 top = 1, bottom = 1, left = 1, right = 1;
  SInt16 fillPattern = 1, fillColor = 1, backColor = 1, fillShade = 100, borderPattern = 1;
  UInt8 filled = 1;       // the background colour is common and not none
  UInt8 rectangular = 1;  // the side switches apply
  CTesseDoc* document = nullptr;
  UInt32 mask = 0;
};

// The fill panel; bit kFBitVisible stands for the filled switch.
struct TFillInfo {
  SInt16 fillPattern = 1, fillColor = 1, backColor = 1, fillShade = 100;
  CTesseDoc* document = nullptr;
  UInt8 filled = 1;
  UInt32 mask = 0;
};

// The wrap panel: distance in points, mode 0 none, 1 round the bounds, 2 round the shape.
struct TTextAround {
  SInt16 distance = 3;
  SInt16 mode = 1;
};

struct TFrameProp {
  TGraphicsInfo graphics;
  TFrameInfo frame;
  TFillInfo fill;
  TTextAround around;
  TTextBoxInfo textBox;
  TLineInfo line;
  TGroupInfo group;
  TObjectInfo object;
};
