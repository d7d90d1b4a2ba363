/*
 * Holds the work the database dialogs have in common: the category boxes, arrow keys in field
 * lists, date texts and the first selected field. The category functions share one numbering, in
 * which index 0 is the box for all categories and index i the box of category i. The functions
 * keep no state of their own; all of it lives in the panes and the caller's buffers.
 */
#include "addressbook/DatabaseDialogPanes.h"

#include "foundation/CTable.h"
#include "foundation/Dates.h"
#include "foundation/EditFields.h"
#include "platform/Events.h"
#include "platform/Sound.h"

namespace {

constexpr short kFieldListBeep = 10;

}  // namespace

void SetCategoryBlock(View& dialog, const CategorySelection& selection,
                      const CategoryNames& names) {
  for (int i = 0; i <= kCategoryCount; ++i) {
    Pane* box = dialog.FindPaneByID(kAllCategoriesBox + i);
    if (!box) continue;
    // Names have no entry for the first box: box 2042 (i = 1) takes names[0], while box 2041 keeps
    // the title of its layout.
    if (i > 0) box->SetDescriptor(names[size_t(i - 1)].data());
    box->SetValue(selection[size_t(i)] != 0);
  }
  // Comes after the loop because the enabling depends on the value box 2041 has just received.
  AllCategoriesChanged(dialog);
}

void AllCategoriesChanged(View& dialog) {
  Pane* all = dialog.FindPaneByID(kAllCategoriesBox);
  // Without box 2041 in the layout this is false, and the single boxes are disabled.
  const bool single = all && all->GetValue() == 0;
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (Pane* box = dialog.FindPaneByID(kAllCategoriesBox + i)) {
      if (single) box->Enable();
      else box->Disable();
    }
  }
}

void GetCategoryBlock(View& dialog, CategorySelection& selection) {
  bool any = false;
  for (int i = 0; i <= kCategoryCount; ++i) {
    Pane* box = dialog.FindPaneByID(kAllCategoriesBox + i);
    // A box the layout lacks counts as off.
    selection[size_t(i)] = box && box->GetValue() != 0;
    if (i > 0) any = any || selection[size_t(i)] != 0;
  }
  if (!any) selection[0] = 1;
}

bool StepFieldList(CTable& list, const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  if (ch != kUpArrowChar && ch != kDownArrowChar) return false;
  TableIndexT rows = 0, cols = 0;
  list.GetTableSize(rows, cols);
  if (rows < 2) return false;
  STableCell cell = list.GetSelectedCell();
  const bool up = ch == kUpArrowChar;
  // Row 0 means nothing is selected; either arrow then starts at the first row.
  if (cell.row == 0) {
    cell = {1, 1};
  } else if ((up && cell.row <= 1) || (!up && cell.row >= rows)) {
    SysBeep(kFieldListBeep);
    // The selection stays, but the key counts as handled, so the caller does not pass it on.
    return true;
  } else {
    cell.row = up ? cell.row - 1 : cell.row + 1;
  }
  list.SelectCell(cell);
  list.ScrollToCell(cell, 1);
  return true;
}

void StoredDateToShown(ConstStr255Param stored, Str255 shown, SInt8 order) {
  // The extra byte is the Pascal string's length byte, which must travel with the text.
  if (!PDateToStringDate(stored, shown, order)) std::memcpy(shown, stored, size_t(stored[0]) + 1);
}

void ShownDateToStored(ConstStr255Param shown, Str255 stored, SInt8 order) {
  Str255 typed;
  // The conversion works on a copy, which leaves the typed text intact for the fallback.
  std::memcpy(typed, shown, size_t(shown[0]) + 1);
  if (!StringDateToPDate(typed, stored, order)) std::memcpy(stored, shown, size_t(shown[0]) + 1);
}

void SelectDialogText(Window& dialog, PaneIDT id) {
  auto* field = dialog.FindPane<C3DEditField>(id);
  if (!field) return;
  field->SelectAll();
  // The latent sub makes the field the target once the window comes on duty; if it already is, the
  // switch has to happen now.
  dialog.SetLatentSub(field);
  if (dialog.IsOnDuty()) Commander::SwitchTarget(field);
}
