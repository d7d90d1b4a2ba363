// The modeless search window (layout 3012): the search text 2002; its buttons send search next
// and search all ('MgSN', 'MgSA') to the database document, which reads it with GetData.
#pragma once
#include "addressbook/DatabaseDialogs.h"
#include "foundation/DialogBoxes.h"

class CSrchFlds : public CDialogBox, public DatabaseSearchWindow {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CSrchFlds;
  static constexpr ResIDT kLayoutID = 3012;
  static constexpr PaneIDT kSearchText = 2002;

  explicit CSrchFlds(LayoutStream& stream);
  ~CSrchFlds() override;

  void SetData(const TFindData& find);
  void GetData(TFindData& find) override;
  void DoClose() override;
};

// Opens the search window, or brings the open one to the front; the document listens to its
// buttons. 0.
MessageT WindowSrchFlds(Commander* super, Listener* document, const TFindData& find);
