// The find dialog (layout 5021): finds and replaces words in the story of the text frame being
// edited. A modeless window the document keeps at most one of; command 13002 brings it back to
// the front.
#pragma once
#include "foundation/DialogBoxes.h"
#include "text/TFindText.h"

class CTesseDoc;

constexpr ResIDT kFindTextLayout = 5021;

class CDFindText : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDFindText;
  enum : PaneIDT {
    kFindButton = 1,
    kReplaceButton = 3,
    kReplaceAllButton = 4,
    kFindField = 5,
    kReplaceField = 6,
    kWholeWordBox = 8,
    kIgnoreCaseBox = 9,
  };

  explicit CDFindText(LayoutStream& stream);
  ~CDFindText() override;
  static Pane* CreateCDFindTextStream(LayoutStream& stream);
  // The document's find window; null when it has none open.
  static CDFindText* FindWindowOf(CTesseDoc* document);

  void SetDData(const TFindText& find, CTesseDoc* document);
  void ListenToMessage(MessageT message, void* param) override;
  // The controls into the request.
  void SetInternalStructure();
  // Enables the buttons from the find text and the selected word, and tells the story whether
  // the selection is what is looked for.
  void FindControlsStatus();
  // In front, with the selected word taken again.
  void Select() override;
  void DoClose() override;

  const TFindText& GetRequest() const { return itsFind; }
  const unsigned char* GetSelectedWord() const { return itsWord; }

 protected:
  void FinishCreateSelf() override;

 private:
  void TakeSelectedWord();
  bool IsTextToolCurrent() const;

  CTesseDoc* itsDoc = nullptr;
  TFindText itsFind;
  Str255 itsWord = {0};
};

// Brings the document's find window to the front with its find text selected, or opens one.
MessageT DialogFindTextBegin(CTesseDoc* document);
MessageT DialogFindTextRun(TFindText* find, Commander* super, CTesseDoc* document);
