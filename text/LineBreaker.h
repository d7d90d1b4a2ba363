// One line of the paragraph in work, broken out of the characters from `first`.
//
// The pen walks right from the line's first character across the free piece of its band (the
// frame less the indents and whatever other frames the text flows around). Leading spaces of a
// line after the first are skipped. A tab first settles the right or centre tab before it, then
// jumps to its stop, or without stops to the next standard stop; a right or centre tab is
// settled once the text after it is measured, so that the text ends at (or centres on) the
// stop. A character taller than the line so far grows the height, which moves the line down
// and may narrow its free piece. The line ends at a line break, at its longest, or at the
// character that would pass the piece's right end: then it is cut back to the last space
// (when word breaks are on), taking the height it had there, and then, with hyphenation, to the
// last hyphenation point of the word that overflowed. The record in work gets the line's ends,
// height, descent, width, characters and spaces, and `line` moves down to the next line.
#pragma once

#include "platform/MacTypes.h"
#include "text/TLine.h"
#include "text/TTextLayout.h"

class CLTxtMng;
struct TParagraph;

// Step-leading modes above this scale a line's growth instead of adding to it.
constexpr SInt16 kMaxLeadingStep = 2;

class LineBreaker {
 public:
  LineBreaker(CLTxtMng& story, UInt16 first, TLine* line);
  // Lays the line out into the story's record in work: 1 done, 0 when it does not fit in the
  // frame or the paragraph has no characters left.
  short Run();

 private:
  struct Measure {
    SInt16 height = 0;
    double width = 0;
  };
  // A new line: skips its leading spaces and takes the free piece of its band.
  void StartLine();
  Measure MeasureChar(char c);
  Measure PlaceTab();
  // Settles the last right or centre tab against the pen at `penFromLeft`.
  void SettleTabs(int penFromLeft);
  void SettleTab(SInt16 tabIndex, SInt16 penFromLeft);
  // The line is full at the character measured `width`: settles a pending tab (true when the
  // character fits after all), else finds where the line ends.
  bool SettlesBeforeBreak(char c, double width);
  void FindTheBreak(char c);
  void BackToWordBreak();
  void CutAtHyphen();
  void GrowHeight(SInt16 charHeight);
  void Advance(char c, double width);
  void FinishRecord();
  void TakePiece(const TLine& piece);
  void IndentFirst(TLine& piece) const;
  int PenFromTextLeft(double pen) const;
  bool FixedLeading() const;

  CLTxtMng& story_;
  TTextLayout& rec_;
  const TParagraph& parag_;
  TLine* line_;
  const char* chars_;
  const UInt16 count_;
  const bool firstOfParag_;
  short answer_;
  UInt16 u_, m_;  // the line's first character and the one being measured
  double pen_ = 0, spaceRun_ = 0;
  SInt16 left_ = 0, right_ = 0, height_ = 0, descent_ = 0, runDescent_ = 0;
  int tabs_ = 0, lastTab_ = -1;
  SInt16 pending_ = 0, tabStart_ = 0, gapAtTab_ = 0;
  bool settledAtEnd_ = false;
  // The last space where the line may break, with the pen and height there.
  long breakIndex_ = -1;
  double breakPen_ = 0;
  SInt16 breakHeight_ = 0, breakDescent_ = 0;
  int spaces_ = 0;
  bool ended_ = false;
};
