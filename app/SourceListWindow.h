// What the source actions (CSourceActions) ask of the main window that lists the sources: its
// mode and grouping, the browser listed again, an item chosen as if clicked, and the databases
// shown. CTesseAppWnd answers.
#pragma once
#include <string>

#include "platform/MacTypes.h"

class Commander;

class SourceListWindow {
 public:
  enum : SInt32 { kLabelView = 0, kSourceView = 1, kPrintView = 2 };

  virtual ~SourceListWindow() = default;
  // The window, as the super commander of the dialogs the actions start.
  virtual Commander* GetCommander() = 0;
  // kLabelView, kSourceView or kPrintView.
  virtual SInt32 GetMode() const = 0;
  // How the label formats are listed, or the saved labels.
  virtual SInt32 GroupingValue() = 0;
  virtual void RebuildBrowser(UInt8 mode, UInt8 kind) = 0;
  // The browser's item of that id chosen, as a click on it does.
  virtual void ChooseBrowserItem(SInt32 id) = 0;
  // Source view's list on the databases, as their source button shows it, unless it is.
  virtual void ListDatabases() = 0;
  virtual void RemoveDataBrowserSelection() = 0;
  // The databases listed again, the one of that name (Mac Roman) selected.
  virtual void UpdateDataBrowserDatabases(const std::string& name) = 0;
};
