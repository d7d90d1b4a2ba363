/*
 * Answers questions about playlists and tracks from the parsed library tree. Construction and
 * Resume both look up the "Tracks" and "Playlists" keys, and the queries start from these two
 * nodes. Playlist items carry track ids, which are resolved through an index filled on the first
 * lookup. The nodes and the index keys point into the tree, so they must not be used once it is
 * replaced.
 */
#include "app/CTunesXMLSupport.h"

#include <cstring>

#include "platform/MacRoman.h"

CTunesXMLSupport::CTunesXMLSupport() { FindTopNodes(); }

CTunesXMLSupport::~CTunesXMLSupport() = default;

void CTunesXMLSupport::Resume() {
  // The base class replaces the tree first; FindTopNodes then drops the old index and finds the
  // nodes in the new tree, or sets them to null when there is none.
  CXMLSupport::Resume();
  FindTopNodes();
}

void CTunesXMLSupport::FindTopNodes() {
  tracksByID_.clear();
  tracksIndexed_ = false;
  const Node* root = GetRootDictionary();
  itsTracksNode = FindNodeByName(root, "Tracks");
  itsPlaylistsNode = FindNodeByName(root, "Playlists");
}

std::unique_ptr<PlaylistList> CTunesXMLSupport::GetPlaylists() const {
  if (!itsXMLTree) return nullptr;
  auto list = std::make_unique<PlaylistList>();
  list->reserve(200);
  const Node* playlists = GetNextNode(itsPlaylistsNode);
  if (!playlists) return list;
  for (const Node* p = itsXMLTree->FirstChild(playlists); p; p = itsXMLTree->NextSibling(p)) {
    std::string name = GetPlaylistName(p);
    if (!name.empty()) list->push_back(std::move(name));
  }
  return list;
}

std::string CTunesXMLSupport::GetPlaylistName(const Node* playlist) const {
  Str255 name = {0};
  GetNodeValue(GetNextNode(FindNodeByName(playlist, "Name")), name);
  return PToStd(name);
}

const CXMLSupport::Node* CTunesXMLSupport::FindPlaylist(const char* name) const {
  const Node* playlists = GetNextNode(itsPlaylistsNode);
  if (!playlists) return nullptr;
  for (const Node* p = itsXMLTree->FirstChild(playlists); p; p = itsXMLTree->NextSibling(p)) {
    std::string value = GetPlaylistName(p);
    if (!value.empty() && value == name) return p;
  }
  return nullptr;
}

std::unique_ptr<TrackList> CTunesXMLSupport::GetPlaylistTracks(const char* name) const {
  if (!itsXMLTree || !itsPlaylistsNode) return nullptr;
  auto list = std::make_unique<TrackList>();
  list->reserve(5000);
  // An unknown playlist gives null, which the two outer calls pass on, so it ends in the empty
  // list.
  const Node* items = GetNextNode(FindNodeByName(FindPlaylist(name), "Playlist Items"));
  if (!items) return list;
  for (const Node* item = itsXMLTree->FirstChild(items); item;
       item = itsXMLTree->NextSibling(item)) {
    Str255 id = {0};
    GetNodeValue(GetNextNode(FindNodeByName(item, "Track ID")), id);
    TTrackInfo info;
    ClearTrackInfo(info);
    if (GetTrackInformation(id, info)) list->push_back(info);
  }
  return list;
}

bool CTunesXMLSupport::GetTrackInformation(const unsigned char* trackID, TTrackInfo& info) const {
  const Node* tracks = GetNextNode(itsTracksNode);
  if (!tracks) return false;
  // Building the index once spares a search through the whole tracks dictionary for each playlist
  // item.
  if (!tracksIndexed_) {
    // Each key's text to the value after it; the first of equal keys wins.
    for (const Node* key = itsXMLTree->FirstChild(tracks); key;
         key = itsXMLTree->NextSibling(key)) {
      const Node* text = GetKeyText(key);
      const Node* value = itsXMLTree->NextSibling(key);
      if (text && value) tracksByID_.emplace(itsXMLTree->String(text), value);
    }
    tracksIndexed_ = true;
  }
  // The id comes as Mac Roman text, while the index keys are the tree's own UTF-8 strings.
  auto found = tracksByID_.find(MacRomanToUtf8(PToStd(trackID)));
  if (found == tracksByID_.end()) return false;
  const Node* track = found->second;
  const std::pair<const char*, unsigned char*> fields[] = {{"Name", info.name},
                                                           {"Artist", info.artist},
                                                           {"Album", info.album},
                                                           {"Total Time", info.time}};
  // A key the track lacks leaves its text unchanged, so GetPlaylistTracks runs ClearTrackInfo
  // first.
  for (const auto& [key, text] : fields)
    GetNodeValue(GetNextNode(FindNodeByName(track, key)), text);
  return true;
}

void CTunesXMLSupport::ClearTrackInfo(TTrackInfo& info) {
  info.name[0] = info.artist[0] = info.album[0] = info.time[0] = 0;
}
