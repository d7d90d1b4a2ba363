#include "support/StandInPlaylist.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "database/MusicFields.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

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

Handle StandInPlaylist::iTunes2TextHandle(SInt16* widths, const unsigned char* flags) {
  constexpr int kColumns = 5;
  if (tracks.empty() || std::none_of(flags, flags + kColumns, [](unsigned char f) { return f; }))
    return nullptr;
  const int last = int(std::find_if(std::make_reverse_iterator(flags + kColumns),
                                    std::make_reverse_iterator(flags),
                                    [](unsigned char f) { return f; }).base() - flags) - 1;
  std::fill(widths, widths + kColumns, SInt16(0));
  std::string text;
  for (size_t k = 1; k <= tracks.size(); ++k) {
    const Track& t = tracks[k - 1];
    const std::string pieces[kColumns] = {(k < 10 ? " " : "") + std::to_string(k) + ".", t[0],
                                          t[1], t[2], t[3]};
    for (int c = 0; c <= last; ++c) {
      if (!flags[c]) continue;
      text += pieces[c] + (c == last ? '\r' : '\t');
      widths[c] = std::max(widths[c], TextWidth(pieces[c].data(), 0, SInt16(pieces[c].size())));
    }
  }
  Handle h = NewHandle(Size(text.size()));
  if (h) std::memcpy(*h, text.data(), text.size());
  return h;
}

StandInPlaylist::Track StandInPlaylist::ParseTrack(const std::string& text) {
  Track track;
  std::stringstream parts(text);
  for (std::string& part : track)
    if (!std::getline(parts, part, '|')) break;
  return track;
}

}  // namespace testsupport
