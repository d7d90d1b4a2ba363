// Block comparison and clearing, and the free-memory test that guards large allocations.
#pragma once
#include "platform/MacTypes.h"

// 0 when equal; at the first differing byte (unsigned) 1 when a's is greater, 2 when smaller.
short MemCmp(const void* a, const void* b, SInt32 length);
void MemClear(void* block, SInt32 length);
Boolean IsMemClear(const void* block, SInt32 length);
// True when less than `bytes` can be had (temporary memory or the application heap). With
// `warn` the low-memory alert 2066 is shown, at most once every 500 ticks.
Boolean FreeAppMem(SInt32 bytes, Boolean warn, Boolean temporary);
