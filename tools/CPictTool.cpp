/*
 * Imports a picture file, either into the one selected picture frame or into a frame drawn
 * afterwards. Activate asks for the file and picks the path: ReplacePicture works at once and
 * returns to the arrow tool, while NewFrame binds the file later. Undo keeps a record of frame
 * number, picture block and picture data. DoUndo exchanges that record with the frame's present
 * picture, so running it again redoes the change.
 */
#include "tools/CPictTool.h"

#include <cstring>
#include <vector>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "foundation/FileDialogs.h"
#include "frames/CFPict.h"
#include "frames/FrameKinds.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "tools/CFrameTool.h"
#include "tools/CRectTool.h"

namespace {

Size PictureSize(PicHandle picture) {
  return picture ? GetHandleSize(reinterpret_cast<Handle>(picture)) : 0;
}

// The record's head: the frame's number and its picture block.
std::vector<uint8_t> RecordHead(UInt16 frame, const PictureBlock& block) {
  // The head must fill exactly kRecordHeader bytes, because the picture data is copied in at that
  // offset.
  std::vector<uint8_t> bytes;
  be::Writer out(bytes);
  out.U32(frame);
  WritePictureBlock(out, block);
  return bytes;
}

}  // namespace

CPictTool::~CPictTool() { DisposeHandle(itsRecord); }

SInt16 CPictTool::GetFrameType() { return kFramePict; }

void CPictTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CUndefTool::Activate(previous, parameter);
  // Stays null unless the arrow tool had exactly one frame selected and its kind imports pictures.
  itsFrame = nullptr;
  auto* arrow = dynamic_cast<CFrameTool*>(previous);
  if (arrow && arrow->GetToolType() == kArrowTool && arrow->GetSavedCount() == 1) {
    CFUndef* selected = arrow->GetSavedFrame(0);
    if (selected && FrameKindHas(selected->GetFrameType(), kTraitImportsPicture))
      itsFrame = selected;
  }
  if (!ImpPicOptDlog(&itsFile)) {
    itsFrame = nullptr;
    itsDoc->SetCurrTool(kArrowTool, 1);
    return;
  }
  if (auto* frame = dynamic_cast<CFPict*>(itsFrame)) ReplacePicture(*frame);
}

void CPictTool::ReplacePicture(CFPict& frame) {
  // Recorded before UnLoad, while the old picture can still be copied.
  const bool recorded = MakeUndo(kUndoPicture);
  // The arrow tool's activation gives every record up: this one is set aside meanwhile.
  Handle record = itsRecord;
  // With the member null, ClearUndo finds no record to dispose of during the tool change; the
  // local handle keeps it.
  itsRecord = nullptr;
  frame.UnLoad(1);
  BindFile(&frame);
  frame.Invalid(1, 0);
  itsDoc->GetCurrPage()->SetRedrawAllFrame(2);
  itsDoc->UpdateInvalidFrame(1, 0, 0);
  const UInt16 number = frame.GetFrameNumber();
  itsDoc->SetCurrTool(kArrowTool, 1);
  if (!recorded) return;
  // The kind and frame number are set again too, since the tool change cleared them with the
  // record.
  itsRecord = record;
  itsUndoKind = kUndoPicture;
  itsUndoFrames.assign(1, number);
  itsDoc->Notify(this);
}

void CPictTool::BindFile(CFUndef* frame) {
  if (auto* picture = dynamic_cast<CFPict*>(frame))
    picture->SetFSSpec(itsFile, UInt8(itsDoc->GetPref().embedPictures != 0));
}

CFUndef* CPictTool::NewFrame(Rect* viewRect) {
  CFUndef* frame = CUndefTool::NewFrame(viewRect);
  // If no frame was made, the cast in BindFile gives null and nothing is bound.
  BindFile(frame);
  return frame;
}

