// What the label document asks of an editing tool (tools/ implements it): page and zoom
// changes, clicks and cursors on the page view, the one undo step, and the frames a tool works
// on. The document owns one tool per tool number; a factory that tools/ installs makes them.
// Without a factory every slot stays empty and tool commands do nothing.
#pragma once
#include <memory>

#include "platform/Events.h"
#include "platform/MacTypes.h"

class CFUndef;
class CTesseDoc;
struct Cursor;

enum : SInt16 {
  kArrowTool = 0,
  kTextTool = 1,
  kZoomTool = 13,
  kCurveTool = 17,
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
};

using DocumentToolFactory = std::unique_ptr<DocumentTool> (*)(CTesseDoc* document, SInt16 tool);

// The factory that fills a new document's tool slots; null leaves them empty.
void SetDocumentToolFactory(DocumentToolFactory factory);
DocumentToolFactory GetDocumentToolFactory();
