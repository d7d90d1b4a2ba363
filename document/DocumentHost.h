// What the label document asks of the application and its main window, which live above it in
// app/. The application object implements it and is the top commander, where the document
// finds it; test programs give the document a small host of their own. A document without a
// host has no panes, and its view calls do nothing.
#pragma once
#include "framework/Commander.h"

class CTesseDoc;
class Pane;
class View;
struct TLabel;

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  // The application's current document and its label document; null for none.
  virtual CTesseDoc* GetLabelDocument() = 0;
  virtual void SetCurrentDocument(CTesseDoc* document) = 0;
  virtual void SetLabelDocument(CTesseDoc* document) = 0;

  // The main window as a commander: a document is its super commander while the document lives.
  virtual Commander* GetMainWindowCommander() = 0;
  // The commander that takes that place again when the document goes.
  virtual Commander* GetApplicationCommander() = 0;
  // The main window's view pane 'Vie1', in which the document makes its panes; null for none.
  virtual View* GetMainView() = 0;
  // The main window's mode control 'BtPc': 1 source view, 2 label view, 3 print view.
  virtual SInt16 GetViewMode() = 0;
  virtual void SetViewMode(SInt16 mode) = 0;
  // The main window's print flag: printing may start in the mode shown.
  virtual bool MayPrint() = 0;
  // The main window's label-format preview (pane 6482) shows this format; nothing without one.
  virtual void ShowFormatPreview(const TLabel&) {}
  // The main window's track list: its track count (0 when none is loaded), and track n
  // (from 1) made current; false when there is no such track.
  virtual SInt32 GetTrackCount() { return 0; }
  virtual bool GoToTrack(SInt32) { return false; }
  // The main window's print-view control with this id (300 to 306); null for none.
  virtual Pane* GetPrintViewControl(PaneIDT) { return nullptr; }
  // The main window's controls take the command status again.
  virtual void RefreshToolStatus() {}
};

// The application as the top commander; null when the top commander is not one.
inline DocumentHost* GetDocumentHost() {
  return dynamic_cast<DocumentHost*>(Commander::GetTopCommander());
}
