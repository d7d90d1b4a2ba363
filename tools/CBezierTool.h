// The curve tool (tool 17): builds a new curve frame click by click (a double click ends it),
// or, chosen with one curve frame selected, reshapes that curve's points. Its task holds the
// curve until the tool is left; only then does the frame appear or take the new shape. Undo
// (kind 8) takes back the last click and Redo puts it back.
#pragma once
#include <memory>
#include <optional>

#include "tools/CBezierTask.h"
#include "tools/CUndefTool.h"

class CBezierTool : public CUndefTool {
 public:
  using CUndefTool::CUndefTool;
  ~CBezierTool() override;

  SInt16 GetToolType() override { return kCurveTool; }
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void DoClick(const EventRecord& event) override;
  const Cursor* GetCurrCursor(Point local) override;
  void DrawTask() override;
  void ChangeZoom() override;
  bool MakeUndo(SInt16 kind) override;
  void DoUndo() override;
  void ClearUndo() override;

  // Adds a curve frame to the page as the current frame; null when the page is full.
  virtual CFUndef* NewFrame();
  virtual bool IsValidType(SInt16 kind);
  // The current frame takes the task's curve and geometry.
  virtual void SetUpFrame();
  // The geometry's size becomes the current curve frame's outline bounds at its pen width.
  void GetFrameRect(RectInfo* geometry, Rect& bounds);

  CBezierTask* GetTask() const { return itsTask.get(); }

 protected:
  bool HasUndoRecord() const override { return itsRecord.has_value(); }

 private:
  using CUndefTool::NewFrame;

  std::unique_ptr<CBezierTask> itsTask;
  std::optional<CBezierTask::Snapshot> itsRecord;
};
