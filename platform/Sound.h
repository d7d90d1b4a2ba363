// The system beep. Every beep is counted (tests read the count); the windowing backend installs
// the handler that makes it heard.
#pragma once

void SysBeep(short duration);
long SysBeepCount();

using BeepHandler = void (*)(short duration);
void SetBeepHandler(BeepHandler handler);  // null: count only
