// The arrow tool (tool 0): keeps the selection of frames and of group frames on the page in
// work, in z-order; turns clicks into selection changes, rubber bands and moves, and arrow keys
// into moves; draws the selection handles in exclusive-or; deletes the selection. Every other
// tool and dialog reaches the selected frames through it.
#pragma once
#include <functional>
#include <vector>

#include "foundation/Geometry.h"
#include "tools/CUndefTool.h"
#include "tools/FBITS.h"

class CCurrPage;
class CLTxtMng;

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
  void ActivatePage() override;
  void DoClick(const EventRecord& event) override;
  void DoKeyDown(const EventRecord& event) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  CUndefTask* NewTask(SInt16 kind) override;
  // Control and Option held: the hand; on a handle: resize; in the selection: move, or the
  // lock when that frame is locked; else the arrow.
  const Cursor* GetCurrCursor(Point local) override;

  // --- The selection ---

  CFUndef* GetSelectedFrame(SInt16 index) override;
  SInt16 GetSelectedCount() override { return SInt16(itsFrames.size()); }
  SInt16 GetSelectedGroupCount() const { return SInt16(itsGroups.size()); }
  CFUndef* GetSelectedGroup(SInt16 index) const;
  // The selection at the last deactivation, for the next tool: by number, since a frame
  // deleted since then is no longer on the page.
  SInt16 GetSavedCount() const { return SInt16(itsSaved.size()); }
  CFUndef* GetSavedFrame(SInt16 index) const;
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

  // --- Commands on the selection (CFrameToolCommands.cpp) ---

  // The setters apply to every selected frame, redraw, republish and record undo kind 6.
  void SetColor(SInt16 value, SInt16 part) override;
  void SetShade(SInt16 value, SInt16 part) override;
  void SetPattern(SInt16 value, SInt16 part) override;
  void SetStyle(SInt16 style) override;
  void SetWidth(SInt16 width) override;
  void SetFont(SInt16 font) override;
  void SetSize(SInt16 size) override;
  void SetFontStyle(SInt16 face, UInt8 plain, SInt16 changed) override;
  // Which 0 and 1 move one frame, or the whole selection by its bounds, to that origin;
  // 2 width, 3 height and 4 angle go to every selected frame. Undo kind 6.
  void SetFrameXYWH(SInt16 which, SInt16 value, UInt8 update, UInt8 redraw) override;
  // Merge fields and track lists among the selection take the alignment; so do the defaults.
  void SetAligment(SInt16 code) override;
  void InsertField(SInt16 item) override;
  void GetStatusTool1(StatusTool1& status) override;
  void GetStatusTool2(StatusTool2& status) override;
  // The selection's common attributes: a copy of the reference frame's block, mixed values
  // marked and their bits cleared; the common kind (0 mixed or nothing selected).
  virtual SInt16 GetFrameInfo(FrameInfo& info, FBITS& bits);

  // Cut 12, Copy 13, Paste 14, Clear 15, Select All 16.
  bool GetEditMenuStatus(CommandT command) override;
  void DoEditMenu(CommandT command) override;

  // Aligns the selection to a reference frame on each axis: code 0 none, 1 left or top,
  // 2 centres, 3 right or bottom; with toFirst the reference is the anchor frame, else the
  // leftmost and topmost frames.
  void AlignmentFrame(SInt16 horizontal, SInt16 vertical, UInt8 toFirst);
  // A frame's rectangle, its selected outermost group's when it has one (page points).
  void GetRectFrame(CFUndef* frame, Rect& rect);
  void FingLeftTopMostFrame(SInt16& horizontal, SInt16& vertical);
  // Moves selected frame `index` so that it aligns with frame `reference` on axis 1 (h) or 2.
  void MoveAligmentFrame(SInt16 reference, SInt16 index, SInt16 axis, SInt16 code);
  // The anchor's place in the selection, or the last place when it is no longer selected.
  SInt16 GetFirstSelectedFrame();
  // Every selected frame flips its own barcode switch.
  void MakeObjectBarcode() override;
  bool IsHasBarcode() override;

  // Kind 7 records the one deleted frame (its place, kind and chain), any other kind the
  // numbers of the selected frames.
  bool MakeUndo(SInt16 kind) override;
  void MakeCreationUndo(const std::vector<UInt16>& frames) override;
  void MakeOrderUndo(const std::vector<UInt16>& order) override;
  void DoUndo() override;
  // A deletion still in effect becomes final: the parked frame leaves the directory.
  void ClearUndo() override;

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
  // Takes the frame off the page and out of its chain, parked in memory for undo.
  void DeleteOneFrame(CFUndef* frame);
  void ParkDeletedFrame(CFUndef* frame);
  void UndoDeletion(CFUndef* frame);
  void RedoDeletion(CFUndef* frame);
  // An undo record of `kind` over frame numbers (new frames, or the page's order before).
  void MakeFramesUndo(SInt16 kind, const std::vector<UInt16>& frames);
  // The page takes the recorded order and the record the page's.
  void SwapOrder();
  void UndoReplication();
  // A setter's steps around `set` on every selected frame; `text` republishes the text status.
  void ChangeSelection(const std::function<void(CFUndef*)>& set, bool text);
  void FormatWholeText(const std::function<void(CLTxtMng&)>& apply);
  void CompareWithInfo(CFUndef* frame, SInt16 kind, FrameInfo& info, FBITS& bits);
  void SelectAll();
  // A press that stays still on a guide drags the guide; false when none is there.
  bool DragGuide(const EventRecord& event);

  // The one deleted frame of an undo record of kind 7.
  struct Deletion {
    UInt16 frame = 0;
    SInt16 index = 0;  // in the display list
    SInt16 kind = 0;
    UInt8 place = 0;  // in its directory entry
    UInt16 previous = 0;  // its linked-text chain
    UInt16 next = 0;
  };

  std::vector<CFUndef*> itsFrames;  // in display-list order, bottom first
  std::vector<CFUndef*> itsGroups;  // in group-list order
  std::vector<UInt16> itsSaved;  // frame numbers
  SInt16 itsReference = 0;
  CFUndef* itsAnchor = nullptr;
  RectInfo itsBounds;
  Deletion itsDeletion;
};
