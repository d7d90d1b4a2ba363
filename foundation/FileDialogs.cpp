/*
 * Builds the open, choose, save, import and export dialogs and turns their results into a
 * StandardFileReply. Each Do... chooser fills a FileDialogSpec with its texts, filter, preview and
 * extra items, and Run hands it to the native dialogs and converts the choice. The filters go from
 * file type to name to content, opening a file only when the cheaper tests have not settled it. A
 * cancel comes back as noErr with sfGood false, so callers must look at both. PostScript saving
 * goes through the printer object set beforehand.
 */
#include "foundation/FileDialogs.h"

#include <algorithm>
#include <string>

#include "foundation/Alerts.h"
#include "foundation/ExchangeContent.h"
#include "foundation/FileUtils.h"
#include "foundation/PictureImport.h"
#include "foundation/TextImport.h"
#include "foundation/UText.h"
#include "platform/MacRoman.h"
#include "platform/NativeDialogs.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

namespace {

// May stay null; myDbFilterProc then accepts files by their type alone, besides folders.
DatabaseFileTest gDatabaseTest = nullptr;
// Not owned here. While it is null, DoFSRefSave fails with paramErr and shows the failure alert.
PostScriptPrinter* gPostScriptPrinter = nullptr;

constexpr const char* kNoPreview = "No Preview Available";
// Indexed by export format, kExportText to kExportLDIF; entry 0 only fills the unused index.
constexpr const char* kExtensions[] = {"", ".exp", ".vcf", ".ldif"};

std::string Text(ConstStr255Param p) { return p ? PToStd(p) : std::string(); }

bool IsFolder(const fs::path& file) {
  // With an error code the test does not throw, and a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return fs::is_directory(file, ec);
}

bool SpecOf(const fs::path& file, FSSpec* spec) {
  return FSMakeFSSpecFromPath(file, spec) == noErr;
}

// Gives 0 when the file cannot be named or its Finder info cannot be read, so it then matches none
// of the types tested in this code.
OSType TypeOf(const fs::path& file) {
  FSSpec spec;
  FInfo info;
  return SpecOf(file, &spec) && FSpGetFInfo(&spec, &info) == noErr ? info.fdType : 0;
}

// The reply of a chooser. A chosen name with no Mac Roman form, or too long for one, is
// reported by the file-error alert naming it, not taken for a cancel.
OSErr FillReply(const FileChoice& choice, StandardFileReply* reply) {
  // Cleared first, so that both a cancel and an error leave the reply marked as not good.
  reply->sfGood = false;
  if (!choice.good) return noErr;
  FSSpec spec;
  OSErr err = FSMakeFSSpecFromPath(choice.path, &spec);
  // fnfErr is let through because a save dialog normally names a file that does not exist yet.
  if (err != noErr && err != fnfErr) {
    Str255 name;
    StdToP("\"" + Utf8ToMacRoman(choice.path.filename().string()) + "\"", name);
    DoAlrtMessage1(2062, 2061, GetSTRIndexIO(err), name, nullptr, nullptr);
    return err;
  }
  reply->sfFile = spec;
  reply->sfGood = true;
  reply->sfReplacing = choice.replacing;
  return noErr;
}

OSErr Run(const FileDialogSpec& spec, StandardFileReply* reply) {
  return FillReply(CurrentNativeDialogs().RunFileDialog(spec), reply);
}

fs::path StartFolder(const FSSpec* folder) {
  if (!folder) return {};
  fs::path path = FSSpecToPath(*folder);
  // A spec that names a file starts the dialog in the folder holding it. A null spec gives an
  // empty path.
  return IsFolder(path) ? path : path.parent_path();
}

// The items of an extra area from their string list; none when the list is missing.
std::vector<FileDialogItem> AreaItems(SInt16 listID,
                                      std::initializer_list<FileDialogItem::Kind> kinds) {
  std::vector<FileDialogItem> items;
  // String indexes start at 1, and so do the item numbers the click handlers receive, so the order
  // of `kinds` must match the string list.
  SInt16 index = 1;
  for (FileDialogItem::Kind kind : kinds) {
    Str255 text;
    GetIndString(text, listID, index++);
    if (text[0] == 0) return {};
    items.push_back({kind, PToStd(text)});
  }
  return items;
}

std::function<bool(const fs::path&)> TypeListFilter(short numTypes, const OSType* types) {
  // The list is copied into the filter, which then does not depend on the caller's array. A
  // negative count is taken as 0, and an empty list lets every file through.
  std::vector<OSType> listed(types, types + std::max<short>(numTypes, 0));
  return [listed](const fs::path& file) {
    return myFilterProc(file) && (listed.empty() || std::find(listed.begin(), listed.end(),
                                                              TypeOf(file)) != listed.end());
  };
}

// Only the first argument is folded, so `ascii` must be given in lower case. Lengths must agree as
// well: "txt" does not match "txts".
bool EqualsWithoutCaseOrMarks(const std::string& macRoman, std::string_view ascii) {
  return std::equal(
      macRoman.begin(), macRoman.end(), ascii.begin(), ascii.end(),
      [](char a, char b) { return MacRomanLower(MacRomanBaseLetter(uint8_t(a))) == uint8_t(b); });
}

bool TestContent(const FSSpec& file, bool (*test)(SInt16)) {
  // A file for which IsFileOpened reports an error is not read and counts as failing the test.
  if (IsFileOpened(&file, false) != noErr) return false;
  SInt16 ref = 0;
  if (FSpOpenDF(&file, fsRdPerm, &ref) != noErr) return false;
  bool passed = test(ref);
  FSClose(ref);
  return passed;
}

// The first picture resource of the file's resource fork, checked.
PicHandle FirstPictResource(const FSSpec& spec) {
  SInt16 saved = CurResFile();
  SInt16 ref = FSpOpenResFile(&spec, fsRdPerm);
  if (ref == -1) return nullptr;
  // The resource handle belongs to the open resource file, so the picture has to be made before
  // CloseResFile. UseResFile then puts back the resource file that was current before the call.
  PicHandle picture = nullptr;
  if (Handle h = Get1IndResource(FourCC("PICT"), 1))
    NewPictureFromBytes(reinterpret_cast<uint8_t*>(*h), size_t(GetHandleSize(h)), &picture);
  CloseResFile(ref);
  UseResFile(saved);
  return picture;
}

void DrawNoPreview(const Rect& box) {
  UText::Save();
  UText::TextAttr(3, 10, 0, false);
  // MoveTo sets the baseline, so the text needs to start below the top of the box to show inside
  // it.
  MoveTo(box.left, short(box.top + 10));
  DrawText(kNoPreview, 0, short(std::char_traits<char>::length(kNoPreview)));
  UText::Restore();
}

// Draws the preview picture (PICT files read past their header when `pictFiles`), else says
// there is none; false only when the file cannot be named.
bool DrawPreview(const fs::path& file, const Rect& box, bool pictFiles) {
  FSSpec spec;
  if (!SpecOf(file, &spec)) return false;
  PicHandle picture = nullptr;
  // A PICT file is read only by ReadPictFile when `pictFiles` is set, with no second attempt if
  // that fails. Other files try their picture resource first and go to the slower import, under
  // the watch cursor, only when there is none.
  if (pictFiles && TypeOf(file) == FourCC("PICT"))
    ReadPictFile(file.string(), &picture);
  else if (!(picture = FirstPictResource(spec))) {
    SetAutoWatchCursor();
    UQTImportPicture(&spec, nullptr, &picture);
    SetArrowCursor();
  }
  if (!picture) {
    DrawNoPreview(box);
    return true;
  }
  Rect frame;
  QDGetPictureBounds(picture, &frame);
  Rect fitted = FitPictureInRect(frame, box);
  DrawPicture(picture, &fitted);
  // The picture was made for this preview alone, whichever way it was read, and is disposed of
  // after drawing.
  KillPicture(picture);
  return true;
}

bool IsTextFile(const fs::path& file) {
  // The type settles it without opening the file; otherwise the first kExchangeHeadSize bytes must
  // look like plain text.
  if (TypeOf(file) == FourCC("TEXT")) return true;
  FSSpec spec;
  SInt16 ref = 0;
  if (!SpecOf(file, &spec) || IsFileOpened(&spec, false) != noErr ||
      FSpOpenDF(&spec, fsRdPerm, &ref) != noErr)
    return false;
  std::string head;
  bool text = ReadFileHead(ref, kExchangeHeadSize, &head) == noErr && IsPlainTextContent(head);
  FSClose(ref);
  return text;
}

void ShowPostScriptFailure(OSErr err) {
  Str255 what, label, number, none;
  StdToP("Can't save the document as Postscript File ", what);
  StdToP("Error = ", label);
  StdToP(std::to_string(err), number);
  StdToP("", none);
  DoAlrtMessage(128, what, label, number, none);
}

}  // namespace

