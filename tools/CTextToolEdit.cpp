// The text tool's attribute commands, status records, Edit menu, paste, page-number and
// merge-field insertion, and its one level of text undo.
#include <algorithm>
#include <cstring>

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "database/MusicFields.h"
#include "document/CClipboard.h"
#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/TMem.h"
#include "foundation/Alerts.h"
#include "foundation/Numbers.h"
#include "frames/CFText.h"
#include "platform/Cursors.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTool.h"

namespace {

constexpr short kTextToolNoteAlert = 2060, kTextToolMessages = 4030, kTextToolNoCopyMessage = 2;
constexpr char kTextToolDeleteChar = 8;

// Writes a length-prefixed string into text: number 12 in a decimal format gives the bytes 2, '1',
// '2'. Formats 2 and 4 reuse the upper-case conversion and lower it in place, so text[0] must
// already hold the length when std::transform runs. A format outside 1 to 4 falls to decimal.
void TextToolPageNumber(SInt16 format, SInt16 number, unsigned char* text) {
  switch (format) {
    case 1: NumToStingRom(number, text); break;
    case 2:
      NumToStingRom(number, text);
      std::transform(text + 1, text + 1 + text[0], text + 1, [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
      });
      break;
    case 3: NumToStingAlp(number, text); break;
    case 4:
      NumToStingAlp(number, text);
      std::transform(text + 1, text + 1 + text[0], text + 1, [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
      });
      break;
    default: {
      const std::string digits = std::to_string(number);
      text[0] = static_cast<unsigned char>(digits.size());
      std::memcpy(text + 1, digits.data(), digits.size());
    }
  }
}

// Fills in only the event kind and the character. The cast through unsigned char keeps a character
// above 127 from being sign-extended into the upper bytes of the message.
EventRecord TextToolKeyEvent(char c) {
  EventRecord key;
  key.what = keyDown;
  key.message = UInt32(static_cast<unsigned char>(c));
  return key;
}

}  // namespace

// --- Attribute setters ---

namespace {

// A text attribute whose setter goes alike for each: the story in work takes the value as a
// format step, the tool keeps it for new text, and the frame tool's own setter publishes it.
struct TextValueRow {
  void (CLTxtMng::*story)(SInt16 value);
  SInt16& (*kept)(TSheetStruct& text);
  // These entries call the CUndefTool setter by its qualified name. An unqualified call would
  // dispatch back to CTextTool's override and from there to SetTextValue, without end.
  void (*published)(CUndefTool& tool, SInt16 value);
};

// In the order of CTextTool::TextValue.
constexpr TextValueRow kTextValueRows[] = {
    {&CLTxtMng::SetFont, [](TSheetStruct& t) -> SInt16& { return t.chars.font; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetFont(v); }},
    {&CLTxtMng::SetSize, [](TSheetStruct& t) -> SInt16& { return t.chars.size; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetSize(v); }},
    {&CLTxtMng::SetStepLeading, [](TSheetStruct& t) -> SInt16& { return t.parag.stepLeading; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetStepLeading(v); }},
    {&CLTxtMng::SetSmallCaps, [](TSheetStruct& t) -> SInt16& { return t.chars.smallCaps; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetSmallCaps(v); }},
    {&CLTxtMng::SetSubscript, [](TSheetStruct& t) -> SInt16& { return t.chars.superSub; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetSubscript(v); }},
    {&CLTxtMng::SetBaseLine, [](TSheetStruct& t) -> SInt16& { return t.chars.baseline; },
     [](CUndefTool& tool, SInt16 v) { tool.CUndefTool::SetBaseLine(v); }},
};

}  // namespace

// The enum value is the row index, so the table and TextValue must keep the same order. With a
// frame, the snapshot comes before the story changes, since undo needs the text as it was. Without
// one, only the kept attribute and the published status change, and the value waits for new text.
void CTextTool::SetTextValue(TextValue which, SInt16 value) {
  const TextValueRow& row = kTextValueRows[size_t(which)];
  if (itsFrame) {
    StartFormatStep();
    RestoreSTextFrame();
    (Story().*row.story)(value);
  }
  row.kept(itsText) = value;
  row.published(*this, value);
}

