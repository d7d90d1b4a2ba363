// A hook for tests of what a full or failing disk does to the program: the file layer can be
// made to fail one chosen call of a kind of operation, without doing any of it, with the error
// a disk gives (dskFulErr, ioErr). Every read, write, flush and rename of the platform's file
// calls, forks, companions and resource files goes through it, and every volume's free space.
#pragma once
#include "platform/MacTypes.h"

namespace filefaults {

enum class Op { read, write, flush, rename };

// Counts start again from zero, no failure is armed and the free space is the disk's.
void Reset();
// The `nth` call of `op` counted since the last Reset (1 is the first) fails with `error`.
void FailCall(Op op, long nth, OSErr error);
// The process ends at once at the `nth` call of `op`, before doing it, as if it were killed
// there, with the exit status kExitStatus.
void ExitAtCall(Op op, long nth);
constexpr int kExitStatus = 86;
// The calls of `op` since the last Reset: how many points a test can fail.
long Calls(Op op);
// Every volume reports at most `bytes` free, a nearly full disk without filling one.
void LimitFreeBytes(UInt64 bytes);
// The free space a volume reports, given what the disk has.
UInt64 FreeBytes(UInt64 onDisk);
// The file layer asks before each operation: the error to give instead of doing it, or noErr.
OSErr Injected(Op op);

}  // namespace filefaults
