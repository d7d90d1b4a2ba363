#include "database/MusicTrackSource.h"

namespace {
MusicTrackSource* gMusicTrackSource = nullptr;
}

void SetMusicTrackSource(MusicTrackSource* source) { gMusicTrackSource = source; }
MusicTrackSource* GetMusicTrackSource() { return gMusicTrackSource; }
