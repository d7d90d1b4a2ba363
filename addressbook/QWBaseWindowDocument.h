// What the panes of the database window ask of their database document: the engine and its
// configuration block, the fast-find entry under way, the current editor target, and the few
// steps the view and the editors start. The database document implements it; the tests use a
// fake over a real engine.
#pragma once
#include "database/QWBaseDocument.h"
#include "platform/MacTypes.h"

class Commander;
struct TBaseData;

class QWBaseWindowDocument : public QWBaseDocument {
 public:
  virtual TBaseData& GetBaseData() = 0;
  // The row of the fast-find entry under way, -1 when none.
  virtual SInt32 GetEntryRow() = 0;
  // The text typed for a field during a fast-find entry.
  virtual void GetEntryText(SInt32 fieldID, Str255 outText) = 0;
  // The editor that takes the palettes' commands while the view is active.
  virtual Commander* Get1EditTarget() = 0;
  // Shows the database's status in the palettes and menus.
  virtual void ChangeStatusTool(SInt16 kind) = 0;
  // Stores the edited record (the view is being left).
  virtual void UpdateRecord(SInt16 flag) = 0;
  // Closes the find dialog when it is open.
  virtual void CloseFindDialog() = 0;
  // An editor's typing was posted for undo.
  virtual void NotifyUndo() = 0;
};
