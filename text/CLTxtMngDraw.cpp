// Line drawing: the line records of the frame in work drawn into the current port at the
// view's scale, with style runs, tab leaders, justification, rules and the overflow mark.
#include <algorithm>
#include <cmath>

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "platform/Regions.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/CharWidths.h"

namespace {

constexpr SInt16 kEffectColor = 13;  // "Gray" of the default table

int Round(double x) { return int(std::lround(x)); }

// Draws the visible characters of text[0, count) with the baseline at (x, y); the characters
// that stand for the missing-glyph box are left out.
void DrawVisible(const char* text, int count, double x, double y) {
  int start = 0;
  double at = x;
  for (int i = 0; i <= count; ++i) {
    if (i < count && !IsInvisibleChar(UInt8(text[i]))) continue;
    if (i > start) {
      MoveTo(SInt16(Round(at)), SInt16(Round(y)));
      DrawText(text, SInt16(start), SInt16(i - start));
    }
    at += TextWidthDouble(text, start, i - start);
    start = i + 1;
  }
}

}  // namespace

// What one drawn line carries from stretch to stretch.
struct CLTxtMng::DrawState {
  double x0 = 0;   // scaled left h
  double pen = 0;  // from x0
  bool runs = false;
  bool erase = false;
  UInt16 fillFrom = 0;
  SInt16 perSpace = 0, perChar = 0;
  SInt16 fineLeft = 0, remainderLeft = 0;
  // The stretch's text: spacing (kerning + tracking), offset and shift in page points.
  SInt16 spacing = 0, offset = 0, shift = 0;
  SInt16 smallCapsSize = 0;  // view size of small capitals, 0 without
  SInt16 color = 0, shade = 100, effect = 0;
  SInt16 sheetOffset = 0;
};

void CLTxtMng::DrawUnderlineSpace(SInt16 width) {
  GrafPtr port = nullptr;
  GetPort(&port);
  if (width <= 0 || !port || !(GetPortTextFace(port) & underline)) return;
  const double space = CharWidthDouble(' ');
  const int n = space > 0 ? int(width / space) + 1 : 1;
  for (int i = 0; i < n; ++i) DrawChar(' ');
}

RgnHandle CLTxtMng::SetClipFrameText() {
  RgnHandle clip = itsFrame ? itsFrame->GetTextData().textClip : nullptr;
  if (!clip) return nullptr;
  RgnHandle previous = NewRgn();
  GetClip(previous);
  SetClip(clip);
  return previous;
}

void CLTxtMng::RestoreClip(RgnHandle previous) {
  if (!previous) return;
  SetClip(previous);
  DisposeRgn(previous);
}

void CLTxtMng::DrawLayOut(CTextFrameHost* frame, UInt8 erase) {
  CTextFrameHost* toolFrame = itsTool ? itsTool->GetFrame() : nullptr;
  itsFrame = frame ? frame : toolFrame ? toolFrame : itsFrame;
  if (!itsFrame) return;
  RgnHandle previous = nullptr;
  if (erase) {
    previous = SetClipFrameText();
    Rect r = itsTextRect;
    if (itsDoc) itsDoc->ScaleRect(&r);
    EraseRect(&r);
  }
  ShowTextLayout(1, itsFrame->GetTextData().lines.GetCount(), erase, 0, 0);
  if (frame && itsTool && itsTool->IsCurrentTool()) itsTool->RestoreSTextFrame();
  RestoreClip(previous);
}