void SetPostScriptPrinter(PostScriptPrinter* printer) { gPostScriptPrinter = printer; }

OSErr DoSaveAsPostscript(Window* window, const FSSpec* file, Handle pageFormat) {
  return DoFSRefSave(OurSaveDialogData{window, pageFormat}, file);
}

// The pages are printed into a hidden file beside the chosen one, which is put in its place
// only on success: a failed print leaves the file it would have replaced.
OSErr DoFSRefSave(const OurSaveDialogData& data, const FSSpec* file) {
  fs::path target = FSSpecToPath(*file);
  if (target.empty()) return fnfErr;
  // "Label.ps" is printed as ".Label.ps.printing" in the same folder, so the rename stays within
  // one directory and replaces the old file in a single step.
  fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".printing");
  OSErr err = gPostScriptPrinter
                  ? gPostScriptPrinter->MakePDFDocument(data.window, data.pageFormat, temporary)
                  : OSErr(paramErr);
  std::error_code ec;
  if (err == noErr) {
    fs::rename(temporary, target, ec);
    if (ec) err = ioErr;
  }
  // A failed print and a failed rename both end here, with the alert already shown, so the caller
  // need not report the error again. Only the empty path above returns without an alert. Passing
  // `ec` keeps remove from throwing.
  if (err != noErr) {
    fs::remove(temporary, ec);
    ShowPostScriptFailure(err);
  }
  return err;
}

