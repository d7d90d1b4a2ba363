// The arrow tool (tool 0): keeps the selection of frames and of group frames on the page in
// work, in z-order; turns clicks into selection changes, rubber bands and moves, and arrow keys
// into moves; draws the selection handles in exclusive-or; deletes the selection. Every other
// tool and dialog reaches the selected frames through it.
#pragma once
#include <vector>

#include "foundation/Geometry.h"
#include "tools/CUndefTool.h"

class CCurrPage;

class CFrameTool : public CUndefTool {
 public:
  static constexpr SInt16 kSelectionCapacity = 450;

  explicit CFrameTool(CTesseDoc* document) : CUndefTool(document) {}

  SInt16 GetToolType() override { return kArrowTool; }
  // The kind all selected frames share; 0 when they differ or none is selected.
  SInt16 GetFrameType() override;
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void DeactivatePage() override;
  void DoClick(const EventRecord& event) override;
  void DoKeyDown(const EventRecord& event) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  CUndefTask* NewTask(SInt16 kind) override;
  // Records every selected frame.
  bool MakeUndo(SInt16 kind) override;

  // --- The selection ---

  CFUndef* GetSelectedFrame(SInt16 index) override;
  SInt16 GetSelectedCount() override { return SInt16(itsFrames.size()); }
  SInt16 GetSelectedGroupCount() const { return SInt16(itsGroups.size()); }
  CFUndef* GetSelectedGroup(SInt16 index) const;
  // The counts at the last deactivation, for the next tool.
  SInt16 GetSavedCount() const { return itsSavedCount; }
  CFUndef* GetAnchorFrame() const { return itsAnchor; }
  bool IsSelectedFrame(CFUndef* frame) const;
  void Unselect(UInt8 redraw) override;
  void Select();
  void DrawSelected(UInt8) override;
  void ClearSelection() override;
  // Selects a frame with its whole outermost group; toggle 1 removes a selected one.
  void SetSelected(CFUndef* frame, UInt8 toggle);
  void SetSelected1Frame(CFUndef* frame, UInt8 toggle) override;
  void SetSelected1GroupFrame(CFUndef* group, UInt8 toggle) override;
  CFUndef* GetSelectedGroupFrame() override;
  CFUndef* InsideResizeRect(Point point, SInt16& handle);
  CFUndef* InsideSelectedFrame(Point point);
  CFUndef* InsideAdditionFrame(Point point);
  bool IsHasLokedFrame(UInt8 forRotation);
  const RectInfo& GetGroupRI() const { return itsBounds; }
  void RotateSelectionBounds(double angle, Point centre) { RotateRI(itsBounds, angle, centre); }
  void MakeGroupRI();

  // --- Groups and deletion ---

  bool IsMakeGroup() override;
  bool IsMakeUnGroup() override;
  void SetGroup(UInt16 group) override;
  void UnGroup() override;
  void DeleteSelectedFrames() override;
  // Pasted or duplicated frames still name their originals' groups: each such group gets a
  // new group frame; without room for one its number is taken off the frames instead.
  void MakeNewGroupFrame() override;

  // --- Moving the selection ---

  void DrawDotted(UInt8 simple);
  void SetDraw(UInt8 drawn);
  void CorrectMove(Point& offset, UInt8 which, UInt8 ignoreLock) override;
  void Move(Point& offset, UInt8 mode, UInt8 ignoreLock) override;
  void ScaleFRI(UInt8 withClip) override;
  void FRI2MoveRI(UInt8 mark);
  void MoveRI2FRI(UInt8 mark);
  void SetPenMode(UInt8 xorMode);
  // Marks every selected frame changed (and its text for re-flow) and redraws.
  void Invalid(UInt8 mark, UInt8 text);

 private:
  CCurrPage& Page() const;
  // The frame's place in the page's display list (groups: in the group list).
  SInt16 FrameIndex(CFUndef* frame) const;
  SInt16 GroupIndex(CFUndef* group) const;
  void PublishStatus();
  bool RunTracker(CUndefTask* task, Point local);
  void ClickTheFrameItself(CFUndef* frame);
  void DoubleClick(UInt16 modifiers);
  void MoveByKey(Point offset);
  void DeleteOneFrame(CFUndef* frame);

  std::vector<CFUndef*> itsFrames;  // in display-list order, bottom first
  std::vector<CFUndef*> itsGroups;  // in group-list order
  SInt16 itsSavedCount = 0;
  SInt16 itsSavedGroupCount = 0;
  SInt16 itsReference = 0;
  CFUndef* itsAnchor = nullptr;
  RectInfo itsBounds;
};