// Only part 3 is the text's own colour: it alone takes an undo snapshot and is kept for new text.
// Other parts still go to the story and to the inherited setter.
void CTextTool::SetColor(SInt16 value, SInt16 part) {
  if (itsFrame) {
    if (part == 3) StartFormatStep();
    RestoreSTextFrame();
    Story().SetTextColor(value, UInt8(part));
  }
  if (part == 3) itsText.chars.color = value;
  CUndefTool::SetColor(value, part);
  itsDoc->SetModified(true);
}

void CTextTool::SetShade(SInt16 value, SInt16 part) {
  if (itsFrame) {
    if (part == 3) StartFormatStep();
    RestoreSTextFrame();
    Story().SetShade(value, UInt8(part));
  }
  if (part == 3) itsText.chars.shade = value;
  CUndefTool::SetShade(value, part);
  itsDoc->SetModified(true);
}

void CTextTool::SetFont(SInt16 font) { SetTextValue(TextValue::kFont, font); }

void CTextTool::SetSize(SInt16 size) { SetTextValue(TextValue::kSize, size); }

// The story works from the command and the plain flag, while the resulting face is what the tool
// keeps and publishes.
void CTextTool::SetFontStyle(SInt16 face, UInt8 plain, SInt16 command) {
  if (itsFrame) {
    StartFormatStep();
    RestoreSTextFrame();
    Story().SetFontStyle(command, plain);
  }
  itsText.chars.face = face;
  CUndefTool::SetFontStyle(face, plain, command);
}

void CTextTool::SetAligment(SInt16 alignment) {
  if (itsFrame) {
    StartFormatStep();
    RestoreSTextFrame();
    Story().SetAligment(alignment);
  }
  itsText.parag.alignment = alignment;
  CUndefTool::SetAligment(alignment);
}

// A negative value is relative and is turned into an absolute leading before it is stored or
// published. With a line height of 12 and a descent of 3 the spacing is 15, so -1 gives 16 and -2
// gives 14.
void CTextTool::SetLeading(SInt16 leading) {
  StartFormatStep();
  if (leading < 0 && itsFrame) {
    RestoreSTextFrame();
    CLTxtMng& story = Story();
    // The line's spacing as laid out: its height above the baseline and its descent.
    TTextLayout line;
    // An index of 0 or less means that no laid-out line was found for the caret; the spacing then
    // counts as 0 and no line is fetched.
    const SInt32 index = story.GetLayoutIndex(story.GetCurrCharPos(), story.GetCurrParag());
    const SInt16 spacing = index > 0 && GetTextFrame()->GetTextData().lines.FetchItemAt(index, line)
                               ? SInt16(line.height + line.descent)
                               : SInt16(0);
    leading = SInt16(leading == -1 ? spacing + 1 : spacing - 1);
  }
  if (itsFrame) Story().SetLeading(leading);
  itsText.parag.leading = leading;
  CUndefTool::SetLeading(leading);
}

// One command serves two attributes: over a selection the value is kept as tracking, at a bare
// caret as kerning. GetStatusTool2 makes the same choice when it reports the value, so the two
// must change together.
void CTextTool::SetTracking(SInt16 value) {
  bool selection = false;
  if (itsFrame) {
    StartFormatStep();
    RestoreSTextFrame();
    // Read before the story applies the value, so the choice below rests on the selection the
    // command was given for.
    selection = Story().HasSelection();
    Story().SetTracking(value);
  }
  (selection ? itsText.chars.tracking : itsText.chars.kerning) = value;
  CUndefTool::SetTracking(value);
}

void CTextTool::SetStepLeading(SInt16 mode) { SetTextValue(TextValue::kStepLeading, mode); }

void CTextTool::SetSmallCaps(SInt16 value) { SetTextValue(TextValue::kSmallCaps, value); }

void CTextTool::SetSubscript(SInt16 value) { SetTextValue(TextValue::kSubscript, value); }

