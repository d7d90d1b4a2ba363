#include "document/CPref.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/CTesseWnd.h"
#include "document/PrefsDatabaseWindow.h"
#include "document/PrefsFile.h"

TPrefGlobal CPref::itsPref;

namespace {

SInt16 Short(SInt32 value) { return SInt16(std::clamp<SInt32>(value, -32768, 32767)); }

void PutName(const Str255 title, TPrefGlobal& record) {
  record.name[0] = std::min<UInt8>(title[0], 63);
  std::memcpy(record.name + 1, title + 1, record.name[0]);
}

// A zoom the document can show: both terms positive and a percentage from 1 up to the
// document's limit.
bool IsZoomInLimits(CTesseDoc* document, SInt16 numerator, SInt16 denominator) {
  if (numerator <= 0 || denominator <= 0) return false;
  const SInt32 percent = SInt32(numerator) * 100 / denominator;
  return percent >= 1 && percent <= document->MaxZoomPercent();
}

}  // namespace

OSErr CPref::WritePref(CTesseDoc* document) {
  CTesseWnd* pane = document->GetDocumentPane();
  if (!pane) return noErr;
  TPrefGlobal& p = itsPref;
  Str255 title;
  pane->GetDescriptor(title);
  PutName(title, p);
  p.page = document->GetCurrPage(0);
  document->GetCurrentZoom(p.zoomMode, p.zoomNumerator, p.zoomDenominator);
  p.pageViewByte = document->GetPageViewByte();
  const SPoint32 scroll = document->GetScrollPosition();
  p.scrollV = Short(scroll.v);
  p.scrollH = Short(scroll.h);
  document->GetRulerOffsets(p.zeroH, p.zeroV);
  p.rulersShown = document->IsRulersShown() ? 1 : 0;
  return SavePrefs(p, p.name, kLabelViewType);
}

OSErr CPref::ReadPref(CTesseDoc* document) {
  CTesseWnd* pane = document->GetDocumentPane();
  if (!pane) return kPrefNotFound;
  Str255 title;
  pane->GetDescriptor(title);
  TPrefGlobal& p = itsPref;
  if (GetPrefs(&p, title, kLabelViewType) != noErr || IsEmptyTPrefGlobal(p)) return kPrefNotFound;
  document->SetPageViewByte(UInt8(p.pageViewByte));
  if (p.rulersShown == 0 && document->IsRulersShown()) document->ShowHideRule();
  document->LoadPage(p.page, 1, 1);
  document->SetRulerOffsets(p.zeroH, p.zeroV);
  if (!IsZoomInLimits(document, p.zoomNumerator, p.zoomDenominator)) {
    document->SetViewScaleMode(kZoomFit, false);
    return noErr;
  }
  if (CTesseView* view = document->GetPageView()) view->ScrollImageTo(p.scrollH, p.scrollV, false);
  document->GetCurrPage()->SetScale(p.zoomNumerator, p.zoomDenominator, p.zoomMode, 1);
  document->ChangePanoramaBounds();
  // The frames' clips were made at the scale the page was loaded at.
  document->GetCurrPage()->SetLayoutStaleFrame();
  return noErr;
}

OSErr CPref::WriteQWPref(PrefsDatabaseWindow* window) {
  TPrefGlobal& p = itsPref;
  const std::string title = window->GetTitle();
  Str255 name;
  name[0] = UInt8(std::min<size_t>(title.size(), 255));
  std::memcpy(name + 1, title.data(), name[0]);
  PutName(name, p);
  const Point scroll = window->GetRecordListScroll();
  p.scrollV = scroll.v;
  p.scrollH = scroll.h;
  p.windowBounds = window->GetGlobalBounds();
  return SavePrefs(p, p.name, kDatabaseViewType);
}

OSErr CPref::ReadQWPref(PrefsDatabaseWindow* window) {
  const std::string title = window->GetTitle();
  Str255 name;
  name[0] = UInt8(std::min<size_t>(title.size(), 255));
  std::memcpy(name + 1, title.data(), name[0]);
  TPrefGlobal& p = itsPref;
  if (GetPrefs(&p, name, kDatabaseViewType) != noErr || IsEmptyTPrefGlobal(p))
    return kPrefNotFound;
  window->ScrollRecordListTo(Point{p.scrollV, p.scrollH});
  return noErr;
}
