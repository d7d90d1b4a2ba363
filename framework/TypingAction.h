// The undoable step of typing into an editable text: the text and selection before the first
// key of a run and after its last. Keys typed on from where the last one left the caret join
// the run; undoing puts the text back as it was before the run, redoing as after it.
#pragma once
#include <string>

#include "framework/Attachment.h"

class EditableText;

class TypingAction : public Action {
 public:
  TypingAction(EditableText* text, std::string before, SInt16 selStart, SInt16 selEnd);
  ~TypingAction() override;  // the text starts a new run at its next key

  // A change at this selection continues the run.
  bool Continues(SInt16 selStart, SInt16 selEnd) const;
  void NoteAfter(const std::string& text, SInt16 caret);
  // The text is going away: every action on it can no longer be undone or redone.
  static void ForgetText(const EditableText* text);

  void Undo() override;
  void Redo() override;
  bool CanUndo() const override { return text_ && !undone_; }
  bool CanRedo() const override { return text_ && undone_; }

 private:
  EditableText* text_;
  std::string before_, after_;
  SInt16 beforeStart_, beforeEnd_, afterCaret_ = 0;
  bool undone_ = false;
};
