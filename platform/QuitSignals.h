// SIGTERM and SIGHUP, with which the desktop ends a session, reach the program as a quit request
// event that the loop takes (kQuitRequestEvent), never as work done inside the signal handler:
// the handler only notes the signal and writes a byte to a pipe, which wakes the window system
// when it waits.
#pragma once

// Installs the handler for SIGTERM and SIGHUP; the later calls do nothing.
void CatchQuitSignals();
// The read end of the pipe the handler writes to; -1 before CatchQuitSignals.
int QuitSignalFd();
// Whether a signal came since the last call; the pipe is emptied.
bool TakeQuitSignal();
// While the program ends its session, a further signal also closes the native dialogs that run
// loops of their own, where the request cannot be taken: the desktop insists. The framework
// turns this on while the session ends.
void SetQuitSignalClosesDialogs(bool closes);
bool QuitSignalClosesDialogs();
