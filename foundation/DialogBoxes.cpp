/*
 * Gives dialogs the theme's colours, handles their keys and close commands, and deletes modeless
 * windows with a delay. CloseWindowLater hides a window and queues it; the closer's next SpendTime
 * deletes it. In CDialogBox a close can arrive as a command or as a control's message, and both
 * end in DoClose.
 */
#include "foundation/DialogBoxes.h"

#include <vector>

#include "framework/Periodical.h"
#include "framework/ThemePainter.h"

namespace {

// Deletes the hidden windows, found again by their serial numbers, at the next turn.
class WindowCloser : public Periodical {
 public:
  void Add(Window& window) {
    // The serial number is kept because a pointer would dangle if the window were deleted before
    // the next turn.
    serials_.push_back(window.GetSerial());
    StartRepeating();
  }
  void SpendTime(const EventRecord&) override {
    std::vector<UInt32> serials;
    // Emptying the list and stopping the repeats before the first delete lets a window queued
    // during these deletes start a fresh list for the following turn.
    serials.swap(serials_);
    StopRepeating();
    for (UInt32 serial : serials) delete Window::FindBySerial(serial);
  }

 private:
  std::vector<UInt32> serials_;
};

// Lives as long as the process: destroyed at exit it would leave the repeaters' list, which
// may already be gone.
WindowCloser& Closer() {
  static auto* closer = new WindowCloser;
  return *closer;
}

}  // namespace

void CloseWindowLater(Window& window) {
  // The target moves to the super commander first, so that it is not left in a window about to be
  // deleted.
  if (window.IsTarget() || window.IsOnDuty()) {
    if (Commander* super = window.GetSuperCommander()) Commander::SwitchTarget(super);
  }
  window.Hide();
  Closer().Add(window);
}

void UseSystemFontText() {
  TextFont(0);
  TextFace(normal);
  TextSize(12);
}

// ---- C3DDialogBox ----

C3DDialogBox::C3DDialogBox(LayoutStream& stream) : DialogBox(stream) { UseThemeBackground(); }

C3DDialogBox::C3DDialogBox(const WindowInfo& window, const DialogInfo& dialog, Commander* super)
    : DialogBox(window, dialog, super) {
  UseThemeBackground();
}

void C3DDialogBox::UseThemeBackground() {
  RGBColor text = GetThemeColor(ThemeColor::Text);
  RGBColor back = GetThemeColor(ThemeColor::Background);
  SetForeAndBackColors(&text, &back);
  Refresh();
}

// ---- CDialogBox ----

CDialogBox::CDialogBox(LayoutStream& stream) : C3DDialogBox(stream) {}

Pane* CDialogBox::CreateFromStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDialogBox(stream);
}

Boolean CDialogBox::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown) {
    // A key counts as handled only if ClickButton returns true; otherwise it goes on to the
    // inherited handling.
    if (IsDefaultKey(keyEvent) && ClickButton(GetDefaultButton())) return true;
    if (IsCancelKey(keyEvent) && ClickButton(GetCancelButton())) return true;
  }
  return DialogBox::HandleKeyPress(keyEvent);
}

Boolean CDialogBox::ObeyCommand(CommandT command, void*) {
  if (command == cmd_Close) DoClose();
  return true;
}

void CDialogBox::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                   UInt16& outMark, Str255) {
  outEnabled = command == cmd_Close;
  outUsesMark = false;
  outMark = noMark;
}

void CDialogBox::ListenToMessage(MessageT message, void*) {
  if (message == cmd_Close) DoClose();
}

void CDialogBox::DoClose() {
  UseSystemFontText();
  C3DDialogBox::DoClose();
}
