// The text tool's frame binding, activation, caret, clicks, drag selection and keys.
#include "tools/CTextTool.h"

#include <memory>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "document/TMem.h"
#include "foundation/RectUtils.h"
#include "framework/Pane.h"
#include "frames/CFText.h"
#include "frames/FrameKinds.h"
#include "platform/Cursors.h"
#include "platform/Events.h"
#include "text/CLTxtMng.h"
#include "text/CSheet.h"
#include "tools/CFrameTool.h"
#include "tools/CTextCaret.h"
#include "tools/CTextTask.h"
#include "tools/CTools.h"

namespace {

// The format bar's character and alignment panes, and its spacing panes.
constexpr SInt16 kTextToolShowLists[] = {131, 132};
constexpr SInt16 kTextToolMoveCursor = 204, kTextToolResizeCursor = 206, kTextToolTextCursor = 208, kTextToolDrawCursor = 215;
constexpr SInt16 kTextToolTextBoxTool = 2;
// A click frame: 18 by 22 points, made when the drag stays under 19 by 23.
constexpr SInt16 kTextClickFrameWidth = 18, kTextClickFrameHeight = 22;
constexpr char kTextToolTab = 9, kTextToolBackspace = 8, kTextToolForwardDelete = 127;

// The arrow characters are consecutive (left, right, up, down), so one range test covers all four.
bool TextToolIsArrowKey(char c) { return c >= kLeftArrowChar && c <= kDownArrowChar; }

const Cursor* TextToolCursor(SInt16 id) {
  // GetCursor gives null when the resource cannot be loaded; the caller then gets a null cursor.
  CursHandle cursor = GetCursor(id);
  return cursor ? *cursor : nullptr;
}

bool TextToolPosBefore(const TLayPos& a, const TLayPos& b) {
  return a.parag < b.parag || (a.parag == b.parag && a.pos < b.pos);
}

// The text tool formats what it edits: the whole format bar is on while it is the tool.
void EnableFormatBar(UInt8 on) {
  for (SInt16 list : kTextToolShowLists) CTools::EnableDIsable(list, on);
}

}  // namespace

// What the text engine asks of the tool. The tool's own GetFrame names the document's frame
// type, the engine's the frame it lays out, so the engine reaches the tool through this.
class CTextTool::EngineHost final : public CTextToolHost {
 public:
  explicit EngineHost(CTextTool& tool) : tool_(tool) {}

  bool IsCurrentTool() override {
    return tool_.itsDoc->GetCurrentToolNumber() == kTextTool;
  }
  CTextFrameHost* GetFrame() override { return tool_.GetTextFrame(); }
  // The frame being left is closed first, while itsFrame still names it. The cast crosses from the
  // engine's interface to the document's frame type; a null result leaves the tool without a
  // frame.
  void SelectFrame(CTextFrameHost* frame) override {
    tool_.UnselectFrame(0);
    tool_.SelectFrame(dynamic_cast<CFUndef*>(frame), 1);
  }
  void RestoreSTextFrame() override { tool_.RestoreSTextFrame(); }
  SInt16 GetCharSize() override { return tool_.itsText.chars.size; }
  bool IsCaretOn() override { return tool_.Caret() && tool_.Caret()->IsActive(); }
  void SetCaretHeight(SInt16 height) override {
    if (CTextCaret* caret = tool_.Caret()) caret->SetHeight(height);
  }
  void DeactivateCaret() override { tool_.DeactivateCursor(); }
  void ActivateCursor() override { tool_.ActivateCursor(); }
  void ForceCaret(bool on) override {
    if (CTextCaret* caret = tool_.Caret()) caret->SetForce(on);
  }
  void FocusDraw() override { tool_.FocusDraw(0); }
  SInt16 GetClickCount() override { return tool_.itsClickCount; }
  bool GetToolValues(TSheetStruct& values) override {
    values = tool_.itsText;
    return true;
  }
  void SetSheet(const TSheetStruct& sheet, SInt16 fieldItem) override {
    // Stored first, so that SetSheet runs with the field item already in place.
    tool_.itsFieldItem = fieldItem;
    tool_.SetSheet(sheet);
  }
  void SelectAll() override { tool_.SelectAll(tool_.itsFrame, 1, 1); }
  void ClearUndo() override { tool_.ClearUndo(); }
  void MakeUndo(short kind) override { tool_.MakeUndo(kind); }
  // Handles the kerning and tracking bits; other bits change nothing here.
  void SetCharValue(UInt16 bit, SInt16 value) override {
    if (bit == kRunKerning) tool_.itsText.chars.kerning = value;
    if (bit == kRunTracking) tool_.itsText.chars.tracking = value;
  }

