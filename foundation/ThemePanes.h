// Plain panes drawn through the theme: group boxes and edit-text frames. CThreeDPanel is the
// base of the program's content panes, which draw their own content inside its frame.
#pragma once
#include "foundation/ColorPenState.h"
#include "framework/Pane.h"
#include "framework/Window.h"

enum : UInt8 { k3DPanelGroup = 1, k3DPanelEditFrame = 2 };

// Kind 1: a secondary group box; kind 2: a white edit-text frame; any other kind draws nothing.
class C3DPanel : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DPanel;
  explicit C3DPanel(LayoutStream& stream);
  C3DPanel(const PaneInfo& info, UInt8 kind);
  UInt8 GetKind() const { return kind_; }

 protected:
  void DrawSelf() override;

 private:
  UInt8 kind_ = 0;
};

// A primary group box; its byte is kept.
class C3DFrame : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DFrame;
  explicit C3DFrame(LayoutStream& stream);

 protected:
  void DrawSelf() override;

 private:
  UInt8 data_ = 0;
};

class CThreeDPanel : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CThreeDPanel;
  explicit CThreeDPanel(LayoutStream& stream);
  // A panel made in code, with the theme's greys.
  explicit CThreeDPanel(const PaneInfo& info) : Pane(info) {}

 protected:
  void DrawSelf() override;

  RGBColor grays_[3];
  UInt8 byte_ = 0;
  SInt16 value_ = 0;
};

class CThreeDFrame : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CThreeDFrame;
  explicit CThreeDFrame(LayoutStream& stream);

 protected:
  void DrawSelf() override;

  RGBColor grays_[2];
  UInt8 byte_ = 0;
};

// Draws `draw` with the port's colour and pen state saved around it, then puts the window's
// colours back.
// `draw` gets the local frame and whether the pane is enabled and active.
template <typename Draw>
void DrawInSavedState(const Pane& pane, Draw draw) {
  Rect frame;
  if (!pane.CalcLocalFrameRect(frame)) return;
  TColorPenState state;
  GetColorAndPenState(&state);
  draw(frame, pane.IsEnabled() && pane.IsActive());
  SetColorAndPenState(&state, true);
  if (Window* window = pane.GetWindow()) window->ApplyForeAndBackColors();
}
