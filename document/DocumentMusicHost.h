// The label document as the music dialogs (app/) see it: its tools, the arrow tool's selection
// of music-track frames, and the redraw after they change. A command makes one for the length
// of its dialog; the document keeps one for the dialogs its frames open on a double click.
#pragma once
#include "document/MusicDialogHost.h"

class CTesseDoc;

class DocumentMusicHost : public MusicDialogHost {
 public:
  explicit DocumentMusicHost(CTesseDoc* document) : doc_(document) {}

  Commander* GetDialogCommander() override;
  SInt16 GetCurrentTool() override;
  void SetCurrentTool(SInt16 tool) override;
  SInt32 GetSelectedCount() override;
  SInt16 GetSelectedFrameKind() override;
  TiTunes GetSelectedTrackFlags(SInt32 n) override;
  void SetSelectedTrackFlags(SInt32 n, const TiTunes& flags) override;
  // The flags the music-track tool gives its next frame (a copy of the defaults of this host's
  // own while the tool keeps none).
  TiTunes* GetTrackToolFlags() override;
  void DrawSelectionMarks() override;
  void RedrawChangedFrames() override;
  // The arrow tool, whose frames changed, becomes the undo owner.
  void RecordUndo(SInt16 kind) override;

 private:
  CTesseDoc* doc_;
  TiTunes defaults_ = kDefaultTrackFlags;
};
