/*
 * Checks at each SpendTime whether the document has stayed changed for a full period and then
 * saves it, asking first while itsAsk is set.
 */
#include "document/CAutoSave.h"

#include <string>

#include "document/CTesseDoc.h"
#include "foundation/Alerts.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"

namespace {
constexpr SInt32 kTicksPerMinute = 3600;
}

void CAutoSave::SetSaveTime(SInt16 minutes) {
  const SInt32 period = SInt32(minutes) * kTicksPerMinute;
  itsLastTick = TickCount();
  itsAsk = 1;
  // An unchanged period restarts the clock and the asking, but the repeating already stands as it
  // should.
  if (period == itsPeriod) return;
  itsPeriod = period;
  if (itsPeriod > 0)
    StartRepeating();
  else
    StopRepeating();
}

void CAutoSave::SpendTime(const EventRecord&) {
  if (itsPeriod <= 0) return;
  // The period runs from the last moment the document was found without changes.
  if (!itsDocument->IsModified()) itsLastTick = TickCount();
  // The unsigned difference stays right when the tick count wraps; 5 minutes are 18000 ticks.
  if (TickCount() - itsLastTick < UInt32(itsPeriod)) return;
  short item = kAutoSaveNow;
  if (itsAsk) {
    Str255 minutes;
    StdToP(std::to_string(itsPeriod / kTicksPerMinute), minutes);
    itsDocument->GetCurrPage()->SetRedrawAllFrame(1);
    item = DoAlrtMessage(kAutoSaveAlert, minutes, nullptr, nullptr, nullptr);
  }
  if (item == kAutoSaveAlways) itsAsk = 0;
  if (item != kAutoSaveSkip) itsDocument->Save();
  itsLastTick = TickCount();
}
