// What the main window's print-view pane (app/CPPView.h) passes on to the preview it holds: the
// document, the preview palette's commands, keys, the record source and the label range. The
// print preview (CDPrintPreview.h) is the program's one; a test gives the pane a fake.
#pragma once
#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"

class CTesseDoc;

class PrintPreviewPane {
 public:
  virtual ~PrintPreviewPane() = default;
  virtual void SetDocument(CTesseDoc* document) = 0;
  // The preview palette's commands; false for another command.
  virtual bool HandleTool5Command(CommandT command, void* param) = 0;
  virtual bool FindCommandStatus(CommandT command) const = 0;
  // The record source: 1 the document's database, 2 none, 3 the music list.
  virtual void setPreviewDBTarget(SInt32 source) = 0;
  virtual SInt32 getPreviewDBTarget() const = 0;
  virtual bool HandleKeyPress(const EventRecord& event) = 0;
  // h: the first label to print, v: the last.
  virtual void getFromToLaels(Point* range) const = 0;
};
