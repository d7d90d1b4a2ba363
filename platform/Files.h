// The classic file calls on real Linux files.
//
// A file specification names an item by volume, parent folder id and name. There is one
// volume (the Linux file tree, vRefNum kLinuxVolume, named "Linux"); folder ids come from a
// process-wide table of folder paths (the root "/" is fsRtDirID), so an id is only valid in
// the process that made it. Names are Mac Roman inside the program (at most 63 bytes) and
// UTF-8 on disk; a ':' in a Linux name is a '/' in the Mac name and back.
//
// File type and creator come from the name ending, unless an AppleDouble companion "._NAME"
// beside the file holds Finder information (it also holds the resource fork).
#pragma once
#include <filesystem>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

enum : OSErr {
  notAFileErr = -1302,  // a folder where a file was expected
  diffVolErr = -1303,
};

enum : SInt16 {
  kLinuxVolume = -1,  // the one volume; 0 also means it (the default volume)
};

enum : SInt32 {
  fsRtParID = 1,  // parent id of the volume's root folder
  fsRtDirID = 2,  // the root folder "/"
};

// Open permissions.
enum : SInt8 {
  fsCurPerm = 0,  // read and write when allowed, else read
  fsRdPerm = 1,
  fsWrPerm = 2,
  fsRdWrPerm = 3,
  fsRdWrShPerm = 4,  // read and write, shared with other writers
};

// Position modes of SetFPos.
enum : SInt16 {
  fsAtMark = 0,
  fsFromStart = 1,
  fsFromLEOF = 2,
  fsFromMark = 3,
};

constexpr OSType kFolderType = FourCC("fold");

struct FSSpec {
  SInt16 vRefNum = 0;
  SInt32 parID = 0;
  Str63 name = {0};
};

// The stored form of a file specification: 70 bytes (volume, parent id, 64-byte name slot).
constexpr size_t kFSSpecRecordSize = 70;
void WriteFSSpec(be::Writer& w, const FSSpec& spec);
FSSpec ReadFSSpec(be::Reader& r);

// Finder information: 16 bytes.
struct FInfo {
  OSType fdType = 0;
  OSType fdCreator = 0;
  UInt16 fdFlags = 0;
  Point fdLocation;
  SInt16 fdFldr = 0;
};

// What the catalogue knows of one item.
struct CatInfo {
  bool isFolder = false;
  SInt32 dirID = 0;  // a folder's own id
  SInt32 parID = 0;
  Str63 name = {0};
  SInt64 dataLength = 0;
  SInt64 rsrcLength = 0;
  bool locked = false;  // not writable by this user
  bool open = false;    // open for writing here or in another process
  FInfo finderInfo;     // for a folder: type kFolderType
  UInt32 modDate = 0;   // seconds since 1904-01-01, local time
};

// --- Specifications and paths ---

// Makes a specification from a name in the folder dirID. The name may also be a partial path
// (":sub:name", "::up"), a full path ("Linux:home:name") or empty (the folder itself).
// Returns fnfErr when the item does not exist but its folder does (the specification is then
// valid), dirNFErr when the folder is missing, bdNamErr for an unusable name, nsvErr for another
// volume.
OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec);
// The same from a Linux path (UTF-8).
OSErr FSMakeFSSpecFromPath(const std::filesystem::path& path, FSSpec* spec);
// The Linux path of a specification (empty when its folder id is unknown).
std::filesystem::path FSSpecToPath(const FSSpec& spec);
// The id of a folder path (made on first use), and the path of an id.
SInt32 FolderIDForPath(const std::filesystem::path& folder);
OSErr PathForFolderID(SInt32 dirID, std::filesystem::path* folder);

// --- Catalogue ---

OSErr FSpGetCatInfo(const FSSpec* spec, CatInfo* info);
// The folder with id dirID itself (its name and its parent's id).
OSErr GetFolderCatInfo(SInt16 vRefNum, SInt32 dirID, CatInfo* info);
// The items of a folder in catalogue order (by name); companions "._NAME" are not listed.
OSErr ListFolder(SInt16 vRefNum, SInt32 dirID, std::vector<CatInfo>* items);
OSErr FSpGetFInfo(const FSSpec* spec, FInfo* info);
OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* info);
// Type and creator implied by a file name's ending (both 0 when none applies).
void TypeCreatorForName(ConstStr255Param name, OSType* type, OSType* creator);

