/*
 * Passes calls on to the preview pane that is looked up once the view is finished. Without such a
 * pane the calls do nothing or answer false, and the record source reads as none.
 */
#include "app/CPPView.h"

#include "document/PrintPreviewPane.h"

namespace {
constexpr SInt32 kNoRecordSource = 2;
}

CPPView::CPPView(LayoutStream& stream) : View(stream) {}

void CPPView::FinishCreateSelf() {
  View::FinishCreateSelf();
  itsPreviewPane = FindPaneByID(kPreviewID);
  itsPreview = dynamic_cast<PrintPreviewPane*>(itsPreviewPane);
  // A pane of another class counts as no preview, so both pointers are set or both are null.
  if (!itsPreview) itsPreviewPane = nullptr;
}

void CPPView::SetDoc(CTesseDoc* document) {
  if (itsPreview) itsPreview->SetDocument(document);
}

bool CPPView::HandleTool5Command(CommandT command, void* param) {
  return itsPreview && itsPreview->HandleTool5Command(command, param);
}

bool CPPView::FindCommandStatus(CommandT command) const {
  return itsPreview && itsPreview->FindCommandStatus(command);
}

void CPPView::setPreviewDBTarget(SInt32 source) {
  if (itsPreview) itsPreview->setPreviewDBTarget(source);
}

SInt32 CPPView::getPreviewDBTarget() const {
  return itsPreview ? itsPreview->getPreviewDBTarget() : kNoRecordSource;
}

Boolean CPPView::HandleKeyPress(const EventRecord& event) {
  return itsPreview && itsPreview->HandleKeyPress(event);
}

// Without a preview the range is left as the caller passed it.
void CPPView::getFromToLaels(Point* range) const {
  if (itsPreview) itsPreview->getFromToLaels(range);
}

void CPPView::ShowSelf() {
  if (itsPreviewPane) itsPreviewPane->Show();
  View::ShowSelf();
}
