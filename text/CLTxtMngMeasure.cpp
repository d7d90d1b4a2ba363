// View measures of single characters and the caret's point, read from the line records.
#include <algorithm>

#include "platform/Fonts.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "text/CharWidths.h"

namespace {

constexpr SInt16 kPrintFallbackFont = kFontLiberationSans;

}  // namespace

void CLTxtMng::SetTextFont(SInt16 font) {
  if (itsFrame && itsFrame->IsPrinting()) {
    Str255 name;
    GetFontName(font, name);
    if (name[0] == 0) font = kPrintFallbackFont;
  }
  TextFont(font);
}

short CLTxtMng::CharSpecWidth(UInt16 index, double& width) {
  double spacing = 0;
  return CharSpecWidth(index, width, spacing);
}

short CLTxtMng::CharSpecWidth(UInt16 index, double& width, double& spacing) {
  width = 0;
  spacing = 0;
  if (!IsParagLoaded() || index >= GetCharCount()) return 0;
  const TChars sheet = SheetChars(SheetNumberInWork());
  const TTextPrefs prefs = Prefs();
  const char c = reinterpret_cast<const char*>(Chars())[index];
  double size = Scale(sheet.size);
  spacing = Scale(sheet.tracking);
  SetPortText(sheet.font, SInt16(size), sheet.face);
  bool smallCaps = sheet.smallCaps > 0;
  if (GetRunOffset() != 0 && GetStyleAt(index)) {
    const CurrentStyle& s = itsStyle;
    if (s.size >= 0) {
      size = Scale(s.size);
      TextSize(SInt16(size));
    }
    if (s.font != -1) SetTextFont(s.font);
    if (s.face >= 0) TextFace(s.face);
    smallCaps = s.smallCaps > 0;
    const double kerning = s.kerning >= -500 ? Scale(s.kerning) : 0;
    spacing = kerning + (s.tracking >= -500 ? Scale(s.tracking) : Scale(sheet.tracking));
  }
  if (smallCaps) TextSize(SInt16(int(size) * prefs.smallCaps / 100));
  width = spacing + CharWidthDouble(Capital(c, smallCaps));
  if (c != kTab) return 0;
  itsWork.prefs = prefs;
  double tab = 0;
  const short left = TabWidth(index, tab);
  width = Scale(int(tab));
  spacing = 0;
  return left;
}

void CLTxtMng::GetSpecCaretPos(Point& point, UInt8 setCaret) {
  point = Point{};
  const LineRecords* lines = Lines();
  if (!itsTool || !itsTool->IsCurrentTool() || !lines || lines->GetCount() == 0 ||
      !IsParagLoaded()) {
    if (itsTool) itsTool->DeactivateCaret();
    return;
  }
  const SInt32 parag = itsCurrentIndex;
  const UInt16 c = itsCurrChar;
  TTextLayout line;
  bool found = false;
  for (const TTextLayout& l : lines->Items()) {
    line = l;
    if (l.paragraph == parag && (l.first + l.count > c || l.first > c)) {
      found = true;
      break;
    }
  }
  point.v = SInt16(Scale(line.leftV + line.descent));
  TParagraph p;
  SetParStruct(p, 0);
  const bool lastOfParag = line.paragraph == parag && line.first + line.count == GetCharCount();
  if (lastOfParag && p.alignment == 5) {
    itsAlign = Align{};
  } else {
    SetPtFromAlign(line, p.alignment);
  }
  SInt16 perSpace = 0, perChar = 0;
  if (itsAlign.offset < 0) {
    if (itsAlign.offset > -2000) {
      perSpace = SInt16(-itsAlign.offset);
    } else {
      perChar = SInt16(-itsAlign.offset - 2000);
    }
  }
  SInt16 fineLeft = itsAlign.fine ? SInt16(perSpace + perChar) : 0;
  SInt16 remainderLeft = itsAlign.remainder;
  const char* chars = reinterpret_cast<const char*>(Chars());
  // Line records may still describe the text as it was before the last edit until the next
  // layout: nothing past the paragraph's own characters is measured.
  const UInt16 upTo = std::min<int>(
      {std::max<int>(c, line.first), line.first + line.count, int(GetCharCount())});
  double sum = 0;
  for (UInt16 i = line.first; line.paragraph == parag && i < upTo; ++i) {
    double width = 0, spacing = 0;
    const short leftTab = CharSpecWidth(i, width, spacing);
    if (i == line.first) width -= spacing;
    if (leftTab) {
      sum = width;
      continue;
    }
    double extra = 0;
    if (i > line.first && ((chars[i] == ' ' && perSpace) || perChar)) {
      if (itsAlign.fine) {
        extra = fineLeft > 0 ? 1 : 0;
        if (fineLeft > 0) --fineLeft;
      } else {
        extra = perSpace + perChar + (remainderLeft > 0 ? 1 : 0);
        if (remainderLeft > 0) --remainderLeft;
      }
    }
    sum += width + Scale(extra);
  }
  point.h = SInt16(int(Scale(line.leftH)) + sum);
  if (setCaret) {
    SInt16 height = SInt16(Scale(line.height + line.descent));
    const SInt16 sheetSize = SheetChars(SheetNumberInWork()).size;
    const SInt16 toolSize = itsTool->GetCharSize();
    if (line.first == 0 && line.count == 1 && toolSize >= 1 && toolSize != sheetSize) {
      point.v = SInt16(point.v + Scale(toolSize - sheetSize));
      height = SInt16(Scale(toolSize) + 2);
    }
    if (!found || line.paragraph < parag || c >= line.first + line.count) height = 0;
    itsTool->SetCaretHeight(height);
  }
  const SInt16 right = SInt16(Scale(itsTextRect.right)), left = SInt16(Scale(itsTextRect.left));
  if (point.h > right) point.h = SInt16(Scale(itsTextRect.right - 1));
  if (point.h < left) point.h = SInt16(Scale(itsTextRect.left + 1));
}
