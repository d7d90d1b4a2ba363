// The note pane of the database window (pane 111): a multi-line text view whose user changes
// are broadcast and marked, so the document knows to store the record's note. While the text
// is empty it shows a grey hint where the note goes.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/TextEditView.h"

// The note's text changed by the user; no data.
constexpr MessageT msg_MemoTextChanged = FourCC("chTt");

class CMemoTextView : public TextEditView, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CMemoTextView;
  explicit CMemoTextView(LayoutStream& stream);

  // The text as the program sets it (a record's note): not a change by the user.
  void SetTextPtr(const char* text, SInt32 length);
  // Inserts at the selection as the user does (joins the typing that undo takes back).
  void Insert(const char* text, SInt32 length);

  bool IsChanged() const { return itsChanged; }
  bool IsHintShown() const { return itsHint; }

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;

 protected:
  void DrawSelf() override;
  void UserChangedText() override;

 private:
  bool itsChanged = false;
  bool itsHint = true;
};
