// Relocatable blocks ("handles") and plain pointers. A handle's data never moves while a
// pointer into it is held unless its size changes; lock and purge calls are accepted and do
// nothing.
#pragma once
#include <cstddef>
#include "platform/MacTypes.h"

Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
void SetHandleSize(Handle h, Size newSize);  // sets MemError(); on failure the block is unchanged
OSErr MemError();

inline void HLock(Handle) {}
inline void HUnlock(Handle) {}
inline void HLockHi(Handle) {}
inline void HPurge(Handle) {}
inline void HNoPurge(Handle) {}
inline void MoveHHi(Handle) {}
inline SignedByte HGetState(Handle) { return 0; }
inline void HSetState(Handle, SignedByte) {}

OSErr HandToHand(Handle* h);  // replaces *h with a copy
OSErr PtrToHand(const void* src, Handle* dst, Size n);
OSErr PtrAndHand(const void* src, Handle h, Size n);  // appends
OSErr HandAndHand(Handle src, Handle dst);            // appends src to dst

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);

void BlockMove(const void* src, void* dst, Size n);  // overlapping moves are safe
void BlockMoveData(const void* src, void* dst, Size n);

// Honest figures from the system: the memory the program can still get.
Size FreeMem();
Size MaxBlock();
Size TempFreeMem();

// Tests: make every allocation or resize to more than `bytes` fail with memFullErr
// (a negative value lifts the limit).
void SetAllocationLimitForTesting(long bytes);
