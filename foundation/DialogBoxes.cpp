#include "foundation/DialogBoxes.h"

#include "framework/ThemePainter.h"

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
    if (IsDefaultKey(keyEvent) && ClickButton(GetDefaultButton())) return true;
    if (IsCancelKey(keyEvent) && ClickButton(GetCancelButton())) return true;
  }
  return Window::HandleKeyPress(keyEvent);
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
