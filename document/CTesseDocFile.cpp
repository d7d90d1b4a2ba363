// The label document's file: opening, reading, writing, saving and Save As.
#include <cctype>
#include <cstring>
#include <set>
#include <vector>

#include "document/CPref.h"
#include "document/CTesseDoc.h"
#include "document/CTesseWnd.h"
#include "document/DocFileCheck.h"
#include "document/TDocHeader.h"
#include "foundation/Alerts.h"
#include "foundation/FileDialogs.h"
#include "foundation/FileUtils.h"
#include "foundation/MemUtils.h"
#include "foundation/PStrings.h"
#include "frames/CFUndef.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

constexpr short kDocumentErrors = 4020;
constexpr short kDocFileErrors = 4021;
// The first three are places in list 4020, the last four in list 4021. The same number means
// different texts in the two lists: 3 is kCannotOpen in one and kNoMemory in the other, so each
// must be passed with its own list.
enum : short {
  kCannotOpen = 3,
  kCannotSave = 4,
  kNoDiskRoom = 5,
  kOtherVersion = 1,
  kNotLabelDoc = 2,
  kNoMemory = 3,
  kDamaged = 4,
};
constexpr short kCannotExport = 8;
constexpr short kFileNameStrings = 200;
constexpr short kSavePrompt = 2;
constexpr short kExportPrompt = 3;
// Room asked beyond the swap file's length for a new file.
constexpr SInt32 kSaveSlack = 10000;
// Memory asked for beyond the three section sizes when a document is read.
constexpr SInt32 kReadSlack = 20000;

OSType FileTypeOf(const FSSpec& spec) {
  OSType type = GetFSpFileType(&spec);
  // A file that carries no type gets one from its name. The creator is asked for only because the
  // call fills in both.
  if (!type) {
    OSType creator;
    TypeCreatorForName(spec.name, &type, &creator);
  }
  return type;
}

// The error alert with a text of the lists above and the file's name.
void FileAlert(short list, short index, const FSSpec& spec) {
  Str255 name;
  const std::string quoted = "\xD2" + PToStd(spec.name) + "\xD3";
  StdToP(quoted, name);
  DoAlrtMessage1(2062, list, index, name, nullptr, nullptr);
}

// A file the reader refuses: its alert, and the reader's result for it.
short Refused(short list, short index, const FSSpec& spec) {
  FileAlert(list, index, spec);
  // OpenFile shows an alert of its own only for result 1, so 2 keeps the user from seeing two.
  return 2;
}

SInt32 MarkOf(SInt16 refNum) {
  SInt32 mark = 0;
  // A failed call gives -1, which cannot be mistaken for a real position in the file.
  return GetFPos(refNum, &mark) == noErr ? mark : -1;
}

}  // namespace

// --- Opening ---

bool CTesseDoc::OpenFile(const FSSpec& spec, bool hidden) {
  // The steps run from cheap to costly: the file must not be open already, then the swap file is
  // made, then the file's fork is opened and read. The page is filled and the window shown only
  // after a read that returned 0.
  if (IsFileOpened(&spec, true) != noErr) return false;
  SetAutoWatchCursor();
  // A document on a locked drive can still be opened, but for reading only.
  const SInt8 permission = IsDriveLocked(spec.vRefNum, false) ? fsRdPerm : fsRdWrPerm;
  bool opened = itsSwap->CreateTFile(spec.name) == 0;
  if (opened && FSpOpenDF(&spec, permission, &itsFileRef) != noErr) {
    itsFileRef = 0;
    FileAlert(kDocumentErrors, kCannotOpen, spec);
    opened = false;
  }
  short read = 0;
  if (opened) {
    // The spec is set before reading because the reader's alerts take the file's name from it.
    itsFileSpec = spec;
    itsHasFile = true;
    // A file of another type still counts as the document's file, but Save will then ask for a
    // name and kind instead of writing over it.
    itsSpecified = FileTypeOf(spec) == kLabelDocMagic;
    NamePane(spec.name);
    read = ReadDocFile(itsFileRef);
    if (read == 1) FileAlert(kDocumentErrors, kCannotOpen, spec);
  }
  SetArrowCursor();
  if (!opened || read != 0) return false;
  FillSuperView();
  SetPref2Doc(false);
  // The view the document had when it was last closed, else its first page at fit.
  if (CPref::ReadPref(this) != noErr) {
    LoadPage(itsState.firstPageNumber, 1, 1);
    SetViewScaleMode(kZoomFit, false);
  }
  if (!hidden) Show();
  return true;
}

