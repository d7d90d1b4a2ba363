/*
 * Lists the tracks of one playlist in four columns and hands them out as single fields or as
 * tab-separated text. SetData copies the tracks from the library into itsTracks; the rows are ids,
 * each a position in that list plus one, and the callbacks fetch or compare texts by id. Sorting
 * the view therefore changes neither the ids nor the order in which iTunes2TextHandle writes the
 * tracks. GoToRecord picks the track that GetTrackInfo then reads.
 */
#include "app/CiTunesBrowser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "database/MusicFields.h"
#include "foundation/TextCompare.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

namespace {

constexpr SInt16 kTextSize = 10;

// The leading decimal digits of the text as a number: 0 for none (or a sign), the largest
// number for more digits than it holds.
int64_t ReadMilliseconds(const unsigned char* text) {
  int64_t value = 0;
  for (int i = 1; i <= text[0] && text[i] >= '0' && text[i] <= '9'; ++i) {
    int digit = text[i] - '0';
    // Tested before multiplying, since signed overflow is undefined. 9223372036854775807 still
    // passes; with a last digit of 8 the limit is 922337203685477579, one less than the value so
    // far, and the result is INT64_MAX.
    if (value > (INT64_MAX - digit) / 10) return INT64_MAX;
    value = value * 10 + digit;
  }
  return value;
}

std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The track's text shown in a column (the time as milliseconds); null for another column.
const unsigned char* ColumnText(const TTrackInfo& track, DataBrowserPropertyID property) {
  switch (property) {
    case CiTunesBrowser::kSongColumn: return track.name;
    case CiTunesBrowser::kArtistColumn: return track.artist;
    case CiTunesBrowser::kAlbumColumn: return track.album;
    case CiTunesBrowser::kTimeColumn: return track.time;
    default: return nullptr;
  }
}

int Width(const std::string& text) {
  Str255 p;
  StdToP(text, p);
  return StringWidth(p);
}

}  // namespace

void FormatTrackTime(const unsigned char* milliseconds, unsigned char* out) {
  // Part seconds are dropped: 185900 gives 185 seconds and reads 3:05. Text without leading digits
  // counts as 0 and reads 0:00.
  int64_t s = ReadMilliseconds(milliseconds) / 1000;
  int64_t h = s / 3600, m = (s / 60) % 60, sec = s % 60;
  // Minutes take two digits whenever hours show, so 62 minutes 5 seconds read 1:02:05.
  std::string text = h > 0 ? std::to_string(h) + ":" + TwoDigits(m) : std::to_string(m);
  StdToP(text + ":" + TwoDigits(sec), out);
}

CiTunesBrowser::CiTunesBrowser(const PaneInfo& pane, Commander* super)
    : DataBrowser(pane, super, kFontLiberationSans, kTextSize) {
  ConfigureColumns();
}

CiTunesBrowser::CiTunesBrowser(LayoutStream& stream)
    : DataBrowser(stream, kFontLiberationSans, kTextSize) {
  ConfigureColumns();
}

void CiTunesBrowser::ConfigureColumns() {
  const std::pair<DataBrowserPropertyID, const char*> columns[] = {{kSongColumn, "Song"},
                                                                   {kArtistColumn, "Artist"},
                                                                   {kAlbumColumn, "Album"},
                                                                   {kTimeColumn, "Time"}};
  for (const auto& [property, title] : columns) {
    SInt16 width = MeasureText(title);
    AddColumn({property, title, SInt16(2 * width), SInt16(8 * width)});
  }
  // Both callbacks hold this object's address, so it must stay where it is as long as the base
  // class may call them.
  SetItemDataCallback([this](DataBrowserItemID item, DataBrowserPropertyID property,
                             std::string* text) { return GetSetItemData(item, property, text); });
  SetCompareCallback(
      [this](DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID property) {
        return ItemComparison(a, b, property);
      });
  SetMultipleSelection(false);
}

void CiTunesBrowser::SetData(const char* playlistName) {
  CTunesXMLSupport library;
  itsTracks = library.GetPlaylistTracks(playlistName);
  StdToP(playlistName, itsPlaylistName);
  // The new tracks are already in place here, so a callback for an old row would see the new list;
  // the range tests in GetSetItemData and ItemComparison cover ids beyond its end.
  RemoveItems(kDataBrowserNoItem, {});
  std::vector<DataBrowserItemID> ids(static_cast<size_t>(GetTrackCount()));
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = DataBrowserItemID(i + 1);
  // Not announced as sorted: once the user has sorted by a column, a new playlist comes in
  // that order too, not in playlist order under a marked header.
  if (!ids.empty()) AddItems(kDataBrowserNoItem, ids);
}

