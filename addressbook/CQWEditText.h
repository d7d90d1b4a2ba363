// The field editors of the database window: edit fields that filter what is typed (the key
// filter the layout gives them), show a grey placeholder while empty, and report the keys that
// move between fields and records to their document as messages (data: a pointer to the
// editor's pane id) instead of typing them. The kinds check dates, ZIP and state codes and
// telephone numbers. An editor without a document (or the stand-alone flag) just types.
#pragma once
#include "foundation/EditFields.h"

class QWBaseWindowDocument;

// The messages of the editors' keys.
constexpr MessageT msg_EdHome = FourCC("EdHm");
constexpr MessageT msg_EdEnd = FourCC("Ednd");
constexpr MessageT msg_EdReturn = FourCC("EdRt");
constexpr MessageT msg_EdShiftReturn = FourCC("SERt");
constexpr MessageT msg_TabNext = FourCC("TbNx");
constexpr MessageT msg_TabPrevious = FourCC("TbPv");
constexpr MessageT msg_TabNotValid = FourCC("TbNt");
constexpr MessageT msg_EdPageUp = FourCC("EdUp");
constexpr MessageT msg_EdShiftPageUp = FourCC("EdSU");
constexpr MessageT msg_EdPageDown = FourCC("EdDn");
constexpr MessageT msg_EdShiftPageDown = FourCC("EdSD");
constexpr MessageT msg_EdUpArrow = FourCC("EdUA");
constexpr MessageT msg_EdDownArrow = FourCC("EdDA");
constexpr MessageT msg_EdFindPrevious = FourCC("EdFP");
constexpr MessageT msg_EdSearchPrevious = FourCC("EdSP");
constexpr MessageT msg_EdFindNext = FourCC("EdFN");
constexpr MessageT msg_EdSearchNext = FourCC("EdSN");

// The database's messages (string list 900): items 4, 5 and 6 refuse a date, a ZIP code and a
// state code.
constexpr short kDatabaseMessageList = 900;

// What a key filter makes of a key.
enum EKeyStatus : SInt16 {
  keyStatus_Input = 0,      // type it
  keyStatus_TEDelete = 1,   // delete backwards
  keyStatus_TECursor = 2,   // move the caret
  keyStatus_ExtraEdit = 3,  // Home, End, forward delete
  keyStatus_Ignore = 4,
  keyStatus_Reject = 5,  // refuse with a beep
  keyStatus_PassUp = 6,  // to the super commander
};

// The key filters a layout gives an editor.
enum EKeyFilter : UInt8 { keyFilter_None = 0, keyFilter_Integer = 1 };
// Printing characters are typed; the editing keys are themselves; other keys pass up.
SInt16 PrintingCharFilter(UInt8 ch);
// Digits are typed, other printing characters refused; the editing keys are themselves.
SInt16 IntegerFilter(UInt8 ch);

class CQWEditText : public C3DEditField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWEditText;
  // The edit field's data, then the key filter (8 bits).
  explicit CQWEditText(LayoutStream& stream);
  ~CQWEditText() override;

  void SetDocument(QWBaseWindowDocument* doc) { itsDoc = doc; }
  QWBaseWindowDocument* GetDocument() const { return itsDoc; }
  void SetStandAlone(bool standAlone) { itsStandAlone = standAlone; }
  bool IsEmptyText() const { return itsEmpty; }

  // What the key becomes: the layout's filter.
  virtual SInt16 InputFilter(const EventRecord& keyEvent);
  // Checks the text, with the error alert when it is refused.
  virtual Boolean Valid() { return true; }
  // The placeholder shown while the editor is empty; empty for none.
  void GetEmptyName(Str255 outName) const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  // Sets the text without drawing and redraws at the next update.
  void SetDescriptor(ConstStr255Param descriptor) override;
  void ForceSetDescriptor(ConstStr255Param text, const RGBColor* color) override;
  void ParamSetDescriptor(ConstStr255Param text, SInt16 mode) override;
  void ForceSetLimitDescriptor(ConstStr255Param text, const RGBColor* color) override;

 protected:
  void UserChangedText() override;
  void DrawSelf() override;
  void BeTarget() override;
  void DontBeTarget() override;

  // During a fast-find entry the text may outgrow the field's maximum.
  size_t MaxTextSize() const override;
  // The field this editor edits (by its pane id); 0 for none.
  SInt32 FieldID() const;
  // A fast-find entry is under way for the document.
  bool InFastFind() const;
  // The text, or during a fast-find entry the text before the caret.
  std::string CheckedText() const;
  // Replaces the text (keeping the caret at its end) without telling anyone.
  void ReplaceText(const std::string& text);
  // Dates, ZIP and state codes are checked in month-first databases only.
  bool UsesMonthFirstRules() const;

  QWBaseWindowDocument* itsDoc = nullptr;
  bool itsStandAlone = false;
  bool itsEmpty = true;
  UInt8 itsKeyFilter = keyFilter_None;

 private:
  // The message of a key for the document; 0 for a key that is typed.
  MessageT KeyMessage(const EventRecord& keyEvent);
  // Runs a key status; whether the key was handled.
  Boolean DoKeyStatus(SInt16 status, const EventRecord& keyEvent);
  void TypeKey(UInt8 ch);
  void NoteEmpty(bool refresh);
};

// The telephone number editor: digits, blanks, parentheses and hyphens.
class CQWNumText : public CQWEditText {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQWNumText;
  explicit CQWNumText(LayoutStream& stream) : CQWEditText(stream) {}
  SInt16 InputFilter(const EventRecord& keyEvent) override;
};
