// The frame kinds: the number every frame is stored and created by, and the one table that
// says, for each kind, its class, the size of the record of a frame with default data and
// how to make one. Kinds 8 and 10 are not used.
#pragma once
#include <span>

#include "platform/MacTypes.h"

class CFUndef;

enum EFrameType : SInt16 {
  kFrameUndef = 0,
  kFrameRect = 1,
  kFrameRRect = 2,
  kFrameOval = 3,
  kFrameLine = 4,
  kFrameText = 5,
  kFrameArc = 6,
  kFramePict = 7,
  kFrameGroup = 9,
  kFrameBarCode = 11,
  kFrameCounter = 12,
  kFrameQuickAddress = 13,
  kFrameField = 14,
  kFrameFieldPict = 15,
  kFrameBezier = 16,
  kFrameiTunes = 17,
  kFrameiTunesList = 18,
  kFrameMemoPict = 19,
  kFrameMemoText = 20,
};

// What the program asks of a kind, one bit each; a row of the table ORs the ones it has.
enum FrameTrait : UInt32 {
  kTraitPicture = 1u << 0,             // shows a picture: the picture panel, the hand tool pans it
  kTraitTakesPicture = 1u << 1,        // takes a pasted picture; picture settings and wrap reach it
  kTraitImportsPicture = 1u << 2,      // the picture tool imports into it
  kTraitTextBox = 1u << 3,             // the text box: its own story, typed into by the text tool
  kTraitChainedText = 1u << 4,         // its story flows through a chain of linked frames
  kTraitWrappedText = 1u << 5,         // its text flows around the frames above it
  kTraitRectangular = 1u << 6,         // sized by a plain rectangle in the properties dialog
  kTraitBarcodeLike = 1u << 7,         // one line that may print as a barcode
  kTraitRecordValues = 1u << 8,        // redrawn when another record is shown
  kTraitViewToolValue = 1u << 9,       // the view tool shows the value of its field
  kTraitSeeThrough = 1u << 10,         // an open outline (line, arc, curve): hides nothing below
  kTraitPathText = 1u << 11,           // may carry text along its outline
  kTraitPlainLineStyles = 1u << 12,    // takes only the plain line styles
  kTraitOwnAlignment = 1u << 13,       // keeps a text alignment of its own
  kTraitGroup = 1u << 14,              // a group's frame
  kTraitLine = 1u << 15,               // a line: length and angle, no region of its own
  kTraitFillColoursBorder = 1u << 16,  // its fill colour is also its border's colour
  kTraitSides = 1u << 17,              // draws only the chosen sides (all for a new rectangle)
  kTraitCountsCopies = 1u << 18,       // numbers the copies of a print run
  kTraitCurve = 1u << 19,              // a curve, edited by the curve tool
  kTraitMergeField = 1u << 20,         // a merge field, dropped from the fields palette
  kTraitMemo = 1u << 21,               // shows a record's memo (picture or note)
};

// The shape of a kind's outline while it is dragged or previewed.
enum class FrameOutline : UInt8 { kRect, kRoundRect, kOval, kArc, kLine };

// The panel the frame-properties dialog shows for a selection of the kind.
enum class FramePanel : UInt8 { kGraphics, kPicture, kLine, kTextBox, kGroup };

struct FrameKind {
  SInt16 kind;
  const char* className;
  SInt32 recordSize;  // a frame with default data: the base record and the kind's tail
  CFUndef* (*make)();
  UInt32 traits = 0;
  FrameOutline outline = FrameOutline::kRect;
  FramePanel panel = FramePanel::kGraphics;
  // The text format bar's panes: 3 all but the last, 2 all but the last four, 1 all, 0 none (a kind
  // with path text shows all while it carries some).
  SInt8 textPanes = 0;
};

std::span<const FrameKind> FrameKinds();
// Null for kinds that are not used or not known.
const FrameKind* FindFrameKind(SInt16 kind);
// A new frame of the kind with its defaults; null for kinds that are not used or not known.
CFUndef* NewFrameOfKind(SInt16 kind);
// Whether the kind has any of `traits`; false for kinds that are not used or not known.
bool FrameKindHas(SInt16 kind, UInt32 traits);
// The kind's outline shape and properties panel; a rectangle and the graphics panel when the
// kind is not known.
FrameOutline FrameKindOutline(SInt16 kind);
FramePanel FrameKindPanel(SInt16 kind);
SInt8 FrameKindTextPanes(SInt16 kind);
