// Ending the program: every route (the Quit command, Ctrl+Q, the main window's close box, the
// desktop's SIGTERM or SIGHUP) comes to the application's AttemptQuit or EndSession.
#include <cstdio>
#include <utility>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/AutosavedDocument.h"
#include "document/CTesseDoc.h"
#include "framework/AlertPresenter.h"
#include "framework/EventLoop.h"
#include "platform/MacRoman.h"

bool CTesseApp::CloseDocumentsForQuit() { return CloseLabelDocument() && CloseBaseDocument(); }

void CTesseApp::EndSession() {
  // Till the questions are answered the changes wait aside, as they would with nobody to ask:
  // the desktop may end the program first. The copy kept under a dialog makes way for this one,
  // which holds what the dialog changed.
  const int aside = KeepChangesAside();
  if (asideWhileModal_) DiscardDocumentAside(std::exchange(asideWhileModal_, 0));
  if (CanAskUser()) {
    AttemptQuit();
    // Answered, the changes were saved, thrown away or stay open; when the desktop insisted
    // before they were answered for, they stay aside.
    const bool forced = IsSessionEndForced();
    const bool unanswered = labelDocument_ && labelDocument_->IsModified();
    if (aside && !(forced && unanswered)) DiscardDocumentAside(aside);
    if (!forced) return;
  }
  // The record being edited is committed.
  CloseBaseDocument();
  DoQuit();
}

// The session's end waits for the dialog, so the changes wait aside meanwhile.
void CTesseApp::EndSessionWaits() {
  if (!asideWhileModal_) asideWhileModal_ = KeepChangesAside();
}

int CTesseApp::KeepChangesAside() {
  if (!labelDocument_ || !labelDocument_->IsModified()) return 0;
  const int slot = KeepDocumentAside(*labelDocument_);
  if (slot == 0)
    std::fprintf(stderr, "moravella-labels: the label document's changes could not be kept\n");
  return slot;
}

void CTesseApp::OfferDocumentAside() {
  if (!CanAskUser()) return;
  for (const AutosavedDocument& aside : FindDocumentsAside()) OfferDocumentAside(aside);
}

void CTesseApp::OfferDocumentAside(const AutosavedDocument& aside) {
  ParamText(aside.name, nullptr, nullptr, nullptr);
  const short answer = ShowAlert(kAutosavedAlert);
  if (answer == kDiscardItem) DiscardDocumentAside(aside.slot);
  if (answer != kOpenAsideItem || !CloseLabelDocument()) return;
  if (mainWindow_) mainWindow_->SetMode(CTesseAppWnd::kLabelValue);
  auto* document = new CTesseDoc(this);
  if (!OpenDocumentAside(*document, aside)) delete document;
  if (mainWindow_) mainWindow_->ListenToMessage(0, nullptr);
}
