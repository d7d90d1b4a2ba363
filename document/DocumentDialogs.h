// The inspector dialogs live above the document, in inspectors/; the document opens and applies
// them through this table, which start-up fills. A starter is found by the command that opens
// its dialog; an end, which applies a dialog's record to the document, by the dialog's layout
// number, which is also the command the dialog sends. The application shell's two music dialogs
// take their record from the caller (the document and the playlist frame) and are kept apart.
#pragma once
#include "framework/FrameworkTypes.h"

class CTesseDoc;
class Commander;
class MusicDialogHost;
struct TLabel;
struct TiTunes;

// Gathers the dialog's record from the document and opens it; the dialog's result.
using DocumentDialogStarter = MessageT (*)(CTesseDoc* document);
// Opens the dialog on a record the caller gives (a format, a target), edited in place on OK.
using DocumentDialogRunner = MessageT (*)(CTesseDoc* document, void* record);
// Applies a dialog's record to the document.
using DocumentDialogEnd = void (*)(CTesseDoc* document, void* record);
// The same for a modeless dialog whose record holds only while the document stays in the state
// it was gathered in: false refuses the record, and the dialog stays open.
using DocumentDialogRefusableEnd = bool (*)(CTesseDoc* document, void* record);
// The music-track dialog on the flags given, or with null on the host's selection or tool.
using MusicTrackDialog = MessageT (*)(MusicDialogHost* host, TiTunes* flags);
// The playlist dialog on a playlist frame's seven bytes.
using PlaylistDialog = MessageT (*)(MusicDialogHost* host, unsigned char* bytes);
// The label-type editor on a format, edited in place on OK; the mode decides which names it
// refuses and whether it adds the format to the custom formats file.
using LabelTypeDialog = MessageT (*)(Commander* commander, TLabel* label, UInt8 mode);
// The list of custom formats; OK gives the chosen one.
using LabelListDialog = MessageT (*)(Commander* commander, TLabel* label);

// The label-type editor's modes.
enum : UInt8 { kLabelTypeEdit = 0, kLabelTypeInList = 1, kLabelTypeAddCustom = 255 };

class DocumentDialogs {
 public:
  // A later entry for the same number replaces the earlier one; an empty one uninstalls it.
  static void AddStarter(CommandT command, DocumentDialogStarter starter);
  static void AddEnd(ResIDT layoutID, DocumentDialogEnd end);
  static void AddEnd(ResIDT layoutID, DocumentDialogRefusableEnd end);
  static void AddRunner(CommandT command, DocumentDialogRunner runner);
  static bool HasStarter(CommandT command);
  static bool HasEnd(ResIDT layoutID);
  static bool HasRunner(CommandT command);

  // False (and *result untouched) when no starter is known for the command.
  static bool Start(CommandT command, CTesseDoc* document, MessageT* result);
  // False when no end is known for the layout; *accepted (when given) false when the end
  // refused the record.
  static bool End(ResIDT layoutID, CTesseDoc* document, void* record, bool* accepted = nullptr);
  // False (and *result untouched) when no runner is known for the command.
  static bool Run(CommandT command, CTesseDoc* document, void* record, MessageT* result);

  static void SetMusicDialogs(MusicTrackDialog track, PlaylistDialog playlist);
  static bool HasMusicDialogs();
  // 901 (Cancel) while none is installed.
  static MessageT DialogQuickiTunes(MusicDialogHost* host, TiTunes* flags);
  static MessageT DialogiTunesPlayList(MusicDialogHost* host, unsigned char* bytes);

  static void SetLabelDialogs(LabelTypeDialog type, LabelListDialog list);
  static bool HasLabelDialogs();
  // 901 (Cancel) while none is installed.
  static MessageT DialogLabelType(Commander* commander, TLabel* label, UInt8 mode);
  static MessageT DialogLabelList(Commander* commander, TLabel* label);
};
