/*
 * Writes the current page and a total as one centred line of text. The text is rebuilt by
 * DrawCaption, either from the document through RefreshOfCapt or from numbers a caller passes in,
 * and DrawMySelf then paints it at once. A later DrawSelf goes back to the document's own numbers.
 */
#include "document/CWPPopup.h"

#include <algorithm>
#include <cstring>

#include "document/CTesseDoc.h"
#include "document/TGotoPage.h"
#include "foundation/ColorPenState.h"
#include "foundation/UText.h"
#include "framework/ThemePainter.h"

void CWPPopup::DrawCaption(SInt32 page, SInt32 count) {
  if (!IsVisible()) return;
  itsText = "pg." + std::to_string(page == kNoPageNumber ? 0 : page) + " of " +
            std::to_string(count);
  DrawMySelf();
}

void CWPPopup::RefreshOfCapt() {
  if (itsDocument && FocusDraw())
    DrawCaption(itsDocument->GetCurrPage(0), itsDocument->GetCountPage());
}

void CWPPopup::DrawMySelf() {
  if (!FocusDraw()) return;
  TColorPenState saved;
  GetColorAndPenState(&saved);
  // The text attributes and the colours are saved separately, and both must be restored before
  // returning.
  UText::Save();
  UText::TextAttr(21, 9, normal, false);
  Rect f;
  CalcLocalFrameRect(f);
  RGBColor background = GetThemeColor(ThemeColor::Background);
  RGBBackColor(&background);
  EraseRect(&f);
  Str255 text;
  text[0] = UInt8(std::min<size_t>(itsText.size(), 255));
  std::memcpy(text + 1, itsText.data(), text[0]);
  const SInt16 width = StringWidth(text);
  // The text is centred: 60 wide in a pane 100 wide, it starts 20 from the left.
  MoveTo(SInt16(f.left + (f.right - f.left - width) / 2), SInt16(f.bottom - 4));
  ForeColor(blackColor);
  DrawString(text);
  UText::Restore();
  SetColorAndPenState(&saved, true);
}

void CWPPopup::ClickSelf(const MouseDownEvent&) {
  // With fewer than two pages there is nowhere to go, so a double click does nothing.
  if (!itsDocument || GetClickCount() < 2 || itsDocument->GetCountPage() < 2) return;
  itsDocument->ProcessCommand(kGotoPageDialogCommand, nullptr);
  RefreshOfCapt();
}
