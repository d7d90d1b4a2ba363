#include "foundation/Alerts.h"

#include <iterator>
#include <string>

#include "foundation/AppCursors.h"
#include "foundation/MemUtils.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// File-system errors in the order of their texts in string list 2061, from item 2 on.
constexpr OSErr kFileErrors[] = {-33, -34,   -35,   -36,   -37,   -38,   -39,   -40,   -41,
                                 -42, -43,   -44,   -45,   -46,   -47,   -48,   -49,   -51,
                                 -52, -53,   -54,   -55,   -56,   -57,   -58,   -59,   -60,
                                 -61, -1300, -1301, -1302, -1303, -1304, -1305, -1306, -1307};
constexpr short kOtherFileError = 38;

short gCountSpin = 0;    // nesting of SetAutoWatchCursor
bool gSpinning = false;  // the busy cursor runs

}  // namespace

void Alrt(ConstStr255Param text) { DoAlrtMessage(2060, text, nullptr, nullptr, nullptr); }

short AlrtWarn(ConstStr255Param text) {
  return DoAlrtMessage(2061, text, nullptr, nullptr, nullptr);
}

short DoAlrt(short alertId) { return DoAlrtMessage(alertId, nullptr, nullptr, nullptr, nullptr); }

short DoAlrtMessage(short alertId, ConstStr255Param p0, ConstStr255Param p1, ConstStr255Param p2,
                    ConstStr255Param p3) {
  ParamText(p0, p1, p2, p3);
  short item = ShowAlert(alertId);
  ParamText(nullptr, nullptr, nullptr, nullptr);
  return item;
}

short DoAlrtMessage1(short alertId, short list, short index, ConstStr255Param p1,
                     ConstStr255Param p2, ConstStr255Param p3) {
  Str255 text;
  GetIndString(text, list, index);
  return DoAlrtMessage(alertId, text, p1, p2, p3);
}

short DoAlrtMessage2(short alertId, short list, short index) {
  return DoAlrtMessage1(alertId, list, index, nullptr, nullptr, nullptr);
}

void DoError(short list, short index, long errorNumber) {
  Str255 number;
  StdToP(errorNumber ? "[ " + std::to_string(errorNumber) + " ]" : "", number);
  DoAlrtMessage1(2062, list, index, number, nullptr, nullptr);
}

short DoMsg(short list, short index) { return DoAlrtMessage2(2060, list, index); }

short DoWarning(short list, short index) { return DoAlrtMessage2(2061, list, index); }

short GetSTRIndexIO(OSErr err) {
  for (size_t i = 0; i < std::size(kFileErrors); ++i)
    if (kFileErrors[i] == err) return short(i + 2);
  return kOtherFileError;
}

short ZorNewHandle(Handle* h, Size size, bool warn) {
  *h = nullptr;
  if (size < 0) {
    Str255 text;
    StdToP("NewHandle (Size < 0)", text);
    Alrt(text);
    return 1;
  }
  if (FreeAppMem(size, warn, false)) return 1;
  *h = NewHandle(size);
  return *h ? 0 : 1;
}

void SetAutoWatchCursor() {
  if (gCountSpin == 0) {
    gSpinning = true;
    SpinStart(1);
  }
  ++gCountSpin;
}

void SetArrowCursor() {
  if (--gCountSpin <= 0) {
    gCountSpin = 0;
    gSpinning = false;
    SpinStop();
  }
}

short BusyCursorNesting() { return gCountSpin; }

Boolean IsBusyCursorSpinning() { return gSpinning; }
