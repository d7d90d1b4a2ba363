/*
 * Draws a single line in a fixed order: load the paragraph and sheet, clear the band if asked,
 * align, draw the characters, then add a hyphen if the line needs one. LoadSheet comes first
 * because the later steps read sheet_, full_ and the paragraph in work. Align then fixes x0_ and
 * the justification counters. The drawing methods share pen_, a scaled distance from x0_ that each
 * piece advances, so pieces must be drawn once each and in text order.
 */
#include "text/LineDrawer.h"

#include <algorithm>
#include <cmath>

#include "text/CLTxtMng.h"
#include "text/CharWidths.h"

namespace {

constexpr SInt16 kEffectColor = 13;  // "Gray" of the default table

int Round(double x) { return int(std::lround(x)); }

// Draws the visible characters of text[0, count) with the baseline at (x, y); the characters
// that stand for the missing-glyph box are left out.
void DrawVisible(const char* text, int count, double x, double y) {
  // The pass at i == count flushes the last piece. With five characters and an invisible one at 2,
  // DrawText gets (0, 2) and then (3, 2).
  int start = 0;
  double at = x;
  for (int i = 0; i <= count; ++i) {
    if (i < count && !IsInvisibleChar(UInt8(text[i]))) continue;
    if (i > start) {
      MoveTo(SInt16(Round(at)), SInt16(Round(y)));
      DrawText(text, SInt16(start), SInt16(i - start));
    }
    at += TextWidthDouble(text, start, i - start);
    start = i + 1;
  }
}

}  // namespace

LineDrawer::LineDrawer(CLTxtMng& story, const TTextLayout& line, bool erase, UInt16 fillFrom)
    : story_(story), line_(line), erase_(erase), fillFrom_(fillFrom) {}

void LineDrawer::Run(bool paragStart) {
  story_.itsLowestBaseline = 0;
  if (!LoadSheet()) return;
  if (erase_) EraseBand(paragStart);
  Align();
  if (runs_) {
    DrawStyled();
  } else {
    DrawUnstyled();
  }
  if (line_.hyphenated && line_.count > 0) DrawHyphen();
}

bool LineDrawer::LoadSheet() {
  if (story_.LoadParag(line_.paragraph)) return false;
  story_.itsWork.prefs = story_.Prefs();
  sheet_ = story_.SheetChars(story_.SheetNumberInWork());
  story_.SetSheetStructL(full_, 0);
  story_.itsWork.parag = full_.parag;
  story_.itsWork.tabs = full_.tabs;
  sheetOffset_ = SuperSubOffset(sheet_.superSub, sheet_.size);
  story_.SetPortText(sheet_.font, SInt16(story_.Scale(sheet_.size)), sheet_.face);
  SetDocColor(SInt16(sheet_.color - 1), sheet_.shade);
  return true;
}

// Vertical values grow downward, so superscript gives a negative offset. At size 12 and 50 percent
// the result is -6 for superscript and 6 for subscript; fractions are cut toward zero.
SInt16 LineDrawer::SuperSubOffset(SInt16 superSub, SInt16 size) const {
  const TTextPrefs& prefs = story_.itsWork.prefs;
  return superSub == -1  ? SInt16(-int(size * prefs.superscript / 100))
         : superSub == 1 ? SInt16(int(size * prefs.subscript / 100))
                         : 0;
}

void LineDrawer::EraseBand(bool paragStart) const {
  const TParagraph& p = full_.parag;
  // A step leading above 2 counts in half line heights: 3 with a height of 12 clears 18 points
  // above the baseline. Otherwise the larger of leading and height is taken, so a tight leading
  // still clears the full height.
  int above =
      p.stepLeading > 2 ? p.stepLeading * line_.height / 2 : std::max<int>(p.leading, line_.height);
  if (paragStart && full_.above.on) above += std::max<int>(p.spaceBefore, full_.above.penWidth);
  Rect r{SInt16(line_.leftV - above), story_.itsTextRect.left, SInt16(line_.rightV + line_.descent),
         story_.itsTextRect.right};
  if (story_.itsDoc) story_.itsDoc->ScaleRect(&r);
  EraseRect(&r);
}