void CLTxtMng::ShowTextLayout(SInt32 first, SInt32 last, UInt8 erase, UInt16 fillFrom, UInt8) {
  if (!itsFrame) return;
  const LineRecords& lines = itsFrame->GetTextData().lines;
  Rect view = itsTextRect;
  if (itsDoc) itsDoc->ScaleRect(&view);
  Pattern white;
  BackPat(GetQDGlobalsWhite(&white));
  RgnHandle previous = nullptr;
  const bool printing = itsFrame->IsPrinting();
  if (!printing && itsTool && itsTool->IsCurrentTool()) {
    previous = SetClipFrameText();
  } else if (printing) {
    previous = NewRgn();
    GetClip(previous);
    RgnHandle both = NewRgn();
    RectRgn(both, &view);
    SectRgn(both, previous, both);
    SetClip(both);
    DisposeRgn(both);
  }
  itsWork.prefs = Prefs();
  // Drawing visits the lines' paragraphs; the paragraph in work stays the editor's.
  const SInt32 inWork = itsCurrentIndex;
  for (SInt32 i = first; i <= last; ++i) {
    TTextLayout line, before;
    if (!lines.FetchItemAt(i, line)) continue;
    const bool paragStart =
        i == first &&
        (i == 1 || (lines.FetchItemAt(i - 1, before) && before.paragraph != line.paragraph));
    TTextLayout drawn = line;
    Show1Layout(line, paragStart ? 1 : 0, erase, fillFrom);
    if (LoadParag(line.paragraph)) continue;
    SInt16 alignment = itsWork.parag.alignment;
    // The line as drawn, with the left end that centre or right alignment gave it.
    const bool lastOfParag = line.first + line.count == GetCharCount();
    if (!(lastOfParag && alignment == 5)) SetPtFromAlign(drawn, alignment);
    const SInt16 rightEnd =
        alignment == 1 || alignment == 2 ? SInt16(drawn.leftH + drawn.width) : drawn.rightH;
    DrawRules(drawn, erase, line.first == 0, lastOfParag && GetCharCount() != 0, rightEnd);
  }
  RestoreClip(previous);
  DrawOverflowMark();
  if (inWork >= 0) LoadParag(inWork);
}

void CLTxtMng::DrawRules(const TTextLayout& line, UInt8 erase, bool first, bool last,
                         SInt16 rightEnd) {
  TSheetStruct sheet;
  SetSheetStructL(sheet, 0);
  const TParagraph& p = sheet.parag;
  const auto eraseBand = [&](int top, int bottom) {
    Rect r{SInt16(top), itsTextRect.left, SInt16(bottom), itsTextRect.right};
    if (itsDoc) itsDoc->ScaleRect(&r);
    EraseRect(&r);
  };
  const auto drawRule = [&](const TRulers& rule, bool indentFromFirst, int vLeft, int vRight) {
    int leftEnd = line.leftH, right = rightEnd;
    if (rule.widthMode != 2) {
      leftEnd = itsTextRect.left + (indentFromFirst ? p.firstIndent : p.leftIndent);
      right = itsTextRect.right - p.rightIndent;
    }
    leftEnd = int(leftEnd + rule.leftOffset);
    right = int(right - rule.rightOffset);
    if (right <= leftEnd) return;
    PenNormal();
    PenMode(patOr);
    if (itsDoc) itsDoc->SetColor(SInt16(rule.color - 1), rule.shade);
    Point a{SInt16(vLeft), SInt16(leftEnd)}, b{SInt16(vRight), SInt16(right)};
    if (itsDoc) {
      itsDoc->ScalePoint(&a);
      itsDoc->ScalePoint(&b);
    }
    DrawStyleStrongLine(a.h, a.v, b.h, b.v, rule.lineStyle, SInt16(Scale(rule.penWidth)),
                        kNoUnderlay, 0, 0);
    PenNormal();
  };
  if (first) {
    const TRulers& above = sheet.above;
    const int room = std::max<int>(p.spaceBefore, above.on ? above.penWidth : 0);
    if (above.on) {
      const int up = p.spaceBefore > above.penWidth
                         ? above.penWidth + (p.spaceBefore - above.penWidth) * above.position / 100
                         : above.penWidth - line.descent;
      if (erase) eraseBand(line.leftV - line.height - room, line.leftV - line.height);
      drawRule(above, true, line.leftV - line.height - up, line.rightV - line.height - up);
    } else if (erase && p.spaceBefore > 0) {
      eraseBand(line.leftV - line.height - p.spaceBefore, line.leftV - line.height);
    }
  }
  if (last) {
    const TRulers& below = sheet.below;
    const int bottom = line.leftV + line.descent;
    if (below.on) {
      const int down = p.spaceAfter > below.penWidth
                           ? (p.spaceAfter - below.penWidth) * below.position / 100
                           : 0;
      if (erase) eraseBand(bottom, bottom + std::max<int>(p.spaceAfter, below.penWidth));
      drawRule(below, false, bottom + down, line.rightV + line.descent + down);
    } else if (erase && p.spaceAfter > 0) {
      eraseBand(bottom, bottom + p.spaceAfter);
    }
  }
}

