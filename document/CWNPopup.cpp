/*
 * Turns a held mouse button into a target page and sends the document there on release.
 * TrackHotSpot clears the repeat time and calls ButtonPushed until the button comes up;
 * HotSpotResult then sends the target. A repeat time of 0 marks a fresh press, so both ends of the
 * tracking reset it. In between, only the caption follows the target, and the document stays on
 * its page.
 */
#include "document/CWNPopup.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "document/CWPPopup.h"
#include "document/TGotoPage.h"
#include "foundation/ColorPenState.h"
#include "platform/Clock.h"
#include "platform/Events.h"

void CWNPopup::Setup(CTesseDoc* document, CWPPopup* caption, bool forward) {
  itsDocument = document;
  itsCaption = caption;
  itsForward = forward ? 1 : 0;
}

SInt32 CWNPopup::ClampToPages(SInt32 page) const {
  const SInt32 first = itsDocument->GetFirstPageNumber();
  // A page count below 1 is taken as one page, so the range is never reversed. With a first page
  // of 3 and 5 pages, it runs from 3 to 7.
  const SInt32 last = first + std::max<SInt32>(itsDocument->GetCountPage(), 1) - 1;
  return std::clamp(page, first, last);
}

void CWNPopup::ButtonPushed() {
  if (!itsDocument) return;
  const SInt32 step = itsForward ? 1 : -1;
  const UInt32 now = TickCount();
  // This first call chooses the target without drawing it, so a click shorter than the first delay
  // still turns one page.
  if (itsNextRepeat == 0) {
    itsRepeating = 0;
    itsNextRepeat = now + kFirstRepeatTicks;
    itsTarget = ClampToPages(itsDocument->GetCurrPage(0) + step);
    return;
  }
  // The tracking loop calls far more often than the arrow steps; calls before the due time do
  // nothing.
  if (now < itsNextRepeat) return;
  // The first repeat shows the page the press chose.
  if (!itsRepeating) itsTarget -= step;
  itsRepeating = 1;
  itsTarget = ClampToPages(itsTarget + step);
  if (itsCaption)
    itsCaption->DrawCaption(itsTarget, itsDocument->GetFirstPageNumber() +
                                           itsDocument->GetCountPage() - 1);
  itsNextRepeat = now + kRepeatTicks;
}

Boolean CWNPopup::TrackHotSpot(SInt16 part, Point, SInt16) {
  HiliteControl(part);
  itsNextRepeat = 0;
  ButtonPushed();
  while (StillDown()) ButtonPushed();
  HiliteControl(kControlNoPart);
  // The release goes to the page the caption shows, wherever the mouse is.
  return true;
}

void CWNPopup::HotSpotResult(SInt16) {
  if (!itsDocument) return;
  TGotoPage record;
  record.page = itsTarget;
  itsDocument->ProcessCommand(kGotoPageCommand, &record);
  if (itsCaption) itsCaption->RefreshOfCapt();
  itsNextRepeat = 0;
}

bool CWNPopup::LooksDisabled() const { return !itsDocument || itsDocument->GetCountPage() < 2; }

void CWNPopup::DrawGraphic(SInt16) {
  Rect f;
  if (!CalcLocalFrameRect(f)) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  PenNormal();
  BackColor(whiteColor);
  EraseRect(&f);
  // A triangle pointing along the direction, grey while disabled, inverted while pressed.
  const SInt16 midV = SInt16((f.top + f.bottom) / 2);
  // At least 1, so a very low frame still gets a triangle.
  const SInt16 half = SInt16(std::max(1, (f.bottom - f.top) / 2 - 3));
  const SInt16 tip = SInt16(itsForward ? f.right - 4 : f.left + 4);
  const SInt16 base = SInt16(itsForward ? tip - half : tip + half);
  PolyHandle arrow = OpenPoly();
  MoveTo(base, SInt16(midV - half));
  LineTo(tip, midV);
  LineTo(base, SInt16(midV + half));
  // This line returns to the starting point and closes the outline.
  LineTo(base, SInt16(midV - half));
  ClosePoly();
  const RGBColor grey{0x9999, 0x9999, 0x9999};
  if (LooksDisabled())
    RGBForeColor(&grey);
  else
    ForeColor(blackColor);
  PaintPoly(arrow);
  KillPoly(arrow);
  if (GetHilite() == kControlButtonPart) InvertRect(&f);
  SetColorAndPenState(&saved, true);
}
