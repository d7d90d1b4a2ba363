// The go-to-page dialog (layout 5007): the page to show, with the document's page count. The
// two background-page choices stay disabled: nothing in the program shows a background page.
#pragma once
#include "platform/Commands.h"  // before TGotoPage.h, which takes CommandT as given

#include "document/TGotoPage.h"
#include "foundation/DialogBoxes.h"
#include "inspectors/PageDialogRecords.h"

class CTesseDoc;

class CDGotoPage : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDGotoPage;
  enum : PaneIDT {
    kPageField = 3,
    kPageChoice = 5,
    kFirstBackground = 6,
    kSecondBackground = 7,
    kCountCaption = 10,
  };
  static constexpr MessageT kOKMessage = -5061;
  static constexpr MessageT kPageChoiceMessage = -5072;

  explicit CDGotoPage(LayoutStream& stream);

  void SetDData(const TGotoPage& record, SInt16 pageCount);
  void SetInternalStructure();
  const TGotoPage& GetRecord() const { return record_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  TGotoPage record_;
  SInt16 pageCount_ = 0;
};

MessageT DialogGotoPageBegin(CTesseDoc* document);
// The record holds the page; the dialog shows the document's page count beside it.
void DialogGotoPageRun(TGotoPage* record, CTesseDoc* document);
void DialogGotoPageEnd(CTesseDoc* document, void* record);
