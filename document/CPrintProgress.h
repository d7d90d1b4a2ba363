// The window a long print run shows while it draws: the label it is at, of how many, and a
// Cancel button (Escape and Command-period too) that stops the run after that label.
#pragma once
#include "framework/Broadcaster.h"
#include "platform/MacTypes.h"

class Window;

class CPrintProgress : public Listener {
 public:
  // Opens the window for a run of `total` labels.
  explicit CPrintProgress(SInt32 total);
  ~CPrintProgress() override;
  CPrintProgress(const CPrintProgress&) = delete;
  CPrintProgress& operator=(const CPrintProgress&) = delete;

  // Shows that label `n` is printed and takes the input waiting meanwhile; false once the
  // person asked to stop.
  bool ShowLabel(SInt32 n);
  bool IsCancelled() const { return cancelled_; }
  void ListenToMessage(MessageT message, void* param) override;

 private:
  // Redraws what asks for it, lets a click reach this window's button, and takes Escape and
  // Command-period as Cancel; any other input waiting is dropped.
  void TakeInput();

  Window* window_ = nullptr;
  SInt32 total_;
  bool cancelled_ = false;
};
