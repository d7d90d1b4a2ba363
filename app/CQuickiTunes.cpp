/*
 * Shows a set of music-track flags as check boxes with a preview and gives the edited flags back.
 * DialogQuickiTunes decides whose flags are edited, fills the dialog with SetData, runs it modally
 * and reads the boxes with GetData after OK. While the dialog runs, a message from a box makes
 * ListenToMessage read the boxes again and redraw the preview.
 */
#include "app/CQuickiTunes.h"

#include "app/CQIPane.h"
#include "document/MusicDialogHost.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"

CQuickiTunes::CQuickiTunes(LayoutStream& stream) : CDialogBox(stream) {}

void CQuickiTunes::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  itsPreview = FindPane<CQIPane>(kPreviewPane);
}

void CQuickiTunes::SetData(const TiTunes& flags) {
  // Setting a box can send a message back here, because the listener is linked first. While
  // itsReady is false, ListenToMessage won't read half-filled boxes into itsFlags.
  itsReady = false;
  itsFlags = flags;
  LinkListenerToControls(this, this, kBoxList);
  for (short n = 0; n < TiTunes::kFlagCount; ++n)
    if (Pane* box = FindPaneByID(kFirstBox + n)) box->SetValue(flags.flag[n]);
  for (short n = TiTunes::kNewLineSong; n < TiTunes::kFlagCount; ++n) {
    Pane* box = FindPaneByID(kFirstBox + n);
    if (!box) continue;
    // A new-line flag sits a fixed distance after its show flag, so subtracting that distance
    // finds the flag that decides whether the box is enabled.
    if (flags.flag[n - (TiTunes::kNewLineSong - TiTunes::kShowSong)])
      box->Enable();
    else
      box->Disable();
  }
  if (itsPreview) itsPreview->SetFlags(itsFlags);
  itsReady = true;
}

void CQuickiTunes::GetData(TiTunes* flags) {
  for (short n = 0; n < TiTunes::kFlagCount; ++n) {
    Pane* box = FindPaneByID(kFirstBox + n);
    // A missing box reads as off. A disabled box still gives its value, so the new-line choice of
    // a field not shown is kept.
    flags->flag[n] = box && box->GetValue() != 0;
  }
}

void CQuickiTunes::ListenToMessage(MessageT message, void* param) {
  if (message >= kFirstBox + TiTunes::kShowSong && message <= kFirstBox + TiTunes::kFlagCount + 1) {
    // Showing a field enables its new-line box.
    if (Pane* box = FindPaneByID(PaneIDT(message + 4))) {
      if (param && *static_cast<SInt32*>(param) != 0)
        box->Enable();
      else
        box->Disable();
    }
  }
  if (itsReady) {
    GetData(&itsFlags);
    if (itsPreview) {
      itsPreview->SetFlags(itsFlags);
      itsPreview->Refresh();
    }
  }
  CDialogBox::ListenToMessage(message, param);
}

namespace {

// Where the dialog's flags come from and go back to.
enum class TrackFlagsSource { Given, SelectedFrames, Tool };

TrackFlagsSource ChooseSource(MusicDialogHost* host, TiTunes* given) {
  if (given) return TrackFlagsSource::Given;
  if (host->GetCurrentTool() == MusicDialogHost::kArrowTool && host->GetSelectedCount() > 0 &&
      host->GetSelectedFrameKind() == MusicDialogHost::kMusicTrackFrame)
    return TrackFlagsSource::SelectedFrames;
  return TrackFlagsSource::Tool;
}

void UpdateSelectedFrames(MusicDialogHost* host, const TiTunes& flags) {
  host->DrawSelectionMarks();
  for (SInt32 n = 0; n < host->GetSelectedCount(); ++n) host->SetSelectedTrackFlags(n, flags);
  host->RedrawChangedFrames();
  host->RecordUndo(MusicDialogHost::kUndoTrackFlags);
  host->DrawSelectionMarks();
}

}  // namespace

MessageT DialogQuickiTunes(MusicDialogHost* host, TiTunes* given) {
  DialogHandler handler(kQuickiTunesLayout, host->GetDialogCommander());
  auto* dialog = dynamic_cast<CQuickiTunes*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  TrackFlagsSource source = ChooseSource(host, given);
  TiTunes selected;
  TiTunes* flags = given;
  if (source == TrackFlagsSource::SelectedFrames) {
    // The first selected frame supplies the starting values, but OK writes the result to every
    // selected frame, replacing flags that differed.
    selected = host->GetSelectedTrackFlags(0);
    flags = &selected;
  } else if (source == TrackFlagsSource::Tool) {
    flags = host->GetTrackToolFlags();
  }
  dialog->SetData(*flags);
  if (handler.RunModal() == msg_Cancel) {
    // A tool chosen only to draw a frame is dropped.
    if (host->GetCurrentTool() == MusicDialogHost::kMusicTrackTool)
      host->SetCurrentTool(MusicDialogHost::kArrowTool);
    return msg_Cancel;
  }
  // For given flags and the tool's flags this writes straight through the pointer; for selected
  // frames it fills the local copy, which UpdateSelectedFrames then hands out.
  dialog->GetData(flags);
  if (source == TrackFlagsSource::SelectedFrames)
    UpdateSelectedFrames(host, *flags);
  else
    host->SetCurrentTool(MusicDialogHost::kMusicTrackTool);
  return msg_OK;
}
