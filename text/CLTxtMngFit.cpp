// Fitting a frame that grows with its text: after a key or an inserted field the frame in work
// is made taller or wider until its whole story shows, every paragraph on one line.
#include <algorithm>
#include <cmath>

#include "text/CLTxtMng.h"

namespace {

constexpr char kFitReturn = 13;
constexpr char kFitEnter = 3;
// The growing rounds end here, so a paragraph that no width brings onto one line cannot keep
// the frame growing.
constexpr int kMaxFitRounds = 100;
constexpr SInt32 kMaxFrameCoordinate = 32000;

SInt16 GrowthOf(double amount) { return SInt16(std::clamp(std::ceil(amount), 0.0, 32000.0)); }

}  // namespace

bool CLTxtMng::ResizeFrameInWork(SInt32 right, SInt32 bottom) {
  Rect r = itsFrame->GetRect();
  if (right > kMaxFrameCoordinate || bottom > kMaxFrameCoordinate) return false;
  if (right == r.right && bottom == r.bottom) return true;
  r.right = SInt16(right);
  r.bottom = SInt16(bottom);
  itsFrame->SetRect(r);
  Reflow();
  return true;
}

bool CLTxtMng::StoryFitsFrame() {
  const LineRecords* lines = Lines();
  if (!lines || lines->GetCount() < 1 || itsCount < lines->GetCount()) return false;
  const TTextLayout& last = lines->Items().back();
  const SInt32 kept = itsCurrentIndex;
  const bool reached = last.paragraph == itsCount - 1 && SetCurrParagInd(last.paragraph) == 0 &&
                       SInt32(last.first) + last.count >= SInt32(GetCharCount()) - 1;
  SetCurrParagInd(kept);
  return reached;
}

short CLTxtMng::AdjustFrameRect2Layout(const EventRecord& event, SInt16 factor) {
  if (!itsFrame || itsCount < 1 || !IsParagLoaded()) return 0;
  if (itsCount == 1 && GetCharCount() <= 1) return 0;
  const Rect before = itsFrame->GetRect();
  Reflow();
  SInt16 height = 0, descent = 0;
  double width = 0;
  const bool leftTab =
      CharHeightWidth(itsCurrChar > 0 ? UInt16(itsCurrChar - 1) : 0, height, width, descent) == 1;
  const char key = char(event.message & charCodeMask);
  if (key == kFitReturn || key == kFitEnter)
    return ResizeFrameInWork(before.right, SInt32(before.bottom) + height + descent) ? 1 : 0;

  SInt32 right = before.right, bottom = before.bottom;
  if (before.bottom - before.top < height + descent)
    bottom = SInt32(before.top) + height + 2 * descent;
  if (width > before.right - before.left) right = SInt32(before.left) + GrowthOf(width) + 3;
  if (factor > 0) width *= factor;
  bool growing = ResizeFrameInWork(right, bottom);
  for (int round = 1; growing && round <= kMaxFitRounds && !StoryFitsFrame(); ++round) {
    if (round > 2)
      bottom += descent;
    else if (leftTab)
      right = SInt32(itsFrame->GetRect().left) + 2 * GrowthOf(width);
    else
      right += GrowthOf(width);
    growing = ResizeFrameInWork(right, bottom);
  }
  const Rect after = itsFrame->GetRect();
  return (after.right != before.right || after.bottom != before.bottom) ? 1 : 0;
}
