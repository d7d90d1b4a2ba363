// The spelling walk over the story: each word the user dictionary does not hold is found,
// selected in its frame and handed to the spelling dialog, which replaces or skips it.
#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/Alerts.h"
#include "platform/Sound.h"
#include "text/CDSpellCheck.h"
#include "text/CLTxtMng.h"
#include "text/UserDictionary.h"

namespace {

constexpr short kSpellMessages = 4030;
constexpr short kSpellNothingUnknown = 3;
constexpr short kSpellParagTooLong = 5;
constexpr SInt32 kSpellParagLimit = 65001;
constexpr UInt16 kLongestSpellWord = 253;
constexpr unsigned char kTypographicApostrophe = 213;

bool IsSpellLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsSpellWordChar(unsigned char c) {
  return IsSpellLetter(c) || c == '.' || c == '-' || c == '\'' || c == kTypographicApostrophe;
}

}  // namespace

bool CLTxtMng::FindSpellWord(UInt16& start, UInt16& end, StringPtr word) {
  word[0] = 0;
  if (!IsParagLoaded() || GetCharCount() == 0) return false;
  const uint8_t* chars = Chars();
  const UInt16 last = UInt16(GetCharCount() - 1);  // the carriage return
  start = end = last;
  UInt16 begin = std::min(itsCurrChar, last);
  // Inside a word the walk starts at its beginning.
  if (IsSpellWordChar(chars[begin]))
    while (begin > 0 && IsSpellWordChar(chars[begin - 1])) --begin;
  // Leading dots, hyphens and apostrophes are no part of the word, as trailing ones are not.
  while (begin < last && !IsSpellLetter(chars[begin])) ++begin;
  if (begin >= last) return false;
  UInt16 stop = begin;
  while (stop < last && IsSpellWordChar(chars[stop])) ++stop;
  start = begin;
  end = stop;
  if (stop - begin <= kLongestSpellWord) {
    word[0] = UInt8(stop - begin);
    std::memcpy(word + 1, chars + begin, word[0]);
  }
  return true;
}

bool CLTxtMng::StartSpell(UInt8 mode) {
  if (!OpenDictFile(1)) {
    SysBeep(10);
    return false;
  }
  itsSpell.mode = mode;
  const SInt32 current = std::max<SInt32>(itsCurrentIndex, 0);
  itsSpell.index = mode == 1 ? 0 : current;
  itsSpell.last = mode == 1 ? itsCount : current + 1;
  if (itsTool) itsTool->DeactivateCaret();
  const UInt16 from = mode == 2 ? itsCurrChar : 0;
  if (SetCurrParagInd(itsSpell.index) == 0)
    itsCurrChar = std::min(from, UInt16(GetCharCount() - 1));
  itsEditPos = TLayPos{itsSpell.index, itsCurrChar};
  return true;
}

short CLTxtMng::SpellWord(StringPtr word) {
  for (SInt32 p = itsSpell.index; p < itsSpell.last; ++p) {
    if (SetCurrParagInd(p) != 0) continue;
    if (p > itsSpell.index) {
      itsSpell.index = p;
      itsEditPos = TLayPos{p, 0};
    }
    itsCurrChar = itsEditPos.pos;
    UInt16 start = 0, end = 0;
    while (FindSpellWord(start, end, word)) {
      itsCurrChar = end;
      itsEditPos = TLayPos{p, end};
      while (word[0] > 0 && !IsSpellLetter(word[word[0]])) --word[0];
      // Words too long to index and text a field shows are passed over.
      TDictIndex index;
      if (word[0] == 0 || OverlapsFieldText(start, UInt16(start + word[0])) ||
          !PrepareIndex(word, &index))
        continue;
      const short found =
          FindDictWord(word, itsSpell.mode == 2 ? kDictSuggestAlways : kDictSuggestMissing);
      if (found < 0) break;
      if (found == 1 || itsSpell.mode == 2) {
        itsSpell.start = start;
        itsSpell.end = UInt16(start + word[0]);
        SpellSelectWord();
        return 0;
      }
    }
  }
  return -1;
}

