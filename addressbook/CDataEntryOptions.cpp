/*
 * Moves data-entry settings between a TBaseData and the panes of a tabbed dialog. SetData fills
 * the panes and GetData writes them back, while the messages in between keep the radio pairs, the
 * shown date and the fill order in step. Two settings live in the object: itsDateOrder, which says
 * how the date text on screen must be read, and itsSort, which FastEntryChanged may alter. The
 * document must be set before SetData, which passes it to the editors.
 */
#include "addressbook/CDataEntryOptions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "addressbook/CFieldBox.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "addressbook/QWBaseWindowDocument.h"
#include "database/FieldCatalogue.h"
#include "foundation/Alerts.h"
#include "foundation/Dates.h"
#include "framework/Layout.h"
#include "framework/StdControls.h"
#include "platform/Menus.h"

namespace {

constexpr SInt32 kFillListSize = kBaseFieldCount;
// Fast-find entry puts these first, in this order.
constexpr SInt32 kFastEntryFront[] = {kFieldLastName, kFieldFirstName, kFieldTitle, kFieldCompany,
                                      kFieldStreet};

// Pane 121, for example, belongs to the field whose editID is 2802.
PaneIDT DefaultEditor(SInt32 fieldID) {
  return PaneIDT(getBaseFieldAttr(fieldID)->editID - CDataEntryOptions::kEditorOffset);
}

}  // namespace

// Fields are compared without sign, since a negative entry is a field switched off. With position
// 0 and field 3, a list starting 5, -3, 8 becomes 3, 5, 8. A field already in place is just
// switched on. The loop reads 25 entries, so a shorter list must not be passed.
void SwapOrder(SInt32* list, SInt32 position, SInt32 fieldID) {
  for (SInt32 i = 0; i < 25; ++i) {
    if (std::abs(list[i]) != fieldID) continue;
    list[i] = list[position];
    list[position] = fieldID;
    return;
  }
}

CDataEntryOptions::CDataEntryOptions(LayoutStream& stream) : C3DDialogTab(stream) {}

void CDataEntryOptions::FinishCreateSelf() {
  C3DDialogTab::FinishCreateSelf();
  LinkListenerToControls(this, this, kLayoutID);
}

SInt32 CDataEntryOptions::FillCount() const { return getCountBaseFields(kViewFill); }

void CDataEntryOptions::SetData(const TBaseData& cfg) {
  // Setting the buttons must not act like a user's click, which could reorder the list or raise
  // the fast-entry alert.
  StopListening();
  // Set ahead of the loop, which needs it to show the Date default.
  itsDateOrder = SInt8(cfg.dateFormat != 0);
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    auto* editor = FindPane<CQWEditText>(DefaultEditor(id));
    if (!editor) continue;
    // Field ids start at 1, slots at 0. A slot is a Pascal string, so the copy below takes the
    // length byte plus the text.
    const PSlot<64>& value = cfg.defaultValues[size_t(id - 1)];
    Str255 shown;
    if (id == kFieldDate) StoredDateToShown(value.data(), shown, itsDateOrder);
    else std::memcpy(shown, value.data(), size_t(value[0]) + 1);
    editor->SetDescriptor(shown);
    editor->SetDocument(itsDoc);
    // Lets the editors' Tab and Return messages reach ListenToMessage.
    editor->AddListener(this);
  }
  if (Pane* p = FindPaneByID(kMonthFirst)) p->SetValue(itsDateOrder == 0);
  if (Pane* p = FindPaneByID(kDayFirst)) p->SetValue(itsDateOrder != 0);
  if (Pane* p = FindPaneByID(kFastEntryOff)) p->SetValue(cfg.fastFindEntry == 0);
  if (Pane* p = FindPaneByID(kFastEntryOn)) p->SetValue(cfg.fastFindEntry != 0);
  if (auto* list = FindPane<CFieldBox>(kFillOrder)) {
    std::array<SInt32, kFillListSize> ids{};
    // A copy, because cfg is const here. The last argument of convertArray picks the direction: 1
    // fills the id list from the stored order, 0 in GetData goes the other way.
    FieldOrder order = cfg.fillOrder;
    convertArray(ids.data(), FillCount(), order.data(), 1);
    list->DrawContents(ids.data(), SInt16(FillCount()));
  }
  itsSort = cfg.sort;
  if (auto* popup = FindPane<StdPopupMenu>(kListField)) {
    popup->SetValue(cfg.listFieldItem);
    if (MenuHandle menu = popup->GetMacMenuH())
      for (SInt16 item = 1; item <= CountMenuItems(menu); ++item)
        CheckMenuItem(menu, item, item == cfg.listFieldItem);
  }
  StartListening();
  SelectDialogText(*this, kDateDefault);
}

