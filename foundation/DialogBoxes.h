// The program's dialog and window classes on the theme's background: C3DDialogBox, CDialogBox
// (the program's keyboard and command protocol) and the plain C3DWindow.
#pragma once
#include "framework/DialogBox.h"

class C3DDialogBox : public DialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DDialogBox;
  explicit C3DDialogBox(LayoutStream& stream);
  C3DDialogBox(const WindowInfo& window, const DialogInfo& dialog, Commander* super);

 private:
  void UseThemeBackground();
};

// Return and Enter click the default button, Escape and Command-period the cancel button;
// only Close is enabled, and no other command passes this dialog.
class CDialogBox : public C3DDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDialogBox;
  explicit CDialogBox(LayoutStream& stream);
  // The maker the layout registry calls: controls measure themselves in the system font.
  static Pane* CreateFromStream(LayoutStream& stream);

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;
};

class C3DWindow : public Window {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DWindow;
  explicit C3DWindow(LayoutStream& stream) : Window(stream) {}
};

// The port's text as dialogs measure it: the system font, plain, 12 points.
void UseSystemFontText();

// Hides a modeless window and deletes it at the next turn of the event loop, so that a window
// closed by its own control's message outlives the broadcast.
void CloseWindowLater(Window& window);
