#include "text/CSTable.h"

#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

CSTable::CSTable(LayoutStream& stream) : CTable(stream) { SetCellDataSize(kCellSize); }

void CSTable::GetWord(TableIndexT row, Str255 word) const {
  word[0] = 0;
  GetCellData(STableCell{row, 1}, word);
}

void CSTable::DrawCell(const STableCell& cell, const Rect& frame) {
  Str255 word;
  GetWord(cell.row, word);
  GrafPtr port;
  GetPort(&port);
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&white);
  PaintRect(&frame);
  RGBForeColor(&fore);
  TextFont(kFontDejaVuSans);
  TextSize(9);
  TextFace(normal);
  MoveTo(SInt16(frame.left + 4), SInt16(frame.bottom - 4));
  DrawString(word);
  TextFont(font);
  TextSize(size);
  TextFace(face);
  RGBBackColor(&back);
}
