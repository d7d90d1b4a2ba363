/*
 * A click becomes a frame in ClickAt: the tracker from NewTask yields a rectangle, NewFrame tests
 * it and makes the frame, DrawFrame paints it, MakeUndo records it and EndDoClick ends the tool's
 * turn. These steps share itsFrame, which NewFrame sets and the later ones rely on. The setters
 * write to itsDefaults, which SetFrame gives to the next new frame, and then publish the status.
 * Undo keeps frame numbers rather than pointers, so each use looks the frames up again on the
 * current page.
 */
#include "tools/CUndefTool.h"

#include <cstdlib>
#include <memory>

#include "database/FieldCatalogue.h"
#include "database/MusicFields.h"
#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CTesseDoc.h"
#include "document/CTesseView.h"
#include "foundation/AppCursors.h"
#include "foundation/PStrings.h"
#include "framework/Window.h"
#include "frames/CFUndef.h"
#include "platform/Events.h"
#include "platform/Resources.h"
#include "tools/CUndefTask.h"

namespace {

// Measured in view coordinates, before NewFrame unscales the rectangle. A side of exactly 4
// passes, 3 does not.
constexpr short kMinFrameSide = 4;

// The base tool's defaults: no pen, solid line style, no sides; the rest as a frame's own.
FrameInfo BaseToolDefaults() {
  FrameInfo info;
  info.geometry = RectInfo{};
  info.geometry.lineStyle = 1;
  return info;
}

}  // namespace

CUndefTool::CUndefTool(CTesseDoc* document) : itsDoc(document), itsDefaults(BaseToolDefaults()) {}

CUndefTool::~CUndefTool() = default;

void CUndefTool::Activate(DocumentTool*, SInt32) {
  ChangeStatusTool1();
  ChangeStatusTool2();
  itsRemembered = 0;
  itsDoc->Notify(nullptr);
}

// The pointer is dropped and only the number survives, 0 standing for no frame.
void CUndefTool::Deactivate() {
  itsRemembered = itsFrame ? itsFrame->GetFrameNumber() : 0;
  itsFrame = nullptr;
}

const Cursor* CUndefTool::GetCurrCursor(Point) {
  return gFrameArrowCurs ? *gFrameArrowCurs : nullptr;
}

void CUndefTool::DoClick(const EventRecord& event) {
  Point local;
  if (LocalPoint(event, local)) ClickAt(local);
}

bool CUndefTool::LocalPoint(const EventRecord& event, Point& local) {
  CTesseView* view = itsDoc->GetPageView();
  if (!view || !view->GetWindow()) return false;
  // The event's point is global: it goes to window port coordinates first, then to the view's own,
  // and the second step needs the result of the first.
  local = event.where;
  view->GetWindow()->GlobalToPortPoint(local);
  view->PortToLocalPoint(local);
  return true;
}

bool CUndefTool::ClickAt(Point local) {
  std::unique_ptr<CUndefTask> task(NewTask(kUndoCreate));
  if (!task) return false;
  task->TrackMouse(local);
  Rect result = task->GetResult();
  // Derived tools may do their whole work in NewFrame and return null, which ends the click here
  // without undo or a change of tool.
  if (!NewFrame(&result)) return false;
  DrawFrame();
  task->SetFrame(itsFrame);
  // Undo comes before EndDoClick, which may deactivate this tool and so clear itsFrame.
  MakeUndo(task->GetKind());
  // The tracker points back to this tool, so it goes before the tool can change; its kind has been
  // read by now.
  task.reset();
  EndDoClick();
  return true;
}

CUndefTask* CUndefTool::NewTask(SInt16 kind) {
  auto* task = new CUndefTask(this, kind, 1);
  task->SetShapeKind(GetFrameType());
  return task;
}