 private:
  CTextTool& tool_;
};

CTextTool::CTextTool(CTesseDoc* document)
    : CUndefTool(document), itsEngineHost(new EngineHost(*this)) {
  // Starting values until a sheet is read; UnselectFrame later replaces itsText with the
  // document's first sheet.
  itsText.chars.font = 21;
  itsText.chars.size = 12;
  itsText.chars.color = 16;
  itsText.chars.shade = 100;
  itsText.parag.alignment = 1;
}

CTextTool::~CTextTool() { delete itsEngineHost; }

CTextToolHost& CTextTool::GetEngineHost() { return *itsEngineHost; }

CLTxtMng& CTextTool::Story() const { return itsDoc->GetTextBlocks()->GetLTxtMng(); }

CTextCaret* CTextTool::Caret() const { return itsDoc->GetTextCaret(); }

CFText* CTextTool::GetTextFrame() const { return dynamic_cast<CFText*>(itsFrame); }

void CTextTool::FocusDraw(UInt8) { CUndefTool::FocusDraw(); }

// --- Binding the story ---

void CTextTool::SetNewIndexPos() {
  TLayPos start, end;
  if (CFText* frame = GetTextFrame()) frame->GetTextParam(start, end);
  // The edit position becomes the end of the frame's text range, so typing goes on from there.
  // With no frame it returns to the default position.
  Story().SetEditPos(itsFrame ? end : TLayPos{});
}

// Makes the story engine work on the edited frame again: layout shape, text rectangle, frame in
// work, pinned story, then caret position. Called wherever scrolling, tracking or work on another
// frame may have left the engine with other settings.
void CTextTool::RestoreSTextFrame() {
  CFText* frame = GetTextFrame();
  if (!frame || !itsDoc->IsLabelViewShown()) return;
  itsDoc->GetLayOutPoly(*frame);
  CLTxtMng& story = Story();
  story.SetTextRect(frame->GetFillTextArea());
  story.SetFrameInWork(frame);
  if (itsDoc->LoadStory(frame->GetPlace().textNumber, kTMPinned) != 0) return;
  // Copied before the paragraph is set; the character position follows only when the paragraph was
  // accepted with 0.
  const TLayPos remembered = story.GetEditPos();
  if (story.SetCurrParagInd(remembered.parag) == 0) story.SetCurrCharPos(remembered.pos, 1);
}

// --- Activation ---

CFUndef* CTextTool::HandedOverFrame(DocumentTool* previous) {
  auto* tool = dynamic_cast<CUndefTool*>(previous);
  if (!tool) return nullptr;
  const SInt16 type = tool->GetToolType();
  if (type == kTextToolTextBoxTool || type == kMusicListTool) {
    CCurrPage* page = itsDoc->GetCurrPage();
    const SInt16 place = page->FindFrame(tool->GetRememberedFrame());
    return place >= 0 ? page->GetFrame(place) : nullptr;
  }
  auto* arrow = dynamic_cast<CFrameTool*>(previous);
  if (type != kArrowTool || !arrow || arrow->GetSavedCount() != 1) return nullptr;
  CFUndef* frame = arrow->GetSavedFrame(0);
  return frame && FrameKindHas(frame->GetFrameType(), kTraitTextBox) ? frame : nullptr;
}

void CTextTool::Activate(DocumentTool* previous, SInt32 parameter) {
  itsFrame = nullptr;
  itsRemembered = 0;
  CFUndef* frame = HandedOverFrame(previous);
  // A null frame is allowed: SelectFrame then leaves itsFrame null and SetNewIndexPos resets the
  // edit position.
  SelectFrame(frame, 1);
  SetNewIndexPos();
  RestoreSTextFrame();
  EnableFormatBar(1);
  CUndefTool::Activate(previous, parameter);
}