void SetDatabaseFileTest(DatabaseFileTest test) { gDatabaseTest = test; }
DatabaseFileTest GetDatabaseFileTest() { return gDatabaseTest; }

OSErr DoOpenDocument(short numTypes, const OSType* types, StandardFileReply* reply) {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::open;
  spec.filter = TypeListFilter(numTypes, types);
  spec.preview = myPreviewProc;
  return Run(spec, reply);
}

OSErr DoChooseDocument(ConstStr255Param message, short numTypes, const OSType* types,
                       StandardFileReply* reply, Boolean database) {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::choose;
  spec.message = Text(message);
  // With `database` set the type list is ignored and myDbFilterProc decides alone.
  spec.filter = database ? myDbFilterProc : TypeListFilter(numTypes, types);
  return Run(spec, reply);
}

OSErr DoChooseImportDatabase(ConstStr255Param message, StandardFileReply* reply) {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::choose;
  spec.message = Text(message);
  spec.filter = myFilterProcImportDB;
  return Run(spec, reply);
}

OSErr DoSaveAsDocument(const FSSpec* folder, ConstStr255Param message, ConstStr255Param defaultName,
                       OSType, StandardFileReply* reply) {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::save;
  spec.message = Text(message);
  spec.folder = StartFolder(folder);
  spec.defaultName = Text(defaultName);
  return Run(spec, reply);
}

OSErr DoExportDatabase(ConstStr255Param message, ConstStr255Param defaultName,
                       StandardFileReply* reply, UInt8* format) {
  // The clicks change this copy, and `*format` is written only after a good reply, so a cancel
  // keeps the caller's format. The callbacks hold it by reference, so they must not run after this
  // function returns.
  UInt8 chosen = *format;
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::save;
  spec.message = Text(message);
  spec.defaultName = Text(defaultName);
  spec.items = AreaItems(kExportAreaTexts,
                         {FileDialogItem::radio, FileDialogItem::radio, FileDialogItem::radio});
  spec.onStart = [&chosen](FileDialogArea& area) {
    // Item numbers equal format numbers, so format 2 switches on the second radio button only.
    for (int i = 1; i <= 3; ++i) area.SetValue(i, i == chosen);
  };
  spec.onClick = [&chosen](FileDialogArea& area, int item) {
    HandleExportMouseDown(area, item, &chosen);
  };
  OSErr err = Run(spec, reply);
  if (reply->sfGood) *format = chosen;
  return err;
}

