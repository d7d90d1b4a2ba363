// What the frame-properties dialog's panels share: each is a view built from its own layout
// and a listener of its controls, keeps its own copy of its record and a change mask, and
// reads its controls back on OK. The helpers show numbers (empty when the value differs
// between the selected frames) and set controls without their messages.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/View.h"

class CFloatField;
class CIntField;
class Control;

class CDPanel : public View, public Listener {
 public:
  explicit CDPanel(LayoutStream& stream) : View(stream) {}

  // Reads the controls back into the panel's copy of its record.
  virtual void SetInternalStructure() = 0;
  // A picker of the panel (a table row, a shape pop-up item) chose a value.
  virtual void ValuePicked(PaneIDT table, SInt16 row) {}

 protected:
  template <class T>
  T* Find(PaneIDT id) {
    return FindPane<T>(id);
  }
  // Listens to the broadcaster among the panel's panes with the id.
  void Listen(PaneIDT id);
  static void ShowWhole(CIntField* field, SInt32 value, bool shown);
  // The value in points divided by the factor of the unit shown.
  static void ShowFloat(CFloatField* field, double value, double factor, bool shown);
  // Sets a control's value without its message.
  static void SetQuietly(Control* control, SInt32 value);
  static void EnablePane(Pane* pane, bool enabled);
  static bool Edited(CIntField* field);
  // A sub-pane's frame in the panel's coordinates; false when there is no such pane.
  bool PaneFrame(PaneIDT id, Rect& frame);
  void RefreshPane(PaneIDT id);
  static SInt32 ControlValue(Pane* pane, SInt32 otherwise);
  // The arrows beside a shade or width field step it by the value they send, within 0 to 100;
  // without a value the field stays as it is.
  void StepField(PaneIDT id, const void* step);
};
