// The label document's rulers, corner box and bottom bar: finding them in the document pane,
// the ruler zeros and units, the mouse marks, showing and hiding the rulers, the zoom and page
// captions, and going to the page an arrow chose.
#include <algorithm>

#include "document/CHorizRule.h"
#include "document/CMidleRule.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "document/CVertRule.h"
#include "document/CWBPopup.h"
#include "document/CWNPopup.h"
#include "document/CWPPopup.h"
#include "document/DocumentDialogs.h"
#include "document/TGotoPage.h"
#include "framework/Window.h"

namespace {

template <class T>
T* FindBarPane(View* pane, PaneIDT id) {
  return pane->FindPane<T>(id);
}

}  // namespace

void CTesseDoc::FindBarPanes() {
  itsHorizRule = FindBarPane<CHorizRule>(itsPane, kHorizRuleID);
  itsVertRule = FindBarPane<CVertRule>(itsPane, kVertRuleID);
  itsMidleRule = FindBarPane<CMidleRule>(itsPane, kMidleRuleID);
  itsZoomPopup = FindBarPane<CWBPopup>(itsPane, kZoomPopupID);
  itsPageCaption = FindBarPane<CWPPopup>(itsPane, kPageCaptionID);
  itsPreviousArrow = FindBarPane<CWNPopup>(itsPane, kPreviousPageArrowID);
  itsNextArrow = FindBarPane<CWNPopup>(itsPane, kNextPageArrowID);
  for (CRuler* ruler : {static_cast<CRuler*>(itsHorizRule), static_cast<CRuler*>(itsVertRule)})
    if (ruler) ruler->SetDocument(this);
  if (itsMidleRule) itsMidleRule->SetDocument(this);
  if (itsZoomPopup) itsZoomPopup->SetDocument(this);
  if (itsPageCaption) itsPageCaption->SetDocument(this);
  if (itsPreviousArrow) itsPreviousArrow->Setup(this, itsPageCaption, false);
  if (itsNextArrow) itsNextArrow->Setup(this, itsPageCaption, true);
}

SInt16 CTesseDoc::GetZeroH() const {
  return SInt16(itsState.rulerZeroH + (itsHorizRule ? itsHorizRule->GetOffset() : 0));
}

SInt16 CTesseDoc::GetZeroV() const {
  return SInt16(itsState.rulerZeroV + (itsVertRule ? itsVertRule->GetOffset() : 0));
}

void CTesseDoc::GetRulerOffsets(SInt16& h, SInt16& v) const {
  h = itsHorizRule ? itsHorizRule->GetOffset() : 0;
  v = itsVertRule ? itsVertRule->GetOffset() : 0;
}

void CTesseDoc::SetRulerOffsets(SInt16 h, SInt16 v) {
  if (itsHorizRule) itsHorizRule->SetOffset(h);
  if (itsVertRule) itsVertRule->SetOffset(v);
}

void CTesseDoc::ShowHideRule() {
  itsRulersShown = !itsRulersShown;
  if (!itsHorizRule || !itsVertRule || !itsView) return;
  // The page view moves and grows by the rulers' full sizes, so a show undoes a hide exactly.
  const SInt16 width = itsVertRule->GetFrameSize().width;
  const SInt16 height = itsHorizRule->GetFrameSize().height;
  if (!itsRulersShown) {
    HideHair();
    itsHorizRule->Hide();
    itsVertRule->Hide();
    if (itsMidleRule) itsMidleRule->Hide();
    itsView->MoveBy(-width, -height, true);
    itsView->ResizeFrameBy(width, height, true);
  } else {
    itsView->MoveBy(width, height, true);
    itsView->ResizeFrameBy(SInt16(-width), SInt16(-height), true);
    itsHorizRule->Show();
    itsVertRule->Show();
    if (itsMidleRule) itsMidleRule->Show();
  }
}

void CTesseDoc::UpdateRule(UInt8 bits) {
  if ((bits & 1) && itsHorizRule) itsHorizRule->Refresh();
  if ((bits & 2) && itsVertRule) itsVertRule->Refresh();
  if ((bits & 4) && itsMidleRule) itsMidleRule->Refresh();
}

void CTesseDoc::SetUnits(SInt16 unit, SInt16 second) {
  itsPref.rulerUnit = unit;
  itsPref.rulerSecond = second;
  itsState.rulerUnit = unit;
  UpdateRule(7);
}

bool CTesseDoc::GlobalToImagePoint(Point& point) {
  Window* window = itsView ? itsView->GetWindow() : nullptr;
  if (!window) return false;
  window->GlobalToPortPoint(point);
  const SPoint32 origin = itsView->GetImageOriginInPort();
  point.h = SInt16(std::clamp<SInt32>(point.h - origin.h, -32768, 32767));
  point.v = SInt16(std::clamp<SInt32>(point.v - origin.v, -32768, 32767));
  return true;
}

void CTesseDoc::DrawHair(Point point, SInt16 mode, bool fromGlobal) {
  if (!itsRulersShown || !itsView) return;
  if (fromGlobal && !GlobalToImagePoint(point)) return;
  if (itsVertRule) itsVertRule->DrawHair(point.v, mode);
  if (itsHorizRule) itsHorizRule->DrawHair(point.h, mode);
}

bool CTesseDoc::GlobalToWorkPoint(Point global, Point& work) {
  if (!GlobalToImagePoint(global)) return false;
  UnscalePoint(&global);
  work = global;
  return true;
}

bool CTesseDoc::TrackGuideDrag(UInt8 orientation, Point& released) {
  CRuler* ruler = orientation == kGuideVertical ? static_cast<CRuler*>(itsVertRule)
                                                : static_cast<CRuler*>(itsHorizRule);
  return ruler && ruler->TrackGuide(released);
}

void CTesseDoc::HideHair() {
  if (!itsRulersShown) return;
  for (SInt16 slot : {0, 1}) {
    if (itsVertRule) itsVertRule->DrawHair(kNoHair, slot);
    if (itsHorizRule) itsHorizRule->DrawHair(kNoHair, slot);
  }
}

void CTesseDoc::ScrollRulers(bool refresh) {
  if (!itsView) return;
  const SPoint32 at = itsView->GetScrollPosition();
  const bool redraw = refresh && itsRulersShown;
  if (itsHorizRule) itsHorizRule->ScrollImageTo(at.h, 0, redraw);
  if (itsVertRule) itsVertRule->ScrollImageTo(0, at.v, redraw);
}

void CTesseDoc::RefreshPageBar() {
  if (itsPageCaption) itsPageCaption->Refresh();
  if (itsPreviousArrow) itsPreviousArrow->Refresh();
  if (itsNextArrow) itsNextArrow->Refresh();
}

void CTesseDoc::ShowZoom() {
  if (itsRulersShown) UpdateRule(3);
  UpdateRule(4);
  if (!itsZoomPopup) return;
  SInt16 mode, n, d;
  GetCurrentZoom(mode, n, d);
  itsZoomPopup->SetNums(n, d, mode == kZoomOther || mode == -1);
}
