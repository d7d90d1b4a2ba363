// Buttons drawn from icons: a black-and-white icon button, a colour-icon button that lights up
// under the mouse, a bevel button with a colour icon drawn over it, and a rounded theme button
// with a centred 32-pixel colour icon.
#pragma once
#include "foundation/CMButton.h"
#include "foundation/GraphicButton.h"
#include "framework/CicnButton.h"
#include "framework/ThemeParts.h"
#include "platform/Icons.h"
#include "platform/Pictures.h"

// Draws the 'ICON' of its normal graphic id; graphic 32767 is an empty grey slot.
class CBWIcon : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBWIcon;
  explicit CBWIcon(LayoutStream& stream) : GraphicButton(stream) {}

 protected:
  void DrawGraphic(SInt16 graphicID) override;
};

// Two colour icons: a background (normal id n; n - 1 while on or pressed) shown only while
// the mouse is over the button, and over it the foreground (the pushed id), blue while on.
class CCicnButton : public CicnButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CCicnButton;
  static constexpr RGBColor kOnColor{0x1DE2, 0x956A, 0xFFFF};

  explicit CCicnButton(LayoutStream& stream) : CicnButton(stream) {}

  bool IsHovered() const { return hover_; }
  void MouseEnter(Point portPt, const EventRecord& event) override;
  void MouseLeave() override;
  // A picture of the button as it draws itself (null when none could be recorded).
  PicHandle CreateDragImage();

 protected:
  void DrawSelf() override;
  SInt16 FindHotSpot(Point localPt) const override;
  Boolean PointInHotSpot(Point localPt, SInt16 part) const override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;

 private:
  // The background and foreground, clipped to the frame inset by 3.
  void DrawIcons(SInt16 backgroundID, bool showBackground);
  bool HotRect(Rect& r) const;

  bool hover_ = false;
  bool pressed_ = false;
  CIconHandle background_ = nullptr;  // the one last drawn; none: clicks are ignored
};

// A multi-state button whose bevel shows no content of its own: the first colour icon is drawn
// over it, moved by one pixel while pushed.
class CTButton : public CMButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CTButton;
  explicit CTButton(LayoutStream& stream);

  virtual void DrawButtonIcon(SInt16 graphicID);

 protected:
  void DrawGraphic(SInt16 graphicID) override;
  void EnableSelf() override;
  void DisableSelf() override;
};

// A rounded theme bevel button (kind 15) whose label is the colour icon of the normal graphic
// id, centred in a 32 by 32 box.
class CButton : public GraphicButton {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CButton;
  explicit CButton(LayoutStream& stream) : GraphicButton(stream) {}

  const ThemeButtonDrawInfo& GetDrawInfo() const { return drawInfo_; }
  static void drawCallback(const Rect* bounds, UInt16 kind, const ThemeButtonDrawInfo* info,
                           UInt32 userData, SInt16 depth, Boolean isColorDev);

 protected:
  void DrawGraphic(SInt16 graphicID) override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;

 private:
  // Erases the frame and draws the button in the new look, changing from the kept one.
  void DrawButton(const ThemeButtonDrawInfo& look);

  ThemeButtonDrawInfo drawInfo_{kThemeStateActive, kThemeButtonOff, 0};
  ThemeButtonDrawUPP callback_ = drawCallback;
};
