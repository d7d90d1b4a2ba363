// The playlist dialog (layout 166): which columns a playlist frame shows (number, name, artist,
// album, time) and the frame's two further options.
#pragma once
#include "foundation/DialogBoxes.h"

class MusicDialogHost;

constexpr ResIDT kiTunesPlayListLayout = 166;

class CiTunesPlayList : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CiTunesPlayList;
  // Box kFirstBox + n holds byte n; the first five are the columns.
  enum : PaneIDT { kFirstBox = 100 };
  static constexpr short kByteCount = 7;
  static constexpr short kColumnCount = 5;

  explicit CiTunesPlayList(LayoutStream& stream);

  void SetData(const unsigned char* bytes);
  void GetData(unsigned char* bytes);
};

// Runs the dialog on the playlist frame's seven bytes. OK with a column chosen writes them and
// answers 900; OK without any column beeps and answers 901 leaving them; Cancel makes the arrow
// tool current and answers 901.
MessageT DialogiTunesPlayList(MusicDialogHost* host, unsigned char* bytes);
