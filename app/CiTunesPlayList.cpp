/*
 * Moves seven bytes into the numbered boxes of a modal dialog and back out as 0 or 1. The boxes
 * are read into a local copy first, so a cancelled or refused run leaves the caller's bytes as
 * they were.
 */
#include "app/CiTunesPlayList.h"

#include <algorithm>

#include "document/MusicDialogHost.h"
#include "framework/DialogHandler.h"
#include "platform/Sound.h"

CiTunesPlayList::CiTunesPlayList(LayoutStream& stream) : CDialogBox(stream) {}

void CiTunesPlayList::SetData(const unsigned char* bytes) {
  for (short n = 0; n < kByteCount; ++n)
    if (Pane* box = FindPaneByID(kFirstBox + n)) box->SetValue(bytes[n]);
}

void CiTunesPlayList::GetData(unsigned char* bytes) {
  for (short n = 0; n < kByteCount; ++n) {
    // A box absent from the layout is skipped by SetData and reads as 0 here.
    Pane* box = FindPaneByID(kFirstBox + n);
    bytes[n] = box && box->GetValue() != 0;
  }
}

MessageT DialogiTunesPlayList(MusicDialogHost* host, unsigned char* bytes) {
  DialogHandler handler(kiTunesPlayListLayout, host->GetDialogCommander());
  auto* dialog = dynamic_cast<CiTunesPlayList*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(bytes);
  if (handler.RunModal() == msg_Cancel) {
    host->SetCurrentTool(MusicDialogHost::kArrowTool);
    return msg_Cancel;
  }
  unsigned char chosen[CiTunesPlayList::kByteCount];
  dialog->GetData(chosen);
  // Only the five columns count: 0,0,0,0,0,1,1 is refused although both options are on.
  if (std::none_of(chosen, chosen + CiTunesPlayList::kColumnCount,
                   [](unsigned char b) { return b; })) {
    SysBeep(1);
    return msg_Cancel;
  }
  std::copy(chosen, chosen + CiTunesPlayList::kByteCount, bytes);
  return msg_OK;
}
