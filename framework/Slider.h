// A horizontal slider: a thumb on a track whose place shows the value between the minimum and
// the maximum. Dragging the thumb sets the value as the mouse moves; a press on the track
// moves the thumb there first and then drags it. As the keyboard target, Left and Right step
// the value by one, Home and End take it to the ends. Every change broadcasts the value
// message, as any control's does.
#pragma once
#include "framework/Commander.h"
#include "framework/Control.h"

class Slider : public Control, public Commander {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::Slider;
  static constexpr SInt16 kThumbWidth = 11;

  Slider(const PaneInfo& pane, const ControlInfo& control, Commander* super);
  explicit Slider(LayoutStream& stream);  // the pane and control groups

  // The thumb in local coordinates, where the value puts it.
  Rect ThumbRect() const;
  // The value whose thumb is centred at a local horizontal position, held to the range.
  SInt32 ValueAt(SInt16 h) const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void BeTarget() override { Refresh(); }
  void DontBeTarget() override { Refresh(); }

 private:
  // The thumb's centre runs between these local positions.
  SInt16 TrackLeft() const;
  SInt16 TrackRight() const;
};
