// What the fields palette asks of the label document and the main window: which tool is
// current, the merge field to insert, and the frames a drop places. Installed by whoever hosts
// the label document (the application, edit_page); without one the palette's buttons do
// nothing.
#pragma once
#include "platform/MacTypes.h"

class FieldsPaletteHost {
 public:
  // The music-track selection: one byte a column, 1 = shown (bytes 1 to 4 the track fields).
  static constexpr size_t kTrackColumns = 7;

  virtual ~FieldsPaletteHost() = default;
  virtual bool HasLabelDocument() = 0;
  // The main window has a music browser with a playlist chosen.
  virtual bool MusicSourceReady() = 0;
  // Inserts merge field `item` through the current tool.
  virtual void InsertField(SInt16 item) = 0;
  // Makes a tool current; the music-track-list tool (19) takes the selection as its defaults.
  virtual void SetCurrTool(SInt16 tool, const UInt8* trackColumns) = 0;
  // Places a frame of a kind at a global point with its placement data (item, flag).
  virtual void PlaceFrameInDoc(SInt16 kind, Point globalWhere, SInt16 item, SInt16 flag) = 0;
  // Adds a music-track-list frame, 80 by 50, its top-left at a global point.
  virtual void AddMusicListFrame(Point globalWhere, const UInt8* trackColumns) = 0;
  virtual void SelectMainWindow() = 0;
};

void SetFieldsPaletteHost(FieldsPaletteHost* host);
FieldsPaletteHost* GetFieldsPaletteHost();
