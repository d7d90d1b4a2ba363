/*
 * Keeps one barcode template and hands copies of it to the frames it places. The constructor fills
 * the template and the frame defaults, NewTask supplies a tracker that gives a frame a fixed
 * starting size, and SetFrame then loads the template and has the frame rescaled. Activate and
 * Deactivate switch the placement panes on and off as a pair.
 */
#include "tools/CBarCodeTool.h"

#include "barcode/BarRenderer.h"
#include "document/DocumentPalettes.h"
#include "foundation/AppCursors.h"
#include "platform/MacRoman.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CBarCodeTask.h"

namespace {

constexpr SInt16 kPlacementPanes = 131;
constexpr short kScreenDotsPerInch = 72;

// The template of a new barcode: the sample number as a postal code, every option shown.
TBarInfo BarTemplate() {
  TBarInfo info;
  StdToP("12345678911", info.data);
  info.barHeight = 1.0;
  info.narrowWidth = info.spaceWidth = info.charGap = 4;
  info.angle = 0.0;
  info.symbology = kBarPostnet;
  info.showText = info.outerLeadingDigit = info.outerCheckDigit = info.showStartStop =
      info.checkChar = 1;
  info.bearerBars = info.rebuild = info.isbnPrefix = 0;
  info.origin = Point{0, 0};
  info.textSize = 12.0;
  GetBarRect(info, kScreenDotsPerInch, 0);
  return info;
}

}  // namespace

void EnablePlacementPanes(bool enable) {
  if (DocumentPalettes* palettes = GetDocumentPalettes())
    palettes->EnableDIsable(kPlacementPanes, enable ? 1 : 0);
}

CBarCodeTool::CBarCodeTool(CTesseDoc* document) : CRectTool(document), itsBarInfo(BarTemplate()) {
  itsDefaults.geometry.penWidth = 0;
  itsDefaults.font = 21;
  itsDefaults.size = 12;
  itsDefaults.face = 0;
}

SInt16 CBarCodeTool::GetFrameType() { return kFrameBarCode; }

void CBarCodeTool::Activate(DocumentTool* previous, SInt32 parameter) {
  CRectTool::Activate(previous, parameter);
  EnablePlacementPanes(true);
}

void CBarCodeTool::Deactivate() {
  CRectTool::Deactivate();
  EnablePlacementPanes(false);
}

void CBarCodeTool::SetFrame() {
  CRectTool::SetFrame();
  if (!itsFrame) return;
  // The frame is handed a copy, so the template cannot be altered through the pointer.
  TBarInfo copy = itsBarInfo;
  itsFrame->SetBarCodeInfo(&copy);
  itsFrame->ScaleFRI(0);
}

CUndefTask* CBarCodeTool::NewTask(SInt16 kind) {
  auto* task = new CBarCodeTask(this);
  // The virtual GetFrameType lets a derived tool reuse this tracker with its own frame kind; the
  // kind argument is not used.
  task->SetShapeKind(GetFrameType());
  return task;
}

const Cursor* CBarCodeTool::GetCurrCursor(Point) { return ToolCursor(gBarcodeCurs); }
