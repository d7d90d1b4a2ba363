// The music-track-list tool (tool 19): places a playlist frame in 9-point type whose story the
// document fills with the track browser's playlist in the tool's columns (set by the column
// dialog), then hands back to the arrow tool.
#pragma once
#include "frames/CFiTunesList.h"
#include "tools/CTextRectTool.h"

class CiTunesListTool : public CTextRectTool {
 public:
  using CTextRectTool::CTextRectTool;

  SInt16 GetToolType() override { return kMusicListTool; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void SetFrame() override;
  CFUndef* NewFrame(Rect* viewRect) override;
  CUndefTask* NewTask(SInt16 kind) override;
  void EndDoClick() override;
  const Cursor* GetCurrCursor(Point local) override;
  void SetColumns(const UInt8* columns) override;
  const UInt8* GetColumns() const { return itsColumns; }

 private:
  UInt8 itsColumns[CFiTunesList::kRecordSize] = {1, 1, 1, 1, 1, 0, 0};
};
