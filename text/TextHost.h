// What the text engine asks of the rest of the program. The engine is built before the
// document, the frames and the tools, so it reaches them through these small interfaces; the
// document, frame and tool classes implement them, and the tests use one in-memory host.
#pragma once
#include "database/MergeContext.h"
#include "frames/POLY.h"
#include "platform/MacTypes.h"
#include "platform/Regions.h"
#include "text/LineRecords.h"
#include "text/TLayPos.h"
#include "text/TSheetStruct.h"

class CLTxtMng;
class Commander;
class CSheet;
class CTextFrameHost;

// The document defaults that layout, drawing and the caret read.
struct TTextPrefs {
  SInt16 smallCaps = 85;    // small-caps size, percent
  SInt16 superscript = 70;  // raise, percent of the size
  SInt16 subscript = 70;    // drop, percent of the size
  SInt16 lastLineUnjustified = 1;
  SInt16 wordBreak = 1;  // lines break at spaces
  SInt16 hyphenation = 0;
  SInt16 tabInterval = 20;  // standard tab interval, points
};

// The document that owns the story.
class CTextDocHost {
 public:
  virtual ~CTextDocHost() = default;

  // Whether the whole story of the text block in work is selected.
  virtual bool GetSelAll() = 0;
  virtual void SetSelAll(bool) {}
  // The document was changed by an edit.
  virtual void SetModified() {}
  // The clipboard's story (the application's swap file); null when there is none.
  virtual CLTxtMng* GetClipboardStory() { return nullptr; }
  // After a text copy: the clipboard holds text (content kind 2) and its window is refreshed.
  virtual void ClipboardChanged() {}
  // The typographic quotes setting; 0 or below types straight quotes.
  virtual SInt16 GetQuotesSetting() { return 0; }
  // Lays the chain of linked frames out again from `frame` on and redraws it.
  virtual void ReflowChain(CTextFrameHost&) {}
  // A new text frame linked after `frame` on the following page (the page added when needed),
  // when the document continues overflowing text; null otherwise.
  virtual CTextFrameHost* MakeContinuationFrame(CTextFrameHost&) { return nullptr; }
  // The commander the spelling dialog runs under.
  virtual Commander* GetSpellCommander() { return nullptr; }
  // The view showing the frame in work scrolls so that this point of it (view coordinates, as
  // the caret's) is in sight.
  virtual void ScrollToShow(Point) {}
  // The loaded page a page rectangle touches, with its place (2: the pasteboard).
  virtual SInt32 GetIndexPageFromRect(const Rect& r, UInt8& place) = 0;
  // The displayed number of a loaded page.
  virtual SInt16 GetPageNumber(SInt32 pageIndex) = 0;

  // Where merge-field runs take their values from in the layout or drawing under way; the
  // base gives the preview sample.
  virtual MergeContext GetMergeContext() { return MergeContext(); }

  // The document's style sheets and defaults.
  virtual const CSheet& GetSheets() = 0;
  virtual TTextPrefs GetTextPrefs() = 0;

  // The zoom of the page in work: view = page x numerator / denominator.
  virtual void GetScale(SInt16* numerator, SInt16* denominator) = 0;
  // The port's foreground becomes document colour `index` (from 0) at `shade` percent.
  virtual void SetColor(SInt16 index, SInt16 shade) = 0;

  // Collects the frames above `frame` that overlap it and wrap text; returns the slots
  // (some may be empty).
  virtual SInt16 CollectWrapObstacles(CTextFrameHost& frame) = 0;
  // Appends slot `slot`'s wrap outline to `poly` (page coordinates) unless it would pass
  // `limit` points; false for an empty slot.
  virtual bool AppendWrapOutline(SInt16 slot, POLY& poly, SInt16 limit) = 0;
  // For a round label, appends its circle and one 5 points inside; true when it did.
  virtual bool GetActualPOLY(POLY& poly, SInt16 limit) = 0;
  // The frame of `frame`'s chain that shows `pos`, loaded with its page; null when none can.
  virtual CTextFrameHost* GetFrameTextParam(CTextFrameHost& frame, const TLayPos& pos) = 0;

  // Page to view: a distance (not rounded), a point and a rectangle; and view to page.
  double ScaleNum(double value);
  void UnscalePoint(Point* point);
  void ScalePoint(Point* point);
  void ScaleRect(Rect* rect);
};