// Returns 0 when the document is read, 1 when the swap file could not be filled, and 2 when the
// file was refused and its alert shown. The header is checked before the file's length is used to
// ask for disk room and memory, and the document's own settings are touched only after the whole
// file has passed CheckDocFile.
short CTesseDoc::ReadDocFile(SInt16 refNum) {
  uint8_t head[kTDocHeaderSize];
  SInt32 count = kTDocHeaderSize;
  SInt32 length = 0;
  TDocHeader h;
  // FSRead reports an error when a file ends before the count is met, so a file shorter than the
  // header is refused here as damaged.
  const bool headRead = SetFPos(refNum, fsFromStart, 0) == noErr &&
                        FSRead(refNum, &count, head) == noErr && GetEOF(refNum, &length) == noErr;
  be::Reader r(head, sizeof head);
  if (!headRead || !ReadTDocHeader(r, &h)) return Refused(kDocFileErrors, kDamaged, itsFileSpec);
  if (h.version != kLabelDocVersion) return Refused(kDocFileErrors, kOtherVersion, itsFileSpec);
  if (h.magic != kLabelDocMagic) return Refused(kDocFileErrors, kNotLabelDoc, itsFileSpec);
  const auto fits = [length](SInt32 size) { return size >= 0 && size <= length; };
  // WriteDocFile stores the final length and the complete mark in its last step, so a file cut
  // short or left half written does not match here. A section size may be neither negative nor
  // larger than the file.
  if (h.length != length || h.complete != 1 || !fits(h.frameArraySize) || !fits(h.textArraySize) ||
      !fits(h.pageLength))
    return Refused(kDocFileErrors, kDamaged, itsFileSpec);
  if (!itsSwap->IsFreeDisk(length)) return Refused(kDocumentErrors, kNoDiskRoom, itsFileSpec);
  // Three 32-bit sizes can add up past 32 bits, so the sum is taken in 64. Sizes of 1,000,000,000
  // each give 3,000,020,000 with the slack, which is refused before the cast to SInt32 could turn
  // it negative.
  const int64_t needed = int64_t(h.frameArraySize) + h.textArraySize + h.pageLength + kReadSlack;
  if (needed > 0x7FFFFFFF || FreeAppMem(SInt32(needed), false, false))
    return Refused(kDocFileErrors, kNoMemory, itsFileSpec);

  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  // FSRead changes the count it is given, so it is set again for the second read.
  count = length;
  if (SetFPos(refNum, fsFromStart, 0) != noErr || FSRead(refNum, &count, bytes.data()) != noErr ||
      CheckDocFile(bytes, h) != nullptr)
    return Refused(kDocFileErrors, kDamaged, itsFileSpec);
  if (!ApplyFixedBlocks(bytes)) return Refused(kDocFileErrors, kDamaged, itsFileSpec);
  // The file goes into the swap file from offset 0, so each offset in the header holds for both.
  // This must be done before ReadSections, whose items are later fetched from the swap file.
  if (itsSwap->SaveData(0, length, bytes.data()) != 0) return 1;
  if (!ReadSections(refNum, h)) return Refused(kDocFileErrors, kDamaged, itsFileSpec);
  return 0;
}

// The blocks are read in the order WriteDocFile writes them: preferences, state, label, print
// settings. A block added to one must be added at the same place in the other. The subtraction
// cannot go below zero, as ReadDocFile has already read a full header from this file.
bool CTesseDoc::ApplyFixedBlocks(const std::vector<uint8_t>& bytes) {
  be::Reader r(bytes.data() + kTDocHeaderSize, bytes.size() - kTDocHeaderSize);
  if (!ReadTPref(r, &itsPref) || !ReadTDocState(r, &itsState) || !ReadTLabel(r, &itsLabel) ||
      !ReadTPrintSettings(r, &itsPrintSettings))
    return false;
  // A document read from a file prints every label position.
  itsMaskSize = size_t(itsState.columns) * size_t(itsState.rows);
  // make_unique fills the mask with zeros, and zero is the value that lets a position print. Three
  // columns of seven rows give 21 entries.
  itsMask = std::make_unique<UInt8[]>(itsMaskSize);
  return true;
}