void CTextTool::SetBaseLine(SInt16 value) { SetTextValue(TextValue::kBaseLine, value); }

void CTextTool::SetSheet(SInt32 sheet) {
  if (itsFrame) {
    StartFormatStep();
    RestoreSTextFrame();
    Story().SetSheet(sheet);
  }
  // The whole attribute record is replaced by the sheet's, with or without a frame, so text typed
  // next follows the sheet and drops single attributes set earlier.
  itsDoc->GetSheets().GetSheetStruct1(sheet, itsText);
  CUndefTool::SetSheet(sheet);
}

// Takes attributes from the story without sending anything back to it and without an undo step,
// unlike the setter that takes a sheet number.
void CTextTool::SetSheet(const TSheetStruct& sheet) {
  itsText = sheet;
  ChangeStatusTool1();
  ChangeStatusTool2();
}

void CTextTool::SetParagInfo() {
  if (!itsFrame) return;
  StartFormatStep();
  RestoreSTextFrame();
  Story().SetParagInfo(1);
}

void CTextTool::SetCharInfo(SInt16 mask, SInt16 face) {
  if (!itsFrame) return;
  // An empty mask names no attribute to change, so it must not cost the user the existing undo
  // record; the story is still called.
  if (mask != 0) StartFormatStep();
  RestoreSTextFrame();
  Story().SetCharInfo(mask, face);
  ChangeStatusTool2();
}

// Selector 0 moves the frame horizontally and 1 vertically; from 2 on the frame handles the value
// itself. Without update nothing is redrawn and no status is published, which leaves both to the
// caller.
void CTextTool::SetFrameXYWH(SInt16 which, SInt16 value, UInt8, UInt8 update) {
  if (!itsFrame) return;
  if (update) {
    FocusDraw(0);
    itsFrame->Select(0);
  }
  if (which >= 2) {
    itsFrame->SetFrameXYWH(which, value);
  } else {
    FrameInfo info;
    itsFrame->GetFrameInfo(info);
    const Point origin = info.geometry.origin;
    // The value is an absolute position, but frames move by an offset. With origin.h at 40, a
    // value of 55 for selector 0 gives a horizontal offset of 15. Point lists the vertical part
    // first.
    Point offset =
        which == 0 ? Point{0, SInt16(value - origin.h)} : Point{SInt16(value - origin.v), 0};
    Rect limits;
    itsDoc->GetPanoramaBound(&limits);
    // The offset meets the panorama bounds before Move uses it, so this call has to stay ahead of
    // the move.
    itsFrame->CorrectMove(offset, limits, 0, 1);
    itsFrame->Move(offset, 0, 1);
    itsFrame->ScaleFRI(1);
  }
  if (update) {
    itsFrame->Invalid(1, 0);
    itsFrame->InvalidText(1);
    FocusDraw(0);
    itsFrame->Select(0);
    itsDoc->UpdateInvalidFrame(0, 0, 0);
    ChangeStatusTool1();
  }
}

// --- Status ---

void CTextTool::GetStatusTool1(StatusTool1& status) {
  // The inherited status is built from itsDefaults, so the edited frame's info stands in there for
  // the length of the call. The saved copy must go back afterwards, or the defaults for new frames
  // would take on this frame's attributes.
  if (itsFrame) {
    const FrameInfo defaults = itsDefaults;
    itsFrame->GetFrameInfo(itsDefaults);
    CUndefTool::GetStatusTool1(status);
    itsDefaults = defaults;
  } else {
    CUndefTool::GetStatusTool1(status);
  }
  status.textColor = itsText.chars.color;
  status.textShade = itsText.chars.shade;
  status.fieldItem = itsFieldItem;
}

void CTextTool::GetStatusTool2(StatusTool2& status) {
  status = StatusTool2{};
  status.font = itsText.chars.font;
  status.size = itsText.chars.size;
  status.face = itsText.chars.face;
  status.alignment = UInt8(itsText.parag.alignment & 0xFF);
  status.sheet = itsText.number;
  // The story is asked about a selection only while a frame is being edited; otherwise the kerning
  // value is reported.
  const bool selection = itsFrame && Story().HasSelection();
  status.tracking = selection ? itsText.chars.tracking : itsText.chars.kerning;
  status.leading = itsText.parag.leading;
  status.stepLeading = itsText.parag.stepLeading;
  status.smallCaps = UInt8(itsText.chars.smallCaps);
  status.subscript = UInt8(itsText.chars.superSub);
}

