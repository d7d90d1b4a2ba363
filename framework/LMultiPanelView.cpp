/*
 * Keeps two parallel lists, layout numbers and built panels, both indexed by panel number less
 * one. A panel's slot stays null until CreatePanel fills it through BuildPanel or InstallPanel
 * puts a view there. The current number starts at 0, which is out of range, so there is no current
 * panel before the first switch.
 */
#include "framework/LMultiPanelView.h"

#include "framework/Layout.h"
#include "framework/LayoutStream.h"
#include "framework/Window.h"

LMultiPanelView::LMultiPanelView(LayoutStream& stream) : View(stream) {
  bool ended = false;
  for (SInt16 i = 0; i < kMaxPanels; ++i) {
    // All eight numbers are read even after a 0, so the stream ends up past the whole group.
    const ResIDT layout = stream.ReadS16();
    ended = ended || layout == 0;
    if (!ended) layouts_.push_back(layout);
  }
  panels_.assign(layouts_.size(), nullptr);
}

ResIDT LMultiPanelView::GetPanelLayout(SInt16 number) const {
  return InRange(number) ? layouts_[size_t(number - 1)] : 0;
}

View* LMultiPanelView::GetPanel(SInt16 number) const {
  return InRange(number) ? panels_[size_t(number - 1)] : nullptr;
}

View* LMultiPanelView::BuildPanel(ResIDT layoutID) {
  Pane* built = BuildPaneLayout(layoutID, this, GetWindow());
  auto* panel = dynamic_cast<View*>(built);
  if (!panel) {
    delete built;
    return nullptr;
  }
  panel->Hide();
  return panel;
}

View* LMultiPanelView::CreatePanel(SInt16 number) {
  if (!InRange(number)) return nullptr;
  View*& panel = panels_[size_t(number - 1)];
  if (!panel) panel = BuildPanel(layouts_[size_t(number - 1)]);
  return panel;
}

void LMultiPanelView::CreateAllPanels() {
  for (SInt16 number = 1; number <= GetPanelCount(); ++number) CreatePanel(number);
}

void LMultiPanelView::InstallPanel(View* panel, ResIDT layoutID, SInt16 number) {
  if (!InRange(number) || !panel) return;
  View*& slot = panels_[size_t(number - 1)];
  // Installing the same panel again must not delete it.
  if (slot != panel) delete slot;
  slot = panel;
  layouts_[size_t(number - 1)] = layoutID;
  if (number == current_)
    panel->Show();
  else
    panel->Hide();
  Refresh();
}

void LMultiPanelView::SwitchToPanel(SInt16 number) {
  View* next = CreatePanel(number);
  // A failed build leaves the current panel shown.
  if (!next) return;
  if (View* shown = GetCurrentPanel(); shown && shown != next) shown->Hide();
  current_ = number;
  next->Show();
  Refresh();
}
