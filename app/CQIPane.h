// The live preview of the music-track dialog: the four field names laid out on the pane the way
// the dialog's flags lay out a music-track frame's values.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "database/MusicFields.h"
#include "foundation/ThemePanes.h"

// One field name and the pen position it is drawn at (its base line's left end).
struct TrackPreviewPiece {
  std::string text;
  SInt16 h = 0;
  SInt16 v = 0;
  bool operator==(const TrackPreviewPiece&) const = default;
};

// The names ("Song ", "Artist ", ...) placed in `area` by the flags, lines `lineHeight` apart,
// each name as wide as `width` says.
std::vector<TrackPreviewPiece> LayoutTrackPreview(
    const TiTunes& flags, const Rect& area, SInt16 lineHeight,
    const std::function<SInt16(const std::string&)>& width);

class CQIPane : public CThreeDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQIPane;

  explicit CQIPane(LayoutStream& stream);

  void SetFlags(const TiTunes& flags) { itsFlags = flags; }
  const TiTunes& GetFlags() const { return itsFlags; }

 protected:
  void DrawSelf() override;

 private:
  // Blue names in font 3 at 12 points on white, inside the frame inset by 3.
  void DrawiTunesAddress();
  void DrawPreview();

  TiTunes itsFlags = kDefaultTrackFlags;
};