// --- The Edit menu ---

bool CTextTool::GetEditMenuStatus(CommandT command) {
  if (!itsFrame) return false;
  // HasSelection answers for the frame in work, so the edited frame is set before any command is
  // judged.
  Story().SetFrameInWork(GetTextFrame());
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: return Story().HasSelection();
    case cmd_Paste: return GetClipboard() && GetClipboard()->IsClipbord(1);
    case cmd_SelectAll: return true;
    default: return false;
  }
}

// Checks the command's status again first, so Cut and Clear get past this point only with a
// selection, and nothing happens without a frame.
void CTextTool::DoEditMenu(CommandT command) {
  if (!GetEditMenuStatus(command)) return;
  CClipboard* clipboard = GetClipboard();
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
      if (clipboard) clipboard->CopyText(itsDoc);
      // The story is bound to the edited frame again after the clipboard has worked with the
      // document. Copy ends here and leaves the undo record alone; Cut goes on to delete.
      RestoreSTextFrame();
      if (command == cmd_Copy) return;
      [[fallthrough]];
    case cmd_Clear:
      // MakeUndo keeps the older snapshot when a typing run is already open. Clearing first makes
      // the command start from a snapshot of its own.
      ClearUndo();
      MakeUndo(kUndoText);
      DeleteSelection();
      return;
    case cmd_Paste:
      RestoreSTextFrame();
      ClearUndo();
      MakeUndo(kUndoText);
      if (clipboard) clipboard->PasteText(itsDoc);
      return;
    case cmd_SelectAll: {
      // Select All is a toggle: when everything is already selected it is switched off. A partial
      // selection is dropped first, then the whole chain is selected.
      const bool all = itsDoc->GetSelAll();
      if (Story().HasSelection() && !all) Story().UnSelect();
      SelectAll(itsFrame, all ? 0 : 1, 1);
      return;
    }
    default: return;
  }
}

// Callers make sure that there is a selection first, because this sends an ordinary delete key to
// the story. The undo record is theirs to make as well. AfterKey then does the growth, scrolling
// and layout that follow a typed key.
void CTextTool::DeleteSelection() {
  // The key goes the way a typed one does, without a second undo record.
  const EventRecord key = TextToolKeyEvent(kTextToolDeleteChar);
  RestoreSTextFrame();
  Story().DoKeyDown(key);
  StoreSelection();
  AfterKey(key);
}

// Both arguments are ignored; the text comes from the story's PasteSaveBlock. No snapshot is taken
// here, as DoEditMenu makes one before it calls the clipboard.
void CTextTool::PasteText(Handle, bool) {
  CFText* text = GetTextFrame();
  if (!text) return;
  DeactivateCursor();
  RestoreSTextFrame();
  Story().PasteSaveBlock();
  StoreSelection();
  // Drawn now, as a typed key is: the frame's area is not marked changed.
  LayOutFrame();
  // LayOutFrame ends by starting the caret, which needs laid-out lines and no selection. If it did
  // not start, there is no place to scroll to and the linked-frame step is skipped too.
  if (Caret() && Caret()->IsActive()) {
    itsDoc->GetCurrPage()->UpdateInvalidFrame(1, 0, 0);
    ScrollToCaret();
    Story().MakeNewLinkFrameWithNextPage(0);
  }
}

// --- Page numbers and merge fields ---