bool CiTunesBrowser::GetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                    std::string* text) const {
  if (!itsTracks || item < 1 || item > itsTracks->size()) return false;
  const TTrackInfo& track = (*itsTracks)[item - 1];
  Str255 time;
  const unsigned char* value = ColumnText(track, property);
  if (property == kTimeColumn) {
    FormatTrackTime(track.time, time);
    value = time;
  }
  *text = value ? PToStd(value) : std::string();
  std::replace(text->begin(), text->end(), '\t', ' ');
  return true;
}

// Texts in the system's order; times by their length, not as texts, so 10:00 follows 9:05.
// Equal ones keep their playlist order.
bool CiTunesBrowser::ItemComparison(DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property) const {
  // Pairs with an id outside the list are ordered by id alone, which keeps the indexing below in
  // range.
  if (!itsTracks || a < 1 || b < 1 || a > itsTracks->size() || b > itsTracks->size()) return a < b;
  const unsigned char* x = ColumnText((*itsTracks)[a - 1], property);
  const unsigned char* y = ColumnText((*itsTracks)[b - 1], property);
  if (!x || !y) return a < b;
  int order = 0;
  // Whole milliseconds are compared, so 185200 comes before 185900 though both show 3:05.
  if (property == kTimeColumn)
    order =
        (ReadMilliseconds(x) > ReadMilliseconds(y)) - (ReadMilliseconds(x) < ReadMilliseconds(y));
  else
    order = CompareText(x + 1, x[0], y + 1, y[0], true, true);
  // True when a comes strictly first; between equal texts the lower id wins, so two different rows
  // never tie.
  return order < 0 || (order == 0 && a < b);
}

bool CiTunesBrowser::GoToRecord(SInt32 track) {
  if (track < 1 || track > GetTrackCount()) return false;
  itsCurrentTrack = track;
  return true;
}

SInt32 CiTunesBrowser::GetTrackCount() { return itsTracks ? SInt32(itsTracks->size()) : 0; }

bool CiTunesBrowser::IsShown() { return IsVisible(); }

bool CiTunesBrowser::GetTrackInfo(short fieldID, unsigned char* out) {
  // The output starts out empty, so an unknown field gives true with an empty text.
  out[0] = 0;
  // Tested again because SetData may have put in a shorter list since GoToRecord.
  if (itsCurrentTrack < 1 || itsCurrentTrack > GetTrackCount()) return false;
  const TTrackInfo& track = (*itsTracks)[size_t(itsCurrentTrack - 1)];
  switch (fieldID) {
    case kMusicFieldSong: std::memcpy(out, track.name, size_t(track.name[0]) + 1); break;
    case kMusicFieldArtist: std::memcpy(out, track.artist, size_t(track.artist[0]) + 1); break;
    case kMusicFieldAlbum: std::memcpy(out, track.album, size_t(track.album[0]) + 1); break;
    case kMusicFieldTime: FormatTrackTime(track.time, out); break;
  }
  return true;
}

void CiTunesBrowser::CorrectTabInField(TTrackInfo& info) {
  for (unsigned char* text : {info.name, info.artist, info.album, info.time})
    std::replace(text + 1, text + 1 + text[0], '\t', ' ');
}

Handle CiTunesBrowser::iTunes2TextHandle(SInt16* widths, const unsigned char* flags) {
  if (!itsTracks) return nullptr;
  // The last wanted column ends the line with a return, the wanted ones before it end with a tab.
  // With number, song and time wanted, track 3 gives " 3.", tab, the song, tab, the time, return.
  short last = -1;
  for (short c = 0; c < kTextColumnCount; ++c)
    if (flags[c]) last = c;
  if (last < 0) return nullptr;
  std::fill(widths, widths + kTextColumnCount, SInt16(0));
  if (flags[kColumnNumber]) widths[kColumnNumber] = SInt16(Width("00."));
  std::string text;
  text.reserve(itsTracks->size() * 128);
  for (size_t k = 1; k <= itsTracks->size(); ++k) {
    TTrackInfo track = (*itsTracks)[k - 1];
    CorrectTabInField(track);
    Str255 time;
    FormatTrackTime(track.time, time);
    const std::string pieces[kTextColumnCount] = {(k < 10 ? " " : "") + std::to_string(k) + ".",
                                                  PToStd(track.name), PToStd(track.artist),
                                                  PToStd(track.album), PToStd(time)};
    for (short c = 0; c <= last; ++c) {
      if (!flags[c]) continue;
      text += pieces[c];
      text += c == last ? '\r' : '\t';
      if (c == kColumnNumber) continue;
      // A text column that is wanted but empty in all tracks still gets width 1, unlike one left
      // out, which stays 0. The time needs no such floor, as it reads at least 0:00.
      int least = c == kColumnTime ? 0 : 1;
      widths[c] = SInt16(std::max({int(widths[c]), least, Width(pieces[c])}));
    }
  }
  // The block passes to the caller. It has no terminating zero, so its handle size is the text's
  // length.
  Handle h = NewHandle(Size(text.size()));
  if (h) std::memcpy(*h, text.data(), text.size());
  return h;
}
