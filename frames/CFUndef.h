// The base of every frame kind: the stored attribute and placement blocks, the text along its
// outline, the one-level undo copy, change marking, the group-id stack, the scaled screen
// image, drawing in a fixed order (fill, content, border, edge), handles and hit tests, moves
// and rotations, and the stored record. The frame kinds override the virtual operations; the
// order and rules around them stay the base's.
#pragma once
#include <functional>
#include <span>

#include "foundation/Geometry.h"
#include "frames/FrameDocument.h"
#include "frames/FrameInfo.h"
#include "frames/FramePlacement.h"
#include "frames/POLY.h"
#include "frames/TBezTextInfo.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"

class CUndefTask;
class CUndefTool;
struct StatusTool1;
struct StatusTool2;
struct TBarInfo;
struct TCounter;
struct TQuickAddress;
struct TBezierComplex;

// The fixed part of every frame's stored record: attribute block, placement block, the path
// text's length and its settings block.
constexpr SInt32 kFrameRecordBaseSize = kFrameInfoSize + kFramePlacementSize + 4 + kBezTextInfoSize;

class CFUndef {
 public:
  CFUndef();
  virtual ~CFUndef();
  CFUndef(const CFUndef&) = delete;
  CFUndef& operator=(const CFUndef&) = delete;

  virtual SInt16 GetFrameType();

  // Geometry: each marks the frame changed and rescales it with its clip region. A plain
  // rectangle is normalised first and becomes unturned with all sides.
  virtual void SetRect(Rect* rect);
  virtual void SetRect(ERect* rect);
  virtual void SetRect(RectInfo* geometry);
  // Bounds of the stored geometry (which 0), the undo copy's (1) or the tracking one (2), in
  // screen pixels when scaled.
  virtual void GetRect(Rect* rect, UInt8 scaled, UInt8 which);
  // Corners of the stored geometry or, with old, the undo copy's; the angle is the stored one.
  virtual void GetRect(ERect* rect, UInt8 scaled, UInt8 old);
  virtual void GetRect(RectInfo& geometry, Rect& rect);
  virtual void GetInvalidRect(Rect* rect, UInt8 scaled, UInt8 which);

  // Outlines as regions: a new one (the caller disposes it), one recorded into a given region,
  // and the cached clip region of the screen geometry copied into a given region.
  virtual RgnHandle GetRgn(UInt8 scaled);
  virtual void GetRgn(RgnHandle& region, UInt8 scaled);
  virtual void GetRgn1(RgnHandle& region);
  virtual void DrawRgnBorder(RectInfo& geometry);
  virtual void DrawRgnBorder(Rect& rect);
  virtual void DrawRgnBorder(ERect& rect);
  // The geometry shrunk by its pen on its flagged sides, as a new polygon.
  virtual PolyHandle GetPoly(RectInfo& geometry);

  // Text-wrap outlines appended to a list of at most `capacity` points (page coordinates).
  virtual short GetPOLY(POLY& list, SInt16 capacity);
  virtual short GetBoundPOLY(POLY& list, SInt16 capacity);
  virtual short GetActualPOLY(POLY& list, SInt16 capacity);
  virtual short MakeActualPOLY(POLY& list, SInt16 capacity, UInt8 force);

  virtual short PtInFrame(Point& point);

  // Drawing.
  virtual void GetFillArea(Rect& area);
  virtual void GetFillArea(PolyHandle& area);
  virtual void DrawSimple();
  virtual void Draw(UInt8 clipMode);
  virtual void Fill();
  virtual void Border();
  virtual void Contents();
  // Draws the handles in exclusive-or, so that a second call removes them.
  virtual void Select(UInt8 onlyWhenDrawn);
  virtual void DrawBorder(SInt16 penWidth);
  virtual void DrawFill(UInt8 erase);
  virtual void DrawContents();
  virtual void DrawSelect();
  virtual void DrawDotted();
  virtual void DrawDottedBorder(RectInfo& geometry);
  virtual void DrawActive(UInt8 active, UInt8 repaint, UInt8 clip);
  virtual void DrawAroundBorder();
  virtual void GetResizePoint(Point* point, SInt16 handle);
  virtual void GetResizeRect(Point point, Rect* rect);

  virtual void SetSelect(UInt8 selectable);
  virtual void SetSelected(UInt8 selected);  // only on a selectable frame
  virtual void SetDraw(UInt8 drawn);
  virtual UInt8 IsRotated();
  virtual void SetBasePreview(UInt8 show);
  virtual void SetBarFlag(UInt8 barcoded);
  virtual void SetFieldID(SInt16 field);