// The sections are read from the file; their items stay parked in the swap file, which holds
// the same bytes at the same offsets.
bool CTesseDoc::ReadSections(SInt16 refNum, const TDocHeader& h) {
  if (itsColors->Read(refNum, h.colorOffset) != noErr) return false;
  itsColors->SetColorAllIcon();
  if (itsPages->Read(refNum, h.pageOffset) != noErr) return false;
  TMem array;
  array.size = h.frameArraySize;
  // The size from the header is handed over before Read, which is given only the offset.
  itsFrames->SetCurrentTM(array);
  if (itsFrames->Read(refNum, h.frameArrayOffset) != 0) return false;
  array.size = h.textArraySize;
  itsTexts->SetCurrentTM(array);
  if (itsTexts->Read(refNum, h.textArrayOffset) != 0) return false;
  itsFrames->InitPastboard();
  return true;
}

// --- Writing ---

SInt32 CTesseDoc::WriteDocFile(SInt16 refNum, OSType fileType) {
  TDocHeader h;
  h.fileType = fileType;
  std::vector<uint8_t> head;
  be::Writer w(head);
  WriteTDocHeader(w, h);
  WriteTPref(w, itsPref);
  WriteTDocState(w, itsState);
  WriteTLabel(w, itsLabel);
  WriteTPrintSettings(w, itsPrintSettings);
  SInt32 count = SInt32(head.size());
  SInt32 sum = SetFPos(refNum, fsFromStart, 0);
  sum += FSWrite(refNum, &count, head.data());
  h.colorOffset = MarkOf(refNum);
  sum += itsColors->Write(refNum, -1);
  if (sum != 0) return sum;

  h.pageOffset = MarkOf(refNum);
  sum += itsPages->Write(refNum, -1);
  // The length is the distance between two marks: pages that start at 900 and end at 1500 take 600
  // bytes.
  h.pageLength = MarkOf(refNum) - h.pageOffset;
  std::set<UInt16> leftOutTexts = itsFrames->StoriesOfDeletedFrames();
  // The text tool's copy for undo is no story of the document.
  if (const UInt16 copy = itsUndoOwner ? itsUndoOwner->GetUndoTextCopy() : 0)
    leftOutTexts.insert(copy);
  sum += itsFrames->Write(refNum, -1);
  // Offset, size and count are asked for after Write, since they describe what that call has just
  // saved.
  h.frameArrayOffset = itsFrames->GetSaved().offset;
  h.frameArraySize = itsFrames->GetSaved().size;
  sum += itsTexts->WriteLeavingOut(refNum, leftOutTexts);
  h.textArrayOffset = itsTexts->GetSaved().offset;
  h.textArraySize = itsTexts->GetSaved().size;
  h.pageCount = itsPages->GetCount();
  h.frameCount = itsFrames->GetSavedCount();
  h.textCount = itsTexts->GetSavedCount();
  h.complete = 1;
  h.length = MarkOf(refNum);
  // The end of the file is set to the last byte written, because the reader refuses a file whose
  // real length differs from the one in its header.
  sum += SetEOF(refNum, h.length);
  if (sum != 0) return sum;

  // The writer appends to this same vector, so it is emptied first; the second write then covers
  // the header alone and leaves the blocks behind it as they are.
  head.clear();
  WriteTDocHeader(w, h);
  count = SInt32(head.size());
  sum += SetFPos(refNum, fsFromStart, 0);
  sum += FSWrite(refNum, &count, head.data());
  return sum;
}

// --- Saving ---

bool CTesseDoc::SaveTo(const FSSpec& spec, OSType fileType) {
  if (IsDriveLocked(spec.vRefNum, true) != noErr) return false;
  ReplaceFile file(spec);
  if (file.Open() != noErr) {
    FileAlert(kDocumentErrors, kCannotSave, spec);
    return false;
  }
  // The new file is written whole beside the old one.
  if (!IsFreeDisk(file.refNum(), UInt64(itsSwap->GetSizeSwap()) + kSaveSlack)) return false;
  SetAutoWatchCursor();
  const SInt16 page = GetCurrPage(0);
  UnloadPage();
  const SInt16 refNum = file.refNum();
  bool saved = WriteDocFile(refNum, fileType) == 0 && FSFlushFork(refNum) == noErr &&
               file.Commit(kLabelDocCreator, fileType, true) == noErr;
  if (saved) {
    // The old fork is closed only now, when the new file is in place. The new fork stays open as
    // the document's own, so it is not closed here.
    if (itsFileRef && itsFileRef != refNum) FSClose(itsFileRef);
    itsFileRef = refNum;
    itsFileSpec = spec;
    itsHasFile = true;
    itsSpecified = true;
    SetModified(false);
    SavePict();
  } else {
    FileAlert(kDocumentErrors, kCannotSave, spec);
  }
  LoadPage(page, 1, 1);
  InvalidPage();
  itsCurrPage->SetRedrawAllFrame(1);
  SetArrowCursor();
  return saved;
}