UInt16 CTextTool::InsertAtCaret(const unsigned char* text) {
  CLTxtMng& story = Story();
  const UInt16 at = story.GetCurrCharPos();
  // The pending style is collected before the characters go in and applied to exactly the new
  // range afterwards. With the caret at 10 and 3 characters, positions 10 up to 13 are styled and
  // 10 is returned. The text is length-prefixed, so one call inserts at most 255 characters.
  SInt16 values[16] = {};
  const SInt16 mask = story.GetAddStChanges(at, values);
  story.InsertBlockCh(at, reinterpret_cast<const char*>(text + 1), text[0]);
  story.CharWasInserted(at, text[0]);
  const SInt32 parag = story.GetCurrParag();
  story.AddNewCharsStyle(at, parag, UInt16(at + text[0]), parag, mask, values, 0);
  return at;
}

void CTextTool::CaretAfter(UInt16 at, UInt16 length) {
  CLTxtMng& story = Story();
  // With an insertion at 10 of length 3 the remembered caret becomes 13. It has to be set before
  // the layout, which binds the story again and takes the caret from here.
  story.SetEditPos(TLayPos{story.GetCurrParag(), UInt16(at + length)});
}

// Lays out the edited frame, binds the story to it again, and only then shows its lines, since the
// line count must come from the new layout. Later frames of a chain follow, because text may have
// moved into or out of them. Callers stop the caret beforehand; it starts again at the end.
void CTextTool::LayOutFrame() {
  CFText* text = GetTextFrame();
  FocusDraw(0);
  itsDoc->GetFrames()->FrameSuperTMain(itsFrame->GetFrameNumber(), 1);
  RestoreSTextFrame();
  Story().ShowTextLayout(1, text->GetTextData().lines.GetCount(), 1, 0, 0);
  if (text->HasNextLinkFrame())
    itsDoc->GetFrames()->TextToolFrameSuperTMain(itsFrame->GetFrameNumber());
  text->InvalidText(1);
  itsDoc->SetModified(true);
  ActivateCursor();
}

void CTextTool::InsertPage(SInt16 format) {
  CFText* frame = GetTextFrame();
  if (!frame) return;
  Rect bounds = frame->GetRect();
  UInt8 place = 0;
  CCurrPage* page = itsDoc->GetCurrPage();
  const SInt32 index = page->GetIndexPageFromRect(bounds, place);
  unsigned char text[256] = {};
  // A frame that lies on no page has no number to show, so a hyphen holds the place.
  if (index < 0) {
    std::memcpy(text, "\x01-", 2);
  } else {
    TextToolPageNumber(format, page->GetPageNumber(index), text);
  }
  // Raises the length byte and writes the space in the new last position: "12" of length 2 becomes
  // "12 " of length 3. The caret therefore lands after the space.
  text[++text[0]] = ' ';
  DeactivateCursor();
  RestoreSTextFrame();
  if (Story().HasSelection()) DeleteSelection();
  // Deleting the selection runs a layout, so the story is bound again before the caret position is
  // read for the insertion.
  RestoreSTextFrame();
  const UInt16 at = InsertAtCaret(text);
  Story().SetInsertPage(format, at);
  CaretAfter(at, text[0]);
  LayOutFrame();
}

// Shared end of both field commands: the text goes in first, then the range it covers is
// registered as the field, using the position InsertAtCaret returned. The name is length-prefixed,
// hence the copy of one byte more than its length.
void CTextTool::InsertFieldText(SInt16 fieldID, const unsigned char* name, bool music) {
  unsigned char text[256];
  std::memcpy(text, name, size_t(name[0]) + 1);
  // A field needs at least one character to cover, so an empty value or name is entered as a
  // single space.
  if (text[0] == 0) std::memcpy(text, "\x01 ", 2);
  DeactivateCursor();
  if (Story().HasSelection()) DeleteSelection();
  RestoreSTextFrame();
  const UInt16 at = InsertAtCaret(text);
  Story().InsertField(at, fieldID, text[0]);
  CaretAfter(at, text[0]);
  CFText* frame = GetTextFrame();
  // A frame that grows with its text is resized to the new layout instead of taking the plain
  // layout path. Music fields go through LayOutFrame even in such a frame.
  if (!music && frame->GrowsWithText()) {
    itsFrame->Select(0);
    Story().AdjustFrameRect2Layout(TextToolKeyEvent(' '), text[0]);
    frame->InvalidText(1);
    // The frame counts as unselected only while the invalid area is redrawn; the flag must be back
    // on before the selection is drawn again.
    itsFrame->SetSelected(0);
    itsDoc->UpdateInvalidFrame(0, 0, 1);
    itsFrame->SetSelected(1);
    FocusDraw(0);
    itsFrame->Select(0);
    ActivateCursor();
  } else {
    LayOutFrame();
  }
  RestoreSTextFrame();
  Story().SetToolBar(0xFFFF);
}

