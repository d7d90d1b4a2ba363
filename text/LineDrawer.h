// One laid-out line drawn into the current port at the view's scale.
//
// The line's paragraph becomes the paragraph in work, and its sheet gives the port's text and
// colour. When erasing, the line's band is cleared first: its leading (or step leading) above
// the baseline, its descent below, and on a paragraph's first line the room of a rule above.
// The alignment moves the line's left end; a justified line other than a paragraph's last gets
// a share of its spare room for every space (or every character), spread a point at a time
// when fine. The line is then drawn in stretches: without style runs as one stretch in the
// sheet's style, otherwise a stretch per run and per gap between runs, each with the sheet's
// values under the run's. A stretch with no tracking, shift, small capitals, justification or
// tabs is drawn as one string; any other character by character, where a tab jumps the pen to
// its stop and draws its leader, and a justification share or tracking is underlined when the
// face is. A hyphenated line ends with a hyphen after its last character.
#pragma once

#include "platform/MacTypes.h"
#include "text/TSheetStruct.h"
#include "text/TTextLayout.h"

class CLTxtMng;

class LineDrawer {
 public:
  // `line` as laid out; `erase` clears its band first; tab leaders are drawn from character
  // `fillFrom` on.
  LineDrawer(CLTxtMng& story, const TTextLayout& line, bool erase, UInt16 fillFrom);
  // Draws the line; `paragStart` when it is the first of its paragraph that is drawn.
  void Run(bool paragStart);

 private:
  // Loads the line's paragraph with its sheet and sets the port's text; false when it cannot.
  bool LoadSheet();
  void EraseBand(bool paragStart) const;
  // Places the line's left end and takes the justification shares of its characters.
  void Align();
  void DrawUnstyled();
  void DrawStyled();
  // Where the stretch from `from` ends: at its run's end or at the next run's start.
  UInt16 StretchEnd(UInt16 from, bool inRun);
  // Sets the port and the stretch's values from the sheet and the run (`inRun`); true when its
  // characters can be drawn as one string.
  bool TakeStretchStyle(bool inRun);
  void DrawStretch(UInt16 from, UInt16 to);
  void DrawCharByChar(UInt16 from, UInt16 to);
  // Moves the pen over the tab at `index` to its stop, erasing and drawing its leader.
  void JumpTab(UInt16 index);
  void DrawLeader(UInt8 fill, double from);
  // The justification share of the character at `index`, in page points.
  SInt16 JustifyShare(UInt16 index, char c);
  // Calls `draw(d)` to draw at an offset of (d, d): in the stretch's colour, or with an effect
  // first in gray as the shadow. Without an effect the colour is set only when `setColor`.
  template <typename Draw>
  void DrawInEffect(Draw draw, bool setColor);
  void SetDocColor(SInt16 index, SInt16 shade);
  // The offset of super- or subscript text of `size` points.
  SInt16 SuperSubOffset(SInt16 superSub, SInt16 size) const;
  void DrawHyphen();

  CLTxtMng& story_;
  TTextLayout line_;
  TSheetStruct full_;
  TChars sheet_;
  double x0_ = 0;   // scaled left h
  double pen_ = 0;  // from x0_
  bool runs_ = false;
  const bool erase_;
  const UInt16 fillFrom_;
  SInt16 perSpace_ = 0, perChar_ = 0;
  SInt16 fineLeft_ = 0, remainderLeft_ = 0;
  // The stretch's text: spacing (kerning + tracking), offset and shift in page points.
  SInt16 spacing_ = 0, offset_ = 0, shift_ = 0;
  SInt16 smallCapsSize_ = 0;  // view size of small capitals, 0 without
  SInt16 color_ = 0, shade_ = 100, effect_ = 0;
  SInt16 sheetOffset_ = 0;
};
