// The picture tool (tool 15): when chosen it asks for a picture file. With one picture frame
// selected by the arrow tool the frame takes the new picture at once (undo kind 9 swaps the two
// pictures back and forth); otherwise the next drag places a picture frame showing the file.
#pragma once
#include "platform/Files.h"
#include "tools/CUndefTool.h"

class CFPict;

class CPictTool : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;
  ~CPictTool() override;

  // The undo record: the frame's number, its picture block, then the picture's bytes.
  static constexpr Size kRecordHeader = 4 + 120;

  SInt16 GetToolType() override { return kPictureTool; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  bool MakeUndo(SInt16 kind) override;
  void DoUndo() override;
  void ClearUndo() override;
  const Cursor* GetCurrCursor(Point local) override;

  const FSSpec& GetFile() const { return itsFile; }

 private:
  // The frame shows the chosen file, embedded as the document's defaults say.
  void BindFile(CFUndef* frame);
  void ReplacePicture(CFPict& frame);
  // The recorded frame when it is on the page and its picture can be had.
  CFPict* RecordedFrame();
  // Puts the frame's present picture in the record and the recorded one in the frame; false
  // (nothing changed) when memory is short.
  bool SwapPictures(CFPict& frame);

  FSSpec itsFile;
  Handle itsRecord = nullptr;
};
