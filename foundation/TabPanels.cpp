#include "foundation/TabPanels.h"

PanelAction PanelActionFor(PaneIDT id, SInt16 tab) {
  if (id >= tab * 100 && id <= tab * 100 + 99) return PanelAction::Show;
  if (id >= 100 && id <= 2999) return PanelAction::Hide;
  if (id >= 1 && id <= 99) return PanelAction::Refresh;
  return PanelAction::Leave;
}