void CTextTool::Deactivate() { EndEditing(false); }

void CTextTool::EndEditing(bool keepUndo) {
  DeactivateCursor();
  if (itsFrame) {
    // Kept before UnselectFrame clears itsFrame; ActivatePage finds the frame again by this
    // number.
    itsRemembered = itsFrame->GetFrameNumber();
    FocusDraw(0);
    if (!keepUndo) ClearUndo();
    UnselectFrame(0);
  }
  EnableFormatBar(0);
}

void CTextTool::DeactivatePage() {
  // Going to another page gives the undo record up first; a record still held here sees a
  // save, a print run or an autosave reload the page, after which the frame is edited again
  // and the record goes on.
  if (!itsFrame && HasUndoRecord()) return;  // unloaded once more within the same reload
  const bool keepUndo = itsFrame && HasUndoRecord();
  // ActivatePage calls ReleaseUndoFrames as the counterpart of this.
  if (keepUndo && itsUndoKind == kUndoResize) KeepUndoFrames();
  EndEditing(keepUndo);
  // With no record to go on with, the next page does not look for the old frame's number.
  if (!keepUndo) itsRemembered = 0;
}

void CTextTool::ActivatePage() {
  // Copied ahead of the calls below, to tell afterwards whether the same frame came back.
  const UInt16 edited = itsRemembered;
  const bool samePage = ReleaseUndoFrames();
  // A page loaded again over itself leaves the frame being edited as it is.
  if (itsDoc->GetCurrentToolNumber() != kTextTool || itsFrame) return;
  CFUndef* frame = itsDoc->GetFrames()->GetFirstCurrTextLinkFrame(itsRemembered);
  SelectFrame(frame, 1);
  // The edit position stays when the remembered frame returns, so the caret resumes where it was;
  // another frame, or none, starts afresh.
  if (!frame || frame->GetFrameNumber() != itsRemembered) SetNewIndexPos();
  // A record is still held, but the page or the edited frame is no longer the one it was made for.
  if (HasUndoRecord() && (!samePage || !itsFrame || itsFrame->GetFrameNumber() != edited))
    itsDoc->Notify(nullptr);
  if (itsFrame && itsDoc->GetSelAll()) SelectAll(itsFrame, 1, 0);
  EnableFormatBar(1);
}

// --- The frame being edited ---

void CTextTool::SelectFrame(CFUndef* frame, UInt8) {
  itsFrame = frame;
  CFText* text = GetTextFrame();
  if (!text) {
    itsFrame = nullptr;
    return;
  }
  if (text->IsLinked()) {
    // Editing a linked chain happens in the last frame that holds text. The recursion ends once
    // the search returns the frame it was given, or null.
    CFUndef* last = itsDoc->GetFrames()->FindLastFarmeWithTextAndLoadPage(frame);
    if (last && last != frame) {
      UnselectFrame(0);
      SelectFrame(last, 1);
      SetNewIndexPos();
      return;
    }
  }
  FocusDraw(0);
  itsDoc->GetLayOutPoly(*text);
  CLTxtMng& story = Story();
  story.SetTextRect(text->GetFillTextArea());
  story.SetFrameInWork(text);
  itsDoc->LoadStory(text->GetPlace().textNumber, kTMPinned);
  // The directory keeps the frame's selection while it is not edited.
  TextFrameData& data = text->GetTextData();
  CFrames& frames = *itsDoc->GetFrames();
  // StoreSelection writes these same values the other way, from the frame to the directory.
  data.selectText = frames.GetSelectTextFrame(frame) != 0;
  frames.GetSelAtr(frame->GetFrameNumber(), 0, data.selStart.parag, data.selStart.pos);
  frames.GetSelAtr(frame->GetFrameNumber(), 1, data.selEnd.parag, data.selEnd.pos);
  // Text is edited unrotated; UnselectFrame rotates it back.
  text->UnrotateText();
  frame->SetSelected(1);
  frame->Select(0);
  FrameInfo info;
  frame->GetFrameInfo(info);
  // Pattern 2 is judged by its back colour, any other pattern by its fill colour. Pattern 2 with
  // back colour 1 counts as plain whatever the fill colour is.
  const bool plainFill = (info.fillPattern == 2 ? info.fillBackColor : info.fillColor) == 1;
  if (!plainFill) {
    // The frame in work shows its text on white.
    text->InvalidText(0);
    itsDoc->UpdateInvalidFrame(0, 0, 0);
  } else if (story.HasSelection()) {
    story.SetSelectRgn(nullptr);
    story.SetSelectToolBar();
  }
  // The frame in work shows its whole edge while it is edited.
  frame->DrawActive(1, 0, 1);
  // Caret and selection exclude each other, so the caret starts only without a selection.
  if (!story.HasSelection()) ActivateCursor();
  ChangeStatusTool1();
  FocusDraw(0);
}