CFUndef* CUndefTool::NewFrame(Rect* viewRect) {
  // Cleared first, so that a refused click leaves no earlier frame behind as the current one.
  itsFrame = nullptr;
  if (!TestFrame(viewRect)) return nullptr;
  CFUndef* frame = itsDoc->AddFrame(GetFrameType());
  if (!frame) return nullptr;
  // SetFrame takes no argument and works on itsFrame, so this must be set before the call.
  itsFrame = frame;
  SetFrame();
  // The defaults carry a geometry of their own, so the dragged rectangle is set after them. It is
  // unscaled in a copy, and the caller's stays in view coordinates.
  Rect r = *viewRect;
  frame->UnscaleRect(&r);
  frame->SetRect(&r);
  frame->Invalid(0, 0);
  return frame;
}

bool CUndefTool::TestFrame(Rect* viewRect) {
  // The size first, so that a small drag never raises the full-page error.
  if (IsTooSmall(*viewRect, kMinFrameSide, kMinFrameSide, false)) return false;
  return itsDoc->IsLimitFrame();
}

void CUndefTool::SetFrame() {
  if (itsFrame) itsFrame->SetFrameInfo(itsDefaults);
}

void CUndefTool::DrawFrame() {
  FocusDraw();
  if (!itsFrame) return;
  itsFrame->Invalid(1, 0);
  itsDoc->UpdateInvalidFrame(0, 0, 0);
}

void CUndefTool::DeleteFrame(CFUndef* frame) { itsDoc->DeleteFrame(frame); }

void CUndefTool::EndDoClick() {
  // Holding Option keeps the tool for another frame.
  if (!KeyIsDown(kVKOption)) itsDoc->SetCurrTool(kArrowTool, 1);
}

// The part picks the attribute: 0 border, 1 fill, 2 fill background, 3 text. Another part changes
// nothing, but the status is still published.
void CUndefTool::SetColor(SInt16 value, SInt16 part) {
  switch (part) {
    case 0: itsDefaults.borderColor = UInt8(value); break;
    case 1: itsDefaults.fillColor = UInt8(value); break;
    case 2: itsDefaults.fillBackColor = UInt8(value); break;
    case 3: itsDefaults.textColor = value; break;
    default: break;
  }
  ChangeStatusTool1();
}

void CUndefTool::SetShade(SInt16 value, SInt16 part) {
  switch (part) {
    case 0: itsDefaults.borderShade = UInt8(value); break;
    case 1: itsDefaults.fillShade = UInt8(value); break;
    case 3: itsDefaults.textShade = value; break;
    default: break;
  }
  ChangeStatusTool1();
}

void CUndefTool::SetPattern(SInt16 value, SInt16 part) {
  switch (part) {
    case 0: itsDefaults.borderPattern = UInt8(value); break;
    case 1: itsDefaults.fillPattern = UInt8(value); break;
    case 3: itsDefaults.textPattern = UInt8(value); break;
    default: break;
  }
  ChangeStatusTool1();
}

void CUndefTool::SetStyle(SInt16 style) {
  itsDefaults.geometry.lineStyle = style;
  ChangeStatusTool1();
}

void CUndefTool::SetWidth(SInt16 width) {
  itsDefaults.geometry.penWidth = width;
  ChangeStatusTool1();
}

void CUndefTool::SetFrameXYWH(SInt16 which, SInt16 value, UInt8, UInt8 redraw) {
  if (!itsFrame) return;
  if (redraw) FocusDraw();
  if (which <= 1) {
    FrameInfo info;
    itsFrame->GetFrameInfo(info);
    const Point origin = info.geometry.origin;
    // Point takes the vertical first. With the origin at h 100, a value of 130 for which 0 gives
    // the offset v 0, h 30.
    Point offset = which == 0 ? Point{0, SInt16(value - origin.h)}
                              : Point{SInt16(value - origin.v), 0};
    Rect limits;
    itsDoc->GetPanoramaBound(&limits);
    // The offset is corrected against the working area before the move, so the frame may end short
    // of the value asked for.
    itsFrame->CorrectMove(offset, limits, 0, 0);
    itsFrame->Move(offset, 0, 0);
    itsFrame->ScaleFRI(1);
  } else {
    itsFrame->SetFrameXYWH(which, value);
  }
  MakeUndo(kUndoChange);
  if (redraw) {
    itsFrame->Invalid(1, 0);
    itsFrame->InvalidText(1);
    itsDoc->UpdateInvalidFrame(0, 0, 0);
  }
  ChangeStatusTool1();
}

