// The base of every palette view: it hands its controls' messages to the commander palettes
// work for, shows a small timed hint window for the control under the mouse, and declares how
// documents push status into a palette and read it back.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/Periodical.h"
#include "framework/View.h"

class Commander;
class Window;

class CSimplePalette : public View, public Listener, public Periodical {
 public:
  // The hint opens after the mouse rested longer than this on a control...
  static constexpr UInt32 kHintDelay = 30;
  // ...and closes when it has been open longer than this.
  static constexpr UInt32 kHintLife = 90;
  static constexpr ResIDT kHintWindowID = 7003;
  static constexpr SInt16 kHintHeight = 14;

  explicit CSimplePalette(LayoutStream& stream);
  ~CSimplePalette() override;

  // Passes a control's message straight to the palettes' commander.
  void ListenToMessage(MessageT message, void* param) override;
  virtual void DoSetBounds(const Rect&) {}
  virtual void DoSetMyBounds(const Rect&) {}
  // Shows a status record; with `force` every control is refreshed.
  virtual void ChangeStatusTool(const void*, Boolean) {}
  // Copies the status last shown.
  virtual void GetStatusTool(void*) {}
  virtual void Select() {}
  void SpendTime(const EventRecord& event) override;
  virtual void Suspend();
  virtual void Resume();
  // Enables and disables controls from the current document's command status.
  virtual void UpdateControlsStatus() {}
  virtual void ClickInGoAway(const EventRecord&) {}
  virtual void ApplyForeAndBackColors() {}
  // The hint text of the hovered control (empty for none).
  virtual void GetHintString(Str255 text);

  void MouseLeave() override;

  Pane* GetHoveredControl() const { return itsHovered; }
  Window* GetHintWindow() const { return itsHintWindow; }
  SInt16 GetBaseResID() const { return itsBaseResID; }

  // Keeps a hint rectangle (global, its top and left set) on the desktop: 14 pixels high,
  // lifted by 30 below the bottom edge, pushed back inside at the right or left edge.
  static void CalcHintRect(Rect& rect, const Rect& desktop);
  // Item `index` of string list `listID`; empty when the list has no such item.
  static void GetHintItem(SInt32 listID, SInt32 index, Str255 text);

 protected:
  void FinishCreateSelf() override;
  void DrawSelf() override {}
  // The hint step, run on each idle call.
  void Idle(Point globalMouse);
  void EndHover();
  void CloseHint();
  // The commander the palettes send to: CTools' target, else the current target.
  static Commander* PaletteCommander();
  // That commander's status of a command (false without one): enabled, and the mark when the
  // status carries one.
  struct CommandState {
    Boolean enabled = false;
    Boolean usesMark = false;
    UInt16 mark = 0;
  };
  static bool QueryStatus(CommandT command, CommandState& state);

  SInt16 itsBaseResID = 0;  // 0: no control list
  Pane* itsHovered = nullptr;
  Window* itsHintWindow = nullptr;
  UInt32 itsHoverStart = 0;  // 0 while no timing runs

 private:
  void OpenHint(ConstStr255Param text, Point globalMouse);
};