// Closes the edited frame and redraws it as an ordinary one. With no frame open it does nothing,
// so callers need not test first.
void CTextTool::UnselectFrame(UInt8) {
  CFText* text = GetTextFrame();
  if (!text) return;
  itsClickCount = 0;
  FocusDraw(0);
  DeactivateCursor();
  CLTxtMng& story = Story();
  // The engine may be working on another frame of the chain; the selection test and UnSelect must
  // apply to this one.
  story.SetFrameInWork(text);
  // A whole-text selection outlives the frame, so that the next frame opened can take it up.
  if (story.HasSelection() && !itsDoc->GetSelAll()) story.UnSelect();
  itsFrame->Select(0);
  itsFrame->SetSelected(0);
  itsFrame->DrawActive(0, 1, 1);
  // Must come before itsFrame is cleared, because SetAutoGrow finds the frame through it. The
  // redraw below uses the local pointer and runs with no frame being edited.
  SetAutoGrow(0);
  itsFrame = nullptr;
  text->RotateText();
  text->InvalidText(0);
  itsDoc->UpdateInvalidFrame(0, 0, 0);
  itsDoc->GetSheets().GetSheetStruct1(0, itsText);
}

void CTextTool::SetAutoGrow(UInt8 on) {
  if (CFText* text = GetTextFrame()) text->SetAutoGrow(on);
}

void CTextTool::StoreSelection() {
  CFText* text = GetTextFrame();
  if (!text) return;
  const TextFrameData& data = text->GetTextData();
  CFrames& frames = *itsDoc->GetFrames();
  // The flag comes from the engine but the positions from the frame's own data, so the engine's
  // selection has to be set before this is called.
  const bool any = Story().HasSelection();
  frames.SetSelect1TextFrame(itsFrame, any ? 1 : 0);
  frames.SetSelAtr(itsFrame->GetFrameNumber(), 0, data.selStart.parag, data.selStart.pos);
  frames.SetSelAtr(itsFrame->GetFrameNumber(), 1, data.selEnd.parag, data.selEnd.pos);
}

// --- The caret ---

void CTextTool::DeactivateCursor() {
  if (CTextCaret* caret = Caret()) caret->DeactivateCaret();
}

void CTextTool::ActivateCursor() {
  CFText* text = GetTextFrame();
  CTextCaret* caret = Caret();
  // The caret needs a line to stand on, so a frame without laid-out lines shows none.
  if (!text || !caret || text->GetTextData().lines.GetCount() == 0) return;
  Story().SetFrameInWork(text);
  if (!Story().HasSelection()) caret->ActivateCaret();
}

// Reports the place last drawn, also during the dark half of a blink; false means no caret is
// active.
bool CTextTool::GetCaret(Point& point, SInt16& height) {
  CTextCaret* caret = Caret();
  if (!itsFrame || !caret || !caret->IsActive()) return false;
  point = caret->GetDrawnPoint();
  height = caret->GetDrawnHeight();
  return true;
}

void CTextTool::ChangeZoom() {
  CUndefTool::ChangeZoom();
  if (CFText* text = GetTextFrame()) text->InvalidText(1);
}

