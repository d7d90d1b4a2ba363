// What the label document asks of the application and its main window, which live above it in
// app/. The application object implements it and is the top commander, where the document finds
// it; tests use small fakes.
#pragma once
#include "framework/Commander.h"

class CTesseDoc;
class View;

class DocumentApplication {
 public:
  virtual ~DocumentApplication() = default;

  // The application's current document and its label document; null for none.
  virtual CTesseDoc* GetLabelDocument() = 0;
  virtual void SetCurrentDocument(CTesseDoc* document) = 0;
  virtual void SetLabelDocument(CTesseDoc* document) = 0;

  // The main window as a commander: a document is its super commander while the document lives.
  virtual Commander* GetMainWindowCommander() = 0;
  // The main window's view pane 'Vie1', in which the document makes its panes.
  virtual View* GetMainView() = 0;
  // The main window's mode control 'BtPc': 1 source view, 2 label view, 3 print view.
  virtual SInt16 GetViewMode() = 0;
  virtual void SetViewMode(SInt16 mode) = 0;
  // The main window's print flag: printing may start in the mode shown.
  virtual bool MayPrint() = 0;
};

// The application as the top commander; null when the top commander is not one.
inline DocumentApplication* GetDocumentApplication() {
  return dynamic_cast<DocumentApplication*>(Commander::GetTopCommander());
}