// With no text frame the inherited command handles the item. Otherwise the field shows its data
// value or its name, depending on the frame's display mode, and the inherited command runs
// afterwards as well.
void CTextTool::InsertField(SInt16 item) {
  CFText* frame = GetTextFrame();
  if (!frame) return CUndefTool::InsertField(item);
  RestoreSTextFrame();
  UInt16 start = 0;
  const SInt16 length = Story().GetNearestFieldAt(Story().GetCurrCharPos(), start);
  const UInt16 at = Story().GetCurrCharPos();
  // A field cannot be put inside another. For a field at 5 with length 4, carets at 6 to 8 are
  // refused with a beep, while 5 and 9, its two edges, are allowed.
  if (length > 0 && at > start && at < start + length) {
    SysBeep(5);
    return;
  }
  const SInt16 id = SInt16(MenuItem2FieldID(item, 0, kViewMerge));
  unsigned char text[256] = {};
  if (frame->ShowsDataValues()) {
    frame->GetMergeContext().GetField(id, text);
  } else {
    // In brackets, as the story shows a field's name: the field covers what it shows.
    BaseFieldID2Name(id, text, true, true);
  }
  InsertFieldText(id, text, false);
  CUndefTool::InsertField(item);
}

// Keeps the same rule against nesting as InsertField, but looks up music fields and does nothing
// at all without a text frame.
void CTextTool::InsertFieldITunes(SInt16 item) {
  CFText* frame = GetTextFrame();
  if (!frame) return;
  RestoreSTextFrame();
  UInt16 start = 0;
  const SInt16 length = Story().GetNearestFieldAt(Story().GetCurrCharPos(), start);
  const UInt16 at = Story().GetCurrCharPos();
  if (length > 0 && at > start && at < start + length) {
    SysBeep(5);
    return;
  }
  const SInt16 id = iMenuItem2FieldID(item, 0);
  unsigned char text[256] = {};
  if (frame->ShowsDataValues()) {
    frame->GetMergeContext().GetTrackField(id, text);
  } else {
    iBaseFieldID2Name(id, text, 0, 1);
  }
  InsertFieldText(id, text, true);
}

// --- Text undo ---

// Formatting is a step of its own: it ends a run of typing, and each format command takes a
// fresh snapshot, so Undo takes back the last format and keeps what was typed before it.
void CTextTool::StartFormatStep() {
  if (!itsFrame) return;
  // Without this, a second format command in a row would find the record of the first still open,
  // and MakeUndo would keep the older snapshot.
  ClearUndo();
  MakeUndo(kUndoChange);
}

// Returns true only when a new record was made. False also covers the normal case of a run that
// already has its snapshot, so callers must not read it as a failure. Kinds other than resize,
// text and change leave no record.
bool CTextTool::MakeUndo(SInt16 kind) {
  // A run of edits keeps the snapshot taken before its first edit; an edit after an Undo
  // ends the redo and starts a run of its own.
  if (itsUndoKind != kind || itsRedo) ClearUndo();
  if (!itsUndoFrames.empty()) return false;
  bool made = false;
  if (kind == kUndoResize && itsFrame) {
    itsUndoKind = kind;
    itsUndoFrames.assign(1, itsFrame->GetFrameNumber());
    made = true;
  } else if ((kind == kUndoText || kind == kUndoChange) && itsFrame) {
    made = MakeTextUndo(kind);
  }
  if (made) {
    itsDoc->Notify(this);
    Commander::SetUpdateCommandStatus(true);
  }
  return made;
}