// Tests handles, then edge, then inside, in the order ClickFrameEdge uses, so the cursor tells
// what a click there will do. A handle tested after the edge could be taken for the edge.
const Cursor* CTextTool::GetCurrCursor(Point local) {
  if (!itsFrame) return TextToolCursor(kTextToolDrawCursor);
  FocusDraw(0);
  if (itsFrame->PtinResizeRect(local)) return TextToolCursor(kTextToolResizeCursor);
  if (itsFrame->PtinBoundingRect(local)) return TextToolCursor(kTextToolMoveCursor);
  if (itsFrame->PtInFrame(local)) return TextToolCursor(kTextToolTextCursor);
  return TextToolCursor(kTextToolDrawCursor);
}

// --- New frames ---

CUndefTask* CTextTool::NewTask(SInt16 kind) {
  // TrackSelection casts its task to CTextTask without a check and relies on this choice for
  // kUndoText.
  if (kind != kUndoText) return CUndefTool::NewTask(kind);
  auto* task = new CTextTask(this, kind);
  task->SetFrame(itsFrame);
  return task;
}

bool CTextTool::TestFrame(Rect* viewRect) {
  // Too narrow or too low: a drag that is neither a click nor a frame.
  Rect r = *viewRect;
  RightRect(&r);
  // 18 by 22 passes and 17 by 40 does not. ClickNewFrame switches the test off for its fixed-size
  // frame, since 18 points at half scale are 9 view pixels and would be refused.
  if (itsSizeTest && (r.right - r.left < kTextClickFrameWidth || r.bottom - r.top < kTextClickFrameHeight))
    return false;
  return itsDoc->IsLimitFrame();
}

CFUndef* CTextTool::NewFrame(Rect* viewRect) {
  // A refused frame therefore leaves the tool with no frame instead of the previous one.
  itsFrame = nullptr;
  if (!TestFrame(viewRect)) return nullptr;
  CFUndef* frame = itsDoc->AddFrame(kFrameText);
  if (!frame) return nullptr;
  itsFrame = frame;
  SetFrame();
  Rect r = *viewRect;
  // The rectangle arrives in view coordinates, while the frame stores unscaled ones; a copy is
  // converted so the caller's stays as it was.
  frame->UnscaleRect(&r);
  frame->SetRect(&r);
  frame->Invalid(0, 0);
  CFrames& frames = *itsDoc->GetFrames();
  // SetNewText gives the frame its text number, which LoadStory then needs, and the layout works
  // on the loaded story.
  frames.SetNewText(frame, 1);
  itsDoc->LoadStory(frame->GetPlace().textNumber, kTMPinned);
  frames.FrameSuperTMain(frame->GetFrameNumber(), 1);
  Story().SetEditPos(TLayPos{});
  return frame;
}

// --- Clicks ---

void CTextTool::DoClick(const EventRecord& event) {
  Point local;
  if (!LocalPoint(event, local)) return;
  // Tested before the undo record is cleared: pressing an edge or handle without moving it keeps
  // the record, as RunFrameTracker clears it only after a movement.
  if (ClickFrameEdge(local)) return;
  ClearUndo();
  CFUndef* hit = itsDoc->GetCurrPage()->InsideFrame(local, 0);
  if (!hit || !FrameKindHas(hit->GetFrameType(), kTraitTextBox)) {
    ClickNewFrame(local);
  } else if (hit != itsFrame) {
    ClickOtherFrame(hit, local);
  } else {
    ClickEditedFrame(local);
  }
}

bool CTextTool::ClickFrameEdge(Point local) {
  if (!itsFrame) return false;
  FocusDraw(0);
  if (const SInt16 handle = itsFrame->PtinResizeRect(local)) {
    // Resizing by hand ends growth with the text; moving the frame does not.
    SetAutoGrow(0);
    CUndefTask* task = itsFrame->ResizeTask(this, handle);
    if (task) task->TrackMouse(local);
    RunFrameTracker(task);
    return true;
  }
  if (itsFrame->PtinBoundingRect(local)) {
    CUndefTask* task = itsFrame->MoveTask(this);
    if (task) task->TrackMouse(local);
    RunFrameTracker(task);
    return true;
  }
  return false;
}

