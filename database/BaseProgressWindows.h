// The engine's progress window (layout 555) and busy window (layout 556) on the application
// framework, and the engine's Command-period poll over the window system's input.
#pragma once
#include <vector>

#include "database/BaseProgress.h"
#include "framework/Pane.h"

class Window;

// A text item of those windows: a length-prefixed text drawn with its base line on the item's
// bottom edge. Built from a layout: the pane group only.
class CBaseTextItem : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBaseTextItem;
  explicit CBaseTextItem(LayoutStream& stream) : Pane(stream) {}

  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param text) override;

 protected:
  void DrawSelf() override;

 private:
  Str255 text_ = {0};
};

class CQWBaseWindows : public BaseWindows {
 public:
  void OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) override;
  void ShowProgressCount(SInt32 count) override;
  void CloseProgress() override;
  void OpenBusy(short titleIndex) override;
  void CloseBusy() override;
  // While a progress or busy window shows, takes the input waiting meanwhile: redraws windows
  // that ask for it and drops other clicks and keys, so a long loop sees a Command-period or
  // Escape typed, or a press on the progress window's Cancel button, during it. Always true
  // while Command and period are both held.
  bool CommandPeriod() override;

 private:
  // Open windows, innermost last; null where a layout could not be built.
  std::vector<Window*> progress_;
  std::vector<Window*> busy_;
};

// Makes the framework windows the engine's windows for the rest of the run (their layouts need
// the layout classes registered).
void InstallBaseProgressWindows();
