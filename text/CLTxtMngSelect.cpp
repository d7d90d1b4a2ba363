// Caret, selection and hit testing over the line records of the frame in work: the caret point,
// the position under a click or the mouse, the point of a position, the highlight of a
// selection and the ranges of multiple clicks.
#include <algorithm>

#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "text/CLTxtMng.h"

namespace {

// Beyond ASCII letters and digits, the ranges take in the colon (58) and the at sign (64). Spaces,
// hyphens, apostrophes and bytes above 122 end a word.
bool IsClickWordChar(unsigned char c) {
  return (c >= 48 && c <= 58) || (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

// The justification extras of one walk along a line, from its first character.
struct JustifyExtras {
  // The counters run down as characters are passed, so each walk needs a new object and one Next
  // call per character, in order.
  SInt16 perSpace = 0, perChar = 0, fineLeft = 0, remainderLeft = 0;
  bool fine = false;

  JustifyExtras(SInt16 offset, SInt16 remainder, UInt8 fineFlag) {
    // One number carries two modes: -3 means 3 points at each space, and -2004 means 4 points at
    // each character. Zero or a positive offset adds nothing.
    if (offset < 0 && offset > -2000) perSpace = SInt16(-offset);
    if (offset <= -2000) perChar = SInt16(-offset - 2000);
    fine = fineFlag != 0;
    // In fine mode the amount is a total, handed out one point at a time until it is used up.
    fineLeft = fine ? SInt16(perSpace + perChar) : 0;
    remainderLeft = remainder;
  }

  // Points added after character i of the line.
  int Next(char c, bool firstOfLine) {
    if (firstOfLine || !((c == ' ' && perSpace) || perChar)) return 0;
    if (fine) {
      if (fineLeft <= 0) return 0;
      --fineLeft;
      return 1;
    }
    // The remainder goes to the earliest places, one point each. With offset -3 and remainder 2,
    // the first two spaces that count get 4 points and later ones get 3.
    const int extra = perSpace + perChar + (remainderLeft > 0 ? 1 : 0);
    if (remainderLeft > 0) --remainderLeft;
    return extra;
  }
};

// The corners are put in order first, because QuickDraw makes an empty region from a rectangle
// whose sides are reversed. The caller keeps ownership of region.
void NormalisedRectToRgn(RgnHandle region, Rect r) {
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (r.left > r.right) std::swap(r.left, r.right);
  RgnHandle piece = NewRgn();
  RectRgn(piece, &r);
  UnionRgn(region, piece, region);
  DisposeRgn(piece);
}

}  // namespace

// Besides the tool check, this guarantees at least one line record, which the callers rely on when
// they use Lines() and its last item unchecked.
bool CLTxtMng::Editing() const {
  const LineRecords* lines = Lines();
  return itsTool && itsTool->IsCurrentTool() && lines && lines->GetCount() > 0;
}

// The line's paragraph must be loaded first, since its character count decides whether this is the
// last line. With alignment 5 that line gets no extras. The callers read itsAlign straight
// afterwards.
void CLTxtMng::AlignLine(TTextLayout& line) {
  TParagraph p;
  SetParStruct(p, 0);
  if (p.alignment == 5 && line.first + line.count >= GetCharCount()) {
    itsAlign = Align{};
    return;
  }
  SetPtFromAlign(line, p.alignment);
}

bool CLTxtMng::LineForPos(UInt16 c, SInt32 p, bool lineEndsBelong, TTextLayout& line) const {
  const std::vector<TTextLayout>& items = Lines()->Items();
  if (items.empty()) return false;
  line = items.back();
  for (size_t i = 0; i < items.size(); ++i) {
    const TTextLayout& l = items[i];
    if (l.paragraph != p) continue;
    if (l.first <= c && c < l.first + l.count) {
      line = l;
      return true;
    }
    if (lineEndsBelong && l.first + l.count == c) {
      const bool nextHolds = i + 1 < items.size() && items[i + 1].paragraph == p &&
                             items[i + 1].first <= c && c < items[i + 1].first + items[i + 1].count;
      if (!nextHolds) {
        line = l;
        return true;
      }
    }
  }
  return false;
}

void CLTxtMng::GetCaretPos(Point& point, UInt8 setHeight) {
  Point view;
  GetSpecCaretPos(view, setHeight);
  point = view;
  if (itsDoc) itsDoc->UnscalePoint(&point);
}

// Adds up character widths from the line's left edge to c. The point is in view units, but height
// stays in document units and the caller has to scale it. On success the paragraph and character
// in work are put back.
void CLTxtMng::SetPtFromPos(Point& point, UInt16 c, SInt32 p, SInt16& height) {
  point = Point{};
  height = 0;
  if (!Editing()) return;
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  const SInt16 clicks = itsTool->GetClickCount();
  TTextLayout line;
  LineForPos(c, p, clicks < 3, line);
  if (LoadParag(line.paragraph)) return;
  AlignLine(line);
  JustifyExtras extras(itsAlign.offset, itsAlign.remainder, itsAlign.fine);
  const char* chars = reinterpret_cast<const char*>(Chars());
  const int lineEnd = line.first + line.count;
  // If the line found is of another paragraph, the walk is empty and the point is that line's left
  // edge.
  int upTo = line.paragraph == p ? std::min<int>(c, lineEnd) : line.first;
  if (clicks == 3 && c != line.first && upTo < lineEnd) ++upTo;
  const double left = Scale(line.leftH);
  double x = left;
  for (int i = line.first; i < upTo; ++i) {
    double width = 0, spacing = 0;
    const short leftTab = CharSpecWidth(UInt16(i), width, spacing);
    // The spacing is left out for the first character, so that the line starts flush with its
    // edge.
    if (i == line.first) width -= spacing;
    // For such a tab the width is measured from the line's left edge, so it replaces the pen
    // position rather than adding to it.
    if (leftTab) {
      x = left + width;
      continue;
    }
    x += width + Scale(extras.Next(chars[i], i == line.first));
  }
  point.v = SInt16(Scale(line.leftV + line.descent));
  point.h = SInt16(x);
  height = line.height;
  LoadParag(kept);
  itsCurrChar = keptChar;
}

// Takes the first line whose leftV is at or below the mouse, then the nearest character border on
// it. A paragraph of -1 in pos tells the caller that nothing was found. Unlike SetPtFromPos, it
// scales height and leaves the line's paragraph loaded.
void CLTxtMng::SetSelectPoint(const Point& mouse, Point& point, SInt16& height, TLayPos& pos) {
  pos = TLayPos{-1, 0};
  point = Point{};
  height = 0;
  if (!Editing()) return;
  const std::vector<TTextLayout>& items = Lines()->Items();
  const auto below = std::find_if(items.begin(), items.end(),
                                  [&](const TTextLayout& l) { return Scale(l.leftV) >= mouse.v; });
  if (below == items.end()) return;
  TTextLayout line = *below;
  if (LoadParag(line.paragraph)) return;
  AlignLine(line);
  JustifyExtras extras(itsAlign.offset, itsAlign.remainder, itsAlign.fine);
  const char* chars = reinterpret_cast<const char*>(Chars());
  const int count = GetCharCount();
  const int lastPos = std::min(line.first + line.count, count - 1);
  const double left = Scale(line.leftH);
  double x = left;
  int answer = lastPos;
  for (int j = line.first; j <= lastPos; ++j) {
    double width = 0, spacing = 0;
    const short leftTab = CharSpecWidth(UInt16(j), width, spacing);
    if (j == line.first) width -= spacing;
    // The middle of a glyph decides: for one 10 wide at 50, a mouse at 54 stays before it and 55
    // goes past. A left tab takes everything up to its right edge.
    if (leftTab ? mouse.h < left + width : mouse.h < x + width / 2) {
      answer = j;
      break;
    }
    if (j == lastPos) break;
    x = leftTab ? left + width : x + width + Scale(extras.Next(chars[j], j == line.first));
  }
  const double right = Scale(itsTextRect.right);
  if (x >= right) x = Scale(itsTextRect.right - 1);
  point = Point{SInt16(Scale(line.leftV + line.descent)), SInt16(x)};
  height = SInt16(Scale(line.height));
  pos = TLayPos{line.paragraph, UInt16(answer)};
}

// The line is chosen in document units, then the mouse is set to that line's scaled leftV so that
// SetSelectPoint's comparison, made in view units, accepts it too.
void CLTxtMng::SetCaretFromClick(const Point& click) {
  if (!Editing()) return;
  Point page = click;
  if (itsDoc) itsDoc->UnscalePoint(&page);
  const std::vector<TTextLayout>& items = Lines()->Items();
  auto found = std::find_if(items.begin(), items.end(),
                            [&](const TTextLayout& l) { return l.leftV >= page.v; });
  Point mouse = click;
  if (found == items.end()) {
    // Below the last line: the end of that line, whatever the zoom.
    found = items.end() - 1;
    mouse = Point{SInt16(Scale(found->leftV)), SInt16(Scale(found->rightH - 1))};
  } else {
    mouse.v = SInt16(Scale(found->leftV));
  }
  Point point;
  SInt16 height = 0;
  TLayPos pos;
  SetSelectPoint(mouse, point, height, pos);
  if (pos.parag < 0) return;
  LoadParag(pos.parag);
  SetCurrCharPos(pos.pos, 1);
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
  itsTool->SetCaretHeight(height);
}

// Builds the highlight from the line records and inverts it on screen. An earlier region is
// disposed of without being inverted back, so a highlight still showing has to go through UnSelect
// first.
void CLTxtMng::SetSelectRgn(CTextFrameHost* frame) {
  if (frame) SetFrameInWork(frame);
  if (!Editing()) return;
  if (itsSelectRgn) {
    DisposeRgn(itsSelectRgn);
    itsSelectRgn = nullptr;
  }
  TLayPos start, end;
  if (!GetSelection(start, end)) return;
  Point p1, p2;
  SInt16 h1 = 0, h2 = 0;
  SetPtFromPos(p1, start.pos, start.parag, h1);
  SetPtFromPos(p2, end.pos, end.parag, h2);
  const SInt32 l1 = GetLayoutIndex(start.pos, start.parag);
  SInt32 l2 = GetLayoutIndex(end.pos, end.parag);
  if (l1 == 0) return;
  const LineRecords* lines = Lines();
  // The selection runs on past this frame, so the highlight goes to the frame's last line.
  if (l2 == 0) l2 = lines->GetCount();
  const SInt16 left = SInt16(Scale(itsTextRect.left)), right = SInt16(Scale(itsTextRect.right));
  // At small zooms a scaled point could round down to 0, so at least one view unit is used.
  const SInt16 onePoint = SInt16(std::max(1.0, Scale(1)));
  for (Point* p : {&p1, &p2}) {
    if (p->h < left) p->h = SInt16(left + onePoint);
    if (p->h > right) p->h = SInt16(right - onePoint);
  }
  PenNormal();
  itsSelectRgn = NewRgn();
  if (l1 == l2) {
    if (p1.h == p2.h) return;
    NormalisedRectToRgn(itsSelectRgn, Rect{SInt16(p1.v - Scale(h1)), p1.h, p2.v, p2.h});
  } else {
    TTextLayout first, last;
    lines->FetchItemAt(l1, first);
    lines->FetchItemAt(l2, last);
    const auto lineRect = [&](const TTextLayout& l, SInt16 from, SInt16 to) {
      return Rect{SInt16(Scale(l.leftV + l.descent - l.height)), from,
                  SInt16(Scale(l.rightV + l.descent)), to};
    };
    NormalisedRectToRgn(itsSelectRgn, lineRect(first, p1.h, SInt16(Scale(first.rightH))));
    for (SInt32 k = l1 + 1; k < l2; ++k) {
      TTextLayout l;
      lines->FetchItemAt(k, l);
      NormalisedRectToRgn(itsSelectRgn,
                          lineRect(l, SInt16(Scale(l.leftH)), SInt16(Scale(l.rightH))));
    }
    NormalisedRectToRgn(itsSelectRgn, lineRect(last, SInt16(Scale(last.leftH)), p2.h));
  }
  itsFrame->GetTextData().selectText = true;
  InvertRgn(itsSelectRgn);
}

// Inverting the same region a second time restores the pixels, so this must happen while the
// highlight is still drawn. Without a region it does nothing, and repeated calls are harmless.
void CLTxtMng::UnSelect() {
  if (!itsSelectRgn) return;
  InvertRgn(itsSelectRgn);
  DisposeRgn(itsSelectRgn);
  itsSelectRgn = nullptr;
}

// Two clicks pick a word, three a line and four the part of the paragraph up to f; other kinds
// leave both results 0. For a line, last is the final character, while for a word it is normally
// the character after it: in "to be, or" a click at 4 gives 3 and 5.
void CLTxtMng::FindWordFromClick(UInt16& first, UInt16& last, short kind) {
  first = last = 0;
  if (!IsParagLoaded()) return;
  const UInt16 c = itsCurrChar;
  const SInt32 n = GetLayoutIndex(c, itsCurrentIndex);
  const LineRecords* lines = Lines();
  TTextLayout line, frameLast;
  if (n == 0 || !lines->FetchItemAt(n, line)) return;
  lines->FetchItemAt(lines->GetCount(), frameLast);
  const UInt16 count = GetCharCount();
  // The last character of the paragraph that this frame shows. If the frame's last line starts at
  // 30 with 10 characters and the paragraph has 50, f is 39. When the paragraph ends here, f is
  // its last character.
  const UInt16 f =
      frameLast.paragraph == itsCurrentIndex && frameLast.first + frameLast.count < count
          ? UInt16(frameLast.first + frameLast.count - 1)
          : UInt16(count - 1);
  const auto* chars = Chars();
  switch (kind) {
    case 4:
      last = f;
      while (first < last && chars[first] == ' ') ++first;
      itsQuadFirst = TLayPos{line.paragraph, first};
      itsQuadLast = TLayPos{line.paragraph, last};
      break;
    case 3:
      first = line.first;
      last = UInt16(line.first + line.count - 1);
      break;
    case 2: {
      int a = c;
      while (a >= 0 && IsClickWordChar(chars[a])) --a;
      first = UInt16(a + 1);
      int b = c;
      while (b < count && IsClickWordChar(chars[b])) ++b;
      if (b < count) {
        last = UInt16(b);
      } else {
        last = f <= line.first + line.count ? f : UInt16(count - 1);
      }
      break;
    }
    default: break;
  }
}
