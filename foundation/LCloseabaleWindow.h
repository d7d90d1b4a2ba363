// A window that goes away as soon as another window comes to the front.
#pragma once
#include "framework/Window.h"

class LCloseabaleWindow : public Window {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::LCloseabaleWindow;

  explicit LCloseabaleWindow(LayoutStream& stream) : Window(stream) {}
  LCloseabaleWindow(const WindowInfo& info, Commander* super) : Window(info, super) {}

 protected:
  void DeactivateSelf() override;
};