void LineDrawer::Align() {
  const bool lastOfParag = line_.first + line_.count == story_.GetCharCount();
  if (lastOfParag && full_.parag.alignment == 5) {
    story_.itsAlign = CLTxtMng::Align{};
  } else {
    story_.SetPtFromAlign(line_, full_.parag.alignment);
  }
  x0_ = story_.Scale(line_.leftH);
  runs_ = story_.GetRunOffset() != 0;
  const CLTxtMng::Align& align = story_.itsAlign;
  if (align.offset >= 0) return;
  // The range of offset picks the mode: -5 gives 5 points to a space, -2003 gives 3 points to a
  // character. In fine mode the same number is the total to hand out.
  if (align.offset > -2000) {
    perSpace_ = SInt16(-align.offset);
  } else {
    perChar_ = SInt16(-align.offset - 2000);
  }
  fineLeft_ = align.fine ? SInt16(perSpace_ + perChar_) : 0;
  remainderLeft_ = align.remainder;
}

void LineDrawer::DrawUnstyled() {
  const TTextPrefs& prefs = story_.itsWork.prefs;
  spacing_ = sheet_.tracking;
  offset_ = sheetOffset_;
  smallCapsSize_ =
      sheet_.smallCaps > 0 ? SInt16(story_.Scale(sheet_.size) * prefs.smallCaps / 100) : 0;
  color_ = sheet_.color;
  shade_ = sheet_.shade;
  const UInt16 end = UInt16(line_.first + line_.count);
  if (sheet_.tracking == 0 && sheet_.smallCaps <= 0 && story_.itsAlign.offset >= 0 &&
      !line_.hasTab) {
    DrawStretch(line_.first, end);
  } else {
    DrawCharByChar(line_.first, end);
  }
}

void LineDrawer::DrawStyled() {
  const UInt16 end = UInt16(line_.first + line_.count);
  for (UInt16 i = line_.first; i < end;) {
    const bool inRun = story_.GetStyleAt(i);
    // At least one character long, so the loop advances even if a run's end is not past i.
    const UInt16 stretchEnd = std::max<UInt16>(StretchEnd(i, inRun), UInt16(i + 1));
    if (TakeStretchStyle(inRun)) {
      DrawStretch(i, stretchEnd);
    } else {
      DrawCharByChar(i, stretchEnd);
    }
    i = stretchEnd;
  }
}

UInt16 LineDrawer::StretchEnd(UInt16 from, bool inRun) {
  const UInt16 end = UInt16(line_.first + line_.count);
  if (inRun) return std::min<UInt16>(story_.itsStyle.runEnd, end);
  // 0xFFFF stands for no run found. On a line of characters 10 to 39, a next run at 25 ends the
  // stretch there; one at 60 leaves it at 40.
  UInt16 runEnd = 0xFFFF, runStart = 0xFFFF;
  story_.GetNearMaxMinPos(from, runEnd, runStart);
  return runStart != 0xFFFF && runStart > from ? std::min<UInt16>(runStart, end) : end;
}

