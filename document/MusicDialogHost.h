// What the music-track dialog and the playlist dialog ask of the label document: its tools, the
// arrow tool's selection of music-track frames, and the redraw and undo step after they change.
// The label document implements it; tests use a fake.
#pragma once
#include "database/MusicFields.h"
#include "framework/Commander.h"

class MusicDialogHost {
 public:
  enum : SInt16 { kArrowTool = 0, kMusicTrackTool = 18, kPlaylistTool = 19 };
  enum : SInt16 { kMusicTrackFrame = 17 };
  enum : SInt16 { kUndoTrackFlags = 6 };

  virtual ~MusicDialogHost() = default;

  // The commander the dialogs are built under.
  virtual Commander* GetDialogCommander() = 0;
  virtual SInt16 GetCurrentTool() = 0;
  virtual void SetCurrentTool(SInt16 tool) = 0;

  // The arrow tool's selection: how many frames, and the frame kind they all share (0 when
  // they differ or none is selected).
  virtual SInt32 GetSelectedCount() = 0;
  virtual SInt16 GetSelectedFrameKind() = 0;
  // The flags of the selected music-track frame n (0-based), and giving them new flags.
  virtual TiTunes GetSelectedTrackFlags(SInt32 n) = 0;
  virtual void SetSelectedTrackFlags(SInt32 n, const TiTunes& flags) = 0;
  // The music-track tool's flags for the next frame it draws.
  virtual TiTunes* GetTrackToolFlags() = 0;

  // The arrow tool's selection marks, drawn in exclusive-or: a second call takes them off.
  virtual void DrawSelectionMarks() = 0;
  // The current page redraws the frames that changed.
  virtual void RedrawChangedFrames() = 0;
  // The arrow tool hands its status to the palette and records an undo step of the kind.
  virtual void RecordUndo(SInt16 kind) = 0;
};