bool CTextTool::MakeTextUndo(SInt16 kind) {
  RestoreSTextFrame();
  // A story of exactly 1000 paragraphs still gets a snapshot. Beyond that the edit goes ahead
  // without undo.
  if (Story().GetCount() > kMaxUndoParagraphs) return false;
  const UInt16 inUse = UInt16(GetTextFrame()->GetPlace().textNumber);
  const TLayPos remembered = Story().GetEditPos();
  const UInt16 copy = itsDoc->GetTextBlocks()->DublicateText(inUse, 0, -1);
  // The block in use is loaded and the story bound again after the duplication, whether or not it
  // succeeded, because the edit that follows works on that block.
  itsDoc->LoadStory(SInt16(inUse), kTMPinned);
  RestoreSTextFrame();
  if (copy == 0) {
    // The user is warned once. The flag stays off through further failures and is set again by the
    // next successful copy, so typing without undo does not raise an alert at each attempt.
    if (itsCopyFlag) DoAlrtMessage2(kTextToolNoteAlert, kTextToolMessages, kTextToolNoCopyMessage);
    itsCopyFlag = 0;
    return false;
  }
  itsTextUndo = TextUndo{inUse, copy, remembered.parag, remembered.pos};
  itsUndoKind = kind;
  itsUndoFrames.assign(1, itsFrame->GetFrameNumber());
  itsCopyFlag = 1;
  return true;
}

void CTextTool::DoUndo() {
  if (itsUndoFrames.empty() || !itsFrame) return;
  if (itsUndoKind == kUndoResize) {
    itsFrame->Select(0);
    itsFrame->Undo();
  } else if ((itsUndoKind == kUndoText || itsUndoKind == kUndoChange) && HasTextUndo()) {
    UndoText();
  } else {
    return;
  }
  itsFrame->InvalidText(1);
  itsDoc->UpdateInvalidFrame(0, 0, 0);
  ChangeStatusTool1();
  ChangeStatusTool2();
  // Each call flips between undo and redo. MakeUndo reads this flag to close the record when an
  // edit follows an undo.
  itsRedo = itsRedo ? 0 : 1;
}

// Exchanges the two text blocks instead of copying text back, so a second call restores the undone
// state. With block 7 in use and 12 as the copy, the frames change from 7 to 12 and 7 becomes the
// copy. The caret positions are exchanged the same way.
void CTextTool::UndoText() {
  DeactivateCursor();
  CLTxtMng& story = Story();
  const TLayPos now = story.GetEditPos();
  TextUndo& r = itsTextUndo;
  std::swap(r.inUse, r.copy);
  const TLayPos kept{r.parag, r.character};
  r.parag = now.parag;
  r.character = now.pos;
  itsDoc->GetFrames()->ChangeTextNumber(r.copy, r.inUse);
  itsDoc->LoadStory(SInt16(r.inUse), kTMPinned);
  // The old selection refers to the text just replaced, so it is emptied and stored before the
  // remembered caret is set and the new block is laid out.
  story.SetSelection(TLayPos{}, TLayPos{});
  StoreSelection();
  story.SetEditPos(kept);
  itsDoc->GetFrames()->SetAllTextInvalid(1, r.inUse);
  itsDoc->GetFrames()->FrameSuperTMain(itsFrame->GetFrameNumber(), 1);
  RestoreSTextFrame();
  // The format bar shows the text at the caret as it is again, not the format taken back.
  story.SetToolBar(0xFFFF);
  ActivateCursor();
}

void CTextTool::ClearUndo() {
  if (HasTextUndo()) {
    CGTxtMng* texts = itsDoc->GetTextBlocks();
    if (texts) {
      // Only the copy is deleted. UndoText swaps the two numbers, so this is the block no frame
      // shows, even after an undo.
      texts->DeleteData(itsTextUndo.copy);
      itsDoc->LoadStory(SInt16(itsTextUndo.inUse), kTMPinned);
    }
    // The record is emptied before the story is bound again, so from here on it no longer names
    // the deleted block.
    itsTextUndo = TextUndo{};
    if (texts) RestoreSTextFrame();
  }
  itsTextUndo = TextUndo{};
  CUndefTool::ClearUndo();
}
