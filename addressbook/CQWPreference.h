// A dialog class kept for the layout 3010 (a database settings window no command opens): it
// listens to the controls of its list and ignores every message.
#pragma once
#include "foundation/DialogBoxes.h"

class CQWPreference : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWPreference;
  static constexpr ResIDT kLayoutID = 3010;

  explicit CQWPreference(LayoutStream& stream);
  void ListenToMessage(MessageT, void*) override {}

 protected:
  void FinishCreateSelf() override;
};
