#include "text/LineBreaker.h"

#include <algorithm>

#include "text/CLTxtMng.h"
#include "text/CharWidths.h"
#include "text/Hyphenation.h"
#include "text/ParagraphBlock.h"

namespace {

constexpr char kLineBreak = 0;
constexpr SInt32 kMaxLineChars = 32767;

bool IsRightOrCentre(const TTabEntry& entry) {
  return (entry.kind & 7) == 1 || (entry.kind & 7) == 2;
}

}  // namespace

LineBreaker::LineBreaker(CLTxtMng& story, UInt16 first, TLine* line)
    : story_(story),
      rec_(story.itsLine),
      parag_(story.itsWork.parag),
      line_(line),
      chars_(reinterpret_cast<const char*>(story.Chars())),
      count_(story.GetCharCount()),
      firstOfParag_(first == 0),
      answer_(first == count_ ? 0 : 1),
      u_(first),
      m_(first) {
  rec_ = TTextLayout{};
  rec_.tabChars.fill(kNoTabChar);
  TLayPos frameStart, frameEnd;
  story_.itsFrame->GetTextParam(frameStart, frameEnd);
  story_.itsWork.framesFirstLine = frameStart == TLayPos{story_.GetCurrParag(), first};
}

short LineBreaker::Run() {
  while (m_ < count_) {
    if (m_ == u_) StartLine();
    if (rec_.leftV + descent_ + 1 > story_.itsTextRect.bottom) {
      answer_ = 0;
      break;
    }
    const char c = chars_[m_];
    const Measure measure = MeasureChar(c);
    if (pen_ + measure.width >= right_ || c == kLineBreak || m_ - u_ >= kMaxLineChars) {
      if (SettlesBeforeBreak(c, measure.width)) continue;
      FindTheBreak(c);
      ended_ = true;
      break;
    }
    GrowHeight(measure.height);
    Advance(c, measure.width);
  }
  if (!ended_ && answer_ == 1 && m_ >= count_ && pending_ != 0 && !settledAtEnd_)
    SettleTabs(PenFromTextLeft(pen_));
  if (answer_ == 1) FinishRecord();
  return answer_;
}

void LineBreaker::StartLine() {
  if (m_ > 0)
    while (m_ < count_ - 1 && chars_[m_] == ' ') u_ = ++m_;
  const SInt16 band = parag_.stepLeading > kMaxLeadingStep
                          ? SInt16(parag_.stepLeading * (height_ + descent_) / 2)
                      : parag_.leading != 0 ? parag_.leading
                                            : SInt16(height_ + descent_);
  TLine piece;
  story_.OneTextLine(band, line_, &piece, 0xFFFF);
  IndentFirst(piece);
  TakePiece(piece);
  pen_ = left_;
}

LineBreaker::Measure LineBreaker::MeasureChar(char c) {
  if (c == kTab && tabs_ < kMaxLineTabs) return PlaceTab();
  Measure measure;
  if (story_.GetCharParam(m_, measure.height, measure.width, runDescent_)) rec_.styled = 1;
  if (m_ == u_) measure.width -= story_.itsWork.tracking + story_.itsWork.kerning;
  return measure;
}

// A tab jumps the pen to its stop; the width it takes is that jump, not a measure.
LineBreaker::Measure LineBreaker::PlaceTab() {
  Measure measure;
  TTabSheet& sheet = story_.itsWork.tabs;
  rec_.hasTab = 1;
  SettleTabs(PenFromTextLeft(pen_));
  int stop = -1;
  if (sheet.tabsSet) {
    stop = FindTab(SInt16(pen_ - left_), sheet);
    if (stop < 0) sheet.tabsSet = 0;
  }
  TTabEntry& entry = rec_.tabs[size_t(tabs_)];
  rec_.tabChars[size_t(tabs_)] = m_;
  if (stop >= 0) {
    const TTabStop& s = sheet.stops[size_t(stop)];
    entry = TTabEntry{s.position, s.kind, s.fill};
    tabStart_ = SInt16(pen_ - left_);
    if ((s.kind & 7) == 0) {
      pending_ = s.position;
      gapAtTab_ = SInt16(s.position - tabStart_);
      pen_ = left_ + s.position;
    } else {
      pending_ = gapAtTab_ = entry.position = SInt16(s.position - tabStart_);
      pen_ += gapAtTab_;
    }
  } else {
    tabStart_ = SInt16(int(pen_ - left_) + (firstOfParag_ ? parag_.firstIndent : 0));
    entry = TTabEntry{0, 0, ' '};
    const SInt16 s = story_.GetStandartTabsWidth(SInt16(pen_));
    pending_ = s;
    gapAtTab_ = s > 0 ? SInt16(s - tabStart_) : s;
    entry.position = s;
    pen_ = left_ + s;
    double ignored;
    story_.GetCharParam(m_, measure.height, ignored, runDescent_);
  }
  lastTab_ = tabs_++;
  return measure;
}