  // Moves and turns: mode 0 the stored geometry, mode 2 the tracking geometry only.
  virtual void Move(Point& offset, UInt8 mode, UInt8 ignoreLock);
  virtual void CorrectMove(Point& offset, Rect& limits, UInt8 which, UInt8 ignoreLock);
  virtual void Rotate(double angle, Point& centre, UInt8 mode);
  // Limits a turn so that the turned bounds fit the limits: 1 with the angle found, else 0
  // with the angle 0.
  virtual short CorrectRotate(double& angle, Point& centre, Rect& limits, UInt8 mode);

  virtual void GetScale(SInt16* numerator, SInt16* denominator);
  virtual SInt16 ScaleNum(SInt16 value);
  virtual void ScaleRect(Rect* rect);
  virtual void ScaleRect(ERect* rect);
  virtual void UnscaleRect(Rect* rect);
  virtual void UnscaleRect(ERect* rect);
  virtual void ScalePoint(Point* point);
  virtual void UnscalePoint(Point* point);

  // Trackers for the tool, which runs and deletes them; null for a locked frame.
  virtual CUndefTask* ResizeTask(CUndefTool* tool, SInt16 handle);
  virtual CUndefTask* MoveTask(CUndefTool* tool);

  // Attribute setters: part 1 fill, 2 fill background, 3 text, any other the border.
  virtual void SetColor(SInt16 value, UInt8 part);
  virtual void SetShade(SInt16 value, UInt8 part);
  virtual void SetPattern(SInt16 value, UInt8 part);
  virtual void SetStyle(SInt16 style);
  virtual void SetWidth(SInt16 width);
  virtual void SetPenMode(UInt8 xorMode);
  // which 0 origin h, 1 origin v, 2 width, 3 height, 4 angle (modulo 360; 0 when not rotatable).
  virtual void SetFrameXYWH(SInt16 which, SInt16 value);
  virtual void SetSheet(SInt32 sheet);
  virtual void SetFont(SInt16 font);
  virtual void SetSize(SInt16 size);
  virtual void SetFontStyle(SInt16 face, UInt8 plain);
  virtual void SetAligment(SInt16 alignment);
  virtual void SetLeading(SInt16 leading);
  virtual void SetTracking(SInt16 tracking);

  // The attribute block as a whole; neither marks nor rescales (the caller does).
  virtual void GetFrameInfo(FrameInfo& info);
  virtual void SetFrameInfo(FrameInfo& info);
  virtual void SetBarCodeInfo(TBarInfo* info);
  virtual void SetCounterInfo(TCounter* info);
  virtual void SetQuickAddressInfo(TQuickAddress* info);
  virtual void GetStatusTool1(StatusTool1& status);
  virtual void GetStatusTool2(StatusTool2& status);

  // Between SetPrinter(1, mode, page origin) and SetPrinter(0, 0, the same origin) the frame
  // draws for paper: mode 1 ordinary printing and previews, 3 PostScript.
  virtual short SetPrinter(UInt8 printing, SInt16 mode, Point offset);
  virtual void ResetFrameForCopyPrint(SInt16 copy);

  // The stored record at a position of an open file (-1: its mark). Read refuses a record
  // whose counts or numbers cannot be (eofErr past the end, paramErr for impossible values,
  // memFullErr without memory) and then leaves the frame as it was.
  virtual short Read(SInt16 refNum, SInt32 position);
  virtual short Write(SInt16 refNum, SInt32 position);
  virtual SInt32 GetSize();

  virtual SInt32 FrameDialog(void* unused);
  virtual short MouseDown();
  // Clips the port to the frame's visible part; the port's clip before is returned in `saved`
  // for the caller to restore and dispose. 0 (and no change) when the page refuses.
  virtual short SetClipFrame(RgnHandle& saved);
  virtual Handle GetPict(SInt32* type);

