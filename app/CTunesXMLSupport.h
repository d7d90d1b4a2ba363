// The music library's structure: the "Tracks" dictionary keyed by track id and the "Playlists"
// array of playlist dictionaries with their "Playlist Items". A reader lives for one request:
// each one reads and parses the whole file, so lists always show the file as it is.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/CXMLSupport.h"
#include "platform/MacTypes.h"

// One track: four length-prefixed Mac Roman texts; the time is milliseconds as decimal text.
struct TTrackInfo {
  Str255 name;
  Str255 artist;
  Str255 album;
  Str255 time;
};

// Playlist names (Mac Roman, at most 255 characters) in file order.
using PlaylistList = std::vector<std::string>;
using TrackList = std::vector<TTrackInfo>;

class CTunesXMLSupport : public CXMLSupport {
 public:
  CTunesXMLSupport();
  ~CTunesXMLSupport() override;

  void Resume() override;

  // Null without a tree; empty when the library has no playlists.
  std::unique_ptr<PlaylistList> GetPlaylists() const;
  // The tracks of the first playlist of that name (Mac Roman, compared byte for byte), in
  // playlist order, skipping items whose track is not in the library. Null without a tree or
  // without playlists; empty when no playlist has the name or it has no items.
  std::unique_ptr<TrackList> GetPlaylistTracks(const char* name) const;
  // Fills the texts the track has; false when the id is not in the tracks dictionary.
  bool GetTrackInformation(const unsigned char* trackID, TTrackInfo& info) const;
  static void ClearTrackInfo(TTrackInfo& info);

 private:
  void FindTopNodes();
  const Node* FindPlaylist(const char* name) const;
  // Empty when the playlist has no name that Mac Roman can hold in 255 characters.
  std::string GetPlaylistName(const Node* playlist) const;

  const Node* itsTracksNode = nullptr;     // the text of the "Tracks" key
  const Node* itsPlaylistsNode = nullptr;  // the text of the "Playlists" key
  // Track dictionaries by id, made on the first lookup.
  mutable std::unordered_map<std::string_view, const Node*> tracksByID_;
  mutable bool tracksIndexed_ = false;
};
