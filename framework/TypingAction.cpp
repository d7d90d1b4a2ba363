/*
 * Keeps two snapshots of a text, one from before a typing run and one replaced by each NoteAfter,
 * and writes either back through RestoreTyping. Every action stays in a shared list while it
 * lives, so ForgetText can cut its link to a dying text. Deleting an action tells the text, if it
 * still has one.
 */
#include "framework/TypingAction.h"

#include <algorithm>
#include <vector>

#include "framework/EditableText.h"

namespace {
// Every action alive, whoever keeps it, so that a text going away reaches all of its own.
std::vector<TypingAction*>& LiveTypingActions() {
  static std::vector<TypingAction*> live;
  return live;
}
}  // namespace

TypingAction::TypingAction(EditableText* text, std::string before, SInt16 selStart, SInt16 selEnd)
    : text_(text), before_(std::move(before)), beforeStart_(selStart), beforeEnd_(selEnd) {
  LiveTypingActions().push_back(this);
}

TypingAction::~TypingAction() {
  std::vector<TypingAction*>& live = LiveTypingActions();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (text_) text_->ForgetTyping(this);
}

void TypingAction::ForgetText(const EditableText* text) {
  for (TypingAction* action : LiveTypingActions())
    if (action->text_ == text) action->text_ = nullptr;
}

bool TypingAction::Continues(SInt16 selStart, SInt16 selEnd) const {
  // After an undo the caret may still match, yet the next key must start a new run.
  return !undone_ && selStart == selEnd && selStart == afterCaret_;
}

void TypingAction::NoteAfter(const std::string& text, SInt16 caret) {
  after_ = text;
  afterCaret_ = caret;
}

void TypingAction::Undo() {
  if (!CanUndo()) return;
  undone_ = true;
  text_->RestoreTyping(before_, beforeStart_, beforeEnd_);
}

void TypingAction::Redo() {
  if (!CanRedo()) return;
  undone_ = false;
  text_->RestoreTyping(after_, afterCaret_, afterCaret_);
}
