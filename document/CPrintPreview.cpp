#include "document/CPrintPreview.h"

#include <cmath>

#include "platform/Regions.h"

namespace {

constexpr RGBColor kUsedGrey{0xAAAA, 0xAAAA, 0xAAAA};

SInt16 TruncCell(double v) { return SInt16(std::trunc(v)); }

}  // namespace

SInt32 CPrintPreview::GetSelectedLabel() const {
  return SInt32(itsSelectedRow) * itsLabel.columns + itsSelectedColumn + 1;
}

Boolean CPrintPreview::CalcLocalFrameRect(Rect& outRect) const {
  CPPane::CalcLocalFrameRect(outRect);
  return true;
}

Rect CPrintPreview::CellRect(SInt16 column, SInt16 row) const {
  const TLabel& l = itsLabel;
  const double x = std::trunc(column * (l.width + l.horizontalGap) / itsScale);
  const double y = std::trunc(row * (l.verticalGap + l.height) / itsScale);
  Rect r{TruncCell(y + l.topMargin / itsScale), TruncCell(x + l.leftMargin / itsScale),
         TruncCell(y + (l.topMargin + l.height) / itsScale),
         TruncCell(x + (l.leftMargin + l.width) / itsScale)};
  OffsetRect(&r, itsSheetRect.left, itsSheetRect.top);
  return r;
}

void CPrintPreview::GetLabelCell(Point local) {
  const TLabel& l = itsLabel;
  // Before the first draw there is no scale to divide by.
  if (itsScale <= 0 || l.columns <= 0 || l.rows <= 0 || l.width == 0 || l.height == 0) return;
  for (SInt16 row = 0; row < l.rows; ++row)
    for (SInt16 column = 0; column < l.columns; ++column) {
      const Rect r = CellRect(column, row);
      if (!PtInRect(local, &r)) continue;
      itsSelectedRow = row;
      itsSelectedColumn = column;
    }
}

void CPrintPreview::ClickSelf(const MouseDownEvent& event) {
  FocusDraw();
  if (!PtInRect(event.whereLocal, &itsPrintableRect)) return;
  GetLabelCell(event.whereLocal);
  Refresh();
  SInt32 number = GetSelectedLabel();
  BroadcastMessage(kStartLabelMessage, &number);
}

void CPrintPreview::DrawLabelPreview() {
  CPPane::DrawLabelPreview();
  DrawGray();
}

void CPrintPreview::DrawGray() {
  const TLabel& l = itsLabel;
  if (itsScale <= 0 || l.columns <= 0 || l.rows <= 0) return;
  RGBColor savedColor;
  GetForeColor(&savedColor);
  RgnHandle savedClip = NewRgn();
  GetClip(savedClip);
  Rect inner = itsSheetRect;
  InsetRect(&inner, 1, 1);
  ClipRect(&inner);
  RGBForeColor(&kUsedGrey);
  Pattern grey;
  GetQDGlobalsGray(&grey);
  const SInt32 selected = GetSelectedLabel() - 1;
  for (SInt32 position = 0; position < selected; ++position) {
    Rect r = CellRect(SInt16(position % l.columns), SInt16(position / l.columns));
    FrameRect(&r);
    InsetRect(&r, 1, 1);
    FillRect(&r, &grey);
  }
  RGBForeColor(&savedColor);
  SetClip(savedClip);
  DisposeRgn(savedClip);
}