// The frame's own tracker has run; the frame and its text follow the new geometry.
void CTextTool::RunFrameTracker(CUndefTask* made) {
  // Takes ownership of the task. A null one still refreshes status, focus and caret below.
  std::unique_ptr<CUndefTask> task(made);
  DeactivateCursor();
  if (task && task->GetMovement() != 0) {
    ClearUndo();
    CUndefTool::MakeUndo(kUndoResize);
    CFText* text = GetTextFrame();
    text->InvalidText(1);
    itsDoc->UpdateInvalidFrame(0, 0, 0);
    CLTxtMng& story = Story();
    story.SetNextLinkTextFrame(text, story.GetCurrCharPos(), story.GetCurrParag(), 1);
    RestoreSTextFrame();
    // The new size may hold other lines, so the whole-text selection is taken off and built again
    // from the present layout.
    if (itsDoc->GetSelAll()) {
      SelectAll(itsFrame, 0, 1);
      SelectAll(itsFrame, 1, 1);
    }
  }
  task.reset();
  ChangeStatusTool1();
  FocusDraw(0);
  ActivateCursor();
}

void CTextTool::ClickNewFrame(Point local) {
  UnselectFrame(0);
  // Asks the base class by name, since this drag outlines a new frame and selects no text.
  std::unique_ptr<CUndefTask> task(CUndefTool::NewTask(kUndoCreate));
  task->TrackMouse(local);
  Rect r = task->GetResult();
  RightRect(&r);
  // Measured unscaled, so what counts as a click does not depend on the zoom.
  itsDoc->UnscaleRect(&r);
  const bool clickFrame = TestMinRect(&r, kTextClickFrameWidth + 1, kTextClickFrameHeight + 1, true,
                                      nullptr);
  if (clickFrame) {
    // A drag of 3 by 2 from left 100, top 50 becomes a frame with right 118 and bottom 72.
    r.right = SInt16(r.left + kTextClickFrameWidth);
    r.bottom = SInt16(r.top + kTextClickFrameHeight);
    itsSizeTest = 0;
  }
  itsDoc->ScaleRect(&r);
  CFUndef* frame = NewFrame(&r);
  // Set back before the null test, so a refused frame does not leave the size test off for later
  // drags.
  itsSizeTest = 1;
  if (!frame) return;
  SetAutoGrow(clickFrame ? 1 : 0);
  DrawFrame();
  // The kind is read from the task, so the record has to be made before the task goes.
  MakeUndo(task->GetKind());
  task.reset();
  SelectFrame(frame, 1);
  if (CFText* text = GetTextFrame()) {
    Story().SetFrameInWork(text);
    Story().SetCaretFromClick(local);
  }
}

void CTextTool::ClickOtherFrame(CFUndef* frame, Point local) {
  SetAutoGrow(0);
  UnselectFrame(0);
  SelectFrame(frame, 1);
  CFText* text = GetTextFrame();
  if (!text) return;
  CLTxtMng& story = Story();
  story.SetFrameInWork(text);
  story.SetCaretFromClick(local);
  if (text->IsLinked()) {
    CFUndef* last = itsDoc->GetFrames()->FindLastFarmeWithTextAndLoadPage(frame);
    // Compares with itsFrame, not with the clicked frame, as SelectFrame may already have moved on
    // to the chain's last one.
    if (last && last != itsFrame) {
      UnselectFrame(0);
      SelectFrame(last, 1);
      SetNewIndexPos();
      RestoreSTextFrame();
    }
  }
  // With the whole text selected, the caret just placed gives way to a whole-text selection of the
  // newly opened frame.
  if (itsDoc->GetSelAll()) {
    Story().UnSelect();
    SelectAll(itsFrame, 1, 1);
  }
}

