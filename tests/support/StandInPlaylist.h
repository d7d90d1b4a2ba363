// A music library's loaded playlist for the tests and test programs: tracks given as their four
// texts (Song, Artist, Album, Time), the first current, shown unless told otherwise.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "database/MusicTrackSource.h"

namespace testsupport {

class StandInPlaylist : public MusicTrackSource {
 public:
  using Track = std::array<std::string, 4>;

  bool GoToRecord(SInt32 track) override;
  bool GetTrackInfo(short fieldID, unsigned char* out) override;
  SInt32 GetTrackCount() override { return SInt32(tracks.size()); }
  bool IsShown() override { return shown; }
  // The browser's playlist text: " 7." numbers, the chosen texts, tabs between the columns.
  Handle iTunes2TextHandle(SInt16* widths, const unsigned char* flags) override;

  // "SONG|ARTIST|ALBUM|TIME"; missing texts are empty.
  static Track ParseTrack(const std::string& text);

  std::vector<Track> tracks;
  SInt32 current = 1;
  bool shown = true;
};

}  // namespace testsupport
