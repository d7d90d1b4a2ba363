// The buffers every layout shares, one line at a time: the wrap polygon of the frame in work
// (turned into its unrotated coordinates), its view-scaled copy while the clip region is built,
// the band in work, the crossings of the polygon with that band and the free pieces made from
// them. Nothing here allocates while lines are laid out.
#pragma once
#include "frames/POLY.h"
#include "platform/MacTypes.h"
#include "text/TLine.h"

// A crossing of an outline segment with the band: its point and +1 when the segment runs down
// the page (its end below its start), -1 when it runs up.
struct CPt {
  SInt16 v = 0;
  SInt16 h = 0;
  SInt16 dir = 0;
  friend bool operator==(const CPt&, const CPt&) = default;
};

constexpr SInt16 kMaxCrossPoints = 600;

// -1, 0 or 1.
inline SInt16 SIGN(double value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

struct LayoutContext {
  POLY polygon;
  POLY polygonScale;
  TLine textline;  // the band in work: baseline as both v, left and right end as the h
  // The crossing list; the piece list is written over its start (piece k: points 2k, 2k+1).
  Point crossPoints[kMaxCrossPoints];
  SInt16 crossDirs[kMaxCrossPoints];
  SInt16 crossCount = 0;
  SInt16 TextPieceNum = 0;

  // Puts the crossings of every polygon segment with the band into the crossing list.
  void BuildFrameCrossPoint(SInt16 height);
  // The crossing of one segment with a band of `height`: 0 none, 1 in `cross`, 2 right of the
  // band, 3 left of it (the direction is set for 1 to 3).
  static short TLineCrossPoint(const TLine& band, TLine segment, CPt& cross, SInt16 height);
  // Appends a crossing; one that does not fit is dropped.
  void PutInCrossPoints(const CPt& cross);
  // Orders the crossings from `first` on by h; equal h keep their order.
  void SortPolyCrossPoint(SInt16 first);
  // Turns the ordered crossings into pieces where exactly one more outline was left than entered.
  void BuildTextPieces();
  // The widest piece (the first of equal widths); the empty piece at the band's left end when none.
  void MaxTextPiece(TLine& piece) const;
  // The free piece of the band in work, or the band itself when nothing wraps.
  void FreePiece(SInt16 height, TLine& piece);
};