// Writes the document elsewhere without moving to that file: the spec, the open fork and the
// modified mark stay as they were. No alert is shown here, so the caller must act on false.
bool CTesseDoc::WriteCopy(const FSSpec& spec) {
  ReplaceFile file(spec);
  if (file.Open() != noErr) return false;
  const SInt16 page = GetCurrPage(0);
  UnloadPage();
  const bool written = WriteDocFile(file.refNum(), kLabelDocMagic) == 0 &&
                       FSFlushFork(file.refNum()) == noErr &&
                       file.Commit(kLabelDocCreator, kLabelDocMagic) == noErr;
  LoadPage(page, 1, 1);
  return written;
}

// With own the document is tied to that file though no fork is open, and Save writes straight to
// it. With null it has no file, and Save asks for a name.
void CTesseDoc::BecomeChangedCopyOf(const FSSpec* own, ConstStr255Param name) {
  if (itsFileRef) FSClose(itsFileRef);
  itsFileRef = 0;
  itsHasFile = itsSpecified = own != nullptr;
  if (own) itsFileSpec = *own;
  NamePane(name);
  SetModified(true);
}

void CTesseDoc::DoSave() {
  if (itsHasFile) SaveTo(itsFileSpec, FileTypeOf(itsFileSpec));
}

void CTesseDoc::Save() {
  // After opening a file of another type or saving as PostScript, itsHasFile is true but
  // itsSpecified is not, so those documents go to the dialog.
  if (itsHasFile && itsSpecified)
    DoSave();
  else
    AskSaveAs(nullptr, false);
}

bool CTesseDoc::AskSaveAs(FSSpec* spec, bool) {
  Str255 prompt, startName;
  GetIndString(prompt, kFileNameStrings, kSavePrompt);
  if (itsHasFile)
    std::memcpy(startName, itsFileSpec.name, size_t(itsFileSpec.name[0]) + 1);
  else
    GetDescriptor(startName);
  FSSpec folder;
  const bool hasFolder = MyLabelsFolder(&folder, true);
  StandardFileReply reply;
  OSType kind = kSaveLabelDocument;
  Boolean preview = itsPref.storePreview;
  DoCustomSaveAsDocument(hasFolder ? &folder : nullptr, prompt, startName, &reply, &kind, &preview);
  if (!reply.sfGood) return false;
  FSSpec target = reply.sfFile;
  OSType type = kLabelTemplateType;
  if (kind == kSaveLabelDocument) {
    type = kLabelDocMagic;
    StdToP(ReplaceExtension(PToStd(target.name), ".lbl"), target.name);
  }
  // The choice is stored before saving so that the preferences written into the file already hold
  // it.
  itsPref.storePreview = preview ? 1 : 0;
  DoAESave(target, type);
  if (spec) *spec = target;
  // DoAESave returns nothing, so the modified mark is the answer: SaveTo clears it when the save
  // works.
  return !IsModified();
}

void CTesseDoc::DoAESave(const FSSpec& spec, OSType type) {
  // The document's own file may be replaced by its new version, never by PostScript.
  const bool own = itsHasFile && type != kLabelTemplateType && IsEqualFSSpec(&spec, &itsFileSpec);
  // The document's own file is already open, so the check for open files is left out for it; a
  // locked drive still stops the save.
  if ((!own && IsFileOpened(&spec, true) != noErr) || IsDriveLocked(spec.vRefNum, true) != noErr)
    return;
  if (type == kLabelTemplateType) {
    if (DoSavePostscript(spec) != noErr) return;
    // The PostScript file names the next Save As; the document holds no fork of it.
    if (itsFileRef) FSClose(itsFileRef);
    itsFileRef = 0;
    itsFileSpec = spec;
    itsHasFile = true;
    // This sends the next Save through AskSaveAs, which offers this file's name as its start.
    itsSpecified = false;
    return;
  }
  if (SaveTo(spec, type)) NamePane(spec.name);
}

