/*
 * Turns palette clicks and drops into calls on the label document, which is fetched from the host
 * afresh for each request, so nothing is cached here. Clicks need just a document, while drops
 * must also pass PortPointOnPage, which turns the global point into the port point that the frame
 * is placed at.
 */
#include "tools/DocumentFieldsHost.h"

#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/DocumentHost.h"
#include "document/DocumentTool.h"
#include "frames/FrameKinds.h"
#include "framework/Window.h"
#include "platform/QuickDraw.h"

CTesseDoc* DocumentFieldsHost::Document() { return host_.GetLabelDocument(); }

bool DocumentFieldsHost::HasLabelDocument() { return Document() && Document()->GetPageView(); }

bool DocumentFieldsHost::MusicSourceReady() { return host_.GetTrackCount() > 0; }

void DocumentFieldsHost::InsertField(SInt16 item) {
  if (CTesseDoc* doc = Document()) doc->InsertField(item);
}

void DocumentFieldsHost::SetCurrTool(SInt16 tool, const UInt8* trackColumns) {
  CTesseDoc* doc = Document();
  if (!doc) return;
  doc->SetCurrTool(tool, 0);
  DocumentTool* chosen = doc->GetTool(tool);
  // Null columns leave the tool's present selection alone.
  if (trackColumns && chosen) chosen->SetColumns(trackColumns);
}

bool DocumentFieldsHost::PortPointOnPage(Point globalWhere, Point& port) {
  CTesseView* view = HasLabelDocument() ? Document()->GetPageView() : nullptr;
  Window* window = view ? view->GetWindow() : nullptr;
  // The front-to-back window test comes first: a point inside the view's rectangle but covered by
  // another window is refused.
  if (!window || Window::FindWindowAt(globalWhere) != window) return false;
  // The caller's point is overwritten before the rectangle test, so it is meaningful only when the
  // result is true.
  port = globalWhere;
  window->GlobalToPortPoint(port);
  Rect frame;
  view->CalcPortFrameRect(frame);
  return PtInRect(port, &frame);
}

void DocumentFieldsHost::PlaceFrameInDoc(SInt16 kind, Point globalWhere, SInt16 item, SInt16 flag) {
  Point port;
  if (!PortPointOnPage(globalWhere, port)) return;
  const SInt16 placement[2] = {item, flag};
  Document()->PlaceFrameInDoc(kind, port, placement);
}

void DocumentFieldsHost::AddMusicListFrame(Point globalWhere, const UInt8* trackColumns) {
  Point port;
  if (!PortPointOnPage(globalWhere, port)) return;
  // Columns are applied only if the document returned a frame.
  if (CFUndef* frame = Document()->PlaceFrameInDoc(kFrameiTunesList, port, nullptr))
    Document()->MakeITunesListFrame(*frame, trackColumns, 0);
}

void DocumentFieldsHost::SelectMainWindow() {
  View* main = host_.GetMainView();
  if (Window* window = main ? main->GetWindow() : nullptr) window->Select();
}
