// A view that shows one of several panels at a time, each a view built from its own layout the
// first time it is wanted (a tabbed dialog's pages). Panels are numbered from 1; a panel
// installed under a number replaces, and deletes, the one that stood there.
//
// Layout data after the pane and view groups: the layout numbers of up to eight panels (16 bits
// each, 0 for none; the panels end at the first 0).
#pragma once
#include <vector>

#include "framework/View.h"

class LMultiPanelView : public View {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::LMultiPanelView;
  static constexpr SInt16 kMaxPanels = 8;

  explicit LMultiPanelView(LayoutStream& stream);

  SInt16 GetPanelCount() const { return SInt16(layouts_.size()); }
  // The layout a panel was (or will be) built from; 0 out of range.
  ResIDT GetPanelLayout(SInt16 number) const;
  // The panel when it has been built; null otherwise.
  View* GetPanel(SInt16 number) const;
  // The panel, built hidden from its layout when it has not been; null when it cannot be.
  View* CreatePanel(SInt16 number);
  void CreateAllPanels();
  // A view of this one built hidden from a layout, not (yet) one of the numbered panels; null
  // when the layout cannot be built or its top object is not a view.
  View* BuildPanel(ResIDT layoutID);
  // Puts `panel` (a sub-pane of this view) in place of panel `number` under `layoutID`; the
  // panel there before is deleted. Shown when its number is the current one.
  void InstallPanel(View* panel, ResIDT layoutID, SInt16 number);
  // Hides the current panel and shows panel `number`, built when needed.
  void SwitchToPanel(SInt16 number);
  SInt16 GetCurrentIndex() const { return current_; }
  View* GetCurrentPanel() const { return GetPanel(current_); }

 private:
  bool InRange(SInt16 number) const { return number >= 1 && number <= GetPanelCount(); }

  std::vector<ResIDT> layouts_;
  std::vector<View*> panels_;
  SInt16 current_ = 0;
};