OSErr DoCustomSaveAsDocument(const FSSpec* folder, ConstStr255Param message,
                             ConstStr255Param defaultName, StandardFileReply* reply, OSType* kind,
                             Boolean* preview) {
  // The callbacks below share this state by reference: clicks alter it, finalName reads it, and
  // `*kind` and `*preview` are taken from it only when the reply is good.
  SaveAsState state;
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::save;
  spec.message = Text(message);
  spec.folder = StartFolder(folder);
  spec.defaultName = Text(defaultName);
  // PostScript files are always written here (cairo), so both radios always show.
  spec.items = AreaItems(kSaveAsAreaTexts,
                         {FileDialogItem::radio, FileDialogItem::radio, FileDialogItem::checkbox});
  spec.onStart = [&state](FileDialogArea& area) {
    // Kind 1 is the label document and kind 0 the PostScript file, so exactly one of the two radio
    // buttons is on for either value.
    area.SetValue(1, state.kind == 1);
    area.SetValue(2, state.kind == 0);
    area.SetValue(3, state.preview);
  };
  spec.onClick = [&state](FileDialogArea& area, int item) {
    HandleCustomMouseDown(area, item, &state);
  };
  // A label document always ends in ".lbl"; a PostScript file keeps the name typed.
  spec.finalName = [&state](const std::string& name) {
    return state.kind == 1 ? ReplaceExtension(name, ".lbl") : name;
  };
  OSErr err = Run(spec, reply);
  if (reply->sfGood) {
    *kind = state.kind == 1 ? kSaveLabelDocument : kSavePostScript;
    *preview = state.preview;
  }
  return err;
}

OSErr DoQTImportDocument(OSType, StandardFileReply* reply) {
  FileDialogSpec spec;
  spec.kind = FileDialogSpec::choose;
  spec.message = "Select an Image for Import";
  spec.action = "Import";
  spec.filter = myQTImportFilterProc;
  spec.preview = myQTImportPictPreviewProc;
  return Run(spec, reply);
}

bool myFilterProc(const fs::path&) { return true; }

bool myDbFilterProc(const fs::path& file) {
  // Folders pass so that the user can still open them and reach the files inside.
  if (IsFolder(file)) return true;
  FSSpec spec;
  if (!SpecOf(file, &spec)) return false;
  return TypeOf(file) == FourCC("QWDB") || (gDatabaseTest && gDatabaseTest(spec));
}

bool myFilterProcImportDB(const fs::path& file) {
  if (IsFolder(file)) return true;
  FSSpec spec;
  if (!SpecOf(file, &spec)) return false;
  if (TypeOf(file) == FourCC("TEXT")) return true;
  std::string name = PToStd(spec.name);
  size_t dot = name.rfind('.');
  // A name ending in a dot has no extension to compare. Only "txt" and "vcf" are accepted by name;
  // LDIF files must pass the content test below.
  if (dot != std::string::npos && dot + 1 < name.size()) {
    std::string extension = name.substr(dot + 1);
    if (EqualsWithoutCaseOrMarks(extension, "txt") || EqualsWithoutCaseOrMarks(extension, "vcf"))
      return true;
  }
  // These tests open the file, so they come last, after type and name have failed to decide.
  return TestVCardFile(spec) || TestLDIFFile(spec);
}

bool myQTImportFilterProc(const fs::path& file) {
  if (IsFolder(file)) return true;
  FSSpec spec;
  if (!SpecOf(file, &spec)) return false;
  OSType type = TypeOf(file);
  // These types pass without the file being examined; for the rest UQTGetBounds has to recognise
  // an image.
  if (type == FourCC("EPSF") || type == FourCC("EPSP") || type == FourCC("PICT")) return true;
  Rect bounds;
  return UQTGetBounds(&spec, &bounds) != badPictureErr;  // too large is still an image
}

bool TestVCardFile(const FSSpec& file) { return TestContent(file, TestVCardContent); }
bool TestLDIFFile(const FSSpec& file) { return TestContent(file, TestLDIFContent); }

bool myPreviewProc(const fs::path& file, const Rect& box) { return DrawPreview(file, box, false); }

bool myQTImportPictPreviewProc(const fs::path& file, const Rect& box) {
  return DrawPreview(file, box, true);
}

Rect FitPictureInRect(const Rect& frame, const Rect& box) {
  int w = frame.right - frame.left, h = frame.bottom - frame.top;
  int W = box.right - box.left, H = box.bottom - box.top;
  // An empty frame or box gives an empty rectangle at the box's top left, which also avoids
  // dividing by zero below.
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return Rect{box.top, box.left, box.top, box.left};
  double r = double(w) / h;
  // The box is narrower in shape than the picture, so the width limits. A 200 by 100 picture in a
  // 100 by 100 box has r 2, becomes 50 high and starts 25 down. Small pictures are enlarged in the
  // same way.
  if (double(W) / H < r) {
    int height = int(W / r);
    short top = short(box.top + (H - height) / 2);
    return Rect{top, box.left, short(top + height), box.right};
  }
  // Here the height limits: a 100 by 200 picture in that same box becomes 50 wide, with 25 left
  // free on either side.
  int width = int(H * r);
  short left = short(box.left + (W - width) / 2);
  return Rect{box.top, left, box.bottom, short(left + width)};
}