// What the text engine keeps on a text frame: its line records, the wrap polygon (a block of an
// s16 point count and the points, null when nothing wraps), whether that polygon changed at
// its last build, the clip region of its text in view coordinates, and the mark that asks for
// a full layout once no key waits. The polygon is the data's own, or lives in a slot of the
// frame's stored record that the frame names (the record then owns it).
struct TextFrameData {
  TextFrameData() = default;
  explicit TextFrameData(Handle& polygonSlot) : polygonSlot_(&polygonSlot) {}
  ~TextFrameData();
  TextFrameData(const TextFrameData&) = delete;
  TextFrameData& operator=(const TextFrameData&) = delete;

  Handle& Polygon() { return *polygonSlot_; }

  LineRecords lines;
  UInt8 polygonChanged = 0;
  RgnHandle textClip = nullptr;
  UInt8 relayoutMark = 0;
  // The selection anchors (start and end, the end exclusive) and whether a selection shows.
  TLayPos selStart, selEnd;
  bool selectText = false;

 private:
  Handle ownPolygon_ = nullptr;
  Handle* polygonSlot_ = &ownPolygon_;
};

// The text frame whose lines are laid out or drawn.
class CTextFrameHost {
 public:
  virtual ~CTextFrameHost() = default;

  // Set while the frame shows merge values instead of field names.
  virtual bool ShowsDataValues() = 0;
  // Set while the frame is printed.
  virtual bool IsPrinting() = 0;
  // The frame's rectangle in page coordinates.
  virtual Rect GetRect() = 0;
  virtual void SetRect(const Rect& r) = 0;

  virtual TextFrameData& GetTextData() = 0;
  // The frame's text area: its rectangle, unrotated, less its text inset and its borders.
  virtual Rect GetFillTextArea() = 0;
  // The frame's origin (its centre of rotation) and angle, and those of its undo copy.
  virtual Point GetOrigin() = 0;
  virtual double GetAngle() = 0;
  virtual Point GetUndoOrigin() = 0;
  virtual double GetUndoAngle() = 0;
  // The frame lays its text out at full width whatever lies above it.
  virtual bool IgnoresOtherFrames() = 0;
  virtual bool GrowsWithText() = 0;
  // A playlist frame whose text stays inside a round label.
  virtual bool IsRoundLabelList() = 0;
  // The frame directory's positions of this frame's text: the start (the last character of the
  // previous frame of its chain, (0, 0) for the first) and the end.
  virtual void GetTextParam(TLayPos& start, TLayPos& end) = 0;
  virtual void SetTextParam(const TLayPos& end) = 0;
  virtual bool HasNextLinkFrame() = 0;
  // Whether the frame belongs to a chain of linked frames.
  virtual bool IsLinked() = 0;
};

// The text tool and its caret.
class CTextToolHost {
 public:
  virtual ~CTextToolHost() = default;

  // Whether the text tool is the document's current tool, and the frame it edits.
  virtual bool IsCurrentTool() = 0;
  virtual CTextFrameHost* GetFrame() = 0;
  // Makes another frame of the chain the tool's frame (dropping the current one first).
  virtual void SelectFrame(CTextFrameHost* frame) = 0;
  // Binds the engine to the tool's frame again after another frame was drawn.
  virtual void RestoreSTextFrame() = 0;
  // The size the next typed character gets.
  virtual SInt16 GetCharSize() = 0;
  // The caret: whether it is on, its height (0 hides it), and stopping it.
  virtual bool IsCaretOn() = 0;
  virtual void SetCaretHeight(SInt16 height) = 0;
  virtual void DeactivateCaret() = 0;
  virtual void ActivateCursor() {}
  // On: the caret is shown at its new place at the next idle call instead of at its next blink.
  virtual void ForceCaret(bool /*on*/) {}
  // Makes the port of the view that shows the tool's frame current, for drawing the highlight.
  virtual void FocusDraw() {}
  // 1 for a click, 2 to 4 for double to quadruple clicks.
  virtual SInt16 GetClickCount() { return 1; }
  // The style the next typed character gets; false when the tool keeps none.
  virtual bool GetToolValues(TSheetStruct&) { return false; }
  // Shows a style status and takes it as its current values; the merge-field menu item
  // (-1111 none).
  virtual void SetSheet(const TSheetStruct&, SInt16 /*fieldItem*/) {}
  virtual void SelectAll() {}
  virtual void ClearUndo() {}
  // Records an undo step of a kind before a command changes the story.
  virtual void MakeUndo(short /*kind*/) {}
  // Sets one of the tool's character values (a run attribute bit) after a refused command.
  virtual void SetCharValue(UInt16 /*bit*/, SInt16 /*value*/) {}
};
