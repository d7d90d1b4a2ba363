/*
 * Shows the text attributes at the caret or selection and turns the user's choices into commands.
 * Style, alignment, step-leading, font and size displays follow the status passed to
 * ChangeStatusTool. Leading, tracking and the colour popup follow command states in
 * UpdateControlsStatus, which also enables controls. ListenToMessage marks stored values as stale,
 * so that the next status sets the controls even when its value is the old one.
 */
#include "tools/CToolPalette2.h"

#include <cstdlib>
#include <cstring>

#include "document/CColor.h"
#include "document/CTesseDoc.h"
#include "document/DocumentHost.h"
#include "foundation/CDOtherValue.h"
#include "foundation/CPopButtons.h"
#include "frames/CFUndef.h"
#include "framework/CommandNumbers.h"
#include "framework/Control.h"
#include "tools/CEditPalette.h"
#include "tools/CTools.h"

namespace {

enum : PaneIDT {
  kFontField = 1,
  kFontPopup = 2,
  kSizeField = 3,
  kSizePopup = 4,
  kBoldButton = 5,
  kAlignLeftButton = 8,
  kStepButton = 13,
  kColorPopup = 32,
  kLeadingField = 33,
  kLeadingArrows = 34,
  kTrackingField = 35,
  kTrackingArrows = 36,
};
constexpr SInt16 kMergeFieldKind = 14;
// A length-prefixed name put in place of the stored one, so that the next status compares as
// different and the font field is set again.
constexpr UInt8 kFontRefreshName[] = {3, '1', '2', '3'};

void SetButtonOn(View* palette, PaneIDT id, bool on) {
  if (Pane* button = palette->FindPaneByID(id)) button->SetValue(on ? 1 : 0);
}

// The alignment button of a paragraph alignment code (0 for none).
PaneIDT AlignmentButton(UInt8 code) {
  // Codes 1 to 3 map to buttons 8 to 10 in order, so code 2 lights button 9. Codes 4 and 5 share
  // button 11.
  if (code >= 1 && code <= 3) return kAlignLeftButton + code - 1;
  return code == 4 || code == 5 ? kAlignLeftButton + 3 : 0;
}

}  // namespace

CToolPalette2::CToolPalette2(LayoutStream& stream) : CSimplePalette(stream) {
  itsBaseResID = 1001;
  itsStatus.font = itsStatus.size = itsStatus.face = 0;
  itsStatus.stepLeading = 0;
}

void CToolPalette2::FinishCreateSelf() {
  CSimplePalette::FinishCreateSelf();
  ShowStatus(itsStatus, true);
  itsLeading = FindPane<CEditPalette>(kLeadingField);
  itsTracking = FindPane<CEditPalette>(kTrackingField);
  // The two fields are kept as members and may be null if the layout lacks them, so each use tests
  // them first.
  for (CEditPalette* field : {itsLeading, itsTracking})
    if (field) field->AddListener(this);
  auto* popup = FindPane<CVPanePopup>(kColorPopup);
  const PaneIDT swatch = popup ? popup->GetLinkedPaneID() : 0;
  itsSwatch = swatch ? FindPaneByID(swatch) : nullptr;
}

// The swatch is painted after the inherited drawing, which would otherwise cover it. The port's
// foreground colour is put back for whatever draws next.
void CToolPalette2::DrawSelf() {
  CSimplePalette::DrawSelf();
  if (!itsSwatch) return;
  Rect frame;
  itsSwatch->CalcLocalFrameRect(frame);
  RGBColor saved;
  GetForeColor(&saved);
  RGBForeColor(&itsSwatchColor);
  PaintRect(&frame);
  RGBForeColor(&saved);
}

// The popup counts its items from 1 and the colour list from 0, so item 1 shows colour 0. Without
// a document the swatch turns white.
void CToolPalette2::ColorSwatch(SInt32 index) {
  if (!itsSwatch) return;
  DocumentHost* host = GetDocumentHost();
  CTesseDoc* doc = host ? host->GetLabelDocument() : nullptr;
  itsSwatchColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
  if (doc) doc->GetColors().GetRGBColor(SInt16(index - 1), &itsSwatchColor);
  itsSwatch->Refresh();
}

void CToolPalette2::ChangeStatusTool(const void* status, Boolean force) {
  if (IsVisible()) ShowStatus(*static_cast<const StatusTool2*>(status), force);
}

void CToolPalette2::ShowStatus(const StatusTool2& status, Boolean force) {
  StopListening();
  // An unset face, as for text of mixed styles, refreshes the buttons even without a change and
  // shows them all off. Otherwise bits 0 to 2 stand for buttons 5 to 7, so a face of 5 lights
  // buttons 5 and 7.
  if (force || status.face == kUnsetStatus || status.face != itsStatus.face) {
    const SInt16 face = status.face == kUnsetStatus ? 0 : status.face;
    for (SInt16 bit = 0; bit < 3; ++bit) SetButtonOn(this, kBoldButton + bit, face & (1 << bit));
  }
  if (force || status.alignment != itsStatus.alignment) {
    const PaneIDT lit = AlignmentButton(status.alignment);
    for (PaneIDT id = kAlignLeftButton; id < kAlignLeftButton + 4; ++id)
      SetButtonOn(this, id, id == lit);
  }
  if (force || status.stepLeading != itsStatus.stepLeading) {
    SetButtonOn(this, kStepButton, status.stepLeading == 3);
    SetButtonOn(this, kStepButton + 1, status.stepLeading == 4);
  }
  // The comparison includes the length byte, so names of different lengths differ at the first
  // byte and a shorter name is not taken for its longer neighbour.
  if (force || std::memcmp(status.fontName, itsStatus.fontName, size_t(status.fontName[0]) + 1))
    if (auto* field = FindPane<CEditPalette>(kFontField))
      field->Set_Item(static_cast<ConstStr255Param>(status.fontName));
  if (force || status.size != itsStatus.size)
    if (auto* field = FindPane<CEditPalette>(kSizeField)) field->Set_Item(status.size);
  itsStatus = status;
  StartListening();
}

