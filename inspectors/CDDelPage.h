// The delete-pages dialog (layout 5034): the first and the last page to delete; an empty last
// page deletes the first only, an empty first page is refused with a beep.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/PageDialogRecords.h"

class CTesseDoc;

class CDDelPage : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDDelPage;
  enum : PaneIDT { kFirstField = 3, kLastField = 8 };
  static constexpr MessageT kOKMessage = -5061;

  explicit CDDelPage(LayoutStream& stream);

  void SetDData(const TDelPage& record);
  // False, with a beep and the first field selected, when the first field is empty.
  bool SetInternalStructure();
  const TDelPage& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  TDelPage record_;
};

MessageT DialogDelPageBegin(CTesseDoc* document);
void DialogDelPageRun(TDelPage* record, CTesseDoc* document);
void DialogDelPageEnd(CTesseDoc* document, void* record);