void CDataEntryOptions::GetData(TBaseData& cfg) {
  Pane* dayFirst = FindPaneByID(kDayFirst);
  const SInt8 order = SInt8(dayFirst && dayFirst->GetValue() != 0);
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    // A field without an editor keeps its stored default.
    if (!FindPaneByID(DefaultEditor(id))) continue;
    PSlot<64>& value = cfg.defaultValues[size_t(id - 1)];
    TakeSlot(*this, DefaultEditor(id), value);
    if (id != kFieldDate) continue;
    Str255 stored;
    // The text is read in the order of the button that is on, which ShowDateDefaultIn has kept the
    // shown date in step with.
    ShownDateToStored(value.data(), stored, order);
    // Clearing the slot leaves no remains of the longer shown text; 63 characters and the length
    // byte fill its 64 bytes.
    value.fill(0);
    value[0] = std::min<UInt8>(stored[0], 63);
    std::memcpy(value.data() + 1, stored + 1, value[0]);
  }
  cfg.dateFormat = order;
  Pane* fastOn = FindPaneByID(kFastEntryOn);
  cfg.fastFindEntry = fastOn && fastOn->GetValue() != 0;
  if (auto* list = FindPane<CFieldBox>(kFillOrder)) {
    std::array<SInt32, kFillListSize> ids{};
    list->GetOrder(ids.data());
    convertArray(ids.data(), FillCount(), cfg.fillOrder.data(), 0);
  }
  cfg.sort = itsSort;
  if (Pane* popup = FindPaneByID(kListField)) cfg.listFieldItem = popup->GetValue();
}

void CDataEntryOptions::RotateTarget(bool forward, PaneIDT from) {
  const auto at = std::find(kTabOrder.begin(), kTabOrder.end(), from);
  if (at == kTabOrder.end()) return;
  const size_t n = kTabOrder.size();
  const size_t i = size_t(at - kTabOrder.begin());
  // The list wraps at both ends: with 16 editors, forward from index 15 gives 16 % 16 = 0, and
  // back from index 0 gives 15 % 16 = 15.
  SelectDialogText(*this, kTabOrder[forward ? (i + 1) % n : (i + n - 1) % n]);
}

// False for the message of a button that went off, so the caller acts just on the one switched on.
// Listening stops while the other is cleared, to keep that change from coming back as a message.
bool CDataEntryOptions::ChooseOne(PaneIDT chosen, PaneIDT other) {
  Pane* on = FindPaneByID(chosen);
  if (!on || on->GetValue() == 0) return false;
  StopListening();
  if (Pane* off = FindPaneByID(other)) off->SetValue(0);
  StartListening();
  return true;
}

// The Date default's text read in the order shown and shown in `order`.
void CDataEntryOptions::ShowDateDefaultIn(SInt8 order) {
  if (order == itsDateOrder) return;
  Pane* editor = FindPaneByID(kDateDefault);
  if (editor) {
    Str255 text;
    editor->GetDescriptor(text);
    char packed[9];
    Str255 shown;
    // Text that cannot be read as a date stays as typed, but the order still changes, so later
    // reads use the new one.
    if (StringDateToDate(text, packed, itsDateOrder) && DateToStringDate(shown, packed, order))
      editor->SetDescriptor(shown);
  }
  itsDateOrder = order;
}

