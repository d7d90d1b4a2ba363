#include "platform/FileFaults.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>

namespace filefaults {
namespace {

constexpr size_t kOps = 4;

struct State {
  std::array<long, kOps> calls{};
  std::array<long, kOps> failAt{};  // 0: none armed
  std::array<OSErr, kOps> error{};
  std::array<long, kOps> exitAt{};  // 0: none armed
  UInt64 freeLimit = std::numeric_limits<UInt64>::max();
};

State& S() {
  static State state;
  return state;
}

size_t Index(Op op) { return size_t(op); }

}  // namespace

void Reset() { S() = State{}; }

void FailCall(Op op, long nth, OSErr error) {
  S().failAt[Index(op)] = nth;
  S().error[Index(op)] = error;
}

void ExitAtCall(Op op, long nth) { S().exitAt[Index(op)] = nth; }

void LimitFreeBytes(UInt64 bytes) { S().freeLimit = bytes; }

UInt64 FreeBytes(UInt64 onDisk) { return std::min(onDisk, S().freeLimit); }

long Calls(Op op) { return S().calls[Index(op)]; }

OSErr Injected(Op op) {
  State& s = S();
  size_t i = Index(op);
  ++s.calls[i];
  if (s.exitAt[i] != 0 && s.calls[i] == s.exitAt[i]) _exit(kExitStatus);
  return s.failAt[i] != 0 && s.calls[i] == s.failAt[i] ? s.error[i] : OSErr(noErr);
}

}  // namespace filefaults
