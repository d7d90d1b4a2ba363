// The sheet preview of the main window's label view ('lsPn'): a double click asks for the
// label-format dialog by broadcasting its command.
#pragma once
#include "document/CPPane.h"
#include "framework/Broadcaster.h"
#include "framework/CommandNumbers.h"

// The label-format dialog's command, which the main window sends on to the document.
constexpr MessageT kLabelTypeMessage = kCmdLabelType;

class LSPane : public CPPane, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::LSPane;
  explicit LSPane(LayoutStream& stream) : CPPane(stream) {}
  explicit LSPane(const PaneInfo& info) : CPPane(info) {}

 protected:
  void ClickSelf(const MouseDownEvent& event) override;
};
