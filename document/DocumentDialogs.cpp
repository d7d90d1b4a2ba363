/*
 * Keeps the tables through which the document reaches dialogs it does not link to itself: starters
 * and runners by command, ends by layout number, and four single function pointers for the music
 * and label dialogs. Start-up installs the functions; the document then calls Start or Run to open
 * a dialog and End to apply its record. An entry that is absent or null counts as not installed,
 * which the table calls report as false and the four direct dialogs as Cancel. The tables are
 * shared by the whole program and take no lock.
 */
#include "document/DocumentDialogs.h"

#include <map>

namespace {

// The map is built on the first call, so an entry can be added even while other files' globals are
// still being initialised.
std::map<CommandT, DocumentDialogStarter>& Starters() {
  static std::map<CommandT, DocumentDialogStarter> starters;
  return starters;
}

std::map<ResIDT, DocumentDialogEnd>& Ends() {
  static std::map<ResIDT, DocumentDialogEnd> ends;
  return ends;
}

std::map<ResIDT, DocumentDialogRefusableEnd>& RefusableEnds() {
  static std::map<ResIDT, DocumentDialogRefusableEnd> ends;
  return ends;
}

std::map<CommandT, DocumentDialogRunner>& Runners() {
  static std::map<CommandT, DocumentDialogRunner> runners;
  return runners;
}

MusicTrackDialog gMusicTrackDialog = nullptr;
PlaylistDialog gPlaylistDialog = nullptr;
LabelTypeDialog gLabelTypeDialog = nullptr;
LabelListDialog gLabelListDialog = nullptr;

}  // namespace

void DocumentDialogs::AddStarter(CommandT command, DocumentDialogStarter starter) {
  Starters()[command] = starter;
}

// A layout has one end, of either kind: installing this kind drops the other. Without the erase,
// End would still find an older refusable end first and never reach this one.
void DocumentDialogs::AddEnd(ResIDT layoutID, DocumentDialogEnd end) {
  RefusableEnds().erase(layoutID);
  Ends()[layoutID] = end;
}

void DocumentDialogs::AddEnd(ResIDT layoutID, DocumentDialogRefusableEnd end) {
  Ends().erase(layoutID);
  RefusableEnds()[layoutID] = end;
}

void DocumentDialogs::AddRunner(CommandT command, DocumentDialogRunner runner) {
  Runners()[command] = runner;
}

// A null function stays in the map as an entry, so finding the key is not enough.
bool DocumentDialogs::HasStarter(CommandT command) {
  auto it = Starters().find(command);
  return it != Starters().end() && it->second;
}

bool DocumentDialogs::HasEnd(ResIDT layoutID) {
  auto it = Ends().find(layoutID);
  auto refusable = RefusableEnds().find(layoutID);
  return (it != Ends().end() && it->second) ||
         (refusable != RefusableEnds().end() && refusable->second);
}

bool DocumentDialogs::HasRunner(CommandT command) {
  auto it = Runners().find(command);
  return it != Runners().end() && it->second;
}

// The check comes first because the index operator below would insert a null entry for an unknown
// command, and calling that would crash.
bool DocumentDialogs::Run(CommandT command, CTesseDoc* document, void* record, MessageT* result) {
  if (!HasRunner(command)) return false;
  *result = Runners()[command](document, record);
  return true;
}

bool DocumentDialogs::Start(CommandT command, CTesseDoc* document, MessageT* result) {
  auto it = Starters().find(command);
  if (it == Starters().end() || !it->second) return false;
  *result = it->second(document);
  return true;
}

// A plain end cannot refuse, so its record counts as accepted. True means only that an end ran: a
// refused record gives true with *accepted false. With no end installed the result is false, yet
// *accepted is already set to true, so test the result first.
bool DocumentDialogs::End(ResIDT layoutID, CTesseDoc* document, void* record, bool* accepted) {
  if (accepted) *accepted = true;
  auto refusable = RefusableEnds().find(layoutID);
  if (refusable != RefusableEnds().end() && refusable->second) {
    const bool took = refusable->second(document, record);
    if (accepted) *accepted = took;
    return true;
  }
  auto it = Ends().find(layoutID);
  if (it == Ends().end() || !it->second) return false;
  it->second(document, record);
  return true;
}

void DocumentDialogs::SetMusicDialogs(MusicTrackDialog track, PlaylistDialog playlist) {
  gMusicTrackDialog = track;
  gPlaylistDialog = playlist;
}

// True only with both installed, though each dialog call below checks just its own pointer.
bool DocumentDialogs::HasMusicDialogs() { return gMusicTrackDialog && gPlaylistDialog; }

MessageT DocumentDialogs::DialogQuickiTunes(MusicDialogHost* host, TiTunes* flags) {
  return gMusicTrackDialog ? gMusicTrackDialog(host, flags) : msg_Cancel;
}

MessageT DocumentDialogs::DialogiTunesPlayList(MusicDialogHost* host, unsigned char* bytes) {
  return gPlaylistDialog ? gPlaylistDialog(host, bytes) : msg_Cancel;
}

void DocumentDialogs::SetLabelDialogs(LabelTypeDialog type, LabelListDialog list) {
  gLabelTypeDialog = type;
  gLabelListDialog = list;
}

bool DocumentDialogs::HasLabelDialogs() { return gLabelTypeDialog && gLabelListDialog; }

MessageT DocumentDialogs::DialogLabelType(Commander* commander, TLabel* label, UInt8 mode) {
  return gLabelTypeDialog ? gLabelTypeDialog(commander, label, mode) : msg_Cancel;
}

MessageT DocumentDialogs::DialogLabelList(Commander* commander, TLabel* label) {
  return gLabelListDialog ? gLabelListDialog(commander, label) : msg_Cancel;
}
