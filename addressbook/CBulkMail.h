// The bulk-mail presort dialog (layout 3013): radio buttons 3 and 4 for presort modes 1 and 2.
#pragma once
#include "foundation/DialogBoxes.h"

class CBulkMail : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CBulkMail;
  static constexpr ResIDT kLayoutID = 3013;
  enum : PaneIDT { kModeOne = 3, kModeTwo = 4 };

  explicit CBulkMail(LayoutStream& stream);

  // Mode 0 shows neither button on.
  void SetData(SInt32 mode);
  // 1 or 2: with neither on, 1.
  void GetData(SInt32& mode);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;
};

MessageT DialogBulkMail(Commander* super, SInt32& mode);
