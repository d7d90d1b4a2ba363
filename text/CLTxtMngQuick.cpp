// Re-layout after one typed or deleted character: only the touched lines of its paragraph are
// laid out again and the records after them are shifted, or the caller lays the chain out anew.
#include <algorithm>

#include "text/CLTxtMng.h"
#include "text/CSheet.h"

namespace {

int EndOf(const TTextLayout& line) { return line.first + line.count; }

// The line ends where its old end lies after the edit at pos, at the same height: the lines
// after it hold the same characters as before, shifted. A line that ended before the edit
// proves nothing.
bool SameBreak(const TTextLayout& now, const TTextLayout& before, int shift, UInt16 pos) {
  return now.leftV == before.leftV && now.descent == before.descent &&
         EndOf(now) == EndOf(before) + shift && !now.hasTab && pos <= EndOf(before);
}

}  // namespace

void CLTxtMng::RecalcLayOutPos(SInt16 amount, SInt32 first, UInt8 direction) {
  LineRecords* lines = Lines();
  if (!lines) return;
  TTextLayout line;
  const int by = direction == 2 ? amount : -amount;
  for (SInt32 i = first; lines->FetchItemAt(i, line) && line.paragraph == itsCurrentIndex; ++i) {
    line.first = UInt16(line.first + by);
    // The tab entries name characters of the paragraph too.
    for (UInt16& tab : line.tabChars)
      if (tab != kNoTabChar) tab = UInt16(tab + by);
    lines->SetItemAt(i, line);
  }
}

void CLTxtMng::RecalcLayOutV(SInt16 dv, SInt32 first) {
  LineRecords* lines = Lines();
  if (!lines) return;
  TTextLayout line;
  for (SInt32 i = first; lines->FetchItemAt(i, line); ++i) {
    line.leftV = SInt16(line.leftV + dv);
    line.rightV = SInt16(line.rightV + dv);
    if (line.leftV + line.descent + 1 > itsTextRect.bottom) {
      lines->RemoveItemsAt(lines->GetCount() - i + 1, i);
      return;
    }
    lines->SetItemAt(i, line);
  }
}

bool CLTxtMng::MayReach(const TTextLayout& line, UInt16 pos) {
  // The glyphs alone (tabs as nothing) are the least the characters before pos take.
  const char* chars = reinterpret_cast<const char*>(Chars());
  double pen = 0;
  for (UInt16 i = line.first; i < pos && pen < line.rightH - line.leftH; ++i) {
    SInt16 height, descent;
    double width = 0;
    if (chars[i] != 9) CharHeightWidth(i, height, width, descent);
    pen += width;
  }
  return pen < line.rightH - line.leftH;
}

void CLTxtMng::UpdateFrameEnd() {
  const LineRecords* lines = Lines();
  TTextLayout last;
  if (lines && lines->FetchItemAt(lines->GetCount(), last) && EndOf(last) > 0)
    itsFrame->SetTextParam(TLayPos{last.paragraph, UInt16(EndOf(last) - 1)});
}

short CLTxtMng::QuickType(UInt16 pos, UInt8 redraw) {
  if (itsTool) itsFrame = itsTool->GetFrame();
  LineRecords* lines = Lines();
  const SInt32 parag = itsCurrentIndex;
  SInt32 n = itsFrame ? GetLayoutIndex(pos, parag) : 0;
  if (n == 0 || !IsParagLoaded()) return 0;
  TTextLayout old;
  lines->FetchItemAt(n, old);
  const char* chars = reinterpret_cast<const char*>(Chars());
  // A space gives the lines before a new break point, and a character typed at a line's start
  // may join the line before: those whose breaking looked as far as pos are laid out again.
  TTextLayout previous;
  if (chars[pos] == ' ' || pos == old.first)
    while (n > 1 && lines->FetchItemAt(n - 1, previous) && previous.paragraph == parag &&
           MayReach(previous, pos)) {
      --n;
      old = previous;
    }
  SInt16 lastV = 0;
  TTextLayout last;
  const UInt16 count = GetCharCount();
  if (count >= 2 && lines->FetchItemAt(GetLayoutIndex(UInt16(count - 2), parag), last))
    lastV = last.leftV;

  itsWork.prefs = Prefs();
  LoadLayoutValues();
  const bool after = n > 1 && lines->FetchItemAt(n - 1, previous) && previous.paragraph != parag;
  TLine line;
  if (!SetFirstL11(after || n == 1 ? 0 : old.first, parag, n, line)) return 0;
  CorrectInsertedField(old.first);
  if (!Make11Layout(old.first, &line)) return 0;
  itsLine.paragraph = parag;
  lines->SetItemAt(n, itsLine);

  short answer = 0;
  SInt32 touched = 1;
  if (SameBreak(itsLine, old, 1, pos)) {
    RecalcLayOutPos(1, n + 1, 2);
    answer = 1;
  } else {
    answer = QuickTypeTail(n, lastV, pos, touched);
  }
  if (redraw) {
    ShowTextLayout(n, n + touched - 1, 1, 0, 0);
    ClearFreeSpace(1);
  }
  UpdateFrameEnd();
  return answer;
}

