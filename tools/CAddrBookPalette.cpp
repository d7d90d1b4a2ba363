/*
 * Captions a set of picture buttons and turns a press on one of them into a call on the host: a
 * tool choice, an inserted field or a placed frame. SetUp fixes the kind, on which ButtonCount and
 * the meaning of a button number depend, so it has to come before the mouse handling. Click
 * follows the drag and passes on to ChooseButton when the release is over a button, else to
 * DropButton if the drag succeeded. Without a host those two do nothing.
 */
#include "tools/CAddrBookPalette.h"

#include <array>
#include <cstring>
#include <memory>

#include "database/FieldCatalogue.h"
#include "database/MusicFields.h"
#include "framework/AlertPresenter.h"
#include "framework/Window.h"
#include "platform/Pictures.h"
#include "tools/CDragTask.h"
#include "tools/CPictButton.h"
#include "tools/FieldsPaletteHost.h"

namespace {

constexpr SInt16 kMergeFieldKind = 14;
constexpr SInt16 kMemoPictureKind = 19;
constexpr SInt16 kMemoTextKind = 20;
constexpr SInt16 kAddressBlockKind = 13;
constexpr SInt16 kNoPlaylistAlert = 128;

// Makes a Pascal string, length byte first, so the text may have at most 255 characters; the
// length of a longer one would be cut to its low eight bits.
void CopyText(const char* text, Str255 out) {
  out[0] = UInt8(std::strlen(text));
  std::memcpy(out + 1, text, out[0]);
}

// One flag per track column. The group button sets columns 0 to 4, a single button just its own:
// button 3 sets columns[3]. Column 0 is thus set by the group alone.
std::array<UInt8, FieldsPaletteHost::kTrackColumns> TrackColumns(SInt16 button, bool group) {
  std::array<UInt8, FieldsPaletteHost::kTrackColumns> columns{};
  if (group)
    for (size_t i = 0; i <= 4; ++i) columns[i] = 1;
  else if (button >= 1 && button <= 4)
    columns[size_t(button)] = 1;
  return columns;
}

}  // namespace

void CAddrBookPalette::SetUp(E_DB_Type kind) {
  itsKind = kind;
  SetMaxFieldValue();
  const SInt16 fields = kind == kAddressFields ? SInt16(getCountBaseFields(kViewMerge)) : 4;
  // The last button is left out here, since it stands for the group and gets its caption below.
  for (SInt16 id = 1; id < ButtonCount(); ++id) {
    auto* button = FindPane<CPictButton>(id);
    if (!button) continue;
    Str255 name{0};
    if (id > fields)
      button->Disable();  // stands for no field
    else if (kind == kAddressFields)
      BaseFieldID2Name(short(order2FieldID(id, kViewMerge)), name, false, true);
    else
      iBaseFieldID2Name(short(kMusicFieldSong + id - 1), name, 0, 0);
    button->SetCaption(name);
  }
  Str255 group;
  CopyText(kind == kAddressFields ? "Quick Address" : "iTunes Play List", group);
  if (auto* button = FindPane<CPictButton>(ButtonCount())) button->SetCaption(group);
}

void CAddrBookPalette::SetMaxFieldValue() {
  for (SInt16 id = 1; id <= ButtonCount(); ++id)
    if (auto* button = FindPane<Control>(id)) button->SetMaxValue(1);
}

SInt16 CAddrBookPalette::FrameKindOfButton(SInt16 button) {
  if (button < 1 || button > getCountBaseFields(kViewMerge)) return 0;
  switch (order2FieldID(button, kViewMerge)) {
    case kFieldNote: return kMemoTextKind;
    case kFieldImage: return kMemoPictureKind;
    default: return kMergeFieldKind;
  }
}

CPictButton* CAddrBookPalette::ButtonAt(Point portPt) const {
  auto* button = dynamic_cast<CPictButton*>(FindSubPaneHitBy(portPt.h, portPt.v));
  if (!button || button->GetPaneID() < 1 || SInt32(button->GetPaneID()) > ButtonCount())
    return nullptr;
  return button;
}