std::string ReplaceExtension(const std::string& name, const std::string& extension) {
  // Only the last extension goes: "a.b.txt" with ".vcf" gives "a.b.vcf". Without a dot rfind gives
  // npos, the whole name is kept and the extension is added.
  return name.substr(0, name.rfind('.')) + extension;
}

void HandleExportMouseDown(FileDialogArea& area, int item, UInt8* format) {
  // The range check keeps the index into kExtensions valid. A click on the format already chosen
  // does nothing, so an extension the user typed is left alone.
  if (item < kExportText || item > kExportLDIF || item == *format) return;
  *format = UInt8(item);
  for (int i = kExportText; i <= kExportLDIF; ++i) area.SetValue(i, i == item);
  // Going from text to vCard turns "Friends.exp" into "Friends.vcf".
  area.SetCurrentName(ReplaceExtension(area.CurrentName(), kExtensions[item]));
}

void HandleCustomMouseDown(FileDialogArea& area, int item, SaveAsState* state) {
  std::string name = area.CurrentName();
  if (item == 1 && state->kind == 0) {
    state->kind = 1;
    area.SetValue(1, 1);
    area.SetValue(2, 0);
    area.SetEnabled(3, true);
    area.SetValue(3, state->preview);
    // The extension is dropped from the name shown; finalName in DoCustomSaveAsDocument adds
    // ".lbl" when the file is saved.
    if (name.find('.') != std::string::npos) area.SetCurrentName(ReplaceExtension(name, ""));
  } else if (item == 2 && state->kind == 1) {
    state->kind = 0;
    area.SetValue(2, 1);
    area.SetValue(1, 0);
    // Only the checkbox is cleared. state->preview keeps its value, so switching back to the label
    // document shows the user's earlier choice again.
    area.SetValue(3, 0);
    area.SetEnabled(3, false);
    area.SetCurrentName(ReplaceExtension(name, ".ps"));
  } else if (item == 3 && state->kind == 1) {
    // The preview option can be toggled only for a label document; while PostScript is chosen the
    // click is ignored.
    state->preview = !state->preview;
    area.SetValue(3, state->preview);
  }
}

OSErr Z_GetTranslationFile(FSSpec* file, OSType, OSType destinationType) {
  // Linux has no translation service (Z_IsMacLinkPresent): the plain choosers serve.
  StandardFileReply reply;
  OSErr err = noErr;
  // Only the destination type matters: 'PICT' brings up the image chooser and any other value the
  // text chooser.
  if (destinationType == FourCC("PICT")) {
    err = DoQTImportDocument(0, &reply);
  } else {
    FileDialogSpec spec;
    spec.kind = FileDialogSpec::choose;
    spec.message = "Select a Text File to Import";
    spec.filter = IsTextFile;  // 'TEXT' files and, as ImpDropText reads them, plain text
    err = Run(spec, &reply);
  }
  if (err != noErr) return err;
  // A cancel becomes an error code here, so callers need to check only the result. `*file` is
  // written on success alone.
  if (!reply.sfGood) return kNoFileChosenErr;
  *file = reply.sfFile;
  return noErr;
}

OSErr ImpTextOptDlog(Handle* text) {
  *text = nullptr;
  FSSpec file;
  // A cancel returns as kNoFileChosenErr with the handle still null, so the caller must tell that
  // code from a real failure.
  if (OSErr err = Z_GetTranslationFile(&file, FourCC("Mtxt"), FourCC("TEXT"))) return err;
  return ImpDropText(&file, text);
}

short ImpPicOptDlog(FSSpec* file) {
  FSSpec chosen;
  // Returns 1 when a picture file was chosen and 0 for a cancel or an error alike; with 0 the
  // caller's `*file` is unchanged.
  if (Z_GetTranslationFile(&chosen, FourCC("PICT"), FourCC("PICT")) != noErr) return 0;
  *file = chosen;
  return 1;
}
