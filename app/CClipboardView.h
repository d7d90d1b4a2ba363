// The program clipboard's view ('CClp') in the main window's pane 'Vie6': it draws what the
// clipboard holds, and draws it again once the clipboard's content changed. The system
// clipboard is taken in by its idler, never while it draws.
#pragma once
#include "framework/Periodical.h"
#include "framework/View.h"

class CClipboardView : public View, public Periodical {
 public:
  static constexpr PaneIDT kPaneID = FourCC("CClp");

  // Inside `holder`, 7 pixels in from its left and 2 from its top, 14 narrower and 4 lower.
  explicit CClipboardView(View& holder);

  void SpendTime(const EventRecord& event) override;

 protected:
  void DrawSelf() override;

 private:
  UInt32 shownChanges_ = 0;
  bool awaitingImport_ = false;  // drawn while the system clipboard was still to be taken in
};