void CUndefTool::SetSheet(SInt32) {
  ChangeStatusTool1();
  ChangeStatusTool2();
}

void CUndefTool::SetFont(SInt16 font) {
  itsDefaults.font = font;
  ChangeStatusTool2();
}

void CUndefTool::SetSize(SInt16 size) {
  itsDefaults.size = size;
  ChangeStatusTool2();
}

void CUndefTool::SetFontStyle(SInt16 face, UInt8, SInt16) {
  itsDefaults.face = face;
  ChangeStatusTool2();
}

void CUndefTool::InsertField(SInt16 item) {
  itsDefaults.fieldID = SInt16(MenuItem2FieldID(item, 0, kViewMerge));
  ChangeStatusTool2();
}

void CUndefTool::InsertFieldITunes(SInt16 item) {
  itsDefaults.fieldID = iMenuItem2FieldID(item, 0);
  ChangeStatusTool2();
}

// Reports the defaults for the next frame, not the attributes of itsFrame. Starting from an empty
// status keeps old values out of the fields not set here.
void CUndefTool::GetStatusTool1(StatusTool1& status) {
  const FrameInfo& d = itsDefaults;
  status = StatusTool1{};
  status.borderColor = d.borderColor;
  status.borderShade = d.borderShade;
  status.textColor = d.textColor;
  status.textShade = d.textShade;
  status.borderPattern = d.borderPattern;
  status.lineStyle = d.geometry.lineStyle;
  status.penWidth = d.geometry.penWidth;
  status.fillColor = d.fillColor;
  status.fillShade = d.fillShade;
  status.fillPattern = d.fillPattern;
  status.backColor = d.fillBackColor;
  status.x = d.geometry.origin.h;
  status.y = d.geometry.origin.v;
  status.w = d.geometry.size.h;
  status.h = d.geometry.size.v;
}

void CUndefTool::GetStatusTool2(StatusTool2& status) {
  status = StatusTool2{};
  status.font = itsDefaults.font;
  status.size = itsDefaults.size;
  status.face = itsDefaults.face;
}

void CUndefTool::ChangeStatusTool1() {
  StatusTool1 status;
  // The virtual call lets a derived tool publish its own values through this same path.
  GetStatusTool1(status);
  itsDoc->ChangeStatusTool1(status, 1);
  FocusDraw();
}

void CUndefTool::ChangeStatusTool2() {
  StatusTool2 status;
  GetStatusTool2(status);
  itsDoc->ChangeStatusTool2(status, 1);
  FocusDraw();
}

bool CUndefTool::GetMenuStatus(Str255 text) {
  if (!HasUndoRecord()) return false;
  Str255 name;
  // String lists count from 1 and kinds from 0, hence the 1 added: a move, kind 3, reads item 4.
  // The prefix words are Pascal strings whose length byte 5 includes the trailing space.
  GetIndString(name, kUndoStrings, SInt16(itsUndoKind + 1));
  static const unsigned char kUndoWord[] = {5, 'U', 'n', 'd', 'o', ' '};
  static const unsigned char kRedoWord[] = {5, 'R', 'e', 'd', 'o', ' '};
  CopyPString(text, itsRedo ? kRedoWord : kUndoWord);
  ConcatPString(text, name);
  return true;
}

// Undo and Redo are the same call: each recorded frame swaps through its own Undo and itsRedo
// flips, so the menu word changes every time. Numbers no longer on the page are skipped. A
// creation takes its own way and never reaches the flip.
void CUndefTool::DoUndo() {
  if (itsUndoFrames.empty()) return;
  if (itsUndoKind == kUndoCreate) {
    UndoCreation(itsUndoFrames);
    return;
  }
  CCurrPage* page = itsDoc->GetCurrPage();
  for (UInt16 number : itsUndoFrames) {
    const SInt16 place = page->FindFrame(number);
    if (place >= 0) page->GetFrame(place)->Undo();
  }
  itsDoc->UpdateInvalidFrame(0, 0, 0);
  itsRedo = itsRedo ? 0 : 1;
}