void CLTxtMng::DrawOverflowMark() {
  if (!itsFrame || itsFrame->IsPrinting() || itsFrame->GetAngle() != 0 ||
      itsFrame->GrowsWithText() || itsFrame->HasNextLinkFrame())
    return;
  const LineRecords& lines = itsFrame->GetTextData().lines;
  TTextLayout last;
  if (!lines.FetchItemAt(lines.GetCount(), last) || LoadParag(last.paragraph)) return;
  const bool more =
      last.paragraph < GetCount() - 1 || last.first + last.count - 1 < GetCharCount() - 2;
  if (!more) return;
  Rect view = itsTextRect;
  if (itsDoc) itsDoc->ScaleRect(&view);
  Rect oval{SInt16(view.bottom - 12), SInt16(view.right - 12), SInt16(view.bottom - 4),
            SInt16(view.right - 4)};
  PenNormal();
  PenMode(patXor);
  FrameOval(&oval);
  InsetRect(&oval, 2, 2);
  FrameRect(&oval);
  PenNormal();
}

void CLTxtMng::Show1Layout(TTextLayout line, UInt8 paragStart, UInt8 erase, UInt16 fillFrom) {
  itsLowestBaseline = 0;
  if (LoadParag(line.paragraph)) return;
  itsWork.prefs = Prefs();
  const TChars sheet = SheetChars(SheetNumberInWork());
  TSheetStruct full;
  SetSheetStructL(full, 0);
  itsWork.parag = full.parag;
  itsWork.tabs = full.tabs;
  const TParagraph& p = full.parag;

  DrawState state;
  state.sheetOffset =
      sheet.superSub == -1  ? SInt16(-int(sheet.size * itsWork.prefs.superscript / 100))
      : sheet.superSub == 1 ? SInt16(int(sheet.size * itsWork.prefs.subscript / 100))
                            : 0;
  SetPortText(sheet.font, SInt16(Scale(sheet.size)), sheet.face);
  if (itsDoc) itsDoc->SetColor(SInt16(sheet.color - 1), sheet.shade);

  if (erase) {
    int above =
        p.stepLeading > 2 ? p.stepLeading * line.height / 2 : std::max<int>(p.leading, line.height);
    if (paragStart && full.above.on) above += std::max<int>(p.spaceBefore, full.above.penWidth);
    Rect r{SInt16(line.leftV - above), itsTextRect.left, SInt16(line.rightV + line.descent),
           itsTextRect.right};
    if (itsDoc) itsDoc->ScaleRect(&r);
    EraseRect(&r);
  }

  const bool lastOfParag = line.first + line.count == GetCharCount();
  if (lastOfParag && p.alignment == 5) {
    itsAlign = Align{};
  } else {
    SetPtFromAlign(line, p.alignment);
  }
  state.x0 = Scale(line.leftH);
  state.runs = GetRunOffset() != 0;
  state.erase = erase != 0;
  state.fillFrom = fillFrom;
  if (itsAlign.offset < 0) {
    if (itsAlign.offset > -2000) {
      state.perSpace = SInt16(-itsAlign.offset);
    } else {
      state.perChar = SInt16(-itsAlign.offset - 2000);
    }
    state.fineLeft = itsAlign.fine ? SInt16(state.perSpace + state.perChar) : 0;
    state.remainderLeft = itsAlign.remainder;
  }
  const UInt16 end = UInt16(line.first + line.count);

  if (!state.runs) {
    state.spacing = sheet.tracking;
    state.offset = state.sheetOffset;
    state.smallCapsSize =
        sheet.smallCaps > 0 ? SInt16(Scale(sheet.size) * itsWork.prefs.smallCaps / 100) : 0;
    state.color = sheet.color;
    state.shade = sheet.shade;
    if (sheet.tracking == 0 && sheet.smallCaps <= 0 && itsAlign.offset >= 0 && !line.hasTab) {
      DrawStretch(line, line.first, end, state);
    } else {
      DrawCharByChar(line, line.first, end, state);
    }
  } else {
    UInt16 i = line.first;
    while (i < end) {
      const bool inRun = GetStyleAt(i);
      UInt16 stretchEnd = end;
      if (inRun) {
        stretchEnd = std::min<UInt16>(itsStyle.runEnd, end);
      } else {
        UInt16 runEnd = 0xFFFF, runStart = 0xFFFF;
        GetNearMaxMinPos(i, runEnd, runStart);
        if (runStart != 0xFFFF && runStart > i) stretchEnd = std::min<UInt16>(runStart, end);
      }
      if (stretchEnd <= i) stretchEnd = UInt16(i + 1);
      const CurrentStyle s = itsStyle;
      SInt16 size = sheet.size, font = sheet.font, face = sheet.face;
      state.color = sheet.color;
      state.shade = sheet.shade;
      state.spacing = sheet.tracking;
      state.offset = state.sheetOffset;
      state.shift = 0;
      state.effect = 0;
      bool smallCaps = sheet.smallCaps > 0;
      if (inRun) {
        if (s.size >= 0) size = s.size;
        const SInt16 kerning = s.kerning >= -500 ? s.kerning : 0;
        state.spacing = SInt16((s.tracking >= -500 ? s.tracking : sheet.tracking) + kerning);
        if (s.baseline > -37) state.shift = s.baseline;
        if (s.superSub == -1) state.offset = SInt16(-int(size * itsWork.prefs.superscript / 100));
        if (s.superSub == 1) state.offset = SInt16(int(size * itsWork.prefs.subscript / 100));
        smallCaps = smallCaps || s.smallCaps > 0;
        if (s.font != -1) font = s.font;
        if (s.face >= 0) face = s.face;
        if (s.color >= 0) state.color = s.color;
        if (s.shade >= 0) state.shade = s.shade;
        state.effect = s.effect;
        if (s.baseline > -37 && s.baseline < 0) itsLowestBaseline = s.baseline;
      }
      const SInt16 viewSize = SInt16(Scale(size));
      SetPortText(font, viewSize, face);
      state.smallCapsSize = smallCaps ? SInt16(viewSize * itsWork.prefs.smallCaps / 100) : 0;
      const bool plain = state.spacing == 0 && state.shift == 0 && !smallCaps &&
                         state.offset == 0 && itsAlign.offset >= 0 && !line.hasTab;
      if (plain) {
        DrawStretch(line, i, stretchEnd, state);
      } else {
        DrawCharByChar(line, i, stretchEnd, state);
      }
      i = stretchEnd;
    }
  }
  if (line.hyphenated && line.count > 0) {
    MoveTo(SInt16(Round(state.x0 + state.pen)),
           SInt16(Round(Scale(line.leftV + state.sheetOffset))));
    DrawChar('-');
  }
}

