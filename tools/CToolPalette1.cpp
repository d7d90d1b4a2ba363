/*
 * Shows the database bar's field, sort and find choices and tells the program when the user
 * changes them. A status from the current tool comes in through ChangeStatusTool, and ShowStatus
 * updates the controls that differ from the stored status, then stores the new one. Messages from
 * the controls mark the stored value as stale and go on to CSimplePalette. The browse field is
 * separate: it follows the state of its command.
 */
#include "tools/CToolPalette1.h"

#include "framework/CommandNumbers.h"
#include "tools/CEditPalette.h"

namespace {

enum : PaneIDT {
  kFindField = 2,
  kSortField = 5,
  kInsertField = 14,
  kBrowseCaption = 24,
  kBrowseField = 25,
  kBrowsePopup = 26
};

CEditPalette* FieldOf(View* palette, PaneIDT id) { return palette->FindPane<CEditPalette>(id); }

// The find field's item for a find mode.
SInt16 FindItemOf(SInt16 mode) { return mode < 3 ? 1 : mode == 4 ? 2 : 3; }

}  // namespace

CToolPalette1::CToolPalette1(LayoutStream& stream) : CSimplePalette(stream) {
  itsBaseResID = 1000;
  itsStatus.borderColor = itsStatus.borderPattern = itsStatus.lineStyle = itsStatus.penWidth = -1;
  itsStatus.fieldItem = itsStatus.sortItem = itsStatus.findMode = 0;
}

// The first display is forced because the controls have not yet been matched to the stored status.
void CToolPalette1::FinishCreateSelf() {
  CSimplePalette::FinishCreateSelf();
  ShowStatus(itsStatus, true);
}

// A hidden bar drops the status and keeps the old one stored, so later comparisons are still made
// with what the controls last showed.
void CToolPalette1::ChangeStatusTool(const void* status, Boolean force) {
  if (IsVisible()) ShowStatus(*static_cast<const StatusTool1*>(status), force);
}

void CToolPalette1::ShowStatus(const StatusTool1& status, Boolean force) {
  // Listening is off while the fields are set, so these changes do not come back as user commands.
  StopListening();
  CEditPalette* field = FieldOf(this, kInsertField);
  if (field && (force || status.fieldItem != itsStatus.fieldItem))
    field->Set_Item(status.fieldItem);
  field = FieldOf(this, kSortField);
  if (field && (force || status.sortItem != itsStatus.sortItem)) field->Set_Item(status.sortItem);
  // Find modes below 3 show item 1, mode 4 shows item 2 and the others item 3.
  field = FieldOf(this, kFindField);
  if (field && (force || status.findMode != itsStatus.findMode))
    field->Set_Item(FindItemOf(status.findMode));
  itsStatus = status;
  StartListening();
}

void CToolPalette1::GetStatusTool(void* status) { *static_cast<StatusTool1*>(status) = itsStatus; }

void CToolPalette1::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    // If the stored item is 2 and the user picks 5, a next status of 2 would look unchanged and
    // leave 5 showing. The mark makes it differ.
    case kCmdInsertFieldFrame: itsStatus.fieldItem = kRefreshMark; break;
    case kCmdFindAllMatching:
    case kCmdSearch:
    case kCmdQuery:
    case kCmdShowAllRecords:
    case kCmdSearchText: itsStatus.findMode = kRefreshMark; break;
    case kCmdSortPopup: itsStatus.sortItem = kRefreshMark; break;
    // The bar's own copies of frame attributes; the value arrives as a 32-bit number.
    case kCmdBorderColor: itsStatus.borderColor = SInt16(*static_cast<SInt32*>(param)); break;
    case kCmdBorderPattern: itsStatus.borderPattern = SInt16(*static_cast<SInt32*>(param)); break;
    case kCmdLineStyle: itsStatus.lineStyle = SInt16(*static_cast<SInt32*>(param)); break;
    case kCmdPenWidth: itsStatus.penWidth = SInt16(*static_cast<SInt32*>(param)); break;
    default: break;
  }
  CSimplePalette::ListenToMessage(message, param);
}

void CToolPalette1::UpdateControlsStatus() {
  CommandState state;
  // A command that nobody answers counts as disabled, and the browse item is then left as it was.
  const bool enable = QueryStatus(kCmdFastFindField, state) && state.enabled;
  for (PaneIDT id : {kBrowseCaption, kBrowseField, kBrowsePopup})
    if (Pane* pane = FindPaneByID(id)) enable ? pane->Enable() : pane->Disable();
  if (!enable || !state.usesMark) return;
  if (CEditPalette* field = FieldOf(this, kBrowseField)) field->Set_Item(SInt16(state.mark));
}