// --- Creating, deleting, renaming ---

// dupFNErr when the item exists.
OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, SInt16 scriptTag);
OSErr FSpDirCreate(const FSSpec* spec, SInt16 scriptTag, SInt32* createdDirID);
// Deletes a file (with its companion) or an empty folder (fBsyErr when not empty).
OSErr FSpDelete(const FSSpec* spec);
OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName);
// Puts the file `source` in the place of the file `target` of the same volume in one step,
// replacing it, and writes the folder through so that the move lasts. Companions stay where
// they are.
OSErr FSpMoveOver(const FSSpec* source, const FSSpec* target);

// --- Open data forks ---

// opWrErr when another fork holds the file open for writing (in any process).
OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum);
// count in: bytes asked; out: bytes done. A short read gives eofErr.
OSErr FSRead(SInt16 refNum, SInt32* count, void* buffer);
OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffer);
// The same at a position from the start of the file, leaving the mark where it is: one call
// into the system instead of a seek and a transfer. Writers keep the position at or before
// the end of the file; a write beyond it would leave a gap of zero bytes.
OSErr FSReadAt(SInt16 refNum, SInt32 position, SInt32* count, void* buffer);
OSErr FSWriteAt(SInt16 refNum, SInt32 position, SInt32* count, const void* buffer);
OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOffset);
OSErr GetFPos(SInt16 refNum, SInt32* position);
OSErr GetEOF(SInt16 refNum, SInt32* logEOF);
OSErr SetEOF(SInt16 refNum, SInt32 logEOF);
OSErr FSClose(SInt16 refNum);
// A fork over bytes in memory that stand for a file's bytes from `base` on: reads, the mark and
// the end of file answer as that file's would for those bytes (its end being theirs), without a
// call into the system. With fsRdPerm it refuses writes; with fsRdWrPerm it takes them as a
// file opened for writing would: a write past its end lengthens it (a gap reads as zeros),
// SetEOF cuts or lengthens it. Closed with FSClose; it has no specification.
OSErr OpenMemoryFork(std::vector<uint8_t> bytes, SInt32 base, SInt8 permission, SInt16* refNum);
// The bytes of an open fork in memory; null for any other reference number.
const std::vector<uint8_t>* MemoryForkBytes(SInt16 refNum);
// The specification of an open fork's file.
OSErr GetFCBSpec(SInt16 refNum, FSSpec* spec);
// Writes the fork's data through to the disk.
OSErr FSFlushFork(SInt16 refNum);

// --- Volumes ---

struct VolumeInfo {
  SInt16 vRefNum = kLinuxVolume;
  Str63 name = {0};
  UInt64 freeBytes = 0;  // available to this user
  UInt64 totalBytes = 0;
  bool locked = false;  // mounted read-only
};
// The default volume's figures are those of the file system of the current folder.
OSErr GetVolumeInfo(SInt16 vRefNum, VolumeInfo* info);
// The figures of the file system that holds an open fork's file.
OSErr GetForkVolumeInfo(SInt16 refNum, VolumeInfo* info);

// --- Saving by replacement ---

// Writes a new version of a file beside it and puts it in place only once it is complete,
// so the old version survives any failure. The temporary file is a hidden file in the same
// folder; Commit writes it through to the disk and renames it over the target.
class ReplaceFile {
 public:
  explicit ReplaceFile(const FSSpec& target);
  ~ReplaceFile();  // an uncommitted temporary file is removed
  ReplaceFile(const ReplaceFile&) = delete;
  ReplaceFile& operator=(const ReplaceFile&) = delete;

  // Creates the temporary file, open for reading and writing.
  OSErr Open();
  SInt16 refNum() const { return refNum_; }
  // Puts the new file in place with the given type and creator (0 and 0 keep the old file's,
  // or the name's). With keepOpen the fork stays open and now belongs to the target file;
  // the caller closes it. Without it the fork is closed.
  OSErr Commit(OSType creator, OSType fileType, bool keepOpen = false);
  void Abandon();

 private:
  FSSpec target_;
  std::filesystem::path tempPath_;
  SInt16 refNum_ = 0;
};