void CAddrBookPalette::SetSelectedField(const Pane* button) {
  for (SInt16 id = 1; id <= ButtonCount(); ++id) {
    auto* other = FindPane<Control>(id);
    if (!other) continue;
    // Broadcasting is off while the value changes, so lighting a button under the mouse does not
    // reach listeners as a press.
    other->StopBroadcasting();
    other->SetValue(other == button ? 1 : 0);
    other->StartBroadcasting();
    if (other->IsVisible() && other->FocusDraw()) other->Draw(nullptr);
  }
}

void CAddrBookPalette::AdjustMouseSelf(Point portPt, const EventRecord&) {
  if (CPictButton* button = ButtonAt(portPt)) SetSelectedField(button);
}

void CAddrBookPalette::Click(MouseDownEvent& event) {
  CPictButton* button = ButtonAt(event.wherePort);
  if (!button || !button->IsEnabled()) return;
  const SInt16 id = SInt16(button->GetPaneID());
  bool dropped = false;
  // Without a drag image the drop point stays where the mouse went down, so the press counts as a
  // click on that button.
  Point drop = event.macEvent.where;
  if (PicHandle image = button->CreateDragImage()) {
    Rect frame;
    button->CalcPortFrameRect(frame);
    Point topLeft{frame.top, frame.left};
    GetWindow()->PortToGlobalPoint(topLeft);
    // Moves the frame to global coordinates by the shift of its corner: a left edge of 10 that
    // maps to 110 gives 100.
    OffsetRect(&frame, SInt16(topLeft.h - frame.left), SInt16(topLeft.v - frame.top));
    CDragTask drag(event.macEvent, image, frame);
    dropped = drag.DoDrag() == noErr;
    drop = drag.GetDropPoint();
    KillPicture(image);
  }
  Point port = drop;
  GetWindow()->GlobalToPortPoint(port);
  FieldsPaletteHost* host = GetFieldsPaletteHost();
  // The button under the release decides, not the pressed one: pressing 2 and letting go over 4
  // chooses 4.
  if (Window::FindWindowAt(drop) == GetWindow() && ButtonAt(port))
    ChooseButton(SInt16(ButtonAt(port)->GetPaneID()));
  else if (dropped)
    DropButton(id, drop);
  if (host) host->SelectMainWindow();
}

void CAddrBookPalette::ChooseButton(SInt16 id) {
  FieldsPaletteHost* host = GetFieldsPaletteHost();
  if (!host) return;
  const bool group = id == ButtonCount();
  if (itsKind == kAddressFields) {
    if (group)
      host->SetCurrTool(kAddressBlockTool, nullptr);
    else
      host->InsertField(id);
    return;
  }
  if (!host->MusicSourceReady()) return AlertNoPlaylist(!group);
  // The temporary array lives until the end of this statement, so its pointer is good just for the
  // duration of the call.
  host->SetCurrTool(kMusicListTool, TrackColumns(id, group).data());
}

void CAddrBookPalette::DropButton(SInt16 id, Point globalWhere) {
  FieldsPaletteHost* host = GetFieldsPaletteHost();
  if (!host) return;
  const bool group = id == ButtonCount();
  if (itsKind == kMusicFields) {
    if (!host->MusicSourceReady()) return AlertNoPlaylist(false);
    host->AddMusicListFrame(globalWhere, TrackColumns(id, group).data());
    return;
  }
  const SInt16 kind = group ? kAddressBlockKind : FrameKindOfButton(id);
  if (kind == 0) return;
  host->PlaceFrameInDoc(kind, globalWhere, id, 1);
  host->SetCurrTool(kArrowToolNumber, nullptr);
}

void CAddrBookPalette::AlertNoPlaylist(bool withSpace) {
  Str255 first, second;
  CopyText(withSpace ? "No iTtunes Play List selected. " : "No iTtunes Play List selected", first);
  CopyText("Please switch to the source mode, and select iTunes", second);
  const UInt8 empty[] = {0};
  ParamText(first, second, empty, empty);
  ShowAlert(kNoPlaylistAlert);
}
