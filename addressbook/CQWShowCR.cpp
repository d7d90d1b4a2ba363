/*
 * Draws a record count as small text over a themed panel. DrawSelf does the drawing for the three
 * counters and asks the virtual GetNumber for the value. ForceDraw redraws at once and may switch
 * the count for that one drawing.
 */
#include "addressbook/CQWShowCR.h"

#include <string>

#include "addressbook/QWBaseWindowDocument.h"
#include "database/QWBase.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/QuickDraw.h"

SInt32 CQWShowCR::GetNumber() {
  // The engine counts records from 0, so record 0 is shown as 1.
  CQWBase* base = itsDoc->GetBase();
  return (itsCountCurrent ? base->CurrentNumber() : base->WorkNumber()) + 1;
}

SInt32 CQWShowAR::GetNumber() {
  CQWBase* base = itsDoc->GetBase();
  return base->GetAllRecords() - base->GetNumDelRecords();
}

SInt32 CQWShowFR::GetNumber() { return itsDoc->GetBase()->GetNumRecords(); }

void CQWShowCR::ForceDraw(Boolean current) {
  itsCountCurrent = current;
  if (FocusDraw()) Draw(nullptr);
  // Reset at once, so that later updates count the work record again.
  itsCountCurrent = false;
}

void CQWShowCR::DrawSelf() {
  CThreeDPanel::DrawSelf();
  Rect frame;
  if (!CalcLocalFrameRect(frame)) return;
  GrafPtr port;
  GetPort(&port);
  const short font = GetPortTextFont(port), size = GetPortTextSize(port);
  const Style face = GetPortTextFace(port);
  const short mode = GetPortTextMode(port);
  TextFont(kFontLiberationSans);
  TextSize(9);
  TextFace(normal);
  TextMode(srcOr);
  // GetNumber uses the document and engine unchecked; this test has to come first.
  const SInt32 number = itsDoc && itsDoc->GetBase() ? GetNumber() : 0;
  Str255 text;
  StdToP(std::to_string(number), text);
  MoveTo(SInt16(frame.left + 7), SInt16(frame.top + 10));
  DrawString(text);
  // The port's text settings are put back for whatever draws in it next.
  TextFont(font);
  TextSize(size);
  TextFace(face);
  TextMode(mode);
}