void CLTxtMng::DrawStretch(const TTextLayout& line, UInt16 from, UInt16 to, DrawState& state) {
  const char* chars = reinterpret_cast<const char*>(Chars());
  const double y = Scale(line.leftV + state.offset);
  const double x = state.x0 + state.pen;
  const double one = Scale(1);
  const auto draw = [&](double dx, double dy) {
    DrawVisible(chars + from, to - from, x + dx, y + dy);
  };
  if (state.effect == 1 || state.effect == 2) {
    const double shadow = state.effect == 1 ? 0 : -one, text = state.effect == 1 ? -one : 0;
    if (itsDoc) itsDoc->SetColor(kEffectColor, 100);
    draw(shadow, shadow);
    if (itsDoc) itsDoc->SetColor(SInt16(state.color - 1), state.shade);
    draw(text, text);
  } else {
    if (itsDoc) itsDoc->SetColor(SInt16(state.color - 1), state.shade);
    draw(0, 0);
  }
  state.pen += TextWidthDouble(chars, from, to - from);
}

void CLTxtMng::DrawCharByChar(const TTextLayout& line, UInt16 from, UInt16 to, DrawState& state) {
  const char* chars = reinterpret_cast<const char*>(Chars());
  const double y = Scale(line.leftV - state.shift + state.offset);
  const double one = Scale(1);
  GrafPtr port = nullptr;
  GetPort(&port);
  const SInt16 size = port ? GetPortTextSize(port) : 0;
  if (state.smallCapsSize) TextSize(state.smallCapsSize);
  Rect view = itsTextRect;
  if (itsDoc) itsDoc->ScaleRect(&view);
  const double pieceRight = Scale(line.rightH);
  for (UInt16 i = from; i < to; ++i) {
    char c = chars[i];
    if (state.smallCapsSize && c >= 'a' && c <= 'z') c = char(c - 32);
    if (c == kTab && line.hasTab) {
      const double before = state.pen;
      const int k = FindLineTab(line, i);
      if (k < 0) {
        state.pen += Scale(itsWork.prefs.tabInterval);
        continue;
      }
      const TTabEntry& entry = line.tabs[size_t(k)];
      state.pen = (entry.kind & 7) == 0 ? Scale(entry.position) : state.pen + Scale(entry.position);
      if (!state.runs && state.erase) {
        Rect r{SInt16(line.leftV - line.height), SInt16(line.leftH),
               SInt16(line.rightV + line.descent), line.rightH};
        if (itsDoc) itsDoc->ScaleRect(&r);
        r.left = SInt16(Round(state.x0 + state.pen));
        EraseRect(&r);
      }
      // A fill character of no width would never end: no leader then.
      const double fillWidth = CharWidthDouble(char(entry.fill));
      if (entry.fill != ' ' && entry.fill != 0 && i >= state.fillFrom && fillWidth > 0) {
        const double fy = Scale(line.leftV + state.sheetOffset);
        const int n = int((state.pen - before) / fillWidth);
        for (int f = 0; f < n; ++f) {
          MoveTo(SInt16(Round(state.x0 + before + f * fillWidth)), SInt16(Round(fy)));
          DrawChar(UInt8(entry.fill));
        }
      }
      continue;
    }
    SInt16 extra = 0;
    const bool gets = i > line.first && ((c == ' ' && state.perSpace) || state.perChar);
    if (gets) {
      if (itsAlign.fine) {
        extra = state.fineLeft > 0 ? 1 : 0;
        if (state.fineLeft > 0) --state.fineLeft;
      } else {
        extra = SInt16(state.perSpace + state.perChar + (state.remainderLeft > 0 ? 1 : 0));
        if (state.remainderLeft > 0) --state.remainderLeft;
      }
    }
    const SInt16 spacing = i == line.first ? 0 : state.spacing;
    const double width = CharWidthDouble(c);
    const double gap = Scale(extra + spacing);
    state.pen += width + gap;
    const double x = state.x0 + state.pen - width;
    if (state.runs && (x < view.left || x >= view.right || x < state.x0 || x >= pieceRight))
      continue;
    if (i > line.first && c != kParagEnd && gap > 0) {
      MoveTo(SInt16(Round(x - gap)), SInt16(Round(y)));
      DrawUnderlineSpace(SInt16(gap));
    }
    if (IsInvisibleChar(UInt8(c))) continue;
    const auto draw = [&](double dx) {
      MoveTo(SInt16(Round(x + dx)), SInt16(Round(y + dx)));
      DrawChar(UInt8(c));
    };
    if (state.effect == 1 || state.effect == 2) {
      if (itsDoc) itsDoc->SetColor(kEffectColor, 100);
      draw(state.effect == 1 ? 0 : -one);
      if (itsDoc) itsDoc->SetColor(SInt16(state.color - 1), state.shade);
      draw(state.effect == 1 ? -one : 0);
    } else {
      if (itsDoc && i == from) itsDoc->SetColor(SInt16(state.color - 1), state.shade);
      draw(0);
    }
  }
  if (state.smallCapsSize) TextSize(size);
}