void CDataEntryOptions::FastEntryChanged(bool on) {
  auto* list = FindPane<CFieldBox>(kFillOrder);
  if (!list) return;
  std::array<SInt32, kFillListSize> ids{};
  list->GetOrder(ids.data());
  if (on) {
    // The sort changes before the alert, so it puts Last Name first even if the user then declines
    // to reorder the fields. Switching fast entry off leaves the sort alone.
    if (itsSort.fields[0] != kFieldLastName) itsSort.fields = {kFieldLastName, -1, -1};
    if (ids[0] == kFieldLastName || DoAlrt(kFastEntryAlert) != 1) return;
    // Each swap settles one more place from the front. First Name, Last Name, Company, Title
    // becomes Last Name, First Name, Company, Title, and the swap at place 2 then puts Title
    // before Company.
    for (SInt32 i = 0; i < SInt32(std::size(kFastEntryFront)); ++i)
      SwapOrder(ids.data(), i, kFastEntryFront[i]);
  } else {
    if (ids[0] == kFieldFirstName) return;
    SwapOrder(ids.data(), 0, kFieldFirstName);
  }
  // DrawContents appends rows, so the old ones must go first or the fields would be listed twice.
  TableIndexT rows = 0, cols = 0;
  list->GetTableSize(rows, cols);
  list->RemoveRows(rows, 1);
  list->DrawContents(ids.data(), SInt16(FillCount()));
  list->Refresh();
}

Boolean CDataEntryOptions::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown) {
    // The default and cancel keys are tried before the tabbed dialog sees them; if no button takes
    // the click, the key goes on as usual.
    if (IsDefaultKey(keyEvent) && ClickButton(GetDefaultButton())) return true;
    if (IsCancelKey(keyEvent) && ClickButton(GetCancelButton())) return true;
  }
  return C3DDialogTab::HandleKeyPress(keyEvent);
}

void CDataEntryOptions::ListenToMessage(MessageT message, void* param) {
  switch (message) {
    case msg_MonthFirst:
      if (ChooseOne(kMonthFirst, kDayFirst)) ShowDateDefaultIn(0);
      break;
    case msg_DayFirst:
      if (ChooseOne(kDayFirst, kMonthFirst)) ShowDateDefaultIn(1);
      break;
    case msg_FastEntryOff:
      if (ChooseOne(kFastEntryOff, kFastEntryOn)) FastEntryChanged(false);
      break;
    case msg_FastEntryOn:
      if (ChooseOne(kFastEntryOn, kFastEntryOff)) FastEntryChanged(true);
      break;
    case msg_TabNext:
    case msg_TabPrevious:
      // The parameter points to the pane id of the editor the key came from; without it there is
      // no place to step from.
      if (param) RotateTarget(message == msg_TabNext, *static_cast<PaneIDT*>(param));
      break;
    case msg_EdReturn:  // the editors take Return for their document: here it is OK
      ClickButton(GetDefaultButton());
      break;
    default: C3DDialogTab::ListenToMessage(message, param);
  }
}

void CDataEntryOptions::FindCommandStatus(CommandT, Boolean& outEnabled, Boolean& outUsesMark,
                                          UInt16&, Str255) {
  // Reports every command it is asked about as disabled and does not consult the base class.
  outEnabled = false;
  outUsesMark = false;
}

MessageT DialogDataEntryOptions(Commander* super, TBaseData& cfg) {
  return RunDatabaseDialog<CDataEntryOptions>(
      CDataEntryOptions::kLayoutID, super,
      [&](CDataEntryOptions& d) {
        // The cast gives null when the commander is not a database document.
        d.SetDocument(dynamic_cast<QWBaseWindowDocument*>(super));
        d.SetData(cfg);
      },
      [&](CDataEntryOptions& d) { d.GetData(cfg); });
}