  // Change marking: the first mark of an editing step takes the undo copy; mark 0 clears it.
  // keepClip 0 has the clip recorded again from the frame's outline when next asked for; 1
  // leaves it as it is.
  virtual void Invalid(UInt8 mark, UInt8 keepClip);
  // Marks the frame to be laid out and drawn again as a change does, but takes no undo copy: a
  // return from the print view changes nothing that Undo should restore.
  void InvalidKeepingUndo(UInt8 keepClip);
  // Only to be laid out and drawn again, outside any editing step: after a zoom, the next
  // edit still takes its own undo copy.
  void InvalidLayout();
  virtual UInt8 IsInvalid();
  virtual void InvalidText(UInt8 reflow);
  virtual void ClearText();
  virtual void Undo();
  // Recomputes the screen geometry from the stored one (and with 1 the clip region).
  virtual void ScaleFRI(UInt8 withClip);
  virtual void FRI2MoveRI(UInt8 mark);
  virtual void MoveRI2FRI(UInt8 mark);
  virtual void SetOrder(SInt16 order, UInt8 which);
  virtual void SetPageParam(SInt32 page, UInt8 placement);

  // The group-id stack. SetGroup gives memFullErr, the stack unchanged, when it cannot grow.
  virtual short SetGroup(SInt32 group);
  // Place i from 0; -1 or past the end: the last (outermost) id; below -1 or no stack: 0.
  virtual SInt32 GetGroup(SInt16 place);
  virtual void UnGroup();
  virtual SInt16 GetCountGroup();
  // Renames every old id to the new one, or removes it when the new one is 0; 1 when found.
  virtual short ChangeGroup(SInt32 oldGroup, SInt32 newGroup);

  virtual short CopyFrame(CFUndef* other);
  // The record relative to an origin at the file's mark, and back placed at an origin.
  virtual short CopyClipboard(SInt16 refNum, Point& origin);
  virtual short PasteClipboard(SInt16 refNum, Point& origin);
  // The record in the swap file at the frame's block; 1 without a block (position -1).
  virtual short LoadSwap(SInt16 refNum, SInt32 position);
  virtual short SaveSwap(SInt16 refNum, SInt32 position);
  virtual void OffsetFrame(Point& offset, UInt8 forward, UInt8 remember);
  // The outline of a geometry drawn four times larger into a one-bit world and copied back
  // reduced; DrawOffscreenBorder draws it there (the base draws nothing).
  virtual void DrawOffscreen(RectInfo& geometry, SInt32 mode);
  virtual void DrawOffscreenBorder(RectInfo& geometry, SInt32 mode);
  // The outline as a curve list for the text along it; the base has none.
  virtual TBezierComplex** PrepareTBezier();

  void SetTextNumber(SInt32 number);
  void SetUnits(SInt16 units);
  // Both frames are stored as 0 when both modes are 0.
  void SetAlignAttr(UInt16 frame1, UInt16 frame2, SInt16 mode1, SInt16 mode2);
  void GetAlignAttr(UInt16& frame1, UInt16& frame2, SInt16& mode1, SInt16& mode2);
  void ResetAlignAttr();
  // The handle (1 to the handle count) under a screen point, and the 4-pixel band inside the
  // bounds; 0 for a locked, unselectable, unresizable or grouped frame.
  SInt16 PtinResizeRect(Point& point);
  short PtinBoundingRect(Point& point);
  void _SetForeColor(SInt16 color, SInt16 shade);
  void _SetBackColor(SInt16 color, SInt16 shade);
  void _SetPattern(SInt16 index);
  void _SetPenMode(SInt16 mode);  // exclusive-or instead while the xor-mode byte is set

  // Set by the frame directory when it registers the frame.
  void SetDocument(FrameDocument* document) { itsDocument = document; }
  FrameDocument* GetDocument() const { return itsDocument; }
  // Where the frame's merge values come from: what its document draws with; without a
  // document, the preview sample.
  MergeContext GetMergeContext() const {
    return itsDocument ? itsDocument->GetMergeContext() : MergeContext();
  }
  UInt16 GetFrameNumber() const { return itsPlace.frameNumber; }
  void SetFrameNumber(UInt16 number) { itsPlace.frameNumber = number; }
  // The placement block, whose option bytes the inspectors set after marking the frame.
  FramePlacement& GetPlace() { return itsPlace; }
  TBezTextInfo& GetBezTextInfo() { return itsBezText; }
  UInt8 IsModified() const { return itsModified; }
  // 2 while the frame waits to be redrawn; the page layer reads and resets it.
  UInt8 GetRedrawState() const { return itsRedraw; }
  void SetRedrawState(UInt8 state) { itsRedraw = state; }
  UInt8 IsTextEdited() const { return itsTextEdited; }
  void SetTextEdited(UInt8 edited) { itsTextEdited = edited; }

