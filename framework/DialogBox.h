// A dialog box: a window with a default and a cancel button. Return and Enter click the
// default button; Escape and Command-period click the cancel button. It keeps its keys (see
// Window::KeepsKeys), modal or not.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/Window.h"

class Control;

class DialogBox : public Window, public Listener {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::DialogBox;
  DialogBox(const WindowInfo& window, const DialogInfo& dialog, Commander* super);
  explicit DialogBox(LayoutStream& stream);  // the window and dialog groups

  PaneIDT GetDefaultButton() const { return defaultID_; }
  PaneIDT GetCancelButton() const { return cancelID_; }
  // The button gets (or, for the previous one, loses) the default look; the dialog listens to it.
  virtual void SetDefaultButton(PaneIDT buttonID);
  virtual void SetCancelButton(PaneIDT buttonID);

  Boolean KeepsKeys() const override { return true; }
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;
  // Clicks the button as the user would (it flashes and broadcasts); false when there is none.
  Boolean ClickButton(PaneIDT buttonID);

 private:
  PaneIDT defaultID_ = 0;
  PaneIDT cancelID_ = 0;
};

// True for Escape (character 27 with its own key code) and Command-period.
Boolean IsCancelKey(const EventRecord& keyEvent);
// True for Return and Enter.
Boolean IsDefaultKey(const EventRecord& keyEvent);