// Lays the following lines of the paragraph out again after line n; 1 when a line ends up
// exactly shifted, so that the rest only moves by one character.
short CLTxtMng::QuickTypeTail(SInt32 n, SInt16 lastV, UInt16 pos, SInt32& touched) {
  LineRecords& lines = *Lines();
  const SInt32 parag = itsCurrentIndex;
  TTextLayout line;
  lines.FetchItemAt(n, line);
  SInt32 index = n;
  bool ended = EndOf(line) >= GetCharCount();
  while (!ended) {
    ++index;
    TLine position;
    const UInt16 first = UInt16(EndOf(line));
    if (!SetFirstL11(first, parag, index, position) || !Make11Layout(first, &position)) {
      --index;
      break;
    }
    itsLine.paragraph = parag;
    TTextLayout existing;
    const bool replaces = lines.FetchItemAt(index, existing) && existing.paragraph == parag;
    if (replaces) {
      lines.SetItemAt(index, itsLine);
    } else {
      lines.InsertItemAt(index, itsLine);
    }
    ++touched;
    line = itsLine;
    if (replaces && SameBreak(line, existing, 1, pos)) {
      RecalcLayOutPos(1, index + 1, 2);
      return 1;
    }
    ended = EndOf(line) >= GetCharCount();
  }
  // Records of this paragraph after the last one laid out are left over.
  TTextLayout rest;
  SInt32 leftover = 0;
  while (lines.FetchItemAt(index + 1 + leftover, rest) && rest.paragraph == parag) ++leftover;
  lines.RemoveItemsAt(leftover, index + 1);
  if (!ended) return 0;
  const SInt16 dv = SInt16(line.leftV - lastV);
  if (dv > 0) {
    RecalcLayOutV(dv, index + 1);
    if (itsFrame->GetTextData().Polygon()) {
      itsFrame->GetTextData().relayoutMark = 1;
    } else {
      touched = lines.GetCount() - n + 1;
    }
  } else if (dv < 0) {
    itsFrame->GetTextData().relayoutMark = 1;
  }
  return 0;
}

short CLTxtMng::QuickDel(UInt16 pos, UInt8) {
  if (itsTool) itsFrame = itsTool->GetFrame();
  LineRecords* lines = Lines();
  const SInt32 parag = itsCurrentIndex;
  const SInt32 n = itsFrame ? GetLayoutIndex(pos, parag) : 0;
  if (n == 0 || !IsParagLoaded()) return 0;
  TTextLayout old, previous;
  lines->FetchItemAt(n, old);
  if (pos == old.first || pos == EndOf(old) - 1) return 0;
  // The line before may now take more when its breaking looked as far as pos.
  const bool before = n > 1 && lines->FetchItemAt(n - 1, previous) && previous.paragraph == parag;
  if (before && MayReach(previous, pos)) return 0;

  itsWork.prefs = Prefs();
  LoadLayoutValues();
  TLine line;
  const bool after = n > 1 && !before;
  SInt32 index = n;
  short answer = 0;
  if (SetFirstL11(after || n == 1 ? 0 : old.first, parag, index, line)) {
    CorrectInsertedField(old.first);
    if (Make11Layout(old.first, &line)) {
      itsLine.paragraph = parag;
      lines->SetItemAt(n, itsLine);
      if (SameBreak(itsLine, old, -1, pos)) {
        RecalcLayOutPos(1, n + 1, 1);
        ShowTextLayout(n, n, 1, 0, 0);
        ClearFreeSpace(0);
        answer = 1;
      }
    }
  }
  UpdateFrameEnd();
  return answer;
}

void CLTxtMng::ClearFreeSpace(UInt8 afterTyping) {
  const LineRecords* lines = Lines();
  TTextLayout last;
  if (!lines || !lines->FetchItemAt(lines->GetCount(), last)) return;
  Rect view = itsTextRect;
  if (itsDoc) itsDoc->ScaleRect(&view);
  RgnHandle previous = itsFrame->IsPrinting() ? nullptr : SetClipFrameText();
  int v = last.leftV + last.descent;
  if (afterTyping == 1 && itsLowestBaseline < 0) v -= itsLowestBaseline;
  TSheetStruct sheet;
  const SInt32 current = itsCurrentIndex;
  if (!LoadParag(last.paragraph) && EndOf(last) == GetCharCount() &&
      SheetOfParag(last.paragraph, sheet) && sheet.below.on)
    v += std::max<int>(sheet.below.penWidth, sheet.parag.spaceAfter);
  LoadParag(current);
  Rect below = view;
  below.top = SInt16(Scale(v));
  if (below.top < below.bottom) EraseRect(&below);
  RestoreClip(previous);
}

short CLTxtMng::SetNextLinkTextFrame(CTextFrameHost* frame, UInt16 c, SInt32 parag, UInt8) {
  if (!frame || !itsDoc || !frame->IsLinked()) return 0;
  CTextFrameHost* other = itsDoc->GetFrameTextParam(*frame, TLayPos{parag, c});
  if (!other || other == frame || (itsTool && other == itsTool->GetFrame())) return 0;
  if (itsTool) itsTool->SelectFrame(other);
  itsEditPos = TLayPos{parag, c};
  return 1;
}
