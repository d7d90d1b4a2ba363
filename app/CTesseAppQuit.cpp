// Ending the program: every route (the Quit command, Ctrl+Q, the main window's close box, the
// desktop's SIGTERM or SIGHUP) comes to the application's AttemptQuit or EndSession.
#include <cstdio>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/AutosavedDocument.h"
#include "document/CTesseDoc.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"

bool CTesseApp::CloseDocumentsForQuit() { return CloseLabelDocument() && CloseBaseDocument(); }

void CTesseApp::EndSession() {
  if (CanAskUser()) {
    // The desktop may end the program before the question is answered: till then the changes
    // wait aside, as they would with nobody to ask.
    const bool aside =
        labelDocument_ && labelDocument_->IsModified() && KeepDocumentAside(*labelDocument_);
    AttemptQuit();
    if (aside) DiscardDocumentAside();
    return;
  }
  // Nobody to ask: the changes wait for the next start, the record being edited is committed.
  if (labelDocument_ && labelDocument_->IsModified() && !KeepDocumentAside(*labelDocument_))
    std::fprintf(stderr, "moravella-labels: the label document's changes could not be kept\n");
  CloseBaseDocument();
  DoQuit();
}

void CTesseApp::OfferDocumentAside() {
  if (!CanAskUser()) return;
  const std::optional<AutosavedDocument> aside = FindDocumentAside();
  if (!aside) return;
  ParamText(aside->name, nullptr, nullptr, nullptr);
  const short answer = ShowAlert(kAutosavedAlert);
  if (answer == kDiscardItem) DiscardDocumentAside();
  if (answer != kOpenAsideItem || !CloseLabelDocument()) return;
  if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kLabelValue);
  auto* document = new CTesseDoc(this);
  if (!OpenDocumentAside(*document, *aside)) delete document;
  if (mainWindow_) mainWindow_->ListenToMessage(0, nullptr);
}
