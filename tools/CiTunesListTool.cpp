/*
 * Makes list frames from a column record that SetColumns must supply beforehand. The text tool's
 * base does the frame making; NewFrame then hands the record to the frame and has the document
 * build the list from it.
 */
#include "tools/CiTunesListTool.h"

#include <algorithm>

#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "frames/FrameKinds.h"
#include "tools/CBarCodeTask.h"
#include "tools/CBarCodeTool.h"

SInt16 CiTunesListTool::GetFrameType() { return kFrameiTunesList; }

void CiTunesListTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CTextRectTool::Activate(previous, parameter);
  EnablePlacementPanes(true);
}

void CiTunesListTool::Deactivate() {
  CTextRectTool::Deactivate();
  EnablePlacementPanes(false);
}

void CiTunesListTool::SetFrame() {
  CTextRectTool::SetFrame();
  if (!itsFrame) return;
  FrameInfo info;
  // The base's attributes are read back and only font, face and size replaced, so the rest stays.
  itsFrame->GetFrameInfo(info);
  info.font = 21;
  info.face = 0;
  info.size = 9;
  itsFrame->SetFrameInfo(info);
}

CFUndef* CiTunesListTool::NewFrame(Rect* viewRect) {
  CFUndef* frame = CTextRectTool::NewFrame(viewRect);
  auto* list = dynamic_cast<CFiTunesList*>(frame);
  // Covers both a refused click, where the frame is null, and a frame of another class.
  if (!list) return frame;
  list->SetListRecord(itsColumns);
  list->InvalidText(1);
  itsDoc->MakeITunesListFrame(*list, itsColumns, 1);
  list->ScaleFRI(1);
  list->Invalid(1, 0);
  return frame;
}

CUndefTask* CiTunesListTool::NewTask(SInt16 kind) {
  auto* task = new CBarCodeTask(this);
  task->SetShapeKind(GetFrameType());
  return task;
}

void CiTunesListTool::EndDoClick() { itsDoc->SetCurrTool(kArrowTool, 0); }

const Cursor* CiTunesListTool::GetCurrCursor(Point) { return ToolCursor(gFieldCurs); }

void CiTunesListTool::SetColumns(const UInt8* columns) {
  // Copies kRecordSize bytes, so the caller's buffer must hold that many; null keeps the earlier
  // columns.
  if (columns) std::copy_n(columns, CFiTunesList::kRecordSize, itsColumns);
}