void CToolPalette2::GetStatusTool(void* status) { *static_cast<StatusTool2*>(status) = itsStatus; }

void CToolPalette2::ListenToMessage(MessageT message, void* param) {
  if (message >= kCmdAlignLeft && message <= kCmdAlignJustify) itsStatus.alignment = kAlignmentMark;
  if (message >= kCmdSpacingSingle && message <= kCmdSpacingDouble)
    itsStatus.stepLeading = kRefreshMark;
  if (message >= kCmdBold && message <= kCmdUnderline) itsStatus.face = kRefreshMark;
  if (message == kCmdSizeValue) itsStatus.size = kRefreshMark;
  if (message == kCmdFontByName) {
    std::memcpy(itsStatus.fontName, kFontRefreshName, sizeof kFontRefreshName);
    itsStatus.font = -1;
  }
  // The popup's own value is written through param before the message goes on, so the inherited
  // handling sends the colour now chosen.
  if (message == kCmdColor) {
    auto* popup = FindPane<CVPanePopup>(kColorPopup);
    if (popup && param) *static_cast<SInt32*>(param) = popup->GetPaneValue();
    if (popup) ColorSwatch(popup->GetPaneValue());
  }
  if (message == msg_OtherArrows) {
    // The arrows step their field here; the field sends the command.
    const SInt32 value = param ? *static_cast<SInt32*>(param) : 0;
    // The arrows send the pane number of their field, signed by direction: 33 raises leading by
    // one step and -35 lowers tracking by one. The message ends here, and the keyboard target goes
    // back to the palette's commander.
    CEditPalette* field = std::abs(value) == SInt32(kLeadingField)    ? itsLeading
                          : std::abs(value) == SInt32(kTrackingField) ? itsTracking
                                                                      : nullptr;
    if (field) field->Change(SInt16(value > 0 ? 1 : -1));
    FocusDraw();
    if (Commander* target = PaletteCommander()) Commander::SwitchTarget(target);
    return;
  }
  CSimplePalette::ListenToMessage(message, param);
}

void CToolPalette2::FindControlStatus(Pane* control) {
  auto* asControl = dynamic_cast<Control*>(control);
  if (!asControl) return;
  CommandState state;
  // A control whose command gets no answer is disabled, and its displayed value stays as it was.
  if (!QueryStatus(asControl->GetValueMessage(), state)) {
    control->Disable();
    return;
  }
  state.enabled ? control->Enable() : control->Disable();
  if (!state.usesMark) return;
  if (auto* popup = dynamic_cast<CVPanePopup*>(control)) {
    // The popup and its swatch change only when the mark differs, which saves a redraw at each
    // status update.
    if (state.mark != popup->GetPaneValue() && IsVisible()) {
      popup->SetPaneValue(SInt16(state.mark));
      ColorSwatch(SInt32(state.mark));
    }
  } else {
    control->SetValue(state.mark);
  }
}

// Enables or disables the popup or arrows with the command. The field goes along only if withField
// is set, but it takes the command's mark in either case.
void CToolPalette2::FollowFieldStatus(CommandT command, PaneIDT popup, CEditPalette* field,
                                      bool withField) {
  CommandState state;
  QueryStatus(command, state);
  Pane* panes[] = {FindPaneByID(popup), withField ? field : nullptr};
  for (Pane* p : panes)
    if (p) state.enabled ? p->Enable() : p->Disable();
  if (field && state.usesMark) field->Set_Item(SInt16(state.mark));
}

void CToolPalette2::UpdateControlsStatus() {
  if (Pane* color = FindPaneByID(kColorPopup)) FindControlStatus(color);
  // The colour popup is brought up to date even without a target commander; the fields and their
  // arrows need one.
  if (!PaletteCommander()) return;
  FollowFieldStatus(kCmdLeading, kLeadingArrows, itsLeading, true);
  FollowFieldStatus(kCmdTracking, kTrackingArrows, itsTracking, true);
  FollowFieldStatus(kCmdFontMenu, kFontPopup, FindPane<CEditPalette>(kFontField), false);
  FollowFieldStatus(kCmdSizeMenu, kSizePopup, FindPane<CEditPalette>(kSizeField), false);
}

// Replaces the usual hint of the left, centre and right buttons when the arrow tool has a
// merge-field frame selected, since they then align the field. Buttons 8 to 10 index the three
// hints, and the justify button keeps its normal one.
void CToolPalette2::GetHintString(Str255 text) {
  CSimplePalette::GetHintString(text);
  const PaneIDT id = itsHovered ? itsHovered->GetPaneID() : 0;
  if (id < kAlignLeftButton || id > kAlignLeftButton + 2) return;
  auto* doc = dynamic_cast<CTesseDoc*>(CTools::GetToolTarget());
  DocumentTool* arrow =
      doc && doc->GetCurrentToolNumber() == kArrowTool ? doc->GetCurrentTool() : nullptr;
  CFUndef* frame = arrow ? arrow->GetSelectedFrame(0) : nullptr;
  if (!frame || frame->GetFrameType() != kMergeFieldKind) return;
  static const char* const kFieldAlignHints[] = {"Field Align Left", "Field Align Center",
                                                 "Field Align Right"};
  const char* hint = kFieldAlignHints[id - kAlignLeftButton];
  text[0] = UInt8(std::strlen(hint));
  std::memcpy(text + 1, hint, text[0]);
}
