// A static text in the theme's dialog text colour, dimmed while disabled. Built from a
// layout: the pane group, the traits group, then the text.
#pragma once
#include <string>

#include "framework/LayoutStream.h"
#include "framework/Pane.h"

class C3DCaption : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DCaption;
  explicit C3DCaption(LayoutStream& stream);

  StringPtr GetDescriptor(Str255 outDescriptor) const override;
  void SetDescriptor(ConstStr255Param text) override;
  const std::string& GetText() const { return text_; }

 protected:
  void DrawSelf() override;
  void EnableSelf() override { Refresh(); }
  void DisableSelf() override { Refresh(); }

 private:
  TextTraits traits_;
  std::string text_;
};
