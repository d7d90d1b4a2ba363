// A button drawn from graphic resources: a normal and a pushed graphic of one type ('ICN#',
// 'cicn' or 'PICT'), the pushed one shown while the mouse is held inside; a click broadcasts the
// value message. Its layout data follow the control's: graphics type (32), normal graphic id (16),
// pushed graphic id (16).
#pragma once
#include "framework/Control.h"

class GraphicButton : public Control {
 public:
  static constexpr ResType kIconFamilyType = FourCC("ICN#");
  static constexpr ResType kColorIconType = FourCC("cicn");
  static constexpr ResType kPictureType = FourCC("PICT");

  explicit GraphicButton(LayoutStream& stream);
  GraphicButton(const PaneInfo& pane, const ControlInfo& control, ResType type, SInt16 normalID,
                SInt16 pushedID);

  ResType GetGraphicsType() const { return type_; }
  SInt16 GetNormalGraphicID() const { return normalID_; }
  SInt16 GetPushedGraphicID() const { return pushedID_; }

 protected:
  void DrawSelf() override;
  void HotSpotAction(SInt16 part, Boolean inside, Boolean wasInside) override;
  // A click broadcasts the value message.
  void HotSpotResult(SInt16 part) override { BroadcastValueMessage(); }
  // Draws one of the two graphics into the frame (the pane focused).
  virtual void DrawGraphic(SInt16 graphicID);

 private:
  ResType type_ = kIconFamilyType;
  SInt16 normalID_ = 0;
  SInt16 pushedID_ = 0;
};

// The bevel-button control a graphic button lays over its icon: its bounds, the colour icon it
// shows (0 none), its hilite part and whether it is shown. Drawn in the theme's bevel look.
struct BevelControl {
  Rect bounds;
  SInt16 iconID = 0;
  SInt16 hilite = 0;
  bool visible = true;
  void Draw() const;
};
