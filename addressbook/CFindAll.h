// The modeless find window (layout 209): a field per field of the data-entry order (pane id =
// the field's editor id), the user fields captioned with their names, and the category block.
// Its buttons send find first, next, previous and find all ('MgFF', 'MgFN', 'MgFP', 'MgFA')
// to the database document, which reads the window with GetData.
#pragma once
#include "addressbook/DatabaseDialogPanes.h"
#include "foundation/DialogBoxes.h"

class CFindAll : public CDialogBox, public DatabaseFindWindow {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFindAll;
  static constexpr ResIDT kLayoutID = 209;
  static constexpr PaneIDT kFirstUserCaption = 2850;  // captions of user fields 1 to 6

  explicit CFindAll(LayoutStream& stream);
  ~CFindAll() override;

  // The find texts (by catalogue position; the Date in `dateOrder`) and the categories.
  void SetData(const FindTexts& texts, const UserFieldNames& userNames, const CategoryNames& names,
               const CategorySelection& selection, SInt32 dateOrder);
  // Each text cut to 39 characters, the Date in its stored form.
  void GetData(FindTexts& texts, CategorySelection& selection, SInt32 dateOrder) override;
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  // The all-categories box is the window's own; the other controls are the document's.
  void FinishCreateSelf() override;
};

// Opens the find window, or brings the open one to the front; the document listens to its
// buttons. 0.
MessageT WindowFindAll(Commander* super, Listener* document, const FindTexts& texts,
                       const UserFieldNames& userNames, SInt32 flag, const CategoryNames& names,
                       const CategorySelection& selection, SInt32 dateOrder);
