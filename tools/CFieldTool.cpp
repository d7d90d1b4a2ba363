/*
 * Places a frame whose kind, task and set-up all follow itsDefaults.fieldID. NewTask picks how the
 * user places it, NewFrame creates it and SetFrame fills it in. The three special fields go
 * straight to CUndefTool in SetFrame and so skip the barcode template, which other fields get from
 * CBarCodeTool.
 */
#include "tools/CFieldTool.h"

#include "foundation/AppCursors.h"
#include "foundation/UText.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CMemoPictTask.h"

CFieldTool::CFieldTool(CTesseDoc* document) : CBarCodeTool(document) {}

SInt16 CFieldTool::GetFrameType() {
  switch (itsDefaults.fieldID) {
    case kPicturePathField: return kFrameFieldPict;
    case kRecordPictureField: return kFrameMemoPict;
    case kNoteField: return kFrameMemoText;
    default: return kFrameField;
  }
}

CUndefTask* CFieldTool::NewTask(SInt16 kind) {
  switch (itsDefaults.fieldID) {
    case kPicturePathField: return CUndefTool::NewTask(kind);
    case kRecordPictureField:
    case kNoteField: {
      auto* task = new CMemoPictTask(this);
      // The note shares the memo picture's placement shape; its real size comes later from
      // SizeToNote.
      task->SetShapeKind(kFrameMemoPict);
      return task;
    }
    default: return CBarCodeTool::NewTask(kind);
  }
}

CFUndef* CFieldTool::NewFrame(Rect* viewRect) {
  CFUndef* frame = CBarCodeTool::NewFrame(viewRect);
  // The placement square would otherwise replace the note's own size.
  if (frame && itsDefaults.fieldID == kNoteField) SizeToNote();
  return frame;
}

void CFieldTool::SetFrame() {
  switch (itsDefaults.fieldID) {
    case kPicturePathField: CUndefTool::SetFrame(); break;
    case kRecordPictureField:
      CUndefTool::SetFrame();
      if (itsFrame) itsFrame->ScaleFRI(0);
      break;
    case kNoteField:
      CUndefTool::SetFrame();
      SizeToNote();
      break;
    default: CBarCodeTool::SetFrame(); break;
  }
}

void CFieldTool::SizeToNote() {
  if (!itsFrame) return;
  static const unsigned char kNote[] = {6, '[', 'N', 'o', 't', 'e', ']'};
  // Measuring needs the tool's font set in the current port, so the port's text settings are saved
  // and put back around it.
  UText::Save();
  UText::TextAttr(itsDefaults.font, itsDefaults.size, itsDefaults.face, true);
  const short width = StringWidth(kNote);
  FontInfo metrics;
  GetFontInfo(&metrics);
  UText::Restore();
  FrameInfo info;
  itsFrame->GetFrameInfo(info);
  // Height is v and width is h: ascent 9, descent 3 and leading 1 make a height of 14. The other
  // fields of the frame's info go back as they were read.
  info.geometry.size =
      Point{SInt16(metrics.ascent + metrics.descent + 2 * metrics.leading), width};
  itsFrame->SetFrameInfo(info);
  itsFrame->ScaleFRI(0);
}

const Cursor* CFieldTool::GetCurrCursor(Point) { return ToolCursor(gFieldCurs); }