void LineBreaker::SettleTabs(int penFromLeft) {
  if (lastTab_ >= 0 && IsRightOrCentre(rec_.tabs[size_t(lastTab_)]))
    SettleTab(SInt16(lastTab_), SInt16(penFromLeft));
}

// A right tab ends the text after it at the stop, a centre tab centres it there, as far as the
// gap at the tab allows; a left tab (or no gap left) gives the gap back.
void LineBreaker::SettleTab(SInt16 tabIndex, SInt16 penFromLeft) {
  TTabEntry& entry = rec_.tabs[size_t(tabIndex)];
  if (pending_ == 0 || (entry.kind & 7) == 0) return;
  const int typed = penFromLeft - pending_ - tabStart_;  // the text after the tab
  const int kind = entry.kind & 7;
  if (kind == 1 && typed < gapAtTab_) {
    pending_ = SInt16(gapAtTab_ - typed);
    pen_ -= penFromLeft - tabStart_ - gapAtTab_;
  } else if (kind == 2 && typed / 2 < gapAtTab_) {
    pending_ = SInt16(gapAtTab_ - typed / 2);
    pen_ -= penFromLeft - typed / 2 - tabStart_ - gapAtTab_;
  } else {
    pen_ -= pending_;
    pending_ = 0;
  }
  entry.position = pending_;
}

bool LineBreaker::SettlesBeforeBreak(char c, double width) {
  if (pending_ == 0 || lastTab_ < 0 || !IsRightOrCentre(rec_.tabs[size_t(lastTab_)]))
    return false;
  SettleTabs(PenFromTextLeft(pen_ + width));
  settledAtEnd_ = true;
  return c != kLineBreak && pen_ + width < right_ && m_ - u_ < kMaxLineChars;
}

void LineBreaker::FindTheBreak(char c) {
  if (m_ < count_ && c != kLineBreak && breakIndex_ >= 0) BackToWordBreak();
  if (m_ < count_ && chars_[m_] == kLineBreak) ++m_;
  if (story_.itsWork.prefs.hyphenation) CutAtHyphen();
  if (m_ == u_) descent_ = runDescent_ ? runDescent_ : 2;
  SInt16 down = FixedLeading() ? parag_.leading : descent_;
  if (m_ == u_) down = std::max<SInt16>(down, 1);
  LineShift(line_, line_, down);
}

// Back to the last space: the line takes the height it had there, which may move it up and
// widen its free piece.
void LineBreaker::BackToWordBreak() {
  pen_ = breakPen_ - spaceRun_;
  m_ = UInt16(breakIndex_ + 1);
  if (breakHeight_ <= 0) return;
  LineShift(line_, line_, SInt16(breakHeight_ - height_));
  if (height_ > breakHeight_) {
    TLine piece;
    story_.OneTextLine(SInt16(height_ - breakHeight_), line_, &piece, 0xFFFF);
    if (m_ - 1 == u_) IndentFirst(piece);
    if (piece.startH > line_->startH) pen_ -= piece.startH - line_->startH;
    TakePiece(piece);
  } else {
    rec_.leftV = line_->startV;
    rec_.rightV = line_->endV;
  }
  height_ = breakHeight_;
  descent_ = breakDescent_;
}

