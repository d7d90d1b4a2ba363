// The spelling dialog (layout 6000): the unknown word (pane 7), an edit field for its
// replacement (pane 9, a CSpellEdit) and the dictionary's suggestions (pane 11, a CSTable).
// Replace (pane 1, enabled once a replacement is typed or picked) and Skip (pane 3) go on to
// the next unknown word of the walk; Add and Delete change the dictionary.
#pragma once
#include "foundation/DialogBoxes.h"

class CLTxtMng;
class CSpellEdit;
class CSTable;

constexpr ResIDT kSpellLayout = 6000;

class CDSpellCheck : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDSpellCheck;
  enum : PaneIDT { kReplaceButton = 1, kSkipButton = 3, kCaption = 7, kEditField = 9, kList = 11 };
  enum : MessageT {
    msg_SpellReplace = -5001,
    msg_SpellSkip = -5003,
    msg_SpellAdd = -5005,
    msg_SpellDelete = -5006,
  };
  // The state once nothing more is to be checked.
  static constexpr SInt32 kDone = 2;

  explicit CDSpellCheck(LayoutStream& stream);
  // The maker the layout registry calls: controls measure themselves in the system font.
  static Pane* CreateFromStream(LayoutStream& stream);

  // The story whose walk the dialog goes on with.
  void SetStory(CLTxtMng* story) { itsStory = story; }
  SInt32 GetState() const { return itsState; }
  bool IsReplaceEnabled() const { return itsReplaceOn != 0; }

  // The walk's mode as the state; the suggestions, the word in the caption and the field.
  void SetData(ConstStr255Param word, SInt32 state);
  // The next word: new suggestions, none selected, the word in the caption, the field empty.
  void Update(ConstStr255Param word);
  // The edit field's text.
  void GetData(Str255 word) const;
  void SortTable();
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void FillList();
  void NextStep();
  void EnableReplace();
  void AddWord();
  void DeleteWord();
  void ListClicked();
  void MoveInList(bool up);
  void ShowRow(UInt32 row);

  SInt32 itsState = 0;
  UInt8 itsReplaceOn = 0;
  CLTxtMng* itsStory = nullptr;
  Pane* itsReplace = nullptr;
  CSpellEdit* itsEdit = nullptr;
  CSTable* itsList = nullptr;
  Pane* itsCaption = nullptr;
};

// Runs the dialog on the story's walk, starting with `word`: until Cancel, or until Replace or
// Skip once the walk is done. Returns that message (Cancel when the dialog cannot be made).
MessageT DialogSpellCheck(Commander* commander, CLTxtMng& story, ConstStr255Param word,
                          SInt32 mode);
