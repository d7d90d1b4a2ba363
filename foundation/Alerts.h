// The five alerts and the message texts by string list and index: the one path by which the
// program reports to the user outside its windows. Texts are Mac Roman length-prefixed strings.
#pragma once
#include "platform/MacTypes.h"

void Alrt(ConstStr255Param text);       // note alert 2060
short AlrtWarn(ConstStr255Param text);  // warning alert 2061; the item hit
short DoAlrt(short alertId);            // all parameters empty
short DoAlrtMessage(short alertId, ConstStr255Param p0, ConstStr255Param p1, ConstStr255Param p2,
                    ConstStr255Param p3);
short DoAlrtMessage1(short alertId, short list, short index, ConstStr255Param p1,
                     ConstStr255Param p2, ConstStr255Param p3);
short DoAlrtMessage2(short alertId, short list, short index);
void DoError(short list, short index, long errorNumber);  // alert 2062
short DoMsg(short list, short index);                     // alert 2060
short DoWarning(short list, short index);                 // alert 2061

// Index into string list 2061 for a file-system error (38 for codes not in the table).
short GetSTRIndexIO(OSErr err);

// 0 with a new block in *h, or 1 (and null) when memory is short or the size is negative.
short ZorNewHandle(Handle* h, Size size, bool warn);

// Busy cursor brackets; nested calls only count.
void SetAutoWatchCursor();
void SetArrowCursor();
short BusyCursorNesting();
Boolean IsBusyCursorSpinning();
