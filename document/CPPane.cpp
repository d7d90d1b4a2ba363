#include "document/CPPane.h"

#include <algorithm>
#include <cmath>

#include "document/DeadZone.h"
#include "platform/Regions.h"

namespace {

constexpr RGBColor kDeadGrey{0xAAAA, 0xAAAA, 0xAAAA};
// Pixels of the frame kept around the sheet.
constexpr SInt16 kSheetBorder = 30;

// Typed sizes can put a sheet far beyond any screen: clamp before the conversion.
SInt16 Trunc(double v) {
  if (std::isnan(v)) return 0;
  return SInt16(std::clamp(std::trunc(v), -32768.0, 32767.0));
}

}  // namespace

CPPane::CPPane(LayoutStream& stream) : CThreeDPanel(stream) { InitLabel(); }

CPPane::CPPane(const PaneInfo& info) : CThreeDPanel(info) { InitLabel(); }

void CPPane::InitLabel() {
  static const char kName[] = "NewName";
  itsLabel.name[0] = sizeof(kName) - 1;
  std::copy(kName, kName + sizeof(kName) - 1, itsLabel.name + 1);
  itsLabel.width = 144;
  itsLabel.height = 72;
  itsLabel.topMargin = itsLabel.leftMargin = 36;
  itsLabel.verticalGap = itsLabel.horizontalGap = 18;
  itsLabel.unit = 1;
}

void CPPane::DrawSelf() {
  CThreeDPanel::DrawSelf();
  itsPaperRect = itsPrintSpec ? itsPrintSpec->format.paper : kDefaultPaperRect;
  itsPageRect = itsPrintSpec ? itsPrintSpec->format.page : kDefaultPageRect;
  if (DrawPage()) DrawLabelPreview();
}

bool CPPane::DrawPage() {
  const double paperWidth = itsPaperRect.right - itsPaperRect.left;
  const double paperHeight = itsPaperRect.bottom - itsPaperRect.top;
  const double pageWidth = itsPageRect.right - itsPageRect.left;
  const double pageHeight = itsPageRect.bottom - itsPageRect.top;
  Rect frame;
  CalcLocalFrameRect(frame);
  const SInt16 width = SInt16(frame.right - frame.left), height = SInt16(frame.bottom - frame.top);
  // A frame without room inside its border would scale by zero or less.
  if (width <= kSheetBorder || height <= kSheetBorder) return false;
  PenState pen;
  GetPenState(&pen);
  // The pane before it in a redraw may leave a patterned pen behind.
  PenNormal();
  itsScale = std::max(paperWidth / (width - kSheetBorder), paperHeight / (height - kSheetBorder));
  Rect& sheet = itsSheetRect;
  sheet.left = Trunc(frame.left + (width - paperWidth / itsScale) * 0.5);
  sheet.top = Trunc(frame.top + (height - paperHeight / itsScale) * 0.5);
  sheet.right = Trunc(sheet.left + paperWidth / itsScale);
  sheet.bottom = Trunc(sheet.top + paperHeight / itsScale);
  FrameRect(&sheet);
  itsPrintableRect = sheet;
  InsetRect(&itsPrintableRect, Trunc((paperWidth - pageWidth) / (2 * itsScale)),
            Trunc((paperHeight - pageHeight) / (2 * itsScale)));
  DrawDeadZone();
  SetPenState(&pen);
  return true;
}

void CPPane::DrawDeadZone() {
  Pattern black;
  DrawDeadZoneBand(itsSheetRect, itsPrintableRect, kDeadGrey, *GetQDGlobalsBlack(&black));
}

void CPPane::DrawLabelPreview() {
  RgnHandle saved = NewRgn();
  GetClip(saved);
  PenNormal();
  Pattern white;
  BackPat(GetQDGlobalsWhite(&white));
  Rect inner = itsSheetRect;
  InsetRect(&inner, 1, 1);
  ClipRect(&inner);
  DrawLabels();
  SetClip(saved);
  DisposeRgn(saved);
}

std::vector<PreviewLabel> CPPane::LabelCells() const {
  std::vector<PreviewLabel> cells;
  const TLabel& l = itsLabel;
  if (l.columns <= 0 || l.rows <= 0 || l.width == 0 || l.height == 0 || itsScale <= 0) return cells;
  const SInt16 sheetWidth = SInt16(itsSheetRect.right - itsSheetRect.left);
  const SInt16 sheetHeight = SInt16(itsSheetRect.bottom - itsSheetRect.top);
  for (SInt16 column = 0; column < l.columns; ++column) {
    const SInt16 x = Trunc(column * (l.width + l.horizontalGap) / itsScale);
    if (x > sheetWidth) break;
    for (SInt16 row = 0; row < l.rows; ++row) {
      const SInt16 y = Trunc(row * (l.height + l.verticalGap) / itsScale);
      if (y > sheetHeight) break;
      const double top = y + l.topMargin / itsScale, left = x + l.leftMargin / itsScale;
      if (top > sheetHeight || left > sheetWidth) continue;
      // Drawing is clipped at the sheet, so a label running past it ends just beyond.
      Rect r{Trunc(top), Trunc(left),
             Trunc(std::min(y + (l.topMargin + l.height) / itsScale, sheetHeight + 1.0)),
             Trunc(std::min(x + (l.leftMargin + l.width) / itsScale, sheetWidth + 1.0))};
      OffsetRect(&r, itsSheetRect.left, itsSheetRect.top);
      cells.push_back({column, row, r});
    }
  }
  return cells;
}

void CPPane::DrawLabels() {
  ForeColor(redColor);
  const SInt16 corner = itsScale > 0 ? Trunc(2 * itsLabel.cornerRadius / itsScale) : 0;
  for (const PreviewLabel& cell : LabelCells()) {
    if (itsLabel.shape == kLabelRoundRect)
      FrameRoundRect(&cell.rect, corner, corner);
    else if (itsLabel.shape == kLabelOval)
      FrameOval(&cell.rect);
    else
      FrameRoundRect(&cell.rect, 3, 3);
  }
}
