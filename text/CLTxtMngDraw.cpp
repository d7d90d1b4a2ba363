// Line drawing: the line records of the frame in work drawn into the current port at the
// view's scale (each line by `LineDrawer`), with the rules and the overflow mark.
#include <algorithm>

#include "foundation/LineStyles.h"
#include "foundation/StrongOutlines.h"
#include "platform/Regions.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/CharWidths.h"
#include "text/LineDrawer.h"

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

bool CLTxtMng::IsTextBeyondLastLine() {
  const LineRecords& lines = itsFrame->GetTextData().lines;
  // Without a line that fits, any character of the story is beyond.
  if (lines.GetCount() == 0) return GetCount() > 1 || (!LoadParag(0) && GetCharCount() > 1);
  TTextLayout last;
  if (!lines.FetchItemAt(lines.GetCount(), last) || LoadParag(last.paragraph)) return false;
  return last.paragraph < GetCount() - 1 || last.first + last.count - 1 < GetCharCount() - 2;
}

// A turned frame's text is drawn unturned into the picture that turns it: the mark turns with
// the text it stands for.
void CLTxtMng::DrawOverflowMark() {
  if (!itsFrame || itsFrame->IsPrinting() || itsFrame->GrowsWithText() ||
      itsFrame->HasNextLinkFrame() || !IsTextBeyondLastLine())
    return;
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
  LineDrawer(*this, line, erase != 0, fillFrom).Run(paragStart != 0);
}
