// What a frame asks of its document: the zoom of the page being edited and the conversions
// between page points and view pixels, the document's colours, the current page's clipping,
// group bounds, alignment and redraw, the view, the swap file, and the merge values. The label
// document implements it; the frame tests use a fake.
#pragma once
#include "database/MergeContext.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"
#include "platform/Regions.h"
#include "text/TLayPos.h"

class CFUndef;
class CTesseDoc;
class CTextFrameHost;
class EPSPrintRun;
class MusicDialogHost;

class FrameDocument {
 public:
  virtual ~FrameDocument() = default;

  // The current page's zoom: numerator over denominator.
  virtual void GetScale(SInt16* numerator, SInt16* denominator) = 0;
  virtual void SetScale(SInt16 numerator, SInt16 denominator) = 0;

  // Page points to view pixels: value x numerator / denominator on 16-bit values, truncated
  // toward zero; the unscaling ones swap numerator and denominator.
  double ScaleNum(SInt16 value);  // not truncated
  void ScalePoint(Point* point);
  void UnscalePoint(Point* point);
  void ScaleRect(Rect* rect);
  void UnscaleRect(Rect* rect);

  // Colours by table index (colour number - 1), shaded by percent, as the port's foreground
  // (kept as the current colour with `remember`) or background.
  virtual void SetColor(SInt16 index, SInt16 shade, UInt8 remember) = 0;
  virtual void SetBackColor(SInt16 index, SInt16 shade) = 0;
  virtual void GetRGBColor(SInt16 index, RGBColor* color) = 0;

  // The part of a frame visible on screen (the frames above it cut out), as a new region the
  // caller disposes; 0 and a null region for a null frame.
  virtual short MakeFrameClipRgn(CFUndef* frame, RgnHandle& region, UInt8 grow) = 0;
  // The union of the unscaled bounds of the page's frames whose outermost group is `group`.
  virtual void GetGroupFrameRect(SInt32 group, Rect* rect) = 0;
  // Clears the alignment of the page's frames that refer to these frame numbers.
  virtual void ResetAlignAllFrame(UInt16 first, UInt16 second) = 0;
  // Redraws the page's changed frames and clears their marks.
  virtual void UpdateInvalidFrame(UInt8 first, UInt8 second, UInt8 compare) = 0;
  virtual bool IsGuidesShown() = 0;
  // Whether frames of the background page (placement 1) show their edges.
  virtual bool IsBackgroundPageShown() = 0;
  // The page view's frame in its local coordinates, and a region of it to redraw.
  virtual void GetViewFrame(Rect* frame) = 0;
  virtual void InvalViewRgn(RgnHandle region) = 0;

  // The swap file: a block parked at an offset (its length out), loaded back, and freed.
  virtual SInt32 SaveHandle(Handle block, SInt32& length) = 0;
  virtual short LoadHandle(Handle& block, SInt32 length, SInt32 offset) = 0;
  virtual void SetFreeBlock(SInt32 offset, SInt32 length) = 0;

  // The whole document, for the dialogs that work on it; null where there is none.
  virtual CTesseDoc* GetTesseDoc() = 0;

  // --- Text frames: the stories of the document's text store laid out by the text engine,
  // the frame directory's chain and re-flow records of a frame (by frame number), and the
  // text tool. A document without a text store keeps these answers: no story, no chain. ---

  // Loads story `text` with the pin mask and binds the text engine to it; 0 or the storage
  // code.
  virtual short LoadStory(SInt16, UInt8) { return 1; }
  // A text frame that goes away stops being the engine's frame in work.
  virtual void ForgetTextFrame(CTextFrameHost&) {}
  // The engine's text rectangle (page units) for the frame laid out or drawn next.
  virtual void SetTextRect(const Rect&) {}
  // Draws the frame's laid-out lines at the zoom; with `erase` the text rectangle first.
  virtual void DrawLayOut(CTextFrameHost&, UInt8) {}
  // Shows the text tool's selection again and refreshes the palettes from it.
  virtual void SetSelectRgn() {}
  virtual void SetSelectToolBar() {}
  // The frame's wrap polygon and text clip rebuilt; its polygon into the engine's layout
  // buffers.
  virtual void MakeLayOutPoly(CTextFrameHost&) {}
  virtual void GetLayOutPoly(CTextFrameHost&) {}
  // A new story holding paragraphs `first` to the end of story `text`; its number, 0 when none
  // could be made.
  virtual UInt16 DublicateText(UInt16, SInt32) { return 0; }
  // Story `text` written to the clipboard stream, and a new story read from it (its number
  // out); 0 or the storage code.
  virtual short CopyStoryClipboard(SInt16, UInt16) { return 0; }
  virtual short PasteStoryClipboard(SInt16, UInt16& text) {
    text = 0;
    return 0;
  }
  // The frame's entry: its story number, its re-flow mark, its place in a linked chain, the
  // positions where its share of the story starts and ends, its selected-text flag.
  virtual void SetTextNumber(UInt16, UInt16) {}
  virtual void SetTextInvalid(UInt16) {}
  virtual bool TestLinkTextOtherFrame(UInt16) { return false; }
  virtual bool HasNextLinkFrame(UInt16) { return false; }
  virtual void GetTextParam(UInt16, TLayPos& start, TLayPos& end) { start = end = TLayPos(); }
  virtual void SetTextParam(UInt16, const TLayPos&) {}
  virtual UInt8 GetSelectTextFrame(UInt16) { return 0; }
  // The text tool: whether it is the current tool, the frame it edits (null: none), and the
  // caret marked as not shown before a frame is drawn over it.
  virtual bool IsTextToolCurrent() { return false; }
  virtual CFUndef* GetTextToolFrame() { return nullptr; }
  virtual void HideTextCaret() {}

  // --- Frames that rebuild their story from a record (the memo text) or a playlist. ---

  // A new empty story for the frame, with the pin mask; its number (given to the frame), 0
  // when none could be made.
  virtual UInt16 SetNewText(CFUndef&, UInt8) { return 0; }
  // Story `text` deleted from the text store.
  virtual void DeleteStory(UInt16) {}
  // Plain text (lines ended by CR or LF) appended to story `text` as paragraphs; 0 or the
  // storage code.
  virtual short ImportText(UInt16, Handle) { return 1; }
  // The frame's share of its story laid out again.
  virtual short FrameSuperTMain(UInt16, UInt8) { return 0; }
  // The playlist frame's story rebuilt from the track browser's playlist in the columns of its
  // seven bytes, sized to the text with `resize`; the base only beeps.
  virtual void MakeITunesListFrame(CFUndef& frame, const UInt8* columns, UInt8 resize);

  // What the playlist dialog asks of the document; null where there is none.
  virtual MusicDialogHost* GetMusicDialogHost() { return nullptr; }
  // Where merge fields take their values from in the drawing or measuring under way: the
  // print run's or the print view's label, else the screen's; the base gives the sample.
  virtual MergeContext GetMergeContext() { return MergeContext(); }
  // Whether frames print their placeholders (a record's missing picture).
  virtual bool PrintsPlaceholders() { return false; }

  // The print run in progress while the document prints; null otherwise.
  virtual EPSPrintRun* GetPrintRun() { return nullptr; }
};
