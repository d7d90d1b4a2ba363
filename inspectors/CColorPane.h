// A swatch of the colour editor: a panel painted in its colour, framed black and white while
// it is the one chosen. A click chooses it in the editor that owns it.
#pragma once
#include "foundation/ThemePanes.h"

class CDCreateColor;

class CColorPane : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CColorPane;
  explicit CColorPane(LayoutStream& stream) : CThreeDPanel(stream) {}

  void SetOwner(CDCreateColor* owner) { owner_ = owner; }
  void SetColor(const RGBColor& color) { color_ = color; }
  const RGBColor& GetColor() const { return color_; }
  void SetPushed(bool on) { pushed_ = on; }
  bool IsPushed() const { return pushed_; }

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  bool pushed_ = false;
  RGBColor color_{0xFFFF, 0xFFFF, 0xFFFF};
  CDCreateColor* owner_ = nullptr;
};
