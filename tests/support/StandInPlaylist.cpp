#include "support/StandInPlaylist.h"

#include <sstream>

#include "database/MusicFields.h"
#include "platform/MacRoman.h"

namespace testsupport {

bool StandInPlaylist::GoToRecord(SInt32 track) {
  if (track < 1 || track > SInt32(tracks.size())) return false;
  current = track;
  return true;
}

bool StandInPlaylist::GetTrackInfo(short fieldID, unsigned char* out) {
  out[0] = 0;
  if (current < 1 || current > SInt32(tracks.size())) return false;
  if (fieldID < kMusicFieldSong || fieldID >= kMusicFieldSong + kMusicFieldCount) return true;
  StdToP(tracks[size_t(current - 1)][size_t(fieldID - kMusicFieldSong)], out);
  return true;
}

StandInPlaylist::Track StandInPlaylist::ParseTrack(const std::string& text) {
  Track track;
  std::stringstream parts(text);
  for (std::string& part : track)
    if (!std::getline(parts, part, '|')) break;
  return track;
}

}  // namespace testsupport
