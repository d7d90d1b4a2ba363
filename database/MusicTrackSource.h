// The music library as a record source: the loaded playlist of the main window's track browser
// and its current track. Frames, the text engine and the print loop reach it through the
// installed source; the application installs its track browser, tests install fakes.
#pragma once
#include "platform/MacTypes.h"

class MusicTrackSource {
 public:
  virtual ~MusicTrackSource() = default;

  // Makes the 1-based track current and answers true when a playlist is loaded and holds it;
  // otherwise false and nothing changes.
  virtual bool GoToRecord(SInt32 track) = 0;
  // The current track's value of field 200 to 203 (time formatted), emptied first; false
  // without a loaded playlist or when the current track lies outside it.
  virtual bool GetTrackInfo(short fieldID, unsigned char* out) = 0;
  // The number of tracks of the loaded playlist; 0 when none is loaded.
  virtual SInt32 GetTrackCount() = 0;
  // Whether the browser is shown; frames use it only then.
  virtual bool IsShown() = 0;
  // The loaded playlist as text for a playlist frame: one line per track ended by a carriage
  // return, the columns whose flag is set (number, Song, Artist, Album, Time) separated by
  // tabs; widths receive each column's widest text in the current port's text settings. Null
  // without a loaded list or without a column; a source that cannot list gives null.
  virtual Handle iTunes2TextHandle(SInt16* /*widths*/, const unsigned char* /*flags*/) {
    return nullptr;
  }
};

// Null: no track browser.
void SetMusicTrackSource(MusicTrackSource* source);
MusicTrackSource* GetMusicTrackSource();
