/*
 * Gives the database window's text editors their key handling, placeholders and link to the tool
 * palettes. A key goes first to KeyMessage, which turns navigation keys into broadcasts for the
 * listeners; other keys get a status from InputFilter, and DoKeyStatus acts on it. Typed
 * characters pass the length check in TypeKey and end in UserChangedText, which subclasses extend.
 * The setters and UserChangedText keep itsEmpty in step with the text, and DrawSelf relies on it
 * for the placeholder.
 */
#include "addressbook/CQWEditText.h"

#include <array>
#include <cstring>

#include "addressbook/QWBaseWindowDocument.h"
#include "database/BaseConfig.h"
#include "database/FieldCatalogue.h"
#include "foundation/ColorPenState.h"
#include "framework/LayoutStream.h"
#include "platform/Commands.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "tools/CTools.h"

namespace {

// A pane id less 2802 is the index in the list below, so the entries must keep their order: 2804
// gives index 2, "First Name". An empty entry means no placeholder. From 2821 on, six editors take
// the document's user field names.
constexpr PaneIDT kFirstNamedEditor = 2802, kFirstUserFieldEditor = 2821;
// Placeholders of the editors 2802 to 2820, by pane id.
constexpr std::array<const char*, 19> kEmptyNames = {
    "Date",    "Salutation", "First Name", "Last Name",  "Title",      "Company", "Street",
    "",        "City",       "State",      "Zip",        "Home Phone", "Country", "",
    "E-mail",  "Fax Number", "Work Phone", "Home Page",  "Mobile"};
const RGBColor kPlaceholderGrey{0xAAAA, 0xAAAA, 0xAAAA};

// The keys every filter treats alike; -1 for the others.
SInt16 EditingKeyStatus(UInt8 ch) {
  switch (ch) {
    case kBackspaceChar: return keyStatus_TEDelete;
    case kLeftArrowChar:
    case kRightArrowChar:
    case kUpArrowChar:
    case kDownArrowChar: return keyStatus_TECursor;
    case kHomeChar:
    case kEndChar:
    case kDeleteChar: return keyStatus_ExtraEdit;
    default: return -1;
  }
}

// Codes above 127 count as printing, which lets accented Mac Roman letters in.
bool IsPrinting(UInt8 ch) { return ch >= 32 && ch != kDeleteChar; }

}  // namespace

SInt16 PrintingCharFilter(UInt8 ch) {
  const SInt16 editing = EditingKeyStatus(ch);
  if (editing >= 0) return editing;
  return IsPrinting(ch) ? keyStatus_Input : keyStatus_PassUp;
}

// A letter is rejected, which ends in a beep, while a control character is passed up to the
// commander.
SInt16 IntegerFilter(UInt8 ch) {
  const SInt16 editing = EditingKeyStatus(ch);
  if (editing >= 0) return editing;
  if (ch >= '0' && ch <= '9') return keyStatus_Input;
  return IsPrinting(ch) ? keyStatus_Reject : keyStatus_PassUp;
}

CQWEditText::CQWEditText(LayoutStream& stream) : C3DEditField(stream) {
  // The filter byte follows the base class's data in the stream, so it can be read only after the
  // base constructor has run.
  itsKeyFilter = stream.ReadU8();
  itsEmpty = GetText().empty();
}

// The commander's own destructor can no longer reach DontBeTarget: the palettes must not keep
// sending to a field that is gone.
CQWEditText::~CQWEditText() {
  // The test keeps the palettes working for another field that has become their target since.
  if (CTools::GetToolTarget() == this) CTools::SetToolTarget(nullptr);
}

SInt16 CQWEditText::InputFilter(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  return itsKeyFilter == keyFilter_Integer ? IntegerFilter(ch) : PrintingCharFilter(ch);
}

SInt32 CQWEditText::FieldID() const { return EditID2BaseFieldID(short(GetPaneID())); }

bool CQWEditText::InFastFind() const {
  return itsDoc && itsDoc->GetBaseData().fastFindEntry != 0 && itsDoc->GetEntryRow() >= 0;
}

// In fast find the field may hold more than the user typed, so the limit rises to 255, the most a
// Str255 can carry; TypeKey checks the typed part.
size_t CQWEditText::MaxTextSize() const {
  return InFastFind() ? 255 : C3DEditField::MaxTextSize();
}

bool CQWEditText::UsesMonthFirstRules() const {
  return itsDoc && itsDoc->GetBaseData().dateFormat == 0;
}

