/*
 * Keeps one global host pointer, null until set, never deleted here.
 */
#include "tools/FieldsPaletteHost.h"

namespace {
FieldsPaletteHost* gHost = nullptr;
}  // namespace

void SetFieldsPaletteHost(FieldsPaletteHost* host) { gHost = host; }
FieldsPaletteHost* GetFieldsPaletteHost() { return gHost; }