void CTextTool::ClickEditedFrame(Point local) {
  SetAutoGrow(0);
  RestoreSTextFrame();
  CLTxtMng& story = Story();
  // Zero while the old selection is taken down; the engine can read this count through
  // GetClickCount, and the real one is set afterwards.
  itsClickCount = 0;
  if (itsDoc->GetSelAll()) {
    story.UnSelect();
    SelectAll(itsFrame, 0, 1);
  }
  if (story.HasSelection()) {
    story.UnSelect();
    // Storing the empty range as well keeps the directory from bringing the old selection back
    // when the frame is opened again.
    story.SetSelection(TLayPos{}, TLayPos{});
    StoreSelection();
  }
  itsClickCount = Pane::GetClickCount();
  if (itsClickCount <= 1) {
    TrackSelection(local);
  } else {
    MultipleClick(local);
  }
}

void CTextTool::TrackSelection(Point local) {
  // Caret and drag highlight are both drawn in exclusive-or, so the caret goes before the
  // highlight can cross it.
  DeactivateCursor();
  std::unique_ptr<CUndefTask> made(NewTask(kUndoText));
  auto* task = static_cast<CTextTask*>(made.get());
  task->TrackMouse(local);
  CLTxtMng& story = Story();
  // Tracking can scroll the view, so the engine is set up again before it takes the range.
  RestoreSTextFrame();
  if (task->IsSelected()) {
    TLayPos start = task->GetStartPos(), end = task->GetCurrPos();
    // A drag from position 30 back to 12 in one paragraph is stored as 12 to 30, with the caret at
    // 30.
    if (TextToolPosBefore(end, start)) std::swap(start, end);
    story.SetSelection(start, end);
    story.PlaceCaret(end);
    StoreSelection();
    FocusDraw(0);
    story.SetSelectRgn(nullptr);
    story.SetSelectToolBar();
  } else {
    // An empty drag is a plain click: the absence of a selection is stored and the caret goes to
    // the clicked place.
    StoreSelection();
    story.SetCaretFromClick(local);
    story.SetToolBar(0xFFFF);
    ActivateCursor();
  }
}

void CTextTool::MultipleClick(Point local) {
  DeactivateCursor();
  CLTxtMng& story = Story();
  story.SetCaretFromClick(local);
  UInt16 first = 0, last = 0;
  // Five or more clicks count as four.
  story.FindWordFromClick(first, last, std::min<SInt16>(itsClickCount, 4));
  // An empty range, as where no word was found, falls back to a caret.
  if (first >= last) {
    StoreSelection();
    story.SetToolBar(0xFFFF);
    ActivateCursor();
    return;
  }
  const SInt32 parag = story.GetCurrParag();
  // Both ends take the clicked paragraph, so a multiple click never selects across paragraphs.
  story.SetSelection(TLayPos{parag, first}, TLayPos{parag, last});
  StoreSelection();
  story.SetSelectToolBar();
  FocusDraw(0);
  story.SetSelectRgn(nullptr);
}

// --- Keys ---

void CTextTool::DoKeyDown(const EventRecord& event) {
  if (!itsFrame) return;
  ObscureCursor();
  // A key the story has no use for changes nothing and so makes no undo record.
  if (!CLTxtMng::TakesKey(event)) return;
  const char c = char(event.message & charCodeMask);
  // Made before the story changes, so the record holds the state ahead of the key. Arrow keys
  // alter no text and make none.
  if (!TextToolIsArrowKey(c)) MakeUndo(kUndoText);
  // Deleting and moving the caret end the frame's growth with its text.
  if (c == kTextToolBackspace || c == kTextToolForwardDelete || TextToolIsArrowKey(c)) SetAutoGrow(0);
  RestoreSTextFrame();
  Story().DoKeyDown(event);
  StoreSelection();
  // Comes after the story has taken the tab, so growth is still on during that call, and off
  // before AfterKey would fit the frame.
  if (c == kTextToolTab) SetAutoGrow(0);
  AfterKey(event);
}

