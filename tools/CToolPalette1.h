// The database bar (layout 1000, palette 1): the merge field to insert (pane 14), the sort order
// (pane 5), the fast-find field (pane 25) and the find field with its action (pane 2). It keeps
// the last StatusTool1 it showed.
#pragma once
#include "tools/CSimplePalette.h"
#include "tools/StatusTools.h"

class CToolPalette1 : public CSimplePalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CToolPalette1;
  // Never in a status: a stored value set to it refreshes its control at the next status.
  static constexpr SInt16 kRefreshMark = 10000;
  explicit CToolPalette1(LayoutStream& stream);

  void ChangeStatusTool(const void* status, Boolean force) override;
  void GetStatusTool(void* status) override;
  void ListenToMessage(MessageT message, void* param) override;
  void UpdateControlsStatus() override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ShowStatus(const StatusTool1& status, Boolean force);

  StatusTool1 itsStatus;
};