bool LineDrawer::TakeStretchStyle(bool inRun) {
  const CLTxtMng::CurrentStyle s = story_.itsStyle;
  const TTextPrefs& prefs = story_.itsWork.prefs;
  SInt16 size = sheet_.size, font = sheet_.font, face = sheet_.face;
  color_ = sheet_.color;
  shade_ = sheet_.shade;
  spacing_ = sheet_.tracking;
  offset_ = sheetOffset_;
  shift_ = 0;
  effect_ = 0;
  bool smallCaps = sheet_.smallCaps > 0;
  if (inRun) {
    // Unset marks differ by field: below 0 for size, face, colour and shade, -1 for the font,
    // below -500 for tracking and kerning, -37 or less for the baseline. An unset field keeps the
    // value assigned above, and unset kerning counts as 0.
    if (s.size >= 0) size = s.size;
    const SInt16 kerning = s.kerning >= -500 ? s.kerning : 0;
    spacing_ = SInt16((s.tracking >= -500 ? s.tracking : sheet_.tracking) + kerning);
    if (s.baseline > -37) shift_ = s.baseline;
    if (s.superSub == -1 || s.superSub == 1) offset_ = SuperSubOffset(s.superSub, size);
    smallCaps = smallCaps || s.smallCaps > 0;
    if (s.font != -1) font = s.font;
    if (s.face >= 0) face = s.face;
    if (s.color >= 0) color_ = s.color;
    if (s.shade >= 0) shade_ = s.shade;
    effect_ = s.effect;
    if (s.baseline > -37 && s.baseline < 0) story_.itsLowestBaseline = s.baseline;
  }
  const SInt16 viewSize = SInt16(story_.Scale(size));
  story_.SetPortText(font, viewSize, face);
  smallCapsSize_ = smallCaps ? SInt16(viewSize * prefs.smallCaps / 100) : 0;
  // DrawStretch applies no shift_, spacing, share or tab jump, so any of these needs
  // DrawCharByChar. An effect does not, because both paths draw through DrawInEffect.
  return spacing_ == 0 && shift_ == 0 && !smallCaps && offset_ == 0 &&
         story_.itsAlign.offset >= 0 && !line_.hasTab;
}

void LineDrawer::DrawStretch(UInt16 from, UInt16 to) {
  const char* chars = reinterpret_cast<const char*>(story_.Chars());
  const double y = story_.Scale(line_.leftV + offset_);
  const double x = x0_ + pen_;
  DrawInEffect([&](double d) { DrawVisible(chars + from, to - from, x + d, y + d); }, true);
  pen_ += TextWidthDouble(chars, from, to - from);
}

void LineDrawer::DrawCharByChar(UInt16 from, UInt16 to) {
  const char* chars = reinterpret_cast<const char*>(story_.Chars());
  const double y = story_.Scale(line_.leftV - shift_ + offset_);
  GrafPtr port = nullptr;
  GetPort(&port);
  const SInt16 size = port ? GetPortTextSize(port) : 0;
  if (smallCapsSize_) TextSize(smallCapsSize_);
  Rect view = story_.itsTextRect;
  if (story_.itsDoc) story_.itsDoc->ScaleRect(&view);
  const double pieceRight = story_.Scale(line_.rightH);
  for (UInt16 i = from; i < to; ++i) {
    char c = chars[i];
    if (smallCapsSize_ && c >= 'a' && c <= 'z') c = char(c - 32);
    if (c == kTab && line_.hasTab) {
      JumpTab(i);
      continue;
    }
    const SInt16 spacing = i == line_.first ? 0 : spacing_;
    const double width = CharWidthDouble(c);
    const double gap = story_.Scale(JustifyShare(i, c) + spacing);
    // The gap goes before the character. With pen_ at 40, a width of 6 and a gap of 2, pen_
    // becomes 48, the character starts at 42, and the space from 40 to 42 is left for the
    // underline.
    pen_ += width + gap;
    const double x = x0_ + pen_ - width;
    // pen_ has already moved, so a character skipped here still takes its room and the later ones
    // keep their places.
    if (runs_ && (x < view.left || x >= view.right || x < x0_ || x >= pieceRight)) continue;
    if (i > line_.first && c != kParagEnd && gap > 0) {
      MoveTo(SInt16(Round(x - gap)), SInt16(Round(y)));
      story_.DrawUnderlineSpace(SInt16(gap));
    }
    if (IsInvisibleChar(UInt8(c))) continue;
    DrawInEffect(
        [&](double d) {
          MoveTo(SInt16(Round(x + d)), SInt16(Round(y + d)));
          DrawChar(UInt8(c));
        },
        i == from);
  }
  if (smallCapsSize_) TextSize(size);
}