AddStruct CLTxtMng::SpellWordStyle() const {
  const CurrentStyle& s = itsStyle;
  AddStruct request;
  if (s.superSub != -100) request.Set(kRunSuperSub, s.superSub);
  if (s.smallCaps >= 0) request.Set(kRunSmallCaps, s.smallCaps);
  if (s.font != -1) request.Set(kRunFont, s.font);
  const std::pair<UInt16, SInt16> set[] = {
      {kRunSize, s.size}, {kRunFace, s.face}, {kRunColor, s.color}, {kRunShade, s.shade}};
  for (const auto& [bit, value] : set)
    if (value >= 0) request.Set(bit, value);
  if (s.kerning >= -500) request.Set(kRunKerning, s.kerning);
  if (s.tracking >= -500) request.Set(kRunTracking, s.tracking);
  if (s.baseline >= -36) request.Set(kRunBaseline, s.baseline);
  return request;
}

bool CLTxtMng::ReplaceSpellWord(const char* text) {
  if (SetCurrParagInd(itsSpell.index) != 0) return false;
  const UInt16 start = itsSpell.start, end = itsSpell.end;
  if (start > end || end >= GetCharCount()) return false;
  const UInt16 length = UInt16(std::min<size_t>(std::strlen(text), 255));
  if (SInt32(GetCharCount()) - (end - start) + length >= kSpellParagLimit) {
    DoError(kSpellMessages, kSpellParagTooLong, 0);
    return false;
  }
  const AddStruct request = GetStyleAt(start) ? SpellWordStyle() : AddStruct{};
  DeleteBlock(itsSpell.index, start, itsSpell.index, end, 1);
  if (LoadParag(itsSpell.index)) return false;
  InsertBlockCh(start, text, length);
  CharWasInserted(start, length);
  if (request.mask) {
    SInt16 values[12];
    request.PackValues(values);
    AddNew(start, UInt16(start + length), SInt16(request.mask), values, 0);
  }
  itsSpell.end = UInt16(start + length);
  itsCurrChar = itsSpell.end;
  itsEditPos = TLayPos{itsSpell.index, itsSpell.end};
  if (itsDoc) itsDoc->SetModified();
  Reflow();
  return true;
}

void CLTxtMng::SpellSelectWord() {
  GrafPtr saved = FocusToolView();
  UnSelect();
  SetPort(saved);
  // A word in a later frame of the chain is shown there, on that frame's page; the walk goes
  // on after the word.
  const TLayPos walk = itsEditPos;
  SetNextLinkTextFrame(itsFrame, itsSpell.start, itsSpell.index, 0);
  itsEditPos = walk;
  const TLayPos from{itsSpell.index, itsSpell.start}, to{itsSpell.index, itsSpell.end};
  SetSelection(from, to);
  Point point;
  SInt16 height = 0;
  SetPtFromPos(point, itsSpell.end, itsSpell.index, height);
  if (itsDoc) itsDoc->ScrollToShow(point);
  saved = FocusToolView();
  SetSelectRgn(itsFrame);
  SetPort(saved);
  // Drawing the highlight walks the lines; the walk goes on where it was.
  if (LoadParag(itsSpell.index) == 0) itsCurrChar = itsEditPos.pos;
}

void CLTxtMng::SpellUnselectWord() {
  GrafPtr saved = FocusToolView();
  UnSelect();
  SetSelection(TLayPos{}, TLayPos{});
  SetPort(saved);
}

GrafPtr CLTxtMng::FocusToolView() {
  GrafPtr saved = nullptr;
  GetPort(&saved);
  if (itsTool) itsTool->FocusDraw();
  return saved;
}

void CLTxtMng::EndSpell() {
  SpellUnselectWord();
  CloseDictFile(0);
  Reflow();
  if (itsTool) itsTool->ActivateCursor();
}

void CLTxtMng::Spell(UInt8 mode) {
  if (!StartSpell(mode)) return;
  Str255 word;
  if (SpellWord(word) != 0)
    DoMsg(kSpellMessages, kSpellNothingUnknown);
  else
    DialogSpellCheck(itsDoc ? itsDoc->GetSpellCommander() : nullptr, *this, word, mode);
  EndSpell();
}
