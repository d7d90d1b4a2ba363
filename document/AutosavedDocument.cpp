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

constexpr const char* kCopyName = "Document.lbl";
constexpr const char* kRecordName = "Document.info";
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
  return err == noErr || err == fnfErr;
}

}  // namespace

std::vector<uint8_t> EncodeAsideRecord(ConstStr255Param name, const std::string& ownPath) {
  const size_t length = std::min<size_t>(name[0], kMaxName);
  std::vector<uint8_t> bytes{uint8_t(length)};
  bytes.insert(bytes.end(), name + 1, name + 1 + length);
  bytes.insert(bytes.end(), ownPath.begin(), ownPath.end());
  return bytes;
}

bool DecodeAsideRecord(const std::vector<uint8_t>& bytes, Str63 name, std::string* ownPath) {
  if (bytes.empty() || bytes[0] == 0 || bytes[0] > kMaxName || bytes[0] >= bytes.size() ||
      bytes.size() - 1 - bytes[0] > kMaxPath)
    return false;
  const auto path = bytes.begin() + 1 + bytes[0];
  if (std::find(path, bytes.end(), 0) != bytes.end()) return false;
  std::memcpy(name, bytes.data(), size_t(bytes[0]) + 1);
  ownPath->assign(path, bytes.end());
  return ownPath->empty() || (*ownPath)[0] == '/';
}

bool KeepDocumentAside(CTesseDoc& document) {
  fs::path folder;
  if (!AutosaveFolder(true, &folder)) return false;
  Str255 name;
  document.GetDescriptor(name);
  const std::string own = document.HasFile() && document.IsSpecified()
                              ? FSSpecToPath(document.GetFileSpec()).string()
                              : std::string();
  FSSpec copy;
  // The old copy goes first and the record follows: the copy, written last, makes the pair whole.
  DiscardDocumentAside();
  return fileio::WriteWholeFileSafely(folder / kRecordName, EncodeAsideRecord(name, own)) ==
             noErr &&
         SpecFor(folder / kCopyName, &copy) && document.WriteCopy(copy);
}

std::optional<AutosavedDocument> FindDocumentAside() {
  fs::path folder;
  std::vector<uint8_t> bytes;
  AutosavedDocument aside;
  std::string own;
  std::error_code ec;
  if (!AutosaveFolder(false, &folder) || !fs::is_regular_file(folder / kCopyName, ec) ||
      fileio::ReadWholeFile(folder / kRecordName, &bytes) != noErr ||
      !DecodeAsideRecord(bytes, aside.name, &own) ||
      FSMakeFSSpecFromPath(folder / kCopyName, &aside.copy) != noErr)
    return std::nullopt;
  FSSpec ownSpec;
  // A file whose folder is gone is saved under a new name.
  if (!own.empty() && SpecFor(own, &ownSpec)) aside.own = ownSpec;
  return aside;
}

bool OpenDocumentAside(CTesseDoc& document, const AutosavedDocument& aside) {
  if (!document.OpenFile(aside.copy, true)) return false;
  document.BecomeChangedCopyOf(aside.own ? &*aside.own : nullptr, aside.name);
  document.Show();
  DiscardDocumentAside();
  return true;
}

void DiscardDocumentAside() {
  fs::path folder;
  if (!AutosaveFolder(false, &folder)) return;
  std::error_code ec;
  fs::remove(folder / kCopyName, ec);
  fs::remove(folder / ("._" + std::string(kCopyName)), ec);
  fs::remove(folder / kRecordName, ec);
}
