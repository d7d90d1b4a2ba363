// The base of every editing tool: the document, the frame the tool works on, the attributes a
// new frame receives, one level of undo, and the click protocol that drags out a new frame,
// gives it the defaults, records undo and hands back to the arrow tool. Every setter ends by
// publishing the tool's status to the palettes and menus.
#pragma once
#include <array>
#include <vector>

#include "document/DocumentTool.h"
#include "frames/FrameInfo.h"
#include "platform/MacTypes.h"
#include "tools/StatusTools.h"

class CFUndef;
class CTesseDoc;
class CUndefTask;

// Undo kinds: the Undo item names item kind + 1 of string list 403.
enum : SInt16 {
  kUndoNone = 0,
  kUndoCreate = 1,
  kUndoResize = 2,
  kUndoMove = 3,
  kUndoText = 4,
  kUndoRotate = 5,
  kUndoChange = 6,
  kUndoDelete = 7,
  kUndoFrameAction = 8,
  kUndoPicture = 9,
  kUndoOrder = 10,
};
constexpr SInt16 kUndoStrings = 403;

class CUndefTool : public DocumentTool {
 public:
  explicit CUndefTool(CTesseDoc* document);
  // Derived tools own trackers, undo records and parked frames: the document deletes every
  // tool through this base.
  ~CUndefTool() override;
  CUndefTool(const CUndefTool&) = delete;
  CUndefTool& operator=(const CUndefTool&) = delete;

  CTesseDoc* GetDocument() const { return itsDoc; }
  virtual SInt16 GetToolType() { return -1; }
  // The frame kind the tool creates (0 none).
  SInt16 GetFrameType() override { return 0; }

  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void DeactivatePage() override { Deactivate(); }
  void ActivatePage() override {}
  void DoClick(const EventRecord& event) override;
  // The frame arrow.
  const Cursor* GetCurrCursor(Point) override;
  void ChangeZoom() override {}
  CFUndef* GetFrame() override { return itsFrame; }
  // The number Deactivate kept for the next tool.
  UInt16 GetRememberedFrame() const { return itsRemembered; }

  // --- The click protocol, in its steps ---

  // The click at a view-local point; true when a frame was made.
  bool ClickAt(Point local);
  virtual CUndefTask* NewTask(SInt16 kind);
  virtual CFUndef* NewFrame(Rect* viewRect);
  virtual bool TestFrame(Rect* viewRect);
  virtual void SetFrame();
  virtual void DrawFrame();
  virtual void DeleteFrame(CFUndef* frame);
  virtual void EndDoClick();

  // --- Defaults and status ---

  void SetColor(SInt16 value, SInt16 part) override;
  void SetShade(SInt16 value, SInt16 part) override;
  void SetPattern(SInt16 value, SInt16 part) override;
  void SetStyle(SInt16 style) override;
  void SetWidth(SInt16 width) override;
  // Which 0 and 1 move the frame to that origin within the working area, 2 and more go to
  // the frame (width, height); undo kind 6.
  virtual void SetFrameXYWH(SInt16 which, SInt16 value, UInt8 unused, UInt8 redraw);
  void SetSheet(SInt32 sheet) override;
  void SetFont(SInt16 font) override;
  void SetSize(SInt16 size) override;
  void SetFontStyle(SInt16 face, UInt8 plain, SInt16 changed) override;
  void SetAligment(SInt16) override { ChangeStatusTool2(); }
  void SetLeading(SInt16) override { ChangeStatusTool2(); }
  void SetTracking(SInt16) override { ChangeStatusTool2(); }
  void SetStepLeading(SInt16) override { ChangeStatusTool2(); }
  void SetSmallCaps(SInt16) override { ChangeStatusTool2(); }
  void SetSubscript(SInt16) override { ChangeStatusTool2(); }
  virtual void SetBaseLine(SInt16) { ChangeStatusTool2(); }
  void InsertField(SInt16 item) override;
  void InsertFieldITunes(SInt16 item) override;
  void GetStatusTool1(StatusTool1& status) override;
  virtual void GetStatusTool2(StatusTool2& status);
  const FrameInfo& GetDefaults() const { return itsDefaults; }
  void ChangeStatusTool1();
  void ChangeStatusTool2();

  // --- One level of undo ---

  bool GetMenuStatus(Str255 text) override;
  void DoUndo() override;
  bool CanRedo() override { return HasUndoRecord() && itsRedo; }
  virtual bool MakeUndo(SInt16 kind);
  void ClearUndo() override;
  SInt16 GetUndoKind() const { return itsUndoKind; }
  bool IsRedo() const { return itsRedo != 0; }

 protected:
  // Whether there is an undo step to offer.
  virtual bool HasUndoRecord() const { return !itsUndoFrames.empty(); }
  // A save, a print run or an autosave reloads the page, whose frames come back from the swap
  // without their undo copies: the recorded frames on it stay in memory through the reload
  // instead. Without one on the page the record is given up.
  void KeepUndoFrames();
  // After the reload the kept frames go back to the swap's care; false when the page that came
  // back is not the one they lay on, or lies elsewhere, where the copies would undo wrongly.
  bool ReleaseUndoFrames();
  // The click's point in the view's local (image) coordinates; false without a view.
  bool LocalPoint(const EventRecord& event, Point& local);
  void GetScale(SInt16* numerator, SInt16* denominator);
  // Every focus sets the view up afresh: there is no focus cache to drop.
  void FocusDraw();
  // Whether a new frame's rectangle is too small: with `both` only when it is narrower and
  // lower than the minimums, else when it is either.
  static bool IsTooSmall(const Rect& r, short minWidth, short minHeight, bool both);

  CTesseDoc* itsDoc;
  CFUndef* itsFrame = nullptr;
  UInt16 itsRemembered = 0;
  FrameInfo itsDefaults;
  std::vector<UInt16> itsUndoFrames;  // empty: no record
  SInt16 itsUndoKind = kUndoNone;
  UInt8 itsRedo = 0;
  // The frames KeepUndoFrames keeps, and the page ids and origins of the two slots then.
  std::vector<UInt16> itsKeptForUndo;
  std::array<SInt32, 2> itsKeptPageIds{-1, -1};
  std::array<Point, 2> itsKeptOrigins{};

 protected:
  // The created frames go again; the record is given up (no Redo).
  void UndoCreation(const std::vector<UInt16>& frames);
};