 protected:
  void CFUndefX();
  // ScaleFRI's first and last steps: the stored geometry at the zoom into the screen geometry;
  // the outline marked stale and, with `withClip`, the clip region rebuilt.
  void ScaleScreenRI();
  void ScaledOutlines(UInt8 withClip);
  // The underlay of a styled border: white (30) under the outline when the frame has a fill
  // background colour and is not drawn in exclusive-or, else none (-1).
  long BorderUnderlay() const;
  // The stored pen width at the zoom, at least 1 unless it is 0.
  SInt16 ScaledPenWidth();
  // The bounds for which (unscaled) grown on every side by the path text's size when there is
  // path text, then scaled when asked: what a kind whose outline carries text invalidates.
  void PathTextInvalidRect(Rect* rect, UInt8 scaled, UInt8 which);
  // Erases or paints the polygon of GetFillArea.
  void DrawFillPolygon(UInt8 erase);
  // Erases or paints a polygon and kills it; nothing for null.
  static void FillPolygon(PolyHandle area, UInt8 erase);
  bool PrintsPostScript() const { return itsPrinting && itsPrintMode == 3; }
  // Printing onto a PostScript or PDF page, which keeps turned text and symbols as text and
  // shapes instead of pixels.
  bool PrintsOnPage() const;
  // A PostScript printer, or any PostScript or PDF page: the page turns a shape drawn unturned
  // between the rotation comments, so its curves stay curves.
  bool PageTurnsShapes() const { return PrintsPostScript() || PrintsOnPage(); }
  static bool IsRightAngle(float angle) {
    return angle == 0.0f || angle == 90.0f || angle == 180.0f || angle == 270.0f;
  }
  // For PostScript printers and pages: `draw` draws the shape unrotated and the page turns it about
  // the screen origin by the stored angle, between the rotation picture comments; a border
  // is drawn in pen mode 23. Nothing is drawn when the comments' records cannot be had.
  void DrawInRotationComments(bool border, const std::function<void()>& draw);
  // The same with the pen in `penMode` while `draw` runs (below 0: the port's own).
  void DrawInRotationComments(SInt16 penMode, const std::function<void()>& draw);
  bool InGroup() const { return itsPlace.groups != nullptr; }
  // The base record read whole into its pieces, for a kind that reads a tail of its own before
  // the frame takes anything: TakeBaseRecord gives the pieces to the frame, DropBaseRecord
  // frees them.
  struct BaseRecord {
    FrameInfo info;
    FramePlacement place;
    TBezTextInfo bezText;
  };
  short ReadBaseRecord(SInt16 refNum, SInt32 position, BaseRecord& record);
  // The base record and a tail of fixed size after it, for a kind whose tail holds no value
  // that can be refused; the frame takes the record only when the tail was read whole.
  short ReadRecordWithTail(SInt16 refNum, SInt32 position, std::span<uint8_t> tail);
  void TakeBaseRecord(BaseRecord& record);
  static void DropBaseRecord(BaseRecord& record);
  // The pieces after the two blocks, into new handles; bezText.text takes the path text.
  short ReadVariablePieces(SInt16 refNum, SInt32 bytesLeft, SInt32 polygonBytes, SInt32 groupBytes,
                           Handle& polygon, Handle& groups, TBezTextInfo& bezText);
  void RecordOutline(RgnHandle region, const RectInfo& geometry, const Rect& unturned,
                     Borders sides);

  FrameInfo itsFrameInfo;
  FramePlacement itsPlace;

  FrameDocument* itsDocument = nullptr;
  FrameInfo itsUndoInfo;
  Rect itsScreenRect;
  ERect itsScreenERect;
  RectInfo itsScreenRI;
  RectInfo itsMoveRI;
  RgnHandle itsClipRgn = nullptr;
  UInt8 itsRedraw = 1;
  UInt8 itsClipValid = 0;
  UInt8 itsXorMode = 0;
  UInt8 itsDrawn = 1;
  UInt8 itsActive = 0;
  UInt8 itsPrinting = 0;
  UInt8 itsPrintMode = 0;
  UInt8 itsChanged = 0;
  UInt8 itsOutlineStale = 1;
  UInt8 itsModified = 1;
  UInt8 itsDrawMode = 0;
  // The wrap settings and the barcode flag as they were before the change in work.
  UInt8 itsUndoWrapMode = 1;
  UInt8 itsUndoIgnoreWrap = 0;
  SInt16 itsUndoWrapDistance = 3;
  SInt16 itsUndoTextMargin = 0;
  UInt8 itsUndoBarcoded = 0;
  UInt8 itsTextEdited = 0;

  TBezTextInfo itsBezText;
};