bool CTesseDoc::MyLabelsFolder(FSSpec* folder, bool create) {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindApplicationFolder(&vRefNum, &dirID) != noErr) return false;
  Str255 name;
  StdToP("My Labels", name);
  // FSMakeFSSpec fills in the spec even when it answers fnfErr, so the same spec can be used to
  // create the folder.
  if (FSMakeFSSpec(vRefNum, dirID, name, folder) == fnfErr && create) {
    SInt32 made = 0;
    if (FSpDirCreate(folder, 0, &made) != noErr) return false;
  }
  CatInfo info;
  // A plain file of that name also gets this far, so the catalogue has to confirm a folder.
  return FSpGetCatInfo(folder, &info) == noErr && info.isFolder;
}

// --- Text export and import ---

std::string CTesseDoc::TextFileName(const std::string& documentName) {
  std::string base = documentName;
  const std::string ending = ".lbl";
  // The name must be longer than the ending: "Party.LBL" gives "Party.txt", while a file named
  // just ".lbl" gives ".lbl.txt". Other endings are kept, so "Notes.v2" gives "Notes.v2.txt".
  if (base.size() > ending.size()) {
    std::string tail = base.substr(base.size() - ending.size());
    // Bytes above 127 may be negative as char, and tolower is not defined for those; the cast
    // keeps them in range.
    for (char& c : tail) c = char(std::tolower(uint8_t(c)));
    if (tail == ending) base.resize(base.size() - ending.size());
  }
  return base + ".txt";
}

// Returns 0 when the text tool has no frame or the frame has no entry in the store; the export and
// import commands stop on it.
UInt16 CTesseDoc::TextToolStory() {
  CFUndef* frame = GetTextToolFrame();
  TFrameAtr entry;
  if (!frame || itsFrames->GetFrameAtr(frame->GetFrameNumber(), entry) < 0) return 0;
  return entry.textNumber;
}

void CTesseDoc::ExportDocument() {
  const UInt16 story = TextToolStory();
  if (!story) return;
  Str255 prompt, name;
  GetIndString(prompt, kFileNameStrings, kExportPrompt);
  GetDescriptor(name);
  StdToP(TextFileName(PToStd(name)), name);
  // Beside the document's own file; an unsaved document's text goes where it would be saved.
  FSSpec folder;
  bool hasFolder = false;
  if (itsHasFile) {
    folder = itsFileSpec;
    hasFolder = true;
  } else {
    hasFolder = MyLabelsFolder(&folder, true);
  }
  StandardFileReply reply;
  DoSaveAsDocument(hasFolder ? &folder : nullptr, prompt, name, FourCC("TEXT"), &reply);
  const FSSpec& spec = reply.sfFile;
  // The chosen file is looked at only when the dialog was not cancelled.
  if (!reply.sfGood || IsFileOpened(&spec, true) != noErr ||
      IsDriveLocked(spec.vRefNum, true) != noErr)
    return;
  // The text file chosen is replaced only by a whole new one.
  ReplaceFile file(spec);
  // The steps stop at the first failure, and the commit that puts the new file in place comes
  // last.
  const bool written = file.Open() == noErr && itsTexts->ExportText(story, file.refNum()) == 0 &&
                       FSFlushFork(file.refNum()) == noErr &&
                       file.Commit(FourCC("EDIT"), FourCC("TEXT")) == noErr;
  if (!written) FileAlert(kDocumentErrors, kCannotExport, spec);
}

// Returns 1 when there is no story to import into, otherwise the dialog's own result. An empty
// text changes nothing and does not mark the document modified.
short CTesseDoc::ImportText() {
  const UInt16 story = TextToolStory();
  if (!story) return 1;
  Handle text = nullptr;
  const OSErr result = ImpTextOptDlog(&text);
  if (result == noErr && text && GetHandleSize(text) > 0) {
    SetAutoWatchCursor();
    itsTexts->ImportText(text, story);
    SetArrowCursor();
    // This frame cannot be null here: TextToolStory gave a story only because it found the frame.
    CFUndef* frame = GetTextToolFrame();
    frame->Invalid(0, 0);
    itsFrames->SetTextInvalid(frame->GetFrameNumber());
    UpdateInvalidFrame(1, 1, 0);
    // A longer text may no longer fit its frame, so the flow goes on from there after the frame
    // has been redrawn.
    FlowOnFromFrame(*frame, story);
    SetModified(true);
  }
  InvalidPage();
  itsCurrPage->SetRedrawAllFrame(1);
  // The handle stays this method's to free, also when the text was empty or the dialog reported an
  // error.
  if (text) DisposeHandle(text);
  return result;
}
