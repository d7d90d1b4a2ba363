// The track browser of the main window: the tracks of the chosen playlist in four columns
// (Song, Artist, Album, Time). Its loaded list and current track are the music library's record
// source: the print loop steps the current track, the merge fields 200 to 203 show it, and a
// playlist frame is filled with the whole list as tab-separated text. While it exists it is the
// installed track source.
#pragma once
#include <memory>
#include <string>

#include "app/CTunesXMLSupport.h"
#include "database/MusicTrackSource.h"
#include "framework/DataBrowser.h"
#include "platform/MacRoman.h"

// The track time text of a millisecond count given as decimal text: "m:ss", or "h:mm:ss" from
// one hour on.
void FormatTrackTime(const unsigned char* milliseconds, unsigned char* out);

class CiTunesBrowser : public DataBrowser, public MusicTrackSource {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CiTunesBrowser;
  // The list's columns; an item's id is its track's 1-based place in the loaded list.
  static constexpr DataBrowserPropertyID kSongColumn = FourCC("song");
  static constexpr DataBrowserPropertyID kArtistColumn = FourCC("artt");
  static constexpr DataBrowserPropertyID kAlbumColumn = FourCC("albm");
  static constexpr DataBrowserPropertyID kTimeColumn = FourCC("time");
  // The columns of the playlist text, in order.
  enum : short { kColumnNumber, kColumnName, kColumnArtist, kColumnAlbum, kColumnTime };
  static constexpr short kTextColumnCount = 5;

  CiTunesBrowser(const PaneInfo& pane, Commander* super);
  explicit CiTunesBrowser(LayoutStream& stream);

  // Loads the playlist of that name (Mac Roman) from the music library.
  void SetData(const char* playlistName);

  bool GoToRecord(SInt32 track) override;
  bool GetTrackInfo(short fieldID, unsigned char* out) override;
  SInt32 GetTrackCount() override;
  bool IsShown() override;

  // The loaded playlist as text, one line per track ended by a carriage return, the columns
  // whose flag is set separated by tabs; widths receive each column's widest text in the
  // current port's text settings. Null without a loaded list or without a column.
  Handle iTunes2TextHandle(SInt16* widths, const unsigned char* flags) override;
  // Tabs in the four texts become spaces.
  static void CorrectTabInField(TTrackInfo& info);

  const TrackList* GetTracks() const { return itsTracks.get(); }
  // The loaded playlist's name (Mac Roman); empty before the first load.
  std::string GetPlaylistName() const { return PToStd(itsPlaylistName); }
  SInt32 GetCurrentTrack() const { return itsCurrentTrack; }

 private:
  void ConfigureColumns();
  bool GetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) const;
  bool ItemComparison(DataBrowserItemID a, DataBrowserItemID b,
                      DataBrowserPropertyID property) const;

  std::unique_ptr<TrackList> itsTracks;  // null while no playlist is loaded
  Str255 itsPlaylistName = {0};
  SInt32 itsCurrentTrack = 1;
};
