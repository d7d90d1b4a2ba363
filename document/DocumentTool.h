// What the label document asks of an editing tool (tools/ implements it): page and zoom
// changes, clicks and cursors on the page view, the one undo step, and the frames a tool works
// on. The document owns one tool per tool number; a factory that tools/ installs makes them.
// Without a factory every slot stays empty and tool commands do nothing.
#pragma once
#include <memory>
#include <vector>

#include "platform/Commands.h"
#include "platform/Events.h"
#include "platform/MacTypes.h"
#include "platform/Memory.h"

class CFUndef;
class CTesseDoc;
struct Cursor;
struct StatusTool1;
struct TBarInfo;
struct TCounter;
struct TQuickAddress;
struct TiTunes;

enum : SInt16 {
  kArrowTool = 0,
  kTextTool = 1,
  kBarcodeTool = 9,
  kCounterTool = 10,
  kAddressTool = 11,
  kRotateTool = 12,
  kZoomTool = 13,
  kPictureTool = 15,
  kFieldTool = 16,
  kCurveTool = 17,
  kMusicTrackTool = 18,
  kMusicListTool = 19,
  kToolCount = 20,
};

class DocumentTool {
 public:
  virtual ~DocumentTool() = default;

  virtual void Activate(DocumentTool* previous, SInt32 parameter) = 0;
  virtual void Deactivate() = 0;
  virtual void ActivatePage() = 0;
  virtual void DeactivatePage() = 0;
  // A click on the page view (the event's point in global coordinates).
  virtual void DoClick(const EventRecord& event) = 0;
  // The cursor for a point of the page view (local coordinates); null for the arrow.
  virtual const Cursor* GetCurrCursor(Point local) = 0;
  // Another tool became the undo owner, or the document goes.
  virtual void ClearUndo() = 0;
  // After every change of zoom or tool.
  virtual void ChangeZoom() = 0;

  // The frame the tool works on (the text tool's text frame); null when none.
  virtual CFUndef* GetFrame() = 0;
  // The arrow tool's selection, bottom first; null past the end.
  virtual CFUndef* GetSelectedFrame(SInt16) { return nullptr; }
  // The text caret while it is shown: its place in view pixels and its line height.
  virtual bool GetCaret(Point&, SInt16&) { return false; }
  // The curve tool draws its open task's handles over the page.
  virtual void DrawTask() {}

  // --- Keys, the Edit menu and undo ---

  virtual void DoKeyDown(const EventRecord&) {}
  // Cut (12) to Select All (16): enabled, and the action.
  virtual bool GetEditMenuStatus(CommandT) { return false; }
  virtual void DoEditMenu(CommandT) {}
  // On the undo owner: whether Undo is enabled, naming the item.
  virtual bool GetMenuStatus(Str255) { return false; }
  virtual void DoUndo() {}
  // On the undo owner: whether its record has been undone, so that Undo now redoes.
  virtual bool CanRedo() { return false; }
  // On the undo owner: the text block it keeps as its copy of a story, which a save leaves
  // out (0 none).
  virtual UInt16 GetUndoTextCopy() { return 0; }
  // The arrow tool's records of the document's own frame edits: the frames a replication made
  // (undo removes them) and the display order, as frame numbers, before a restacking (undo
  // and redo swap it with the page's).
  virtual void MakeCreationUndo(const std::vector<UInt16>&) {}
  virtual void MakeOrderUndo(const std::vector<UInt16>&) {}
  virtual void GetStatusTool1(StatusTool1&) {}

  // --- Attributes, applied to what the tool edits (targets: 0 border, 1 fill, 2 fill
  // background, 3 text) ---

  virtual void SetColor(SInt16, SInt16) {}
  virtual void SetShade(SInt16, SInt16) {}
  virtual void SetPattern(SInt16, SInt16) {}
  virtual void SetStyle(SInt16) {}
  virtual void SetWidth(SInt16) {}
  virtual void SetFont(SInt16) {}
  virtual void SetSize(SInt16) {}
  virtual void SetFontStyle(SInt16, UInt8, SInt16) {}
  virtual void SetAligment(SInt16) {}
  virtual void SetLeading(SInt16) {}
  virtual void SetTracking(SInt16) {}
  virtual void SetStepLeading(SInt16) {}
  virtual void SetSmallCaps(SInt16) {}
  virtual void SetSubscript(SInt16) {}
  virtual void SetSheet(SInt32) {}
  virtual void InsertField(SInt16) {}
  virtual void InsertFieldITunes(SInt16) {}

  // --- The arrow tool's selection ---

  virtual SInt16 GetSelectedCount() { return 0; }
  // The kind the selected frames share (0 when they differ or none is selected).
  virtual SInt16 GetFrameType() { return 0; }
  virtual void DeleteSelectedFrames() {}
  virtual bool IsMakeGroup() { return false; }
  virtual bool IsMakeUnGroup() { return false; }
  // The selected frames join the group frame of that number.
  virtual void SetGroup(UInt16) {}
  // Dissolves the selected group frame's group.
  virtual void UnGroup() {}
  virtual CFUndef* GetSelectedGroupFrame() { return nullptr; }
  virtual void SetSelected1GroupFrame(CFUndef*, UInt8) {}
  // Unselect empties the selection (with 1, taking its marks off first); DrawSelected toggles
  // the marks, which are drawn in exclusive-or.
  virtual void Unselect(UInt8) {}
  virtual void DrawSelected(UInt8) {}
  // Forgets the selection without drawing.
  virtual void ClearSelection() {}
  virtual void SetSelected1Frame(CFUndef*, UInt8) {}
  // Limits an offset (page points) so that the selection stays on the working area, and moves
  // the selection by it.
  virtual void CorrectMove(Point&, UInt8, UInt8) {}
  virtual void Move(Point&, UInt8, UInt8) {}
  virtual void ScaleFRI(UInt8) {}
  // Gives the selected frames fresh groups: a new group frame for each group among them.
  virtual void MakeNewGroupFrame() {}
  virtual void MakeObjectBarcode() {}
  virtual bool IsHasBarcode() { return false; }

  // --- The text tool and the music-track-list tool ---

  // Pastes plain text at the caret; `styled` when the clipboard's own styled text is meant.
  virtual void PasteText(Handle, bool) {}
  virtual void InsertPage(SInt16) {}
  // The music-track-list tool's seven column bytes.
  virtual void SetColumns(const UInt8*) {}
  // The music-track tool's flags for the next frame it draws; null for other tools.
  virtual TiTunes* GetTrackFlags() { return nullptr; }
  // The templates that the barcode, counter and address-block tools copy into every new frame,
  // for their settings dialogs; null for other tools.
  virtual TBarInfo* GetBarTemplate() { return nullptr; }
  virtual TCounter* GetCounterTemplate() { return nullptr; }
  virtual TQuickAddress* GetQuickAddressTemplate() { return nullptr; }
};

using DocumentToolFactory = std::unique_ptr<DocumentTool> (*)(CTesseDoc* document, SInt16 tool);

// The factory that fills a new document's tool slots; null leaves them empty.
void SetDocumentToolFactory(DocumentToolFactory factory);
DocumentToolFactory GetDocumentToolFactory();