// In fast find only the text before the selection counts: "Smith" with "ith" selected gives "Sm".
std::string CQWEditText::CheckedText() const {
  return InFastFind() ? GetText().substr(0, size_t(GetSelStart())) : GetText();
}

void CQWEditText::ReplaceText(const std::string& text) {
  // Equal text is left alone, which spares a redraw and leaves the caret where it is.
  if (text == GetText()) return;
  SetText(text);
  Refresh();
}

void CQWEditText::GetEmptyName(Str255 outName) const {
  const PaneIDT id = GetPaneID();
  outName[0] = 0;
  if (id >= kFirstNamedEditor && id < kFirstNamedEditor + PaneIDT(kEmptyNames.size()))
    StdToP(kEmptyNames[size_t(id - kFirstNamedEditor)], outName);
  if (id >= kFirstUserFieldEditor && id < kFirstUserFieldEditor + 6 && itsDoc)
    if (const Str31* names = itsDoc->GetUserFieldNames())
      std::memcpy(outName, names[id - kFirstUserFieldEditor], size_t(names[id - kFirstUserFieldEditor][0]) + 1);
}

// Returns 0 for a key that has no message; HandleKeyPress then treats it as ordinary input.
MessageT CQWEditText::KeyMessage(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  const bool shift = keyEvent.modifiers & shiftKey, command = keyEvent.modifiers & cmdKey;
  switch (ch) {
    case kHomeChar: return msg_EdHome;
    case kEndChar: return msg_EdEnd;
    case kReturnChar:
    case kEnterChar: return shift ? msg_EdShiftReturn : msg_EdReturn;
    case kTabChar:
      if (keyEvent.modifiers & (cmdKey | optionKey | controlKey)) return 0;
      // The check runs before the move, so listeners can keep the user in a field with a bad
      // value. Valid may also replace the text, as the date editor does.
      if (!Valid()) return msg_TabNotValid;
      return shift ? msg_TabPrevious : msg_TabNext;
    case kPageUpChar: return shift ? msg_EdShiftPageUp : msg_EdPageUp;
    case kPageDownChar: return shift ? msg_EdShiftPageDown : msg_EdPageDown;
    case kUpArrowChar: return msg_EdUpArrow;
    case kDownArrowChar: return msg_EdDownArrow;
    case '[':
    case '{':
      // Without Command a bracket is plain text. With it, "[" finds the previous match, and Shift
      // or "{" turns that into a search; the closing brackets do the same forwards.
      if (command) return shift || ch == '{' ? msg_EdSearchPrevious : msg_EdFindPrevious;
      return 0;
    case ']':
    case '}':
      if (command) return shift || ch == '}' ? msg_EdSearchNext : msg_EdFindNext;
      return 0;
    default: return 0;
  }
}

Boolean CQWEditText::HandleKeyPress(const EventRecord& keyEvent) {
  // An editor with neither a document nor the stand-alone mark sends no messages, and its keys go
  // straight to the filter.
  if (itsDoc || itsStandAlone) {
    if (const MessageT message = KeyMessage(keyEvent)) {
      PaneIDT id = GetPaneID();
      // The listeners get the address of a local variable, valid only during the broadcast.
      BroadcastMessage(message, &id);
      return true;
    }
  }
  // Command keys skip the filter, so that shortcuts reach the commander and are not typed or
  // rejected.
  const SInt16 status =
      (keyEvent.modifiers & cmdKey) ? SInt16(keyStatus_PassUp) : SInt16(InputFilter(keyEvent));
  const Boolean handled = DoKeyStatus(status, keyEvent);
  if (handled && status != keyStatus_PassUp && IsVisible()) RedrawNow();
  return handled;
}

Boolean CQWEditText::DoKeyStatus(SInt16 status, const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  FocusDraw();
  switch (status) {
    case keyStatus_Input: TypeKey(ch); return true;
    case keyStatus_TEDelete:
      // At the very start with nothing selected there is nothing to delete, yet the key counts as
      // handled.
      if (GetSelEnd() > 0) DeleteBackward();
      return true;
    case keyStatus_TECursor: return TextField::HandleKeyPress(keyEvent);
    case keyStatus_ExtraEdit:
      if (ch == kHomeChar) MoveCaret(0, false);
      if (ch == kEndChar) MoveCaret(SInt16(GetText().size()), false);
      // Forward delete needs a selection or at least one character after the caret.
      if (ch == kDeleteChar && (GetSelStart() != GetSelEnd() || GetSelEnd() < SInt16(GetText().size())))
        DeleteForward();
      if (ch == kHomeChar || ch == kEndChar || ch == kDeleteChar) return true;
      return Commander::HandleKeyPress(keyEvent);
    case keyStatus_Ignore: return true;
    case keyStatus_Reject: SysBeep(1); return true;
    default: return Commander::HandleKeyPress(keyEvent);
  }
}

