/*
 * Lets the keyboard and a close command drive a dialog box. The constructors only store the two
 * button IDs; FinishCreateSelf hands them to the setters, which look up the panes, start listening
 * and mark the default. HandleKeyPress then turns a matching key into a simulated click, so
 * listeners hear the button itself, and passes what it can't use on to Window.
 */
#include "framework/DialogBox.h"

#include "framework/StdControls.h"

Boolean IsCancelKey(const EventRecord& keyEvent) {
  UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  UInt8 code = UInt8((keyEvent.message & keyCodeMask) >> 8);
  // The Clear key of Mac keyboards also gives character 27, so the key code tells Escape apart.
  return (ch == kEscapeChar && code == kVKEscape) || (ch == '.' && (keyEvent.modifiers & cmdKey));
}

Boolean IsDefaultKey(const EventRecord& keyEvent) {
  UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  return ch == kReturnChar || ch == kEnterChar;
}

DialogBox::DialogBox(const WindowInfo& window, const DialogInfo& dialog, Commander* super)
    : Window(window, super) {
  defaultID_ = dialog.defaultButton;
  cancelID_ = dialog.cancelButton;
}

DialogBox::DialogBox(LayoutStream& stream) : Window(stream) {
  DialogInfo dialog = stream.ReadDialogInfo();
  defaultID_ = dialog.defaultButton;
  cancelID_ = dialog.cancelButton;
  // A layout gives the dialog its size; where it opens follows the main window.
  const Rect b = GetGlobalBounds();
  Window::DoSetBounds(CentredOverMainWindow(SInt16(b.right - b.left), SInt16(b.bottom - b.top)));
}

void DialogBox::FinishCreateSelf() {
  SetDefaultButton(defaultID_);
  SetCancelButton(cancelID_);
}

void DialogBox::SetDefaultButton(PaneIDT buttonID) {
  // On the first call, from FinishCreateSelf, both IDs are equal and no button loses the flag.
  if (auto* old = FindPane<StdControl>(defaultID_); old && defaultID_ != buttonID)
    old->SetDefaultFlag(false);
  defaultID_ = buttonID;
  if (auto* button = FindPane<Control>(buttonID)) {
    button->AddListener(this);
    if (auto* std = dynamic_cast<StdControl*>(button)) std->SetDefaultFlag(true);
  }
}

void DialogBox::SetCancelButton(PaneIDT buttonID) {
  cancelID_ = buttonID;
  if (auto* button = FindPane<Control>(buttonID)) button->AddListener(this);
}

Boolean DialogBox::ClickButton(PaneIDT buttonID) {
  auto* button = FindPane<Control>(buttonID);
  if (!buttonID || !button) return false;
  button->SimulateHotSpotClick(kControlButtonPart);
  return true;
}

Boolean DialogBox::HandleKeyPress(const EventRecord& keyEvent) {
  // Repeats of a held key skip the buttons, so holding Return doesn't click again and again.
  if (keyEvent.what != autoKey) {
    if (IsDefaultKey(keyEvent) && ClickButton(defaultID_)) return true;
    if (IsCancelKey(keyEvent) && ClickButton(cancelID_)) return true;
  }
  return Window::HandleKeyPress(keyEvent);
}

void DialogBox::ListenToMessage(MessageT message, void*) {
  if (message == cmd_Close) AttemptClose();
}