void LineDrawer::JumpTab(UInt16 index) {
  const double before = pen_;
  const int k = FindLineTab(line_, index);
  if (k < 0) {
    pen_ += story_.Scale(story_.itsWork.prefs.tabInterval);
    return;
  }
  const TTabEntry& entry = line_.tabs[size_t(k)];
  // With the low three bits 0, position counts from the line's left end; otherwise it is added to
  // the pen. From a pen at 50, a scaled position of 72 leads to 72 or to 122.
  pen_ = (entry.kind & 7) == 0 ? story_.Scale(entry.position) : pen_ + story_.Scale(entry.position);
  if (!runs_ && erase_) {
    Rect r{SInt16(line_.leftV - line_.height), SInt16(line_.leftH),
           SInt16(line_.rightV + line_.descent), line_.rightH};
    if (story_.itsDoc) story_.itsDoc->ScaleRect(&r);
    // Set after ScaleRect because x0_ and pen_ are already scaled.
    r.left = SInt16(Round(x0_ + pen_));
    EraseRect(&r);
  }
  if (entry.fill != ' ' && entry.fill != 0 && index >= fillFrom_) DrawLeader(entry.fill, before);
}

void LineDrawer::DrawLeader(UInt8 fill, double from) {
  // A fill character of no width would never end: no leader then.
  const double fillWidth = CharWidthDouble(char(fill));
  if (fillWidth <= 0) return;
  const double y = story_.Scale(line_.leftV + sheetOffset_);
  // Whole fill characters fit: from 10 to 45 at a width of 10 gives three, at 10, 20 and 30. If
  // the tab moved the pen left, n is not positive and the loop does not run.
  const int n = int((pen_ - from) / fillWidth);
  for (int f = 0; f < n; ++f) {
    MoveTo(SInt16(Round(x0_ + from + f * fillWidth)), SInt16(Round(y)));
    DrawChar(fill);
  }
}

// Uses up the counters, so it must be called once per character, in drawing order. With 4 points
// per space and a remainder of 2, the first two spaces past the line's first character get 5 and
// later ones 4. In fine mode a total of 3 gives one point each to three spaces.
SInt16 LineDrawer::JustifyShare(UInt16 index, char c) {
  if (index <= line_.first || !((c == ' ' && perSpace_) || perChar_)) return 0;
  if (story_.itsAlign.fine) {
    if (fineLeft_ <= 0) return 0;
    --fineLeft_;
    return 1;
  }
  const SInt16 share = SInt16(perSpace_ + perChar_ + (remainderLeft_ > 0 ? 1 : 0));
  if (remainderLeft_ > 0) --remainderLeft_;
  return share;
}

template <typename Draw>
void LineDrawer::DrawInEffect(Draw draw, bool setColor) {
  // Effect 1 keeps the gray copy in place and draws the text one point up and left; effect 2 moves
  // the gray copy instead. The text is drawn second so that it lies on top.
  if (effect_ == 1 || effect_ == 2) {
    const double one = story_.Scale(1);
    SetDocColor(kEffectColor, 100);
    draw(effect_ == 1 ? 0 : -one);
    SetDocColor(SInt16(color_ - 1), shade_);
    draw(effect_ == 1 ? -one : 0);
    return;
  }
  if (setColor) SetDocColor(SInt16(color_ - 1), shade_);
  draw(0);
}

void LineDrawer::SetDocColor(SInt16 index, SInt16 shade) {
  if (story_.itsDoc) story_.itsDoc->SetColor(index, shade);
}

void LineDrawer::DrawHyphen() {
  MoveTo(SInt16(Round(x0_ + pen_)), SInt16(Round(story_.Scale(line_.leftV + sheetOffset_))));
  DrawChar('-');
}
