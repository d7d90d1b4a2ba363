// The undo of the database view: it keeps the editors' typing as one level of undo in front of
// the document's record undo. Typing posted tells the document; the Undo command undoes the
// typing, and goes on to the document when there is no typing to undo or redo.
#pragma once
#include "framework/Undoer.h"

class QWBaseWindowDocument;

class CQWUndoer : public LUndoer {
 public:
  CQWUndoer() = default;
  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }

 protected:
  void ExecuteSelf(MessageT message, void* param) override;

 private:
  QWBaseWindowDocument* itsDoc = nullptr;
};
