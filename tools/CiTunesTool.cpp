/*
 * Gives the music-track tool its frame defaults and passes its field flags to the frame after the
 * base tool's own SetFrame has run. Activate turns the placement panes on and Deactivate turns
 * them off.
 */
#include "tools/CiTunesTool.h"

#include "foundation/AppCursors.h"
#include "frames/CFiTunes.h"
#include "frames/FrameKinds.h"
#include "tools/CBarCodeTask.h"
#include "tools/CBarCodeTool.h"

CiTunesTool::CiTunesTool(CTesseDoc* document) : CRectTool(document) {
  itsDefaults.geometry.penWidth = 0;
  itsDefaults.font = 21;
  itsDefaults.size = 9;
  itsDefaults.face = 0;
}

SInt16 CiTunesTool::GetFrameType() { return kFrameiTunes; }

void CiTunesTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CRectTool::Activate(previous, parameter);
  EnablePlacementPanes(true);
}

void CiTunesTool::Deactivate() {
  CRectTool::Deactivate();
  EnablePlacementPanes(false);
}

void CiTunesTool::SetFrame() {
  CRectTool::SetFrame();
  auto* track = dynamic_cast<CFiTunes*>(itsFrame);
  // The cast gives null for no frame or a frame of another class, so no flags are passed.
  if (!track) return;
  // SetITunesInfo gets a pointer to a local copy, so writing through it leaves the tool's flags
  // unchanged.
  TiTunes copy = itsFlags;
  track->SetITunesInfo(&copy);
  track->Invalid(1, 0);
}

CUndefTask* CiTunesTool::NewTask(SInt16 kind) {
  auto* task = new CBarCodeTask(this);
  task->SetShapeKind(GetFrameType());
  return task;
}

const Cursor* CiTunesTool::GetCurrCursor(Point) { return ToolCursor(gQuickITunesCurs); }