void CQWEditText::TypeKey(UInt8 ch) {
  const SInt32 max = GetMaxChars();
  // The new character replaces the selection: 30 characters with 5 selected give 30 - 5 + 1 = 26,
  // too long for a maximum of 25.
  const size_t after = GetText().size() - size_t(GetSelEnd() - GetSelStart()) + 1;
  if (after > size_t(max)) {
    Str255 typed = {0};
    if (InFastFind()) itsDoc->GetEntryText(FieldID(), typed);
    // In fast find the entry text from the document is measured instead of the field's: with a
    // maximum of 25 and 3 characters entered, typing goes on even if the field shows 30.
    if (!InFastFind() || typed[0] >= max) {
      SysBeep(1);
      return;
    }
  }
  ReplaceSelection(std::string(1, char(ch)));
  // The call is virtual: in the date editor it adds the separators.
  UserChangedText();
}

void CQWEditText::NoteEmpty(bool refresh) {
  const bool empty = GetText().empty();
  // Only a change between empty and not empty matters to the placeholder, so further typing causes
  // no extra refresh here.
  if (empty == itsEmpty) return;
  itsEmpty = empty;
  if (refresh) Refresh();
}

void CQWEditText::UserChangedText() {
  C3DEditField::UserChangedText();
  NoteEmpty(true);
}

void CQWEditText::SetDescriptor(ConstStr255Param descriptor) {
  SetText(PToStd(descriptor));
  itsEmpty = descriptor[0] == 0;
  Refresh();
}

void CQWEditText::ForceSetDescriptor(ConstStr255Param text, const RGBColor* color) {
  // Set before the base class call, so that drawing done inside it already sees the right state.
  itsEmpty = text[0] == 0;
  C3DEditField::ForceSetDescriptor(text, color);
}

void CQWEditText::ParamSetDescriptor(ConstStr255Param text, SInt16 mode) {
  itsEmpty = text[0] == 0;
  C3DEditField::ParamSetDescriptor(text, mode);
}

void CQWEditText::ForceSetLimitDescriptor(ConstStr255Param text, const RGBColor* color) {
  itsEmpty = text[0] == 0;
  C3DEditField::ForceSetLimitDescriptor(text, color);
}

void CQWEditText::DrawSelf() {
  C3DEditField::DrawSelf();
  Str255 name;
  GetEmptyName(name);
  Rect frame;
  // An inactive editor shows no placeholder, even when it is empty.
  if (!IsActive() || !itsEmpty || name[0] == 0 || !CalcLocalFrameRect(frame)) return;
  // The grey must not leak into later drawing, so colour and pen state are saved here and restored
  // after the name.
  TColorPenState saved;
  GetColorAndPenState(&saved);
  RGBForeColor(&kPlaceholderGrey);
  MoveTo(SInt16(frame.left + 4), SInt16(frame.bottom - 3));
  DrawString(name);
  SetColorAndPenState(&saved, true);
}

void CQWEditText::BeTarget() {
  C3DEditField::BeTarget();
  if (itsDoc) CTools::SetToolTarget(this);
}

void CQWEditText::DontBeTarget() {
  C3DEditField::DontBeTarget();
  // The answer is not used, since the field has already given up the target; Valid runs for its
  // effects, such as completing a date or reporting a bad one.
  Valid();
  // The palettes fall back to the document's edit target instead of staying with this field.
  if (itsDoc) CTools::SetToolTarget(itsDoc->Get1EditTarget());
}

void CQWEditText::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                    UInt16& outMark, Str255 outName) {
  // Cut, Copy, Clear and Paste leave the switch by break, so their state is also passed on to the
  // palette items; the other commands return before that.
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: outEnabled = GetSelStart() != GetSelEnd(); break;
    case cmd_Paste: C3DEditField::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName); break;
    case cmd_SelectAll: outEnabled = !GetText().empty(); return;
    default: Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName); return;
  }
  CTools::EnableDIsableItems(command, outEnabled);
}

// Takes the marks used in phone numbers besides digits, so (555) 123-4567 can be typed as it
// stands; letters and other signs such as "+" are rejected by the integer filter.
SInt16 CQWNumText::InputFilter(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  if (ch == ' ' || ch == '(' || ch == ')' || ch == '-') return keyStatus_Input;
  return IntegerFilter(ch);
}