// The created frames go again, through the document; the record is given up (no Redo).
void CUndefTool::UndoCreation(const std::vector<UInt16>& frames) {
  // DoUndo passes itsUndoFrames itself by reference, so the loop runs on a copy that stays whole
  // if the record changes during the deletions.
  const std::vector<UInt16> numbers = frames;
  CCurrPage* page = itsDoc->GetCurrPage();
  page->ClearInvalidFrame();
  for (UInt16 number : numbers) {
    // Looked up anew for each number, so no place is carried across a deletion.
    const SInt16 place = page->FindFrame(number);
    if (place < 0) continue;
    CFUndef* frame = page->GetFrame(place);
    frame->Invalid(1, 0);
    page->InvalidFrame(4);
    // Cleared before the deletion, or the tool would be left with a dangling pointer.
    if (frame == itsFrame) itsFrame = nullptr;
    DeleteFrame(frame);
  }
  itsDoc->Notify(nullptr);
}

bool CUndefTool::MakeUndo(SInt16 kind) {
  if (!itsFrame) {
    itsDoc->Notify(nullptr);
    return false;
  }
  // Clears the old record and unlocks frames kept for it, so it must come before the new kind and
  // number are stored.
  ClearUndo();
  itsUndoKind = kind;
  itsUndoFrames.assign(1, itsFrame->GetFrameNumber());
  itsDoc->Notify(this);
  return true;
}

void CUndefTool::KeepUndoFrames() {
  // A second call before the release would lock the frames again and replace the page ids and
  // origins noted the first time.
  if (!itsKeptForUndo.empty()) return;
  CCurrPage* page = itsDoc->GetCurrPage();
  CFrames* frames = itsDoc->GetFrames();
  for (UInt16 number : itsUndoFrames) {
    const SInt16 place = page && frames ? page->FindFrame(number) : SInt16(-1);
    if (place < 0) continue;
    frames->LockFrame(page->GetFrame(place), 1);
    itsKeptForUndo.push_back(number);
  }
  if (itsKeptForUndo.empty()) {
    itsDoc->Notify(nullptr);
    return;
  }
  for (SInt16 slot = 0; slot < 2; ++slot) {
    // At least one number was kept, which proves that the page is not null here.
    itsKeptPageIds[size_t(slot)] = page->GetSlotPageId(slot);
    itsKeptOrigins[size_t(slot)] = page->GetPageOrigin(slot);
  }
}

bool CUndefTool::ReleaseUndoFrames() {
  if (itsKeptForUndo.empty()) return true;
  CCurrPage* page = itsDoc->GetCurrPage();
  // Both slots must match in page id and in origin; the first difference ends the comparison. With
  // nothing kept the answer was already true.
  bool samePage = page != nullptr;
  for (SInt16 slot = 0; slot < 2 && samePage; ++slot)
    samePage = itsKeptPageIds[size_t(slot)] == page->GetSlotPageId(slot) &&
               itsKeptOrigins[size_t(slot)] == page->GetPageOrigin(slot);
  if (CFrames* frames = itsDoc->GetFrames())
    for (UInt16 number : itsKeptForUndo)
      if (CFUndef* frame = frames->GetCFUndef(number)) frames->LockFrame(frame, 0);
  itsKeptForUndo.clear();
  return samePage;
}

void CUndefTool::ClearUndo() {
  ReleaseUndoFrames();
  itsUndoFrames.clear();
  itsUndoKind = kUndoNone;
  itsRedo = 0;
}

void CUndefTool::GetScale(SInt16* numerator, SInt16* denominator) {
  itsDoc->GetScale(numerator, denominator);
}

bool CUndefTool::IsTooSmall(const Rect& r, short minWidth, short minHeight, bool both) {
  // Absolute differences accept a drag made up or to the left. With minimums of 4, a rectangle 3
  // wide and 50 high is too small when `both` is false, but passes when it is true.
  const bool narrow = std::abs(SInt32(r.right) - r.left) < minWidth;
  const bool low = std::abs(SInt32(r.bottom) - r.top) < minHeight;
  return both ? narrow && low : narrow || low;
}

void CUndefTool::FocusDraw() {
  if (CTesseView* view = itsDoc->GetPageView()) view->FocusDraw();
}
