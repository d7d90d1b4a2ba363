// The music-track tool (tool 18): places a music-track frame in 9-point type that takes the
// tool's field flags (every field shown, each on its own line, until the music-track dialog
// changes them).
#pragma once
#include "database/MusicFields.h"
#include "tools/CRectTool.h"

class CiTunesTool : public CRectTool {
 public:
  explicit CiTunesTool(CTesseDoc* document);

  SInt16 GetToolType() override { return kMusicTrackTool; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void SetFrame() override;
  CUndefTask* NewTask(SInt16 kind) override;
  const Cursor* GetCurrCursor(Point local) override;
  TiTunes* GetTrackFlags() override { return &itsFlags; }

 private:
  TiTunes itsFlags = kDefaultTrackFlags;
};
