#include "database/MusicFields.h"

#include <string>

#include "database/MusicTrackSource.h"
#include "platform/MacRoman.h"

namespace {

constexpr const char* kMusicFieldNames[kMusicFieldCount] = {"Song", "Artist", "Album", "Time"};

std::array<TBaseFieldAttr, kMusicFieldCount> BuildMusicFields() {
  std::array<TBaseFieldAttr, kMusicFieldCount> table{};
  for (short i = 0; i < kMusicFieldCount; ++i) {
    table[size_t(i)].fieldID = kMusicFieldSong + i;
    table[size_t(i)].maxLen = 255;
    StdToP(kMusicFieldNames[i], table[size_t(i)].name, sizeof(Str31));
  }
  return table;
}

}  // namespace

const std::array<TBaseFieldAttr, kMusicFieldCount> igBaseFieldAttr = BuildMusicFields();

short iMenuItem2FieldID(short item, short itemBeforeFirst) {
  return iEditID2BaseFieldID(short(item - 1 - itemBeforeFirst));
}

short iEditID2BaseFieldID(short index) {
  return index >= 0 && index < kMusicFieldCount ? short(kMusicFieldSong + index) : -1;
}

void iBaseFieldID2Name(short fieldID, unsigned char* out, unsigned char, unsigned char brackets) {
  out[0] = 0;
  if (fieldID == -1) return;
  std::string name = "???";
  for (const TBaseFieldAttr& a : igBaseFieldAttr)
    if (a.fieldID == fieldID) name = PToStd(a.name);
  StdToP(brackets ? "[" + name + "]" : name, out);
}

void iGetBaseOrPreviewField(short fieldID, unsigned char* out, unsigned char) {
  out[0] = 0;
  if (MusicTrackSource* source = GetMusicTrackSource()) source->GetTrackInfo(fieldID, out);
}
