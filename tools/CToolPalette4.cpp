/*
 * Catches clicks on the two fields buttons before the ordinary palette handling and opens a fields
 * window at the button's corner. Other clicks, and fields clicks made without a host or label
 * document, go on to CSimplePalette::Click. Hints come from the pane under the mouse.
 */
#include "tools/CToolPalette4.h"

#include "framework/Commander.h"
#include "framework/Window.h"
#include "platform/WindowSystem.h"
#include "tools/CAddrBookPalette.h"
#include "tools/FieldsPaletteHost.h"

void CToolPalette4::Click(MouseDownEvent& event) {
  Pane* pane = FindSubPaneHitBy(event.wherePort.h, event.wherePort.v);
  if (!pane) return;
  FocusDraw();
  if (IsFieldsButton(pane) && TrackFiields(pane)) return;
  CSimplePalette::Click(event);
}

bool CToolPalette4::IsFieldsButton(const Pane* pane) {
  return pane && (pane->GetPaneID() == kAddressFieldsButton ||
                  pane->GetPaneID() == kMusicFieldsButton);
}

bool CToolPalette4::TrackFiields(Pane* button) {
  FieldsPaletteHost* host = GetFieldsPaletteHost();
  if (!host || !host->HasLabelDocument()) return false;
  const bool music = button->GetPaneID() == kMusicFieldsButton;
  Window* window = Window::CreateWindow(music ? kMusicFieldsWindow : kAddressFieldsWindow,
                                        Commander::GetTopCommander());
  // A window that could not be made still counts as a handled click, so the button does not get it
  // as well.
  if (!window) return true;
  itsFieldsWindow = window;
  Rect frame;
  button->CalcPortFrameRect(frame);
  Point corner{frame.bottom, frame.right};
  GetWindow()->PortToGlobalPoint(corner);
  if (auto* palette = window->FindPane<CAddrBookPalette>(CAddrBookPalette::class_ID))
    palette->SetUp(music ? kMusicFields : kAddressFields);
  const Rect bounds = window->GetGlobalBounds();
  const SInt16 height = SInt16(bounds.bottom - bounds.top);
  const SInt16 bottom = SInt16(CurrentWindowSystem().DesktopBounds().bottom - kBottomReserve);
  // With a desktop bottom of 768 the limit is 728: a 300-pixel window at 500 would end at 800, so
  // its top becomes 423 and its bottom 723.
  if (corner.v + height > bottom) corner.v = SInt16(bottom - height - kBottomGap);
  window->DoSetBounds(Rect{corner.v, corner.h, SInt16(corner.v + height),
                           SInt16(corner.h + bounds.right - bounds.left)});
  window->Show();
  window->Select();
  return true;
}

void CToolPalette4::GetHintString(Str255 text) {
  text[0] = 0;
  // Button 62 reads item 12.
  if (itsHovered) GetHintItem(kHintList, SInt32(itsHovered->GetPaneID()) - SInt32(kHintBase), text);
}