bool CPictTool::MakeUndo(SInt16 kind) {
  if (kind != kUndoPicture) return CUndefTool::MakeUndo(kind);
  auto* frame = dynamic_cast<CFPict*>(itsFrame);
  if (!frame) {
    itsDoc->Notify(nullptr);
    return false;
  }
  ClearUndo();
  // A picture that fails to load or is empty gives size 0, hence no record and no undo.
  PicHandle picture = frame->Load(1) == 0 ? frame->GetCurrentPicture() : nullptr;
  const Size size = PictureSize(picture);
  Handle record = size > 0 ? NewHandle(kRecordHeader + size) : nullptr;
  if (!record) {
    itsDoc->Notify(nullptr);
    return false;
  }
  const std::vector<uint8_t> head = RecordHead(frame->GetFrameNumber(), frame->GetPictureBlock());
  std::memcpy(*record, head.data(), head.size());
  std::memcpy(*record + kRecordHeader, *reinterpret_cast<Handle>(picture), size_t(size));
  itsRecord = record;
  itsUndoKind = kind;
  itsUndoFrames.assign(1, frame->GetFrameNumber());
  itsDoc->Notify(this);
  return true;
}

CFPict* CPictTool::RecordedFrame() {
  // The frame is looked up again by number, so no pointer to it has to outlast the edit.
  const SInt16 place = itsDoc->GetCurrPage()->FindFrame(itsUndoFrames.front());
  auto* frame = dynamic_cast<CFPict*>(itsDoc->GetCurrPage()->GetFrame(place));
  if (!frame || !FrameKindHas(frame->GetFrameType(), kTraitImportsPicture)) return nullptr;
  if (frame->Load(1) != 0 || !frame->GetCurrentPicture()) return nullptr;
  return frame;
}

void CPictTool::DoUndo() {
  if (itsUndoKind != kUndoPicture || !itsRecord) {
    CUndefTool::DoUndo();
    return;
  }
  CFPict* frame = RecordedFrame();
  // On failure itsRedo stays as it was, matching the unchanged picture.
  if (!frame || !SwapPictures(*frame)) return;
  frame->Invalid(1, 0);
  itsDoc->GetCurrPage()->SetRedrawAllFrame(2);
  itsDoc->UpdateInvalidFrame(1, 0, 0);
  itsRedo = itsRedo ? 0 : 1;
}

bool CPictTool::SwapPictures(CFPict& frame) {
  const Size recorded = GetHandleSize(itsRecord) - kRecordHeader;
  // The recorded picture is copied out first, because the record's own handle is about to be
  // overwritten.
  Handle old = NewHandle(recorded);
  if (!old) return false;
  std::memcpy(*old, *itsRecord + kRecordHeader, size_t(recorded));
  PictureBlock oldBlock;
  // Skips the 4 bytes of the frame number to reach the picture block.
  be::Reader head(reinterpret_cast<const uint8_t*>(*itsRecord) + 4, kRecordHeader - 4);
  ReadPictureBlock(head, oldBlock);
  // The record takes the present picture only once it has room for it, so that a failure
  // leaves both the frame and the record as they were.
  PicHandle present = frame.GetCurrentPicture();
  const Size size = PictureSize(present);
  SetHandleSize(itsRecord, kRecordHeader + size);
  if (MemError() != noErr) {
    DisposeHandle(old);
    return false;
  }
  const std::vector<uint8_t> now = RecordHead(frame.GetFrameNumber(), frame.GetPictureBlock());
  std::memcpy(*itsRecord, now.data(), now.size());
  // The record is dereferenced afresh, as resizing a handle may move its block.
  std::memcpy(*itsRecord + kRecordHeader, *reinterpret_cast<Handle>(present), size_t(size));
  // Unloaded only after its data is in the record. The copied handle then passes to the frame, so
  // it is not disposed of here.
  frame.UnLoad(1);
  frame.SetPictHandle(reinterpret_cast<PicHandle>(old), 0);
  frame.GetPictureBlock() = oldBlock;
  return true;
}

void CPictTool::ClearUndo() {
  CUndefTool::ClearUndo();
  // The tool owns the record, so it is released with the undo state; clearing the pointer prevents
  // a second disposal.
  DisposeHandle(itsRecord);
  itsRecord = nullptr;
}

const Cursor* CPictTool::GetCurrCursor(Point) { return ToolCursor(gPictCurs); }
