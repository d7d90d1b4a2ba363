/*
 * Runs a small dialog with a pair of radio buttons and turns the chosen one into a mode number.
 * DialogBulkMail passes the mode in through SetData and reads it back through GetData.
 */
#include "addressbook/CBulkMail.h"

#include "addressbook/DatabaseDialogPanes.h"
#include "framework/Layout.h"

CBulkMail::CBulkMail(LayoutStream& stream) : CDialogBox(stream) {}

void CBulkMail::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

// Listening is off meanwhile, so setting the buttons does not run ListenToMessage.
void CBulkMail::SetData(SInt32 mode) {
  StopListening();
  if (Pane* one = FindPaneByID(kModeOne)) one->SetValue(mode == 1);
  if (Pane* two = FindPaneByID(kModeTwo)) two->SetValue(mode == 2);
  StartListening();
}

// Button two off gives 0 + 1 = 1, on gives 1 + 1 = 2.
void CBulkMail::GetData(SInt32& mode) {
  Pane* two = FindPaneByID(kModeTwo);
  mode = (two ? two->GetValue() : 0) + 1;
}

void CBulkMail::ListenToMessage(MessageT message, void* param) {
  if (message == kModeOne || message == kModeTwo) {
    Pane* chosen = FindPaneByID(PaneIDT(message));
    Pane* other = FindPaneByID(message == kModeOne ? kModeTwo : kModeOne);
    // A button going off has value 0 and changes nothing, so the pair cannot answer each other in
    // turn.
    if (chosen && other && chosen->GetValue() != 0) other->SetValue(0);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

MessageT DialogBulkMail(Commander* super, SInt32& mode) {
  return RunDatabaseDialog<CBulkMail>(
      CBulkMail::kLayoutID, super, [&](CBulkMail& d) { d.SetData(mode); },
      [&](CBulkMail& d) { d.GetData(mode); });
}