// Cuts the full line back to the last hyphenation point of the word it ends in. A point at or
// before the line's first character would leave the line empty: the line then stays cut where
// it is full.
void LineBreaker::CutAtHyphen() {
  unsigned char word[256];
  const UInt16 s = story_.FindHyphenWord(m_, word);
  if (word[0] == 0) return;
  char hyphenated[kHyphenatedWordSize];
  story_.Hyphenate(word, hyphenated);
  const UInt16 h = story_.GetFirstHyph(hyphenated, s, m_);
  const UInt16 cut = h ? UInt16(s + h + 1) : s;
  if (cut <= u_ || cut >= m_) return;
  rec_.hyphenated = h ? 1 : 0;
  for (UInt16 i = cut; i < m_; ++i) {
    SInt16 height, descent;
    double width;
    story_.CharHeightWidth(i, height, width, descent);
    pen_ -= width;
  }
  m_ = cut;
}

// A taller character moves the line down by its growth (scaled in step leading, whole on a
// frame's first line); fixed leading keeps the line where it is.
void LineBreaker::GrowHeight(SInt16 charHeight) {
  if (charHeight <= height_) return;
  const SInt16 growth = SInt16(charHeight - height_);
  bool recompute = false;
  if (parag_.stepLeading > kMaxLeadingStep) {
    const SInt16 move = story_.itsWork.framesFirstLine
                            ? growth
                            : SInt16(parag_.stepLeading * growth / 2);
    story_.itsWork.framesFirstLine = false;
    LineShift(line_, line_, move);
    recompute = true;
  } else if (!FixedLeading()) {
    LineShift(line_, line_, growth);
    recompute = true;
  }
  height_ = charHeight;
  if (!recompute) return;
  TLine piece;
  story_.OneTextLine(charHeight, line_, &piece, 0xFFFF);
  IndentFirst(piece);
  pen_ += piece.startH - left_;
  TakePiece(piece);
}

// Past the character: spaces are counted and remembered as break points; the spaces before a
// paragraph's end do not count in its width.
void LineBreaker::Advance(char c, double width) {
  pen_ += width;
  descent_ = runDescent_;
  if (c == ' ') {
    spaceRun_ += width;
    ++spaces_;
  } else {
    if (spaceRun_ != 0 && breakPen_ > 0) {
      breakPen_ -= spaceRun_;
      if (c == kParagEnd) pen_ = breakPen_;
    }
    spaceRun_ = 0;
  }
  if (story_.itsWork.prefs.wordBreak && c == ' ') {
    breakIndex_ = m_;
    breakPen_ = pen_;
    breakHeight_ = height_;
    breakDescent_ = descent_;
  }
  ++m_;
}

void LineBreaker::FinishRecord() {
  // Tabs met beyond the point the line was cut back to are not on it.
  rec_.hasTab = 0;
  for (int i = 0; i < kMaxLineTabs; ++i) {
    if (rec_.tabChars[size_t(i)] != kNoTabChar && rec_.tabChars[size_t(i)] >= m_) {
      rec_.tabChars[size_t(i)] = kNoTabChar;
      rec_.tabs[size_t(i)] = TTabEntry{};
    }
    if (rec_.tabChars[size_t(i)] != kNoTabChar) rec_.hasTab = 1;
  }
  rec_.leftH = left_;
  rec_.rightH = right_;
  rec_.height = height_;
  rec_.descent = descent_;
  rec_.width = SInt16(pen_ - left_);
  rec_.first = u_;
  rec_.count = SInt16(m_ - u_);
  for (long i = long(m_) - 1; i >= long(u_) && spaces_ > 0 && chars_[i] == ' '; --i) --spaces_;
  rec_.spaces = SInt16(spaces_);
}

void LineBreaker::TakePiece(const TLine& piece) {
  left_ = piece.startH;
  right_ = piece.endH;
  rec_.leftV = piece.startV;
  rec_.rightV = piece.endV;
}

void LineBreaker::IndentFirst(TLine& piece) const {
  if (firstOfParag_) piece.startH = SInt16(piece.startH + parag_.firstIndent - parag_.leftIndent);
}

int LineBreaker::PenFromTextLeft(double pen) const { return int(pen - story_.itsTextRect.left); }

bool LineBreaker::FixedLeading() const {
  return parag_.leading != 0 && parag_.stepLeading <= kMaxLeadingStep;
}