void CTextTool::AfterKey(const EventRecord& event) {
  CFText* text = GetTextFrame();
  if (!text) return;
  if (text->GrowsWithText()) {
    // The frame's edge and caret are taken off at the old size before the fitting changes it, and
    // put back afterwards.
    DeactivateCursor();
    itsFrame->Select(0);
    if (Story().AdjustFrameRect2Layout(event, 0)) {
      text->InvalidText(1);
      itsFrame->SetSelected(0);
      itsDoc->UpdateInvalidFrame(0, 0, 1);
      itsFrame->SetSelected(1);
    }
    FocusDraw(0);
    itsFrame->Select(0);
    ActivateCursor();
  }
  ScrollToCaret();
  EventRecord waiting;
  // EventAvail leaves the waiting key in the queue. While keys wait the full layout is put off and
  // relayoutMark stays 1, so fast typing is not held up and a later key with none behind it does
  // the work.
  if (!EventAvail(keyDownMask, &waiting) && text->GetTextData().relayoutMark == 1) {
    itsDoc->GetFrames()->FrameSuperTMain(itsFrame->GetFrameNumber(), 1);
    Story().DrawLayOut(text, 1);
    text->GetTextData().relayoutMark = 0;
  }
}

void CTextTool::ScrollToCaret() {
  CTextCaret* caret = Caret();
  CTesseView* view = itsDoc->GetPageView();
  if (!caret || !caret->IsActive() || !view) return;
  Point point;
  Story().GetSpecCaretPos(point, 1);
  // A point of (0, 0) is taken as no caret place, and nothing scrolls.
  if (point == Point{}) return;
  const SPoint32 before = view->GetScrollPosition();
  // Aims at the middle of the caret: with its bottom at v 100 and height 12, the view is scrolled
  // for v 94.
  view->CursorAutoScrollImage(Point{SInt16(point.v - caret->GetHeight() / 2), point.h});
  const SPoint32 after = view->GetScrollPosition();
  if (after.h != before.h || after.v != before.v) {
    FocusDraw(0);
    RestoreSTextFrame();
  }
}

// --- Whole-text selection ---

void CTextTool::SelectAll(CFUndef* frame, UInt8 on, UInt8 redraw) {
  if (!itsFrame || !frame) return;
  DeactivateCursor();
  CFrames& frames = *itsDoc->GetFrames();
  CCurrPage& page = *itsDoc->GetCurrPage();
  CLTxtMng& story = Story();
  const UInt16 first = frames.GetFirtTextLinkFrame(frame->GetFrameNumber(), 0, 2);
  itsDoc->GetTextBlocks()->SetSelAll(on);
  frames.SetSelectTextFrame(frame, on);
  // An unlinked frame has no first link, so the walk starts and ends with the frame itself.
  UInt16 n = first ? first : frame->GetFrameNumber();
  // The step count bounds the walk if the links circle without coming back to the first frame. A
  // frame not found on this page is passed over, but its link is still followed.
  for (SInt32 steps = 0; n != 0 && steps <= frames.GetCount(); ++steps) {
    const SInt16 place = page.FindFrame(n);
    auto* text = place >= 0 ? dynamic_cast<CFText*>(page.GetFrame(place)) : nullptr;
    if (text) {
      story.SetFrameInWork(text);
      TextFrameData& data = text->GetTextData();
      const auto& lines = data.lines.Items();
      data.selectText = on && !lines.empty();
      data.selStart = data.selEnd = TLayPos{};
      if (data.selectText) {
        data.selStart = TLayPos{lines.front().paragraph, lines.front().first};
        // The end lies behind the last character: a last line starting at 40 with 12 characters
        // gives 52. Frames without lines keep the empty range set above.
        data.selEnd = TLayPos{lines.back().paragraph,
                              UInt16(lines.back().first + lines.back().count)};
      }
      frames.SetSelAtr(n, 0, data.selStart.parag, data.selStart.pos);
      frames.SetSelAtr(n, 1, data.selEnd.parag, data.selEnd.pos);
    }
    n = frames.GetNextLinkTextFrame(1, n, 2);
    if (n == first) break;
  }
  if (redraw) {
    frames.SetAllTextInvalid(1, UInt16(frame->GetPlace().textNumber));
    page.UpdateInvalidFrame(1, 0, 1);
  }
  // The walk left another frame of the chain in work, so the engine is bound to the edited one
  // again before the caret is shown.
  RestoreSTextFrame();
  if (!on) ActivateCursor();
}
