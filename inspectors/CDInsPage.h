// The insert-pages dialog (layout 5006): how many pages, and before or after which page or at
// the end of the document. A page the document does not have is refused with a beep.
#pragma once
#include "foundation/DialogBoxes.h"
#include "inspectors/PageDialogRecords.h"

class CTesseDoc;

class CDInsPage : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDInsPage;
  enum : PaneIDT { kCountField = 3, kPageField = 4, kPositionPopup = 5 };
  static constexpr MessageT kPositionMessage = -5062;
  static constexpr MessageT kOKMessage = -5061;

  explicit CDInsPage(LayoutStream& stream);

  void SetDData(const TInsPage& record);
  void SetInternalStructure();
  const TInsPage& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ShowPosition();

  TInsPage record_;
};

// Whether the document has the page; the end of the document needs none.
bool InsertPagePlaceValid(CTesseDoc* document, const TInsPage& record);

MessageT DialogInsPageBegin(CTesseDoc* document);
void DialogInsPageRun(TInsPage* record, CTesseDoc* document);
// Inserts the pages, at most as many as the page list has room for; a page the document does
// not have inserts nothing.
void DialogInsPageEnd(CTesseDoc* document, void* record);
