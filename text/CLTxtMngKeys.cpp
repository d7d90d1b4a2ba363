// Keyboard editing of the story in work: the key tables with and without a selection, typing,
// removing characters and ranges, joining and splitting paragraphs, and caret moves.
#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/Alerts.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"

namespace {

// The char base lets the key switches compare these with the low byte of an event's message.
// Return has no entry here because kParagEnd serves as its key code too.
enum : char {
  kKeyEnter = 3,
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyLeft = 28,
  kKeyRight = 29,
  kKeyUp = 30,
  kKeyDown = 31,
  kKeyDelete = 127,
};
constexpr short kTextMessages = 4030;
constexpr short kTextFullMessage = 4;
constexpr short kPasteFailedMessage = 5;

// The override bits a Return carries over to the new paragraph.
constexpr UInt16 kCarriedOverrideBits =
    0x02 | 0x100 | 0x80 | 0x40 | 0x20 | 0x10 | 0x08 | 0x04 | 0x01 | 0x400;

// Takes unsigned char so that codes above 127 compare as large numbers and end a word. The colon
// (58) and @ (64) count as part of a word.
bool IsWordChar(unsigned char c) {
  return (c >= 48 && c <= 58) || (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

// Strict story order: the paragraph decides first, then the character. Two equal positions are not
// before one another.
bool Before(const TLayPos& a, const TLayPos& b) {
  return a.parag < b.parag || (a.parag == b.parag && a.pos < b.pos);
}

}  // namespace

// ---- Selection state ---------------------------------------------------------------------------

bool CLTxtMng::GetSelection(TLayPos& start, TLayPos& end) {
  // Select All comes before the range stored in the frame and needs no frame, so code that narrows
  // the selection must clear that flag as well.
  if (itsDoc && itsDoc->GetSelAll()) {
    const SInt32 kept = itsCurrentIndex;
    start = TLayPos{};
    end = TLayPos{itsCount - 1, 0};
    // LoadParag answers zero on success. The character count includes the carriage return, so a
    // paragraph of nine letters counts 10 and the selection ends at 9, just before the return.
    if (!LoadParag(end.parag)) end.pos = UInt16(GetCharCount() - 1);
    LoadParag(kept);
    return true;
  }
  if (!itsFrame) return false;
  const TextFrameData& data = itsFrame->GetTextData();
  start = data.selStart;
  end = data.selEnd;
  // The positions are filled in even when the answer is false; callers that need a real range must
  // look at the result.
  return data.selectText && start != end;
}

bool CLTxtMng::HasSelection() {
  TLayPos start, end;
  return GetSelection(start, end);
}

// An empty range is stored as zeros with the flag off. The document's Select All flag is not
// touched here, and while it is set GetSelection ignores what is stored.
void CLTxtMng::SetSelection(const TLayPos& start, const TLayPos& end) {
  if (!itsFrame) return;
  TextFrameData& data = itsFrame->GetTextData();
  const bool any = start != end;
  data.selStart = any ? start : TLayPos{};
  data.selEnd = any ? end : TLayPos{};
  data.selectText = any;
}

// Clears both places GetSelection reads, the document's flag and the frame's range; leaving either
// would bring a selection back.
void CLTxtMng::DropSelection() {
  UnSelect();
  if (itsDoc) itsDoc->SetSelAll(false);
  SetSelection(TLayPos{}, TLayPos{});
}

// Brings a stale position back into the story: paragraph into 0 to itsCount - 1, character to the
// carriage return at most. With a count of 10, position 12 becomes 9. If the paragraph cannot be
// loaded, the old caret stays.
void CLTxtMng::PlaceCaret(const TLayPos& pos) {
  const SInt32 parag = std::clamp<SInt32>(pos.parag, 0, std::max<SInt32>(itsCount - 1, 0));
  if (LoadParag(parag)) return;
  itsCurrChar = std::min<UInt16>(pos.pos, UInt16(GetCharCount() - 1));
  itsEditPos = TLayPos{parag, itsCurrChar};
  // Up and Down go on from this column.
  if (Editing()) GetCaretPos(itsColumnPoint, 0);
}

// ---- Entry --------------------------------------------------------------------------------------

bool CLTxtMng::AddsCharacters(const EventRecord& event) const {
  // DoKeyDown asks this when the paragraph is full. A plain Return or Enter counts as adding
  // nothing, since a split makes the paragraph shorter; Tab falls to the default and adds.
  const char c = char(event.message & 0xFF);
  if (event.modifiers & cmdKey) return false;
  switch (c) {
    case kKeyBackspace:
    case kKeyDelete:
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown: return false;
    case kParagEnd:
    case kKeyEnter: return (event.modifiers & shiftKey) != 0;  // a line break stays inside
    default: return true;
  }
}

// Read as unsigned so that codes above 127 pass the first test. Delete (127) passes there too,
// which is why the switch leaves it out.
bool CLTxtMng::TakesKey(const EventRecord& event) {
  const unsigned char c = event.message & 0xFF;
  if (c >= 32) return true;
  switch (c) {
    case kKeyEnter:
    case kKeyBackspace:
    case kKeyTab:
    case kParagEnd:
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown: return true;
    default: return false;
  }
}

// True means the key was consumed, even if it changed nothing; false means no frame, a key not
// taken, or no paragraph to work in.
bool CLTxtMng::DoKeyDown(const EventRecord& event) {
  CTextFrameHost* frame = itsTool ? itsTool->GetFrame() : nullptr;
  if (!frame || !TakesKey(event)) return false;
  if (itsDoc) itsDoc->SetModified();
  SetFrameInWork(frame);
  // With no paragraph in work the current index is tried, or paragraph 0 when that index is
  // negative.
  if (!IsParagLoaded() && LoadParag(std::max<SInt32>(itsCurrentIndex, 0))) return false;
  // A full paragraph still takes the keys that shorten it or move the caret.
  if (GetCharCount() > kMaxParagChars && AddsCharacters(event)) {
    DoError(kTextMessages, kTextFullMessage, 0);
    return true;
  }
  if (HasSelection()) {
    DoKeySelect(event);
  } else {
    DoKeyNotSelect(event);
    // Shift with an arrow may just have made a selection, and then the tool's undo is cleared.
    if (HasSelection()) itsTool->ClearUndo();
  }
  // Passing 1 limits new frames to the case where the caret stands at or after the end of the
  // frame's last line.
  MakeNewLinkFrameWithNextPage(1);
  return true;
}

// The caret is held by value across the layout of the chain and put back afterwards, so callers go
// on with the paragraph and character they had.
void CLTxtMng::Reflow() {
  const TLayPos caret{itsCurrentIndex, itsCurrChar};
  if (itsDoc && itsFrame) itsDoc->ReflowChain(*itsFrame);
  if (!LoadParag(caret.parag)) itsCurrChar = caret.pos;
}

// A layout index of 0 means no line of this frame shows the caret. The tool's frame is taken over
// once the search along the chain has succeeded.
void CLTxtMng::FollowCaretIntoChain() {
  if (itsTool && itsFrame && itsFrame->IsLinked() &&
      GetLayoutIndex(itsCurrChar, itsCurrentIndex) == 0 &&
      SetNextLinkTextFrame(itsFrame, itsCurrChar, itsCurrentIndex, 0))
    SetFrameInWork(itsTool->GetFrame());
}

void CLTxtMng::AfterKey() {
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
  if (!itsTool) return;
  // A caret that left the frame's lines goes on in the frame of the chain that shows it.
  FollowCaretIntoChain();
  // The caret shows where the key left it at once; a selection made by the key has none, so
  // the caret drawn before the key goes.
  if (HasSelection()) itsTool->DeactivateCaret();
  itsTool->ActivateCursor();
  itsTool->ForceCaret(!HasSelection());
  // Measured last, because FollowCaretIntoChain may have put another frame in work.
  GetCaretPos(itsColumnPoint, 1);
}

// ---- Keys without a selection ------------------------------------------------------------------

bool CLTxtMng::DoKeyNotSelect(const EventRecord& event) {
  if (!itsFrame) return false;
  const bool shift = event.modifiers & shiftKey, command = event.modifiers & cmdKey;
  const char c = char(event.message & 0xFF);
  switch (c) {
    case kKeyBackspace: KeyBackspace(); break;
    case kKeyDelete: KeyDelete(); break;
    case kKeyLeft: KeyLeft(shift, command); break;
    case kKeyRight: KeyRight(shift, command); break;
    case kKeyUp:
    case kKeyDown: KeyVertical(c == kKeyDown, shift); break;
    default:
      // A command key combination types nothing here, yet AfterKey still runs and refreshes the
      // caret.
      if (!command) TypeChar(c, shift);
      break;
  }
  AfterKey();
  return true;
}

void CLTxtMng::KeyBackspace() {
  const UInt16 caret = itsCurrChar;
  if (IsPosInField(caret, 0)) {
    SysBeep(5);
    return;
  }
  // Stays false for a join, so joined paragraphs get a full Reflow; after a single character
  // Reflow runs if QuickDel could not do the update. With the caret at 5, character 4 goes and the
  // caret ends at 4.
  bool quick = false;
  if (caret > 0) {
    // The character before the caret, never a join: that is Backspace at 0 only.
    CharWasDeleted(UInt16(caret - 1), 1);
    DeleteItemCh(UInt16(caret - 1), UInt16(caret - 1), 0);
    itsCurrChar = UInt16(caret - 1);
    quick = QuickDel(itsCurrChar, 1) != 0;
  } else if (itsCurrentIndex > 0) {
    // At the start of a paragraph this joins it to the one before, and JoinParags moves the caret
    // to the joint. At the very start of the story there is nothing to join.
    DeleteCh(0, 0);
  }
  if (!quick) Reflow();
  // Makes TypeChar ask for style changes when the next character is typed.
  itsPendingStyle = true;
}

void CLTxtMng::KeyDelete() {
  const UInt16 caret = itsCurrChar;
  if (IsPosInField(caret, 1)) {
    SysBeep(5);
    return;
  }
  // False means DeteteCh took the join path at the carriage return, where a quick update of one
  // character does not apply.
  const bool single = DeleteCh(caret, 1);
  if (!single || !QuickDel(caret, 1)) Reflow();
  itsPendingStyle = false;
}

void CLTxtMng::KeyLeft(bool shift, bool command) {
  const TLayPos old{itsCurrentIndex, itsCurrChar};
  DecrCurrChPos();
  const TLayPos now{itsCurrentIndex, itsCurrChar};
  if (shift) {
    // The caret moved back, so the new place is the start. At the story's beginning both places
    // are equal and SetSelection stores no selection.
    SetSelection(now, old);
    SetSelectRgn(nullptr);
    itsPendingStyle = true;
    return;
  }
  if (command) {
    // The step back above comes first, so from the start of "cd" in "ab cd" the search begins on
    // the space and lands at 0.
    itsCurrChar = GetWordPos(0);
  } else {
    SetToolBar(0xFFFF);
  }
}

void CLTxtMng::KeyRight(bool shift, bool command) {
  const TLayPos old{itsCurrentIndex, itsCurrChar};
  // With Command the single step is left out, as GetWordPos searches forward from the caret
  // itself.
  if (!command) IncrCurrChPos();
  const LineRecords* lines = Lines();
  TTextLayout last;
  // Lines are fetched by numbers starting at 1, so the count names the last one. In an unlinked
  // frame whose last line comes within 3 of the text's bottom, a caret at that line's end has no
  // further frame to go to, and the key ends without a selection or word jump.
  if (!itsFrame->IsLinked() && lines && lines->FetchItemAt(lines->GetCount(), last) &&
      last.leftV + last.descent >= itsTextRect.bottom - 3 && last.paragraph == itsCurrentIndex &&
      itsCurrChar >= last.first + last.count) {
    if (itsTool) itsTool->DeactivateCaret();
    return;
  }
  if (shift) {
    SetSelection(old, TLayPos{itsCurrentIndex, itsCurrChar});
    SetSelectRgn(nullptr);
    return;
  }
  if (command) {
    const UInt16 next = GetWordPos(1);
    // 0xFFFF means no word end lies ahead in this paragraph, and the caret stays.
    if (next != 0xFFFF) itsCurrChar = next;
  }
}

// Finds the place on the neighbouring line by acting as a mouse click: the target line gives the
// vertical position, itsColumnPoint the horizontal one, and SetSelectPoint turns the scaled point
// into a text position.
bool CLTxtMng::LinePosition(bool down, TLayPos& pos) {
  const LineRecords* lines = Lines();
  const SInt32 n = lines ? GetLayoutIndex(itsCurrChar, itsCurrentIndex) : 0;
  TTextLayout target;
  if (n == 0 || !lines->FetchItemAt(down ? n + 1 : n - 1, target)) return false;
  Point mouse{SInt16(Scale(target.leftV)), SInt16(Scale(itsColumnPoint.h))};
  Point point;
  SInt16 height = 0;
  SetSelectPoint(mouse, point, height, pos);
  if (pos.parag < 0) return false;
  // The place after a line's last character is also the start of the next line. For a line with
  // first 10 and count 8, position 18 becomes 17, so the caret stays on the line aimed at.
  if (pos.pos > target.first && pos.pos == target.first + target.count) --pos.pos;
  return true;
}

// Works out where the caret goes when it leaves the frame's first or last line. pos is the caret's
// new place; probe is the position used to look up the frame, and the two can differ. The
// paragraph in work is loaded again before returning.
bool CLTxtMng::ChainPosition(bool down, TLayPos& pos, TLayPos& probe) {
  const LineRecords* lines = Lines();
  TTextLayout edge;
  if (!itsTool || !itsFrame->IsLinked() || !lines ||
      !lines->FetchItemAt(down ? lines->GetCount() : 1, edge))
    return false;
  const SInt32 kept = itsCurrentIndex;
  bool found = false;
  if (down) {
    // A line that ends its paragraph continues at the next paragraph's start.
    pos = TLayPos{edge.paragraph, UInt16(edge.first + edge.count)};
    // A last line with first 20 and count 5 gives 25: in a paragraph counting 40 the caret goes on
    // at 25, in one counting 25 it goes to character 0 of the next.
    if (!LoadParag(pos.parag) && pos.pos >= GetCharCount()) pos = TLayPos{pos.parag + 1, 0};
    // After the story's last paragraph the index equals itsCount, and nothing is found.
    found = pos.parag < itsCount;
    // A caret at a frame's end belongs to that frame: one character on names the next one.
    probe = TLayPos{pos.parag, UInt16(pos.pos + 1)};
  } else if (edge.first > 0 || edge.paragraph > 0) {
    // Going up aims at the start of the first line, or at the carriage return of the previous
    // paragraph when that line opens its own.
    pos = TLayPos{edge.paragraph, edge.first};
    if (edge.first == 0 && !LoadParag(edge.paragraph - 1))
      pos = TLayPos{edge.paragraph - 1, UInt16(GetCharCount() - 1)};
    // The paragraph must be loaded here because the loop that steps back over spaces reads its
    // characters.
    found = !LoadParag(pos.parag);
    while (found && pos.pos > 0 && Chars()[pos.pos - 1] == ' ') --pos.pos;
    probe = pos;
  }
  LoadParag(kept);
  return found;
}

// Tries the neighbouring line in this frame first, then the linked frame; if both fail, the caret
// and selection stay as they are.
void CLTxtMng::KeyVertical(bool down, bool shift) {
  const TLayPos old{itsCurrentIndex, itsCurrChar};
  TLayPos pos, probe;
  if (LinePosition(down, pos)) {
    PlaceCaret(pos);
  } else if (ChainPosition(down, pos, probe) &&
             SetNextLinkTextFrame(itsFrame, probe.pos, probe.parag, down)) {
    // The new frame goes to work before the caret is placed, so the caret's column is measured
    // there and a shifted selection is stored in it.
    SetFrameInWork(itsTool->GetFrame());
    PlaceCaret(pos);
  } else {
    return;
  }
  if (shift) {
    // Down moves forward and Up back, so the two ends are put in story order before they are
    // stored.
    SetSelection(Before(pos, old) ? pos : old, Before(pos, old) ? old : pos);
    SetSelectRgn(nullptr);
  }
}

// Other characters pass unchanged, as do quotes for which FindQuotes has no pair.
char CLTxtMng::SmartQuote(char c, bool atWordStart) {
  if (c != '"' && c != '\'') return c;
  char open = c, close = c;
  if (!FindQuotes(open, close, c == '"')) return c;
  return atWordStart ? open : close;
}

void CLTxtMng::TypeChar(char c, bool shift) {
  const UInt16 caret = itsCurrChar;
  UInt16 start = 0;
  const SInt16 length = GetNearestFieldAt(caret, start);
  // Refuses typing strictly inside a field. For a field at 4 with length 6, carets 5 to 9 beep,
  // while 4 and 10 lie at its edges and take the character.
  if (length > 0 && start != 0xFFFF && start < caret && caret < start + length) {
    SysBeep(5);
    return;
  }
  if (itsTool) itsTool->DeactivateCaret();
  const char* chars = reinterpret_cast<const char*>(Chars());
  c = SmartQuote(c, caret == 0 || chars[caret - 1] == ' ' || chars[caret - 1] == '\t');
  // With Shift, Return and Enter become character 0, a line break that InsertChar treats as text
  // instead of splitting the paragraph.
  if ((c == kParagEnd || c == kKeyEnter) && shift) c = 0;
  const bool breaks = c == kParagEnd || c == kKeyEnter || c == 0;
  SInt16 values[12] = {};
  SInt16 mask = 0;
  // Read before InsertChar, since a Return changes which paragraph is in work. The first call
  // tells whether there are changes, the second also collects their values.
  if ((breaks || caret == 0) && GetAddStChanges(caret)) mask = GetAddStChanges(caret, values);
  InsertChar(caret, c);
  bool applied = false;
  if (mask > 0 && caret == 0) {
    AddNew(0, 1, mask, values, 1);
    itsPendingStyle = true;
    applied = true;
  } else if (itsPendingStyle && c != kParagEnd && c != kKeyEnter) {
    mask = GetAddStChanges(caret, values);
    if (mask > 0) {
      // Cleared once the changes have been applied to the new character; with no changes to apply,
      // the flag stays set.
      itsPendingStyle = false;
      AddNew(caret, UInt16(caret + 1), mask, values, 1);
      applied = true;
    }
  }
  if (!applied) SetToolBar(0xFFFF);
  // A break gets a full Reflow at once; other characters try QuickType first and fall back to it.
  if (breaks || !QuickType(caret, 1)) Reflow();
}

// ---- Keys with a selection ---------------------------------------------------------------------

bool CLTxtMng::DoKeySelect(const EventRecord& event) {
  // Command combinations are consumed without touching the selection or the caret.
  if (event.modifiers & cmdKey) return true;
  const bool shift = event.modifiers & shiftKey;
  const char c = char(event.message & 0xFF);
  switch (c) {
    case kKeyBackspace:
    case kKeyDelete: SelectKeyDelete(); break;
    case kKeyLeft:
    case kKeyRight: SelectKeyHorizontal(c == kKeyRight, shift); break;
    case kKeyUp:
    case kKeyDown: SelectKeyVertical(c == kKeyDown, shift); break;
    default: SelectKeyType(c); break;
  }
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
  if (itsTool) {
    itsTool->ActivateCursor();
    itsTool->ForceCaret(!HasSelection());
  }
  GetCaretPos(itsColumnPoint, 1);
  return true;
}

bool CLTxtMng::CutsField(const TLayPos& start, const TLayPos& end) {
  // Each end is checked in its own paragraph: a field cut at either end would keep its shown
  // length over characters that are no longer its own.
  const SInt32 kept = itsCurrentIndex;
  // Loading the ends' paragraphs must not move the caret, so both the paragraph and the character
  // are put back at the end.
  const UInt16 keptChar = itsCurrChar;
  bool cuts = false;
  for (const TLayPos& at : {start, end}) {
    if (cuts || LoadParag(at.parag)) continue;
    UInt16 fieldStart = 0;
    const SInt16 length = GetNearestFieldAt(at.pos, fieldStart);
    // An end cuts a field when it lies strictly inside it; an end on either edge leaves the field
    // whole or outside the range.
    cuts =
        length > 0 && fieldStart != 0xFFFF && fieldStart < at.pos && at.pos < fieldStart + length;
  }
  LoadParag(kept);
  itsCurrChar = keptChar;
  return cuts;
}

void CLTxtMng::SelectKeyDelete() {
  TLayPos start, end;
  GetSelection(start, end);
  const bool all = itsDoc && itsDoc->GetSelAll();
  if (!all && CutsField(start, end)) {
    SysBeep(5);
    return;
  }
  UnSelect();
  PlaceCaret(start);
  // DeleteSelectBlock asks GetSelection for the range again, so DropSelection has to come after
  // it; dropped first, nothing would be deleted.
  DeleteSelectBlock(1);
  DropSelection();
  // Placed again because the deletion may have changed or removed the paragraph the caret was in;
  // PlaceCaret limits the position to what is left.
  PlaceCaret(start);
  itsPendingStyle = false;
  Reflow();
  if (itsTool) itsTool->RestoreSTextFrame();
}

void CLTxtMng::SelectKeyHorizontal(bool right, bool shift) {
  TLayPos start, end;
  GetSelection(start, end);
  const bool all = itsDoc && itsDoc->GetSelAll();
  UnSelect();
  if (all && itsTool) itsTool->SelectAll();
  const TLayPos old{itsCurrentIndex, itsCurrChar};
  if (right) {
    IncrCurrChPos();
  } else {
    DecrCurrChPos();
  }
  const TLayPos now{itsCurrentIndex, itsCurrChar};
  if (!shift) {
    DropSelection();
    SetToolBar(0xFFFF);
    return;
  }
  // At the beginning or end of the story the step changes nothing, so the selection UnSelect took
  // down is set up again as it was.
  if (now == old) {
    SysBeep(5);
    SetSelectRgn(nullptr);
    return;
  }
  // The flag must go before the new range is stored, or GetSelection would still report the whole
  // story.
  if (itsDoc) itsDoc->SetSelAll(false);
  // The end the caret passes or stands at is the one that moves. With 3 to 7 selected, a step
  // right from 7 gives 3 to 8 and one from 3 gives 4 to 7; a step left from 3 gives 2 to 7.
  if (right) {
    (Before(end, now) ? end : start) = now;
  } else {
    (Before(now, start) ? start : end) = now;
  }
  if (Before(end, start)) std::swap(start, end);
  SetSelection(start, end);
  SetSelectRgn(nullptr);
}

void CLTxtMng::SelectKeyVertical(bool down, bool shift) {
  TLayPos start, end;
  GetSelection(start, end);
  if (itsTool) itsTool->DeactivateCaret();
  UnSelect();
  if (!shift) {
    DropSelection();
    // Without Shift, both Up and Down collapse the selection to its start.
    PlaceCaret(start);
    SetToolBar(0xFFFF);
    return;
  }
  TLayPos pos;
  // Extending by lines stays within the frame's own lines; with no neighbouring line the old
  // selection is shown again.
  if (!LinePosition(down, pos)) {
    SysBeep(5);
    SetSelectRgn(nullptr);
    return;
  }
  if (itsDoc) itsDoc->SetSelAll(false);
  // The new place becomes the end when it lies after the start, otherwise the start.
  PlaceCaret(pos);
  (Before(start, pos) ? end : start) = pos;
  if (Before(end, start)) std::swap(start, end);
  SetSelection(start, end);
  SetSelectRgn(nullptr);
}

void CLTxtMng::SelectKeyType(char c) {
  TLayPos start, end;
  GetSelection(start, end);
  const bool all = itsDoc && itsDoc->GetSelAll();
  if (!all && CutsField(start, end)) {
    SysBeep(5);
    return;
  }
  SInt16 values[12] = {};
  SInt16 mask = 0;
  // Style changes are read at the selection's end, before that text is deleted, so they can be
  // given to the typed character.
  if (!LoadParag(end.parag)) mask = GetAddStChanges(end.pos, values);
  PlaceCaret(start);
  const char* chars = reinterpret_cast<const char*>(Chars());
  // The character before the selection decides between an opening and a closing quote, and is read
  // before the deletion changes the paragraph.
  c = SmartQuote(c, start.pos == 0 || chars[start.pos - 1] == ' ' || chars[start.pos - 1] == '\t');
  UnSelect();
  DeleteSelectBlock(1);
  DropSelection();
  // The lines must match the remaining text before InsertChar runs: SplitForReturn does nothing
  // for a position that is on no line.
  Reflow();
  PlaceCaret(all ? TLayPos{} : start);
  const UInt16 caret = itsCurrChar;
  InsertChar(caret, c);
  if (c != kParagEnd && c != kKeyEnter && mask > 0) {
    AddNew(caret, UInt16(caret + 1), mask, values, 0);
    itsPendingStyle = false;
  }
  Reflow();
  if (itsTool) itsTool->RestoreSTextFrame();
}

// ---- Typing and removing -----------------------------------------------------------------------

void CLTxtMng::InsertChar(UInt16 pos, char c) {
  if (!IsParagLoaded()) return;
  if (c == kParagEnd) {
    SplitForReturn(pos);
  } else if (!(pos > 0 && GetStyleAt(pos) && itsStyle.pageFormat > 0)) {
    // Reached at position 0, or where the style found has no page format; elsewhere the character
    // is dropped. CharWasInserted follows the insertion, while CharWasDeleted is called ahead of
    // the removal.
    InsertItemCh(pos, c);
    CharWasInserted(pos, 1);
  }
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
}

void CLTxtMng::SplitForReturn(UInt16 pos) {
  if (itsFrame && GetLayoutIndex(pos, itsCurrentIndex) == 0) return;
  // What the new paragraph inherits, its attributes, overrides, next sheet and tabs, is gathered
  // before SplitParag, because Block() refers to the new paragraph afterwards.
  TParagraph before;
  SetParStruct(before, 0);
  const UInt16 overrideAt = GetOverrideOffset();
  // Carrying over needs an override record with at least one of the listed bits set.
  const bool carries = overrideAt && (UInt16(paragblock::OverrideWord(Block() + overrideAt, 0)) &
                                      kCarriedOverrideBits);
  SInt32 nextSheet = 0;
  const bool sheetExists = SetParagSheetNumber(nextSheet);
  const UInt16 tabAt = GetTabOffset();
  const bool hadTabs = tabAt != 0;
  const TTabSheet tabs = hadTabs ? ReadTTabSheet(Block() + tabAt) : TTabSheet{};

  SplitParag(pos);
  itsCurrChar = 0;
  paragblock::SetSheetNumber(Block(), nextSheet);
  if (sheetExists && carries) {
    TParagraph sheet;
    if (const CSheet* sheets = Sheets()) sheets->GetParagStruct1(nextSheet, sheet);
    WriteOverrideValues(before, sheet);
  }
  if (hadTabs) {
    InsertTAB();
    // Looked up again, since the offset found earlier belonged to the block before the split.
    if (const UInt16 at = GetTabOffset()) {
      TTabSheet copy = tabs;
      copy.tabsSet = 1;
      WriteTTabSheet(Block() + at, copy);
    }
  }
  // Stores the changed block back in the story's list under the new paragraph's index.
  SetItem(itsCurrentIndex, itsCurrent);
}

// Returns false when the key fell on a paragraph boundary and a join was tried, even if JoinParags
// refused; true otherwise. A forward delete on the carriage return joins the next paragraph, a
// backward one at 0 the previous.
bool CLTxtMng::DeleteCh(UInt16 pos, UInt8 forward) {
  if (!IsParagLoaded()) return true;
  const UInt16 count = GetCharCount();
  const bool onEnd = pos + 1 == count && Chars()[pos] == kParagEnd;
  if ((onEnd && forward == 1) || (pos == 0 && forward == 0)) {
    JoinParags(forward == 1 ? itsCurrentIndex : itsCurrentIndex - 1);
    return false;
  }
  if (onEnd) return true;
  CharWasDeleted(pos, 1);
  DeleteItemCh(pos, pos, forward);
  return true;
}

bool CLTxtMng::JoinParags(SInt32 index) {
  if (index < 0 || index + 1 >= itsCount || LoadParag(index + 1)) return false;
  // Copied out first, because loading the paragraph at index replaces the one in work. The
  // characters are taken without their carriage return.
  const std::vector<AddStruct> followingRuns = GetRuns();
  const std::vector<char> followingChars(Chars(), Chars() + GetCharCount() - 1);
  if (LoadParag(index)) return false;
  const UInt16 joint = UInt16(GetCharCount() - 1);
  // Both counts include one carriage return; the joined paragraph keeps one.
  if (SInt32(joint) + SInt32(followingChars.size()) + 1 > kMaxParagChars) {
    DoError(kTextMessages, kPasteFailedMessage, 0);
    // When the result would be too long, both paragraphs stay and the caret waits at the joint.
    itsCurrChar = joint;
    return false;
  }
  InsertBlockCh(joint, followingChars.data(), UInt16(followingChars.size()));
  if (!followingRuns.empty()) {
    std::vector<AddStruct> runs = GetRuns();
    for (AddStruct run : followingRuns) {
      // Runs move by the length of the text in front: joining "de" to "abc" puts the joint at 3,
      // and a run from 0 to 2 becomes 3 to 5.
      run.first = UInt16(run.first + joint);
      run.end = UInt16(run.end + joint);
      runs.push_back(run);
    }
    WriteRuns(runs);
  }
  SetItem(index, itsCurrent);
  // The joined text is stored before the following paragraph goes; removing index + 1 leaves index
  // itself valid.
  DeleteDataIndex(index + 1, 1);
  LoadParag(index);
  itsCurrChar = joint;
  itsEditPos = TLayPos{index, joint};
  return true;
}

// The range excludes toChar, whereas DeleteItemCh takes the last character itself, hence the
// toChar - 1 below. An empty or reversed range does nothing.
void CLTxtMng::DeleteBlock(SInt32 fromParag, UInt16 fromChar, SInt32 toParag, UInt16 toChar,
                           UInt8 keep) {
  if (fromParag > toParag || (fromParag == toParag && fromChar >= toChar)) return;
  if (fromParag == toParag) {
    if (LoadParag(fromParag)) return;
    const UInt16 count = GetCharCount();
    // A quadruple click chose the whole paragraph; a range changed since is only a range.
    const bool quadruple = itsTool && itsTool->GetClickCount() == 4 &&
                           itsQuadFirst == TLayPos{fromParag, fromChar} &&
                           itsQuadLast == TLayPos{toParag, toChar};
    // A range that includes the carriage return removes the paragraph from the list instead of
    // leaving an empty one.
    if (quadruple || (fromChar == 0 && toChar >= count)) {
      DeleteDataIndex(fromParag, 1);
      return;
    }
    CharWasDeleted(fromChar, UInt16(toChar - fromChar));
    DeleteItemCh(fromChar, UInt16(toChar - 1), keep);
    SetItem(itsCurrentIndex, itsCurrent);
    return;
  }
  // The last paragraph loses its head, or goes whole with its carriage return.
  bool lastWhole = false;
  if (!LoadParag(toParag)) {
    lastWhole = toChar >= GetCharCount();
    if (!lastWhole && toChar > 0) {
      CharWasDeleted(0, toChar);
      DeleteItemCh(0, UInt16(toChar - 1), 1);
      SetItem(itsCurrentIndex, itsCurrent);
    }
  }
  const bool firstWhole = fromChar == 0;
  if (!firstWhole && !LoadParag(fromParag)) {
    const UInt16 count = GetCharCount();
    if (fromChar + 1 < count) {
      CharWasDeleted(fromChar, UInt16(count - 1 - fromChar));
      DeleteItemCh(fromChar, UInt16(count - 1), 1);
      SetItem(itsCurrentIndex, itsCurrent);
    }
  }
  // Whole paragraphs go in one call. From paragraph 2, character 4, to a place inside paragraph 5,
  // numbers 3 and 4 go, and what remained of 5 is now number 3.
  const SInt32 firstGone = firstWhole ? fromParag : fromParag + 1;
  const SInt32 lastGone = lastWhole ? toParag : toParag - 1;
  if (lastGone >= firstGone) DeleteDataIndex(firstGone, lastGone - firstGone + 1);
  // A join is needed when both ends keep part of their text; if either went whole, the other
  // stands as its own paragraph.
  if (!firstWhole && !lastWhole) JoinParags(fromParag);
}

void CLTxtMng::DeleteSelectBlock(UInt8 keep) {
  if (itsDoc && itsDoc->GetSelAll()) {
    DeleteDataIndex(0, itsCount);
  } else {
    TLayPos start, end;
    if (!GetSelection(start, end)) return;
    DeleteBlock(start.parag, start.pos, end.parag, end.pos, keep);
  }
  // The story keeps at least one paragraph, so the caret has somewhere to stand after everything
  // is deleted.
  if (itsCount == 0) InsertData(0, nullptr, 1);
  // Forgets the quadruple click, so a later range at the same positions is not taken for a whole
  // paragraph; paragraph -1 matches no range.
  itsQuadFirst = itsQuadLast = TLayPos{-1, 0};
}

// ---- Caret moves -------------------------------------------------------------------------------

void CLTxtMng::IncrCurrChPos() {
  if (!IsParagLoaded()) return;
  // The last caret place in a paragraph is before its carriage return. With a count of 10 the
  // caret reaches 9, and the next step goes to 0 of the following paragraph; at the story's end it
  // stays.
  if (itsCurrChar + 1 < GetCharCount()) {
    SetCurrCharPos(UInt16(itsCurrChar + 1), 1);
  } else if (itsCurrentIndex + 1 < itsCount && !LoadParag(itsCurrentIndex + 1)) {
    SetCurrCharPos(0, 1);
  }
}

void CLTxtMng::DecrCurrChPos() {
  if (!IsParagLoaded()) return;
  if (itsCurrChar > 0) {
    SetCurrCharPos(UInt16(itsCurrChar - 1), 0);
  } else if (itsCurrentIndex > 0 && !LoadParag(itsCurrentIndex - 1)) {
    // Steps back to just before the previous paragraph's carriage return.
    SetCurrCharPos(UInt16(GetCharCount() - 1), 0);
  }
}

// ---- Quotes, words and overflow ----------------------------------------------------------------

bool CLTxtMng::FindQuotes(char& open, char& close, short isDouble) {
  const SInt16 setting = itsDoc ? itsDoc->GetQuotesSetting() : 0;
  // A false answer leaves open and close as the caller set them.
  if (setting <= 0) return false;
  // Single quotes share one pair for any positive setting; double quotes pick a row by setting -
  // 1, and above 8 there is none.
  if (!isDouble) {
    open = char(212);
    close = char(213);
    return true;
  }
  static constexpr unsigned char kDoubles[8][2] = {{210, 211}, {211, 211}, {227, 210}, {199, 200},
                                                   {200, 199}, {40, 41},   {91, 93},   {123, 125}};
  if (setting > 8) return false;
  open = char(kDoubles[setting - 1][0]);
  close = char(kDoubles[setting - 1][1]);
  return true;
}

UInt16 CLTxtMng::GetWordPos(UInt8 direction) {
  if (!IsParagLoaded()) return 0;
  const auto* chars = Chars();
  const int count = GetCharCount();
  int a = itsCurrChar;
  if (direction == 1) {
    while (a < count && !IsWordChar(chars[a])) ++a;
    while (a < count && IsWordChar(chars[a])) ++a;
    // Going forward returns the place after the next word. In "ab" plus its carriage return, 0
    // gives 2, and from 2 the search runs off the end and gives 0xFFFF.
    return a < count ? UInt16(a) : 0xFFFF;
  }
  // Going back, a caret on a non-word character first returns to the word before it; the last loop
  // then finds that word's start.
  if (a > 0 && !IsWordChar(chars[a])) {
    while (a > 0 && !IsWordChar(chars[a])) --a;
  } else if (a > 0 && IsWordChar(chars[a]) && !IsWordChar(chars[a - 1])) {
    // Already at a word start: the previous word.
    --a;
    while (a > 0 && !IsWordChar(chars[a])) --a;
  }
  while (a > 0 && IsWordChar(chars[a - 1])) --a;
  return UInt16(a);
}

bool CLTxtMng::MakeNewLinkFrameWithNextPage(UInt8 afterTyping) {
  const LineRecords* lines = Lines();
  TTextLayout last;
  if (!itsDoc || !itsFrame || !lines || !lines->FetchItemAt(lines->GetCount(), last) ||
      itsFrame->HasNextLinkFrame())
    return false;
  const SInt32 kept = itsCurrentIndex;
  const UInt16 keptChar = itsCurrChar;
  if (LoadParag(last.paragraph)) return false;
  // The carriage return does not count as text left over. With a count of 50, a last line ending
  // at 45 leaves text, one ending at 49 does not.
  const bool textLeft =
      last.paragraph < itsCount - 1 || last.first + last.count < GetCharCount() - 1;
  const bool typedAtEnd =
      !afterTyping || (kept == last.paragraph && keptChar >= last.first + last.count);
  CTextFrameHost* made = nullptr;
  // Each new frame continues from the previous one's last line; one that takes no text ends it.
  for (CTextFrameHost* from = itsFrame; textLeft && typedAtEnd;) {
    CTextFrameHost* next = itsDoc->MakeContinuationFrame(*from);
    // A frame that took no lines ends the loop before made is updated, so the tool selects the
    // last frame that shows text.
    if (!next || next->GetTextData().lines.GetCount() == 0) break;
    made = next;
    TTextLayout end;
    next->GetTextData().lines.FetchItemAt(next->GetTextData().lines.GetCount(), end);
    if (LoadParag(end.paragraph) ||
        (end.paragraph == itsCount - 1 && end.first + end.count >= GetCharCount() - 1))
      break;
    from = next;
  }
  LoadParag(kept);
  itsCurrChar = keptChar;
  if (made && itsTool) itsTool->SelectFrame(made);
  return made != nullptr;
}
