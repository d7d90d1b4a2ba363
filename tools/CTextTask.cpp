/*
 * Follows a drag over the edited text frame and leaves the range as two text positions for the
 * caller to read. BeginTrack starts with an empty region, KeepTrack inverts the difference between
 * the shown region and the wanted one, and EndTrack inverts away what is left. Between steps
 * itsHilite is the region now inverted on the image, so it must change together with the drawing.
 */
#include "tools/CTextTask.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "frames/CFText.h"
#include "platform/QuickDraw.h"
#include "text/CLTxtMng.h"

namespace {

// The paragraph decides first: paragraph 2, position 9 comes before paragraph 3, position 0.
bool TextTaskPosBefore(const TLayPos& a, const TLayPos& b) {
  return a.parag < b.parag || (a.parag == b.parag && a.pos < b.pos);
}

void TextTaskAddRect(RgnHandle region, Rect r) {
  // RectRgn makes an empty region from reversed edges, so they are put in order first.
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (r.left > r.right) std::swap(r.left, r.right);
  RgnHandle piece = NewRgn();
  RectRgn(piece, &r);
  UnionRgn(region, piece, region);
  DisposeRgn(piece);
}

}  // namespace

CTextTask::CTextTask(CUndefTool* tool, SInt16 kind) : CUndefTask(tool, kind, 1) {}

CTextTask::~CTextTask() {
  // Still set here when tracking began but EndTrack did not run.
  if (itsHilite) DisposeRgn(itsHilite);
}

CLTxtMng& CTextTask::Story() const { return itsDoc->GetTextBlocks()->GetLTxtMng(); }

void CTextTask::SetHighlight(bool on) {
  if (auto* text = dynamic_cast<CFText*>(itsFrame)) text->SetReHilite(on ? 1 : 0);
}

void CTextTask::BeginTrack(Point&) {
  itsSelected = 0;
  if (itsHilite) DisposeRgn(itsHilite);
  itsHilite = NewRgn();
  SetHighlight(false);
}

void CTextTask::KeepTrack(Point& now, Point, Point start, SInt16 move, UInt8 draw) {
  PenNormal();
  ForeColor(blackColor);
  PenMode(patXor);
  if (move & kTrackScrolled) {
    // The highlight follows the image: off before the scroll, on again after it.
    InvertRgn(itsHilite);
    return;
  }
  auto* frame = dynamic_cast<CTextFrameHost*>(itsFrame);
  if (!draw || !frame) return;
  const LineRecords& lines = frame->GetTextData().lines;
  if (lines.GetCount() == 0) return;
  // Line records are unscaled, so a copy is converted; SetSelectPoint below still gets the view
  // point.
  Point page = now;
  itsDoc->UnscalePoint(&page);
  const TTextLayout& last = lines.Items().back();
  // Below the last line the highlight and positions stay as the previous step left them.
  if (page.v > last.leftV + last.descent) return;
  CLTxtMng& story = Story();
  Point p1, p2;
  SInt16 h2 = 0;
  story.SetSelectPoint(now, p2, h2, itsCurrPos);
  story.SetSelectPoint(start, p1, itsStartHeight, itsStartPos);
  const SInt32 l1 = story.GetLayoutIndex(itsStartPos.pos, itsStartPos.parag);
  const SInt32 l2 = story.GetLayoutIndex(itsCurrPos.pos, itsCurrPos.parag);
  // Line indexes count from 1, so 0 means no line was found; the shown highlight then stays.
  if (itsStartPos.parag < 0 || itsCurrPos.parag < 0 || l1 == 0 || l2 == 0) return;
  // WantedRegion takes the earlier point first, with its height. A backward drag therefore swaps
  // the points and passes h2.
  RgnHandle wanted = TextTaskPosBefore(itsCurrPos, itsStartPos)
                         ? WantedRegion(p2, h2, l2, p1, l1)
                         : WantedRegion(p1, itsStartHeight, l1, p2, l2);
  itsSelected = itsStartPos != itsCurrPos ? 1 : 0;
  RgnHandle change = NewRgn();
  // Growing a highlight from 10-50 to 10-70 on one line inverts just 50-70, so the common part
  // does not flicker.
  XorRgn(wanted, itsHilite, change);
  InvertRgn(change);
  DisposeRgn(change);
  DisposeRgn(itsHilite);
  itsHilite = wanted;
}

RgnHandle CTextTask::WantedRegion(Point p1, SInt16 h1, SInt32 l1, Point p2, SInt32 l2) const {
  RgnHandle region = NewRgn();
  if (l1 == l2) {
    // With p1 at h 20, v 100, height 12 and p2 at h 60, v 100, the box is top 88, left 20, bottom
    // 100, right 60.
    if (p1.h != p2.h) TextTaskAddRect(region, Rect{SInt16(p1.v - h1), p1.h, p2.v, p2.h});
    return region;
  }
  auto* frame = dynamic_cast<CTextFrameHost*>(itsFrame);
  const LineRecords& lines = frame->GetTextData().lines;
  CTesseDoc* doc = itsDoc;
  const auto scaled = [doc](SInt16 v) { return SInt16(doc->ScaleNum(v)); };
  const auto lineRect = [&](const TTextLayout& l, SInt16 from, SInt16 to) {
    return Rect{scaled(SInt16(l.leftV + l.descent - l.height)), from,
                scaled(SInt16(l.rightV + l.descent)), to};
  };
  TTextLayout line;
  lines.FetchItemAt(l1, line);
  TextTaskAddRect(region, lineRect(line, p1.h, scaled(line.rightH)));
  for (SInt32 k = l1 + 1; k < l2; ++k) {
    lines.FetchItemAt(k, line);
    TextTaskAddRect(region, lineRect(line, scaled(line.leftH), scaled(line.rightH)));
  }
  lines.FetchItemAt(l2, line);
  TextTaskAddRect(region, lineRect(line, scaled(line.leftH), p2.h));
  return region;
}

void CTextTask::EndTrack(Point&, Point, Point) {
  // The story draws the selection's own highlight once it holds the range, so the tracker's
  // goes in every case.
  FocusView();
  InvertRgn(itsHilite);
  DisposeRgn(itsHilite);
  itsHilite = nullptr;
  SetHighlight(true);
}
