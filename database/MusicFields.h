// The music-track merge fields 200 to 203 (Song, Artist, Album, Time): the counterparts of the
// address-field helpers for the current track of the music library's record source.
#pragma once
#include <array>

#include "database/FieldCatalogue.h"

enum : short {
  kMusicFieldSong = 200,
  kMusicFieldArtist = 201,
  kMusicFieldAlbum = 202,
  kMusicFieldTime = 203,
};
constexpr short kMusicFieldCount = 4;

// The settings of a music-track frame: ten one-byte flags (0 off, 1 on), copied as one block by
// the frame, the music-track tool, its dialog and the dialog's preview.
struct TiTunes {
  static constexpr short kCloseUpGaps = 0;   // a hidden field takes no room on its line
  static constexpr short kCloseUpLines = 1;  // a hidden field's new-line flag is ignored
  static constexpr short kShowSong = 2;      // 2 to 5: Song, Artist, Album and Time are shown
  static constexpr short kNewLineSong = 6;   // 6 to 9: the field starts a new line
  static constexpr short kFlagCount = 10;
  UInt8 flag[kFlagCount];
};
static_assert(sizeof(TiTunes) == 10);
// New frames and the music-track tool: every field shown, each on its own line.
constexpr TiTunes kDefaultTrackFlags = {{0, 0, 1, 1, 1, 1, 1, 1, 1, 1}};

// Field id, maximum length and name of each music field, in id order; other columns are empty.
extern const std::array<TBaseFieldAttr, kMusicFieldCount> igBaseFieldAttr;

// The field of a music-field menu item, given the item in front of the first field; -1 for
// items that are not fields.
short iMenuItem2FieldID(short item, short itemBeforeFirst);
// The field of a 0-based index; -1 (and any index beyond the fields) gives -1.
short iEditID2BaseFieldID(short index);
// The field's name, "???" for an unknown id, in square brackets when asked; empty for -1.
void iBaseFieldID2Name(short fieldID, unsigned char* out, unsigned char unused,
                       unsigned char brackets);
// The current track's value of the field; empty without a track browser.
void iGetBaseOrPreviewField(short fieldID, unsigned char* out, unsigned char unused);
