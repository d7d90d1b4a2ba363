// What pop-up buttons need of the panes they write their choice into. The palettes and sample
// panes of the editing tools and the inspectors implement these beside their pane classes; a
// button finds its linked pane by id in its super view and uses it only through these.
#pragma once
#include "platform/MacTypes.h"

// An edit palette (font, size, leading, tracking, database field) beside a pop-up text button.
class EditPaletteLink {
 public:
  virtual ~EditPaletteLink() = default;
  virtual void Set_StrItem(ConstStr255Param text) = 0;  // shows a text
  virtual void Set_MenuItem(SInt16 item) = 0;           // selects a menu item
  virtual SInt16 Get_MenuItem() const = 0;
  // Stores the item without acting on it (the special button sets it before the calls above).
  virtual void SetItemField(SInt16 item) = 0;
};

// A pane whose value a pop-up pane button chooses.
class ValuePaneLink {
 public:
  virtual ~ValuePaneLink() = default;
  virtual void SetPaneItem(SInt16 item, bool redraw) = 0;
  virtual void PaneItemChosen(SInt16 item) = 0;  // tells the pane's listeners
  virtual SInt16 GetPaneItem() const = 0;
};

// A sample pane that shows the value a pop-up chose when it is next drawn.
class SampleValuePane {
 public:
  virtual ~SampleValuePane() = default;
  virtual void SetSampleValue(SInt16 value) = 0;
};
