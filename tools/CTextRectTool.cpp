/*
 * Turns a dragged rectangle into a text frame with its own story, then hands over to the text
 * tool. NewFrame lets the base class build the frame and MakeStory attaches, loads and lays out
 * the story; EndDoClick makes the switch. The status calls answer from itsSheet and itsDefaults.
 */
#include "tools/CTextRectTool.h"

#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CTesseDoc.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "platform/Events.h"

namespace {

constexpr short kMinBoxWidth = 18, kMinBoxHeight = 22;
constexpr UInt8 kStoryPin = 8;

// The sheet copy before the document's is loaded: no font, black, left aligned.
TSheetStruct ClearedSheet() {
  TSheetStruct sheet;
  sheet.chars = TChars{};
  sheet.chars.color = 16;
  sheet.parag = TParagraph{};
  sheet.parag.alignment = 1;
  return sheet;
}

}  // namespace

CTextRectTool::CTextRectTool(CTesseDoc* document)
    : CRectTool(document), itsSheet(ClearedSheet()) {
  itsDefaults.geometry.penWidth = 0;
}

SInt16 CTextRectTool::GetFrameType() { return kFrameText; }

void CTextRectTool::Activate(DocumentTool* previous, SInt32 parameter) {
  // Refreshed before the base class activates, so a status asked for during that call already
  // shows the document's current sheet.
  itsDoc->GetSheets().GetSheetStruct1(0, itsSheet);
  CRectTool::Activate(previous, parameter);
  itsFrame = nullptr;
}

bool CTextRectTool::TestFrame(Rect* viewRect) {
  // Size comes first: a box that is too small is refused without asking the document about its
  // frame limit.
  if (IsTooSmall(*viewRect, kMinBoxWidth, kMinBoxHeight, false)) return false;
  return itsDoc->IsLimitFrame();
}

CFUndef* CTextRectTool::NewFrame(Rect* viewRect) {
  CFUndef* frame = CRectTool::NewFrame(viewRect);
  // A refused frame comes back null and gets no story.
  if (frame) MakeStory(frame);
  return frame;
}

void CTextRectTool::MakeStory(CFUndef* frame) {
  // The order matters: SetNewText yields the number that LoadData takes, and the layout comes once
  // the story is loaded.
  const UInt16 text = itsDoc->GetFrames()->SetNewText(frame, 1);
  itsDoc->GetTextBlocks()->LoadData(text, kStoryPin);
  itsDoc->GetFrames()->FrameSuperTMain(frame->GetFrameNumber(), 1);
}

void CTextRectTool::EndDoClick() {
  // Holding Option keeps this tool current, so several boxes can be drawn in a row.
  if (!KeyIsDown(kVKOption)) itsDoc->SetCurrTool(kTextTool, 0);
}

void CTextRectTool::GetStatusTool1(StatusTool1& status) {
  status = StatusTool1{};
  status.borderColor = itsDefaults.borderColor;
  status.borderShade = itsDefaults.borderShade;
  status.borderPattern = 1;
  status.lineStyle = 1;
  status.textColor = itsSheet.chars.color;
  status.textShade = itsSheet.chars.shade;
}

void CTextRectTool::GetStatusTool2(StatusTool2& status) {
  status = StatusTool2{};
  status.font = itsSheet.chars.font;
  status.size = itsSheet.chars.size;
  status.face = itsSheet.chars.face;
  status.alignment = UInt8(itsSheet.parag.alignment);
  status.sheet = itsSheet.number;
  status.leading = itsSheet.parag.leading;
  status.tracking = itsSheet.chars.tracking;
  status.stepLeading = 0;
}
