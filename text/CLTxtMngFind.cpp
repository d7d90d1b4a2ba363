// Find and replace in the story of the frame in work: finding the next occurrence from the
// caret, replacing the found text, and replacing every occurrence with a count.
#include <algorithm>
#include <string>

#include "foundation/Alerts.h"
#include "platform/Sound.h"
#include "text/CLTxtMng.h"

namespace {

constexpr short kFindMessages = 4030;
constexpr short kParagTooLongMessage = 5;
constexpr short kNoteAlert = 2060;
constexpr short kUndoReplace = 4;
constexpr SInt32 kMaxReplacedParag = 65001;

// The characters that join a whole-word match to its neighbours (the colon does not).
bool JoinsWord(unsigned char c) {
  return (c >= 48 && c <= 57) || (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

unsigned char UpperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

}  // namespace

bool CLTxtMng::SetCompChars(char c, char f, UInt8 ignoreCase) {
  const auto story = static_cast<unsigned char>(c), find = static_cast<unsigned char>(f);
  if (!ignoreCase) return story == find;
  // Accented letters (above 127) keep their case: only a to z fold.
  return UpperAscii(story) == UpperAscii(find);
}

bool CLTxtMng::CheckWordInWord(UInt8 wholeWord) {
  if (!wholeWord || itsFound.first > itsFound.last || !IsParagLoaded()) return true;
  const uint8_t* chars = Chars();
  const UInt16 end = UInt16(GetCharCount() - 1);  // the carriage return
  const unsigned char before = itsFound.first > 0 ? chars[itsFound.first - 1] : ' ';
  const unsigned char after = itsFound.last < end ? chars[itsFound.last] : ' ';
  return !JoinsWord(before) && !JoinsWord(after);
}

bool CLTxtMng::FindWord(UInt16 start, const unsigned char (&text)[256], const TFindText& request) {
  itsFound = Found{0, 0, itsCurrentIndex, -1};
  const UInt16 length = text[0];
  if (length == 0 || !IsParagLoaded()) return false;
  for (SInt32 p = itsCurrentIndex; p < itsCount; ++p) {
    if (p != itsCurrentIndex && SetCurrParagInd(p) != 0) return false;
    const uint8_t* chars = Chars();
    // A match never takes in the carriage return.
    const UInt32 limit = GetCharCount() - 1u;
    for (UInt32 i = p == itsFound.parag ? start : 0; i + length <= limit; ++i) {
      UInt16 k = 0;
      while (k < length && SetCompChars(char(chars[i + k]), char(text[k + 1]), request.ignoreCase))
        ++k;
      if (k < length) continue;
      itsFound = Found{UInt16(i), UInt16(i + length), p, p};
      // Text a field shows is rewritten at the next refresh: it is never a match.
      if (CheckWordInWord(request.wholeWord) && !OverlapsFieldText(UInt16(i), UInt16(i + length)))
        return true;
      itsFound = Found{0, 0, p, -1};
      chars = Chars();
    }
  }
  return false;
}

bool CLTxtMng::ReplaceWord(const unsigned char (&text)[256]) {
  const Found found = itsFound;
  if (found.parag2 < 0 || SetCurrParagInd(found.parag) != 0) return false;
  if (found.first > found.last) {
    SetCurrCharPos(found.first, 1);
    return false;
  }
  const UInt16 length = text[0];
  if (SInt32(GetCharCount()) + length >= kMaxReplacedParag) {
    DoError(kFindMessages, kParagTooLongMessage, 0);
    return false;
  }
  if (length > 0) {
    SInt16 values[12] = {0};
    // The replacement takes the found text's style through the tool's values.
    SetSelectToolBar();
    SetCurrParagInd(found.parag);
    const SInt16 mask = GetAddStChanges(found.first, values);
    InsertBlockCh(found.first, reinterpret_cast<const char*>(text + 1), length);
    CharWasInserted(found.first, length);
    if (mask > 0) AddNew(found.first, UInt16(found.first + length), mask, values, 0);
  }
  const UInt16 from = UInt16(found.first + length);
  const UInt16 removed = UInt16(found.last - found.first);
  DeleteItemCh(from, UInt16(from + removed - 1), 1);
  CharWasDeleted(from, removed);
  itsCurrChar = from;
  itsEditPos = TLayPos{itsCurrentIndex, itsCurrChar};
  if (itsDoc) itsDoc->SetModified();
  return true;
}

bool CLTxtMng::FindNext(const TFindText& request) {
  const TLayPos caret{itsCurrentIndex, itsCurrChar};
  DropSelection();
  if (!FindWord(itsCurrChar, request.find, request)) {
    SysBeep(10);
    PlaceCaret(caret);
    if (itsTool) itsTool->RestoreSTextFrame();
    itsFoundFlag = false;
    return false;
  }
  PlaceCaret(TLayPos{itsFound.parag2, itsFound.last});
  // The frame of the chain that shows the found text becomes the frame in work.
  if (itsTool && itsFrame && GetLayoutIndex(itsFound.last, itsFound.parag2) == 0 &&
      SetNextLinkTextFrame(itsFrame, itsFound.last, itsFound.parag2, 0))
    SetFrameInWork(itsTool->GetFrame());
  SetSelection(TLayPos{itsFound.parag, itsFound.first}, TLayPos{itsFound.parag2, itsFound.last});
  if (itsTool) itsTool->DeactivateCaret();
  SetSelectRgn(nullptr);
  SetSelectToolBar();
  itsFoundFlag = true;
  return true;
}

void CLTxtMng::FindReplaceText(UInt8 mode, const TFindText& request) {
  if (!IsParagLoaded() && LoadParag(std::max<SInt32>(itsCurrentIndex, 0))) return;
  // An empty text would match everywhere and never move on.
  if (request.find[0] == 0) {
    SysBeep(10);
    return;
  }
  // A found range the selection no longer shows may be stale text: it is found again.
  TLayPos start, end;
  if (itsFoundFlag &&
      (!GetSelection(start, end) || start != TLayPos{itsFound.parag, itsFound.first} ||
       end != TLayPos{itsFound.parag2, itsFound.last}))
    itsFoundFlag = false;
  if (mode == 0 || (mode == 1 && !itsFoundFlag)) {
    FindNext(request);
    return;
  }
  if (mode == 1) {
    if (itsTool) itsTool->MakeUndo(kUndoReplace);
    const bool replaced = ReplaceWord(request.replace);
    DropSelection();
    Reflow();
    if (itsTool) itsTool->RestoreSTextFrame();
    itsFoundFlag = false;
    if (replaced) FindNext(request);
    return;
  }
  if (itsTool) itsTool->DeactivateCaret();
  itsReplaced = 0;
  for (;;) {
    if (itsFoundFlag) {
      itsFoundFlag = false;
    } else {
      FindWord(itsCurrChar, request.find, request);
    }
    if (itsFound.parag2 == -1 || itsFound.first > itsFound.last) break;
    SetSelection(TLayPos{itsFound.parag, itsFound.first}, TLayPos{itsFound.parag2, itsFound.last});
    if (itsTool) itsTool->MakeUndo(kUndoReplace);
    // A refused replacement would be found again at once: the walk ends there.
    if (!ReplaceWord(request.replace)) break;
    ++itsReplaced;
  }
  if (itsReplaced > 0) {
    const std::string note = std::to_string(itsReplaced) + " instances changed !";
    Str255 text;
    text[0] = UInt8(note.size());
    note.copy(reinterpret_cast<char*>(text + 1), note.size());
    DoAlrtMessage(kNoteAlert, text, nullptr, nullptr, nullptr);
    Reflow();
    if (itsTool) itsTool->RestoreSTextFrame();
  } else {
    SysBeep(10);
  }
  DropSelection();
  if (itsTool) itsTool->ActivateCursor();
  itsFoundFlag = false;
}

void CLTxtMng::GetSelectWord(StringPtr word) {
  word[0] = 0;
  TLayPos start, end;
  if (!itsTool || !itsFrame || itsTool->GetFrame() != itsFrame || !GetSelection(start, end))
    return;
  if (start.parag != end.parag || end.pos <= start.pos || end.pos - start.pos > 254) return;
  const SInt32 kept = itsCurrentIndex;
  if (SetCurrParagInd(start.parag) != 0) return;
  if (end.pos < GetCharCount()) {
    itsFound = Found{start.pos, end.pos, start.parag, start.parag};
    word[0] = UInt8(end.pos - start.pos);
    std::copy_n(Chars() + start.pos, word[0], word + 1);
  }
  SetCurrParagInd(kept);
}
