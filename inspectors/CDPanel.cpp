/*
 * Small helpers the panels use to find, fill, enable and step their controls. They accept a pane
 * that is absent: setters then do nothing and getters return false or the caller's fallback, so a
 * panel need not test its layout first.
 */
#include "inspectors/CDPanel.h"

#include <algorithm>

#include "foundation/NumericFields.h"
#include "framework/Control.h"

void CDPanel::Listen(PaneIDT id) {
  if (auto* broadcaster = FindPane<Broadcaster>(id)) broadcaster->AddListener(this);
}

void CDPanel::ShowWhole(CIntField* field, SInt32 value, bool shown) {
  if (!field) return;
  // A zero length byte makes an empty Pascal string, which blanks the field instead of showing a 0
  // that could pass for a real value.
  const Str255 empty = {0};
  if (shown)
    field->SetLong(value, kDescriptorRefresh);
  else
    field->ParamSetDescriptor(empty, kDescriptorRefresh);
}

void CDPanel::ShowFloat(CFloatField* field, double value, double factor, bool shown) {
  if (!field) return;
  const Str255 empty = {0};
  if (shown)
    field->SetFloat(value, factor, kDescriptorRefresh);
  else
    field->ParamSetDescriptor(empty, kDescriptorRefresh);
}

void CDPanel::SetQuietly(Control* control, SInt32 value) {
  if (!control) return;
  control->StopBroadcasting();
  control->SetValue(value);
  control->StartBroadcasting();
}

void CDPanel::EnablePane(Pane* pane, bool enabled) {
  if (!pane) return;
  if (enabled)
    pane->Enable();
  else
    pane->Disable();
}

bool CDPanel::Edited(CIntField* field) { return field && field->ChangedField(); }

SInt32 CDPanel::ControlValue(Pane* pane, SInt32 otherwise) {
  return pane ? pane->GetValue() : otherwise;
}

bool CDPanel::PaneFrame(PaneIDT id, Rect& frame) {
  Pane* pane = FindPaneByID(id);
  return pane && pane->CalcLocalFrameRect(frame);
}

void CDPanel::StepField(PaneIDT id, const void* step) {
  auto* field = Find<CIntField>(id);
  if (!field || !step) return;
  const SInt32 value = field->GetValue() + *static_cast<const SInt32*>(step);
  // The sum is clamped, not refused: 95 stepped by 10 shows 100, and 5 stepped by -10 shows 0.
  field->SetLong(std::clamp<SInt32>(value, 0, 100), kDescriptorRefresh);
}

void CDPanel::RefreshPane(PaneIDT id) {
  if (Pane* pane = FindPaneByID(id)) pane->Refresh();
}
