/*
 * Keeps changed documents across a forced quit as numbered pairs of files in the autosave folder.
 * KeepDocumentAside writes a pair into the lowest free slot, FindDocumentsAside reads back the
 * pairs that are whole, and OpenDocumentAside turns one into a changed document and then discards
 * the pair. The copy alone decides whether a slot is taken, so it is written last and removed
 * first; an interruption between the two steps leaves a lone record, which the next keeping in
 * that slot overwrites.
 */
#include "document/AutosavedDocument.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/CTesseDoc.h"
#include "platform/FileIO.h"
#include "platform/Folders.h"
#include "platform/MacRoman.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxName = 63;
constexpr size_t kMaxPath = 4096;

bool AutosaveFolder(bool create, fs::path* folder) {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  return FindFolder(0, kAutosaveFolderType, create, &vRefNum, &dirID) == noErr &&
         PathForFolderID(dirID, folder) == noErr;
}

// A file that is there or may be made.
bool SpecFor(const fs::path& path, FSSpec* spec) {
  const OSErr err = FSMakeFSSpecFromPath(path, spec);
  // fnfErr means that the last name is missing while its folder exists, which is enough for a file
  // about to be written.
  return err == noErr || err == fnfErr;
}

// "Document" for the first slot, as the copies kept before there were several are named.
std::string SlotStem(int slot) {
  return slot == 1 ? "Document" : "Document-" + std::to_string(slot);
}
fs::path CopyPath(const fs::path& folder, int slot) { return folder / (SlotStem(slot) + ".lbl"); }
fs::path RecordPath(const fs::path& folder, int slot) {
  return folder / (SlotStem(slot) + ".info");
}

// A slot is taken by its copy: a record alone is a keeping or a discarding cut short.
bool SlotTaken(const fs::path& folder, int slot) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still takes its slot. The
  // error code keeps a failed lookup from throwing.
  return fs::exists(fs::symlink_status(CopyPath(folder, slot), ec));
}

int FreeSlot(const fs::path& folder) {
  for (int slot = 1; slot <= kMaxDocumentsAside; ++slot)
    if (!SlotTaken(folder, slot)) return slot;
  return 0;
}

std::optional<AutosavedDocument> FindInSlot(const fs::path& folder, int slot) {
  std::vector<uint8_t> bytes;
  AutosavedDocument aside;
  aside.slot = slot;
  std::string own;
  std::error_code ec;
  if (!fs::is_regular_file(CopyPath(folder, slot), ec) ||
      fileio::ReadWholeFile(RecordPath(folder, slot), &bytes) != noErr ||
      !DecodeAsideRecord(bytes, aside.name, &own) ||
      FSMakeFSSpecFromPath(CopyPath(folder, slot), &aside.copy) != noErr)
    return std::nullopt;
  FSSpec ownSpec;
  // A file whose folder is gone is saved under a new name.
  if (!own.empty() && SpecFor(own, &ownSpec)) aside.own = ownSpec;
  return aside;
}

}  // namespace

// The name "Tag" with the path "/a/b" gives 8 bytes: the length 3, three name bytes and four path
// bytes. The path has no length of its own; it runs to the end.
std::vector<uint8_t> EncodeAsideRecord(ConstStr255Param name, const std::string& ownPath) {
  const size_t length = std::min<size_t>(name[0], kMaxName);
  std::vector<uint8_t> bytes(1 + length + ownPath.size());
  bytes[0] = uint8_t(length);
  std::copy(name + 1, name + 1 + length, bytes.begin() + 1);
  std::copy(ownPath.begin(), ownPath.end(), bytes.begin() + 1 + ptrdiff_t(length));
  return bytes;
}

bool DecodeAsideRecord(const std::vector<uint8_t>& bytes, Str63 name, std::string* ownPath) {
  // The name must fit a Str63 and lie wholly inside the bytes, so a length of 3 needs at least 4
  // bytes. The path behind it may be empty but not longer than kMaxPath.
  if (bytes.empty() || bytes[0] == 0 || bytes[0] > kMaxName || bytes[0] >= bytes.size() ||
      bytes.size() - 1 - bytes[0] > kMaxPath)
    return false;
  const auto path = bytes.begin() + 1 + bytes[0];
  if (std::find(path, bytes.end(), 0) != bytes.end()) return false;
  std::memcpy(name, bytes.data(), size_t(bytes[0]) + 1);
  ownPath->assign(path, bytes.end());
  // Name and path are already filled in here, so a caller must drop both on false, as FindInSlot
  // does.
  return ownPath->empty() || (*ownPath)[0] == '/';
}

int KeepDocumentAside(CTesseDoc& document) {
  fs::path folder;
  if (!AutosaveFolder(true, &folder)) return 0;
  const int slot = FreeSlot(folder);
  if (slot == 0) return 0;
  Str255 name;
  document.GetDescriptor(name);
  const std::string own = document.HasFile() && document.IsSpecified()
                              ? FSSpecToPath(document.GetFileSpec()).string()
                              : std::string();
  FSSpec copy;
  // The record goes first: the copy, written last, makes the pair whole.
  const bool kept = fileio::WriteWholeFileSafely(RecordPath(folder, slot),
                                                 EncodeAsideRecord(name, own)) == noErr &&
                    SpecFor(CopyPath(folder, slot), &copy) && document.WriteCopy(copy);
  return kept ? slot : 0;
}

std::vector<AutosavedDocument> FindDocumentsAside() {
  std::vector<AutosavedDocument> found;
  fs::path folder;
  if (!AutosaveFolder(false, &folder)) return found;
  for (int slot = 1; slot <= kMaxDocumentsAside; ++slot)
    if (auto aside = FindInSlot(folder, slot)) found.push_back(*aside);
  return found;
}

bool OpenDocumentAside(CTesseDoc& document, const AutosavedDocument& aside) {
  if (!document.OpenFile(aside.copy, true)) return false;
  document.BecomeChangedCopyOf(aside.own ? &*aside.own : nullptr, aside.name);
  document.Show();
  // The open document now holds the changes, so the copy can go; any earlier, a failed open would
  // lose them.
  DiscardDocumentAside(aside.slot);
  return true;
}

void DiscardDocumentAside(int slot) {
  fs::path folder;
  if (!AutosaveFolder(false, &folder)) return;
  std::error_code ec;
  // The copy goes first: a record left alone frees the slot.
  fs::remove(CopyPath(folder, slot), ec);
  // The AppleDouble companion that macOS may put beside a file on volumes without extended
  // attributes.
  fs::remove(folder / ("._" + SlotStem(slot) + ".lbl"), ec);
  fs::remove(RecordPath(folder, slot), ec);
}
