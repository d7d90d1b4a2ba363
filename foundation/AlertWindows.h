// Alerts shown as windows: an icon for the alert's kind, the message with its parameters
// filled in, and the buttons, item 1 the default at the right. Keys go through the modal key
// filter (foundation/KeyFilter.h). The application installs the presenter for a person at a
// screen; tests may install it over the headless window system.
#pragma once
#include <string>
#include <vector>

#include "framework/AlertPresenter.h"
#include "framework/Broadcaster.h"
#include "framework/Window.h"

class AlertWindow : public Window, public Listener {
 public:
  // Buttons are the panes 1, 2, ... (the items); the message pane is kMessagePane.
  static constexpr PaneIDT kMessagePane = 100;
  static constexpr PaneIDT kIconPane = 101;

  AlertWindow(const AlertRequest& request, Commander* super);

  // Shows the alert and runs the modal loop until an item is chosen; the item (Escape's when
  // the desktop insists on ending the program).
  short Run();
  const std::vector<std::string>& GetMessageLines() const { return lines_; }

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 private:
  std::vector<std::string> lines_;
  short chosen_ = 0;
  short escapeItem_;
};

class WindowAlertPresenter : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override;
  // The message of the last alert shown (Mac Roman), as its lines.
  const std::vector<std::string>& LastLines() const { return lastLines_; }

 private:
  std::vector<std::string> lastLines_;
};

// The message broken into lines no wider than `width` pixels in the interface font.
std::vector<std::string> WrapAlertText(const std::string& text, short width);
