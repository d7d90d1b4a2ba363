/*
 * Turns SIGTERM and SIGHUP into a flag and a pipe byte that ordinary code collects later through
 * TakeQuitSignal.
 */
#include "platform/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t gQuitSignal = 0;
int gPipe[2] = {-1, -1};
bool gClosesDialogs = false;

// Only what is safe in a handler: a flag and a write.
void OnQuitSignal(int) {
  // write may change errno, which the interrupted code could be about to read.
  const int saved = errno;
  gQuitSignal = 1;
  const char byte = 1;
  if (gPipe[1] >= 0) (void)!write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void CatchQuitSignals() {
  if (gPipe[0] >= 0) return;
  if (pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) gPipe[0] = gPipe[1] = -1;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

int QuitSignalFd() { return gPipe[0]; }

bool TakeQuitSignal() {
  if (!gQuitSignal) return false;
  // Cleared before the drain: a signal landing in between sets it again for the next call, where
  // the opposite order would lose it.
  gQuitSignal = 0;
  char bytes[64];
  if (gPipe[0] >= 0)
    while (read(gPipe[0], bytes, sizeof bytes) > 0) {}
  return true;
}

void SetQuitSignalClosesDialogs(bool closes) { gClosesDialogs = closes; }

bool QuitSignalClosesDialogs() { return gClosesDialogs; }
