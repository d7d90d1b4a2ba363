/*
 * Maps classic Mac file calls onto Linux files: a specification (volume, folder id, Mac name)
 * becomes a path, and an open data fork becomes a number. Two process-wide tables carry the state,
 * one pairing folder ids with paths and one holding open forks by number, and a rename must update
 * both. Catalogue calls turn a specification into a path first and then ask the file system, with
 * type and creator coming from the companion file or, failing that, from the name's ending. Reads
 * and writes look up the fork and work by position, on a file or on bytes in memory. Saving by
 * replacement opens a temporary as an ordinary fork, lets the caller write it, then commits it
 * over the target or abandons it.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

#include "platform/AppleDouble.h"
#include "platform/FileFaults.h"
#include "platform/FileIO.h"
#include "platform/MacRoman.h"

namespace fs = std::filesystem;
using fileio::ErrnoToOSErr;

namespace {

constexpr const char* kVolumeName = "Linux";
// 66 years with 17 leap days: (66 * 365 + 17) * 86400 = 2082844800.
constexpr uint32_t kSecondsFrom1904To1970 = 2082844800u;

// --- Names ---

bool MacNameValid(const unsigned char* name) {
  // A Mac name holds 1 to 63 bytes after its length byte. "." and ".." would name a folder itself
  // or its parent on Linux, a colon separates folders in Mac paths, and a zero byte would cut the
  // path short in system calls.
  if (!name || name[0] == 0 || name[0] > 63) return false;
  std::string s = PToStd(name);
  if (s == "." || s == "..") return false;
  return s.find(':') == std::string::npos && s.find('\0') == std::string::npos;
}

// The two systems swap separators: a slash is legal in a Mac name and a colon in a Linux one, so
// "1/2" is stored as "1:2". MacNameFromLinux turns it back.
std::string LinuxName(const unsigned char* macName) {
  std::string s = MacRomanToUtf8(PToStd(macName));
  std::replace(s.begin(), s.end(), '/', ':');
  return s;
}

// False when the Linux name has no Mac form (characters outside Mac Roman, or too long).
bool MacNameFromLinux(std::string linuxName, unsigned char* out) {
  // The length is counted after conversion, in Mac Roman bytes, so an accented letter counts once
  // although UTF-8 needs two bytes for it. Converting back and comparing catches any character
  // that was lost, which would otherwise give a name that leads to no file.
  std::replace(linuxName.begin(), linuxName.end(), ':', '/');
  std::string mac = Utf8ToMacRoman(linuxName);
  if (mac.empty() || mac.size() > 63 || MacRomanToUtf8(mac) != linuxName) return false;
  StdToP(mac, out, 64);
  return true;
}

// Copies the length byte and the characters it counts; dst must have room for src[0] + 1 bytes.
void SetPName(unsigned char* dst, const unsigned char* src) {
  std::memcpy(dst, src, size_t(src[0]) + 1);
}

// --- Folder ids ---

struct FolderTable {
  std::map<std::string, SInt32> ids{{"/", fsRtDirID}};
  std::map<SInt32, std::string> paths{{fsRtDirID, "/"}};
  SInt32 next = 100;
};

FolderTable& Folders() {
  static FolderTable table;
  return table;
}

// The key form of the folder table: absolute, without "." or ".." parts and without a trailing
// slash, so "/home/a/../b/" gives "/home/b" while "/" stays. The work is done on the text alone,
// so symbolic links are not resolved.
std::string NormalPath(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec).lexically_normal();
  std::string s = abs.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// stat follows symbolic links, so a link to a folder counts as one; an item that cannot be reached
// counts as none.
bool IsFolder(const fs::path& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The Linux path a specification names, without checking that anything exists.
OSErr SpecPath(const FSSpec* spec, fs::path* out) {
  if (!spec) return paramErr;
  if (spec->vRefNum != 0 && spec->vRefNum != kLinuxVolume) return nsvErr;
  // The root has no parent folder, so this parent id alone names it and the specification's name
  // is not looked at.
  if (spec->parID == fsRtParID) {
    *out = "/";
    return noErr;
  }
  if (!MacNameValid(spec->name)) return bdNamErr;
  fs::path folder;
  if (OSErr err = PathForFolderID(spec->parID, &folder)) return err;
  *out = folder / LinuxName(spec->name);
  return noErr;
}

// Like SpecPath, and the folder that holds the item must exist.
OSErr SpecPathInFolder(const FSSpec* spec, fs::path* out) {
  if (OSErr err = SpecPath(spec, out)) return err;
  if (*out != "/" && !IsFolder(out->parent_path())) return dirNFErr;
  return noErr;
}

// The reverse of SpecPath. The specification is complete when the result is fnfErr, so a caller
// can go on to create the file; with bdNamErr or dirNFErr it is only partly filled.
OSErr SpecForPath(const fs::path& path, FSSpec* spec) {
  std::string p = NormalPath(path);
  spec->vRefNum = kLinuxVolume;
  if (p == "/") {
    spec->parID = fsRtParID;
    StdToP(kVolumeName, spec->name, 64);
    return noErr;
  }
  fs::path full(p);
  if (!MacNameFromLinux(full.filename().string(), spec->name)) return bdNamErr;
  if (!IsFolder(full.parent_path())) return dirNFErr;
  spec->parID = FolderIDForPath(full.parent_path());
  struct stat st;
  return stat(full.c_str(), &st) == 0 ? OSErr(noErr) : OSErr(fnfErr);
}

// --- Open forks ---

struct Fork {
  int fd = -1;
  fs::path path;
  bool canWrite = false;
  // A fork over bytes in memory has no file: its bytes stand for a file's from `base` on.
  bool inMemory = false;
  std::vector<uint8_t> bytes;
  int64_t base = 0;
  // A file's mark too is kept here, and reads and writes at the mark go to it by position: a
  // record written at a place would otherwise cost three system calls besides the write.
  int64_t mark = 0;
  // Only meaningful for a fork in memory. A file's fork has no bytes here, so SetFPos and GetEOF
  // replace this with the size from fstat.
  int64_t End() const { return base + int64_t(bytes.size()); }
};

// A map keeps its elements in place while others come and go, so a pointer from FindFork holds
// until that fork is closed.
std::map<SInt16, Fork>& Forks() {
  static std::map<SInt16, Fork> forks;
  return forks;
}

Fork* FindFork(SInt16 refNum) {
  auto it = Forks().find(refNum);
  return it == Forks().end() ? nullptr : &it->second;
}

// Numbers run from 100 to 32767 and then start again at 100, passing over those in use. A number
// just closed is therefore not handed out at once, and 0 is never given, which lets ReplaceFile
// use it for "no fork".
SInt16 AddFork(Fork fork) {
  static SInt16 next = 100;
  auto& forks = Forks();
  while (forks.count(next)) next = next == INT16_MAX ? 100 : SInt16(next + 1);
  SInt16 ref = next;
  forks[ref] = std::move(fork);
  next = next == INT16_MAX ? 100 : SInt16(next + 1);
  return ref;
}

// An advisory lock on the whole file held by this open file description: exclusive for a
// writer, shared for a shared writer, so a second writer is refused in any process.
bool TakeLock(int fd, short type) {
  // Zeroing matters twice: start and length 0 cover the whole file however it grows, and locks of
  // this kind require l_pid to be 0.
  struct flock fl = {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  // The lock belongs to the open file description. With ordinary process locks, closing any other
  // descriptor of the same file, as IsOpen does, would drop it.
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Whether a file is open here, or open for writing in any process.
bool IsOpen(const fs::path& path) {
  struct stat st;
  // Opening a pipe would wait for a writer, a device may be anything: only files are probed.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // Files are compared by device and inode, so another path or a hard link to the same file is
  // recognised. A fork in memory has fd -1, fstat fails on it and it is passed over.
  for (const auto& [ref, fork] : Forks()) {
    struct stat fst;
    if (fstat(fork.fd, &fst) == 0 && fst.st_dev == st.st_dev && fst.st_ino == st.st_ino)
      return true;
  }
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock fl = {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  // Asks whether an exclusive lock could be placed, without placing it; F_UNLCK comes back when
  // nothing stands in the way. Read-only opens take no lock, so readers in other processes go
  // unnoticed.
  bool locked = fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  close(fd);
  return locked;
}

// Keeps folder ids and open forks pointing at the same items after a rename. Both paths must be in
// the form NormalPath gives, since they are compared as text.
void RenameInTables(const std::string& from, const std::string& to) {
  auto moved = [&](const std::string& p) -> std::string {
    if (p == from) return to;
    // The slash test limits the change to items inside the folder. With "/a/b" renamed to "/a/x",
    // "/a/b/c" becomes "/a/x/c" but "/a/bc" stays.
    if (p.size() > from.size() && p.compare(0, from.size(), from) == 0 && p[from.size()] == '/')
      return to + p.substr(from.size());
    return p;
  };
  auto& table = Folders();
  // The keys of ids are the paths themselves, so that map is built anew from the changed paths
  // instead of being edited while it is walked.
  std::map<std::string, SInt32> ids;
  for (auto& [id, p] : table.paths) {
    p = moved(p);
    ids[p] = id;
  }
  table.ids = std::move(ids);
  for (auto& [ref, fork] : Forks()) fork.path = moved(fork.path.string());
}

// Mac dates count local time from 1904, hence the zone's offset: the start of 1970 in UTC, seen in
// a zone one hour ahead, gives 2082844800 + 3600 = 2082848400. The sum is made in 64 bits and then
// cut to 32.
UInt32 MacSeconds(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return UInt32(int64_t(t) + tm.tm_gmtoff + kSecondsFrom1904To1970);
}

FInfo FInfoFromName(const unsigned char* name) {
  FInfo info;
  TypeCreatorForName(name, &info.fdType, &info.fdCreator);
  return info;
}

// Tells whether Finder information is just what the name implies, in which case FSpCreate and
// FSpSetFInfo need no companion to hold it.
bool SameFInfo(const FInfo& a, const FInfo& b) {
  return a.fdType == b.fdType && a.fdCreator == b.fdCreator && a.fdFlags == b.fdFlags &&
         a.fdLocation == b.fdLocation && a.fdFldr == b.fdFldr;
}

// The companion's Finder information, else the name's. Companions that gave a file a resource
// fork once held zeros for a type and creator they did not have: the name's stand in for them.
FInfo CompanionFInfo(const AppleDouble& ad, const unsigned char* macName) {
  if (!ad.hasFinderInfo) return FInfoFromName(macName);
  FInfo info = ad.finderInfo;
  // Only when both are zero does the name step in; a companion with either one set keeps its pair,
  // and the flags and location come from the companion in both cases.
  if (info.fdType == 0 && info.fdCreator == 0)
    TypeCreatorForName(macName, &info.fdType, &info.fdCreator);
  return info;
}

// From the companion, else from the name. A companion that is there but cannot be read is an
// error; a damaged one counts as none.
OSErr FileFInfo(const fs::path& path, const unsigned char* macName, FInfo* info) {
  AppleDouble ad;
  uint64_t forkLength = 0;
  OSErr err = ReadAppleDoubleInfo(path, &ad, &forkLength);
  // fnfErr and mapReadErr fall through to the name's information; any other failure goes to the
  // caller.
  if (err != noErr && err != fnfErr && err != mapReadErr) return err;
  *info = err == noErr ? CompanionFInfo(ad, macName) : FInfoFromName(macName);
  return noErr;
}

OSErr FillCatInfo(const fs::path& path, SInt32 parID, const unsigned char* macName, CatInfo* info) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrnoToOSErr(errno);
  *info = CatInfo{};
  info->isFolder = S_ISDIR(st.st_mode);
  info->parID = parID;
  SetPName(info->name, macName);
  info->locked = access(path.c_str(), W_OK) != 0;
  info->modDate = MacSeconds(st.st_mtime);
  if (info->isFolder) {
    // Describing a folder also enters it in the folder table, so the id handed back can be used at
    // once in later calls.
    info->dirID = FolderIDForPath(path);
    info->finderInfo.fdType = kFolderType;
    return noErr;
  }
  info->dataLength = st.st_size;
  info->open = IsOpen(path);
  AppleDouble ad;
  uint64_t forkLength = 0;
  // Unlike FileFInfo, a companion that cannot be read does not fail the call; the entry is still
  // filled in, with the fork length left at its default.
  if (ReadAppleDoubleInfo(path, &ad, &forkLength) == noErr) info->rsrcLength = SInt64(forkLength);
  info->finderInfo = CompanionFInfo(ad, macName);
  return noErr;
}

// Walks a classic partial path (tokens separated by ':'; an empty token goes up one folder).
OSErr ResolvePartialPath(fs::path folder, const std::string& rest, FSSpec* spec) {
  // Examples from folder "/a/b": "" gives the folder itself, ":" its parent "/a", ":x" the item
  // "/a/x", and "c:d" the item "/a/b/c/d".
  std::vector<std::string> tokens;
  size_t start = 0;
  for (;;) {
    size_t colon = rest.find(':', start);
    tokens.push_back(
        rest.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (!tokens.empty() && tokens.back().empty()) tokens.pop_back();  // a trailing colon
  // All but the last token must be existing folders. The last may be missing, which is told by
  // fnfErr with the specification filled in.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].empty()) {
      // At the root this changes nothing, since the parent path of "/" is "/".
      folder = folder.parent_path();
      continue;
    }
    Str255 name;
    StdToP(tokens[i], name);
    if (!MacNameValid(name)) return bdNamErr;
    folder /= LinuxName(name);
    if (!IsFolder(folder)) return dirNFErr;
  }
  if (tokens.empty()) return SpecForPath(folder, spec);
  if (tokens.back().empty()) return SpecForPath(folder.parent_path(), spec);
  Str255 name;
  StdToP(tokens.back(), name);
  if (!MacNameValid(name)) return bdNamErr;
  if (!IsFolder(folder)) return dirNFErr;
  // Filled in before the item is looked for, so the caller has a usable specification with fnfErr
  // too.
  spec->vRefNum = kLinuxVolume;
  spec->parID = FolderIDForPath(folder);
  SetPName(spec->name, name);
  struct stat st;
  return stat((folder / LinuxName(name)).c_str(), &st) == 0 ? OSErr(noErr) : OSErr(fnfErr);
}

bool ValidVolume(SInt16 vRefNum) { return vRefNum == 0 || vRefNum == kLinuxVolume; }

void FillVolumeInfo(const struct statvfs& sv, VolumeInfo* info) {
  *info = VolumeInfo{};
  StdToP(kVolumeName, info->name, 64);
  // f_bavail counts the blocks open to ordinary users, not those reserved for the superuser. The
  // count is widened before multiplying so a large disk does not overflow.
  info->freeBytes = filefaults::FreeBytes(UInt64(sv.f_bavail) * sv.f_frsize);
  info->totalBytes = UInt64(sv.f_blocks) * sv.f_frsize;
  info->locked = (sv.f_flag & ST_RDONLY) != 0;
}

}  // namespace

// --- Stored specifications ---

void WriteFSSpec(be::Writer& w, const FSSpec& spec) {
  w.S16(spec.vRefNum);
  w.S32(spec.parID);
  w.PString(spec.name, 64);
}

// Must read the fields in the order and widths WriteFSSpec uses: 16 bits, 32 bits, then the name
// in its 64-byte form.
FSSpec ReadFSSpec(be::Reader& r) {
  FSSpec spec;
  spec.vRefNum = r.S16();
  spec.parID = r.S32();
  r.PString(spec.name, 64);
  return spec;
}

// --- Specifications and paths ---

SInt32 FolderIDForPath(const fs::path& folder) {
  auto& table = Folders();
  std::string p = NormalPath(folder);
  auto it = table.ids.find(p);
  if (it != table.ids.end()) return it->second;
  SInt32 id = table.next++;
  table.ids[p] = id;
  table.paths[id] = p;
  return id;
}

OSErr PathForFolderID(SInt32 dirID, fs::path* folder) {
  // Id 0 stands for the current folder, worked out on each call. Any other id must have come from
  // FolderIDForPath or be the root's; the folder may have gone since, which callers check.
  if (dirID == 0) {
    *folder = NormalPath(fs::current_path());
    return noErr;
  }
  auto& table = Folders();
  auto it = table.paths.find(dirID);
  if (it == table.paths.end()) return dirNFErr;
  *folder = it->second;
  return noErr;
}

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec) {
  if (!spec) return paramErr;
  if (!ValidVolume(vRefNum)) return nsvErr;
  // A missing name counts as an empty one and leads to the folder itself.
  std::string name = fileName ? PToStd(fileName) : "";
  size_t colon = name.find(':');
  // A colon after the first character makes a full path, and dirID is then not used:
  // "Linux:home:x" resolves "home:x" from the root. A leading colon, or none, makes the path
  // relative to dirID, so a bare "x" is an item in that folder.
  if (colon != std::string::npos && colon > 0) {  // a full path: the volume's name first
    if (name.substr(0, colon) != kVolumeName) return nsvErr;
    return ResolvePartialPath("/", name.substr(colon + 1), spec);
  }
  fs::path folder;
  if (OSErr err = PathForFolderID(dirID, &folder)) return err;
  if (!IsFolder(folder)) return dirNFErr;
  return ResolvePartialPath(folder, colon == 0 ? name.substr(1) : name, spec);
}

OSErr FSMakeFSSpecFromPath(const fs::path& path, FSSpec* spec) {
  if (!spec) return paramErr;
  return SpecForPath(path, spec);
}

// An empty path means the specification is not valid; a path that is not empty may still lead to
// nothing.
fs::path FSSpecToPath(const FSSpec& spec) {
  fs::path p;
  return SpecPath(&spec, &p) == noErr ? p : fs::path();
}

// --- Catalogue ---

OSErr FSpGetCatInfo(const FSSpec* spec, CatInfo* info) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  // The root is described as a folder by its id, because the name in a specification of the root
  // is not checked.
  if (spec->parID == fsRtParID) return GetFolderCatInfo(spec->vRefNum, fsRtDirID, info);
  return FillCatInfo(path, spec->parID, spec->name, info);
}

OSErr GetFolderCatInfo(SInt16 vRefNum, SInt32 dirID, CatInfo* info) {
  if (!ValidVolume(vRefNum)) return nsvErr;
  fs::path folder;
  if (OSErr err = PathForFolderID(dirID, &folder)) return err;
  if (!IsFolder(folder)) return dirNFErr;
  FSSpec spec;
  if (OSErr err = SpecForPath(folder, &spec)) return err;
  OSErr err = FillCatInfo(folder, spec.parID, spec.name, info);
  if (!err && folder == "/") info->parID = fsRtParID;
  return err;
}

OSErr ListFolder(SInt16 vRefNum, SInt32 dirID, std::vector<CatInfo>* items) {
  if (!ValidVolume(vRefNum)) return nsvErr;
  fs::path folder;
  if (OSErr err = PathForFolderID(dirID, &folder)) return err;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return errno == ENOENT ? OSErr(dirNFErr) : ErrnoToOSErr(errno);
  // Taken from the path and not from dirID, so a listing of folder 0 carries the current folder's
  // real id as the parent.
  SInt32 id = FolderIDForPath(folder);
  std::vector<CatInfo> found;
  while (struct dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;  // hidden files, companions, temporaries
    CatInfo info;
    Str63 macName;
    // An item whose name has no Mac form cannot be named by a specification, so it is left out, as
    // is one that vanishes before FillCatInfo reaches it.
    if (!MacNameFromLinux(name, macName)) continue;
    if (FillCatInfo(folder / name, id, macName, &info) == noErr) found.push_back(info);
  }
  closedir(dir);
  // Case is ignored first, then the raw bytes decide, because Linux lets both "README" and
  // "Readme" exist: they tie in capitals, and "README" comes first as 'E' is below 'e'. Without
  // the second test their order could differ between listings.
  std::sort(found.begin(), found.end(), [](const CatInfo& a, const CatInfo& b) {
    std::string x = PToStd(a.name), y = PToStd(b.name);
    for (auto& c : x) c = char(MacRomanUpper(uint8_t(c)));
    for (auto& c : y) c = char(MacRomanUpper(uint8_t(c)));
    return x != y ? x < y : PToStd(a.name) < PToStd(b.name);
  });
  *items = std::move(found);
  return noErr;
}

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* info) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrnoToOSErr(errno);
  if (S_ISDIR(st.st_mode)) {
    *info = FInfo{};
    info->fdType = kFolderType;
    return noErr;
  }
  return FileFInfo(path, spec->name, info);
}

OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* info) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrnoToOSErr(errno);
  if (S_ISDIR(st.st_mode)) return notAFileErr;
  AppleDouble ad;
  OSErr err = ReadAppleDouble(path, &ad);
  // With no companion and nothing to say beyond what the name implies, none is made.
  if (err == fnfErr && SameFInfo(*info, FInfoFromName(spec->name))) return noErr;
  // Stopping here keeps an unreadable companion from being overwritten by one that has only Finder
  // information. When the read succeeds, the new information goes into the companion's existing
  // contents.
  if (err && err != fnfErr) return err;
  ad.hasFinderInfo = true;
  ad.finderInfo = *info;
  return WriteAppleDouble(path, ad);
}

// Sets both codes to zero when no ending fits. Each ending has its only dot at the front, so at
// most one can match and the table's order does not matter.
void TypeCreatorForName(ConstStr255Param name, OSType* type, OSType* creator) {
  struct Ending {
    const char* ending;
    OSType type, creator;
  };
  static const Ending kEndings[] = {
      {".lbl", FourCC("MVld"), FourCC("DU_2")},  {".dbl", FourCC("MVdb"), FourCC("DU_2")},
      {".mbl", FourCC("MVmm"), FourCC("DU_2")},  {".idx", FourCC("MVix"), FourCC("DU_2")},
      {".swp", FourCC("TsSw"), FourCC("TsLk")},  {".prefs", FourCC("Pref"), FourCC("DU_2")},
      {".txt", FourCC("TEXT"), FourCC("EDIT")},  {".eps", FourCC("EPSF"), FourCC("????")},
      {".pict", FourCC("PICT"), FourCC("????")}, {".pct", FourCC("PICT"), FourCC("????")},
      {".lbf", FourCC("MVLb"), FourCC("DU_2")},
  };
  *type = *creator = 0;
  std::string n = PToStd(name);
  for (auto& c : n) c = char(MacRomanLower(uint8_t(c)));
  for (const auto& e : kEndings) {
    size_t len = std::strlen(e.ending);
    // The name must be longer than the ending: "a.txt" matches, ".txt" alone does not.
    if (n.size() > len && n.compare(n.size() - len, len, e.ending) == 0) {
      *type = e.type;
      *creator = e.creator;
      return;
    }
  }
}

// --- Creating, deleting, renaming ---

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, SInt16) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  if (spec->parID == fsRtParID) return dupFNErr;
  // O_EXCL makes an existing file an error, and this comes before the old companion is removed, so
  // a failed create cannot strip an existing file of its companion.
  int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return ErrnoToOSErr(errno);
  close(fd);
  // A stale fork of an earlier file of this name.
  if (HasCompanionFile(path)) unlink(CompanionPath(path).c_str());
  FInfo info;
  info.fdType = fileType;
  info.fdCreator = creator;
  if (SameFInfo(info, FInfoFromName(spec->name))) return noErr;
  AppleDouble ad;
  ad.hasFinderInfo = true;
  ad.finderInfo = info;
  OSErr err = WriteAppleDouble(path, ad);
  // The new file is taken away again when its type and creator cannot be stored, so a failed
  // create leaves no file behind.
  if (err) unlink(path.c_str());
  return err;
}

OSErr FSpDirCreate(const FSSpec* spec, SInt16, SInt32* createdDirID) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  if (spec->parID == fsRtParID) return dupFNErr;
  if (mkdir(path.c_str(), 0777) != 0) return ErrnoToOSErr(errno);
  // A folder made again at a path already in the table gets the id that path had before.
  if (createdDirID) *createdDirID = FolderIDForPath(path);
  return noErr;
}

OSErr FSpDelete(const FSSpec* spec) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  if (spec->parID == fsRtParID) return fBsyErr;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrnoToOSErr(errno);
  // A folder goes only when empty, hidden files included. Systems may report a folder in use by
  // contents as EEXIST or ENOTEMPTY; both are turned into one result.
  if (S_ISDIR(st.st_mode))
    return rmdir(path.c_str()) == 0 ? OSErr(noErr)
                                    : ErrnoToOSErr(errno == EEXIST ? ENOTEMPTY : errno);
  if (IsOpen(path)) return fBsyErr;
  // Looked up first but removed last: if the file cannot be deleted, its companion stays with it.
  const bool companion = HasCompanionFile(path);
  if (unlink(path.c_str()) != 0) return ErrnoToOSErr(errno);
  if (companion) unlink(CompanionPath(path).c_str());
  return noErr;
}

OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  if (!MacNameValid(newName)) return bdNamErr;
  if (spec->parID == fsRtParID) return paramErr;
  fs::path target = path.parent_path() / LinuxName(newName);
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return ErrnoToOSErr(errno);
  // Without this, renaming an item to its own name would be refused below, because the target
  // exists.
  if (path == target) return noErr;
  // This rename does not go through fileio::RenameFile, which would replace an existing target, so
  // the fault hook is asked here.
  if (OSErr err = filefaults::Injected(filefaults::Op::rename)) return err;
  // RENAME_NOREPLACE makes the check for an existing target and the rename one step, so a file
  // made in between by another process is not overwritten.
  if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
    return ErrnoToOSErr(errno);
  if (S_ISDIR(st.st_mode)) {
    RenameInTables(NormalPath(path), NormalPath(target));
  } else {
    RenameInTables(path.string(), target.string());
    if (HasCompanionFile(path)) rename(CompanionPath(path).c_str(), CompanionPath(target).c_str());
  }
  return noErr;
}

// Only the data file moves. Companions stay where they are, so the one beside the target goes on
// describing the file of that name.
OSErr FSpMoveOver(const FSSpec* source, const FSSpec* target) {
  fs::path from, to;
  if (OSErr err = SpecPathInFolder(source, &from)) return err;
  if (OSErr err = SpecPathInFolder(target, &to)) return err;
  if (IsFolder(from) || IsFolder(to)) return notAFileErr;
  if (OSErr err = fileio::RenameFile(from, to)) return err;
  RenameInTables(from.string(), to.string());
  return noErr;
}

// --- Open data forks ---

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum) {
  fs::path path;
  if (OSErr err = SpecPathInFolder(spec, &path)) return err;
  if (permission < fsCurPerm || permission > fsRdWrShPerm) return paramErr;
  // Tested here because Linux would open a folder for reading without complaint.
  if (IsFolder(path)) return notAFileErr;
  bool write = permission != fsRdPerm;
  int fd = open(path.c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  // fsCurPerm asks for whatever access is possible, so it falls back to reading when writing is
  // denied; the other writing permissions fail instead.
  if (fd < 0 && permission == fsCurPerm && (errno == EACCES || errno == EROFS)) {
    write = false;
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) return ErrnoToOSErr(errno);
  // An exclusive writer shuts out every other writer, while shared writers admit each other. A
  // read-only open takes no lock and so succeeds beside a writer.
  if (write && !TakeLock(fd, permission == fsRdWrShPerm ? F_RDLCK : F_WRLCK)) {
    close(fd);
    return opWrErr;
  }
  Fork fork;
  fork.fd = fd;
  fork.path = path;
  fork.canWrite = write;
  *refNum = AddFork(fork);
  return noErr;
}

namespace {

// A read of a fork in memory: a copy, the mark moving as a file's would.
OSErr ReadMemory(Fork& fork, int64_t position, SInt32* count, void* buffer) {
  const int64_t start = position >= 0 ? position : fork.mark;
  if (start < fork.base) {
    *count = 0;
    return posErr;
  }
  // With base 100, 10 bytes and a read of 20 from 105, End() is 110, so 5 bytes are copied from
  // index 5 and the result is eofErr. A start past the end gives a negative length, which becomes
  // 0.
  const int64_t done = std::clamp<int64_t>(fork.End() - start, 0, *count);
  if (done > 0) std::memcpy(buffer, fork.bytes.data() + (start - fork.base), size_t(done));
  if (position < 0) fork.mark = start + done;
  const bool shortRead = done < *count;
  *count = SInt32(done);
  return shortRead ? OSErr(eofErr) : OSErr(noErr);
}

// A write into a fork in memory at `start`, which may lie past its end but not before its first
// byte; the mark moves when the write was at it.
OSErr WriteMemory(Fork& fork, int64_t start, SInt32 count, const void* buffer, bool atMark) {
  if (start < fork.base) return posErr;
  const size_t from = size_t(start - fork.base);
  // A gap before the write is filled with zeros: with base 100 and 10 bytes, 4 bytes at 115 grow
  // the fork to 19 and leave indexes 10 to 14 zero.
  if (from + size_t(count) > fork.bytes.size()) fork.bytes.resize(from + size_t(count));
  if (count > 0) std::memcpy(fork.bytes.data() + from, buffer, size_t(count));
  if (atMark) fork.mark = start + count;
  return noErr;
}

// A read from `position`, or from the mark when it is negative.
OSErr ReadFork(SInt16 refNum, int64_t position, SInt32* count, void* buffer) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  if (!count || *count < 0) return paramErr;
  if (fork->inMemory) return ReadMemory(*fork, position, count, buffer);
  // The position is always passed on explicitly, so the descriptor's own mark plays no part and
  // fork->mark is the only one to keep right.
  const int64_t start = position >= 0 ? position : fork->mark;
  size_t done = 0;
  OSErr err = fileio::ReadFully(fork->fd, buffer, size_t(*count), start, &done);
  // The mark moves by what was really read, even after an error; a read at a given position leaves
  // it alone.
  if (position < 0) fork->mark = start + int64_t(done);
  bool shortRead = done < size_t(*count);
  *count = SInt32(done);
  return err ? err : shortRead ? OSErr(eofErr) : OSErr(noErr);
}

// A write at `position`, or at the mark when it is negative. Forks stay within 32-bit lengths.
OSErr WriteFork(SInt16 refNum, int64_t position, SInt32* count, const void* buffer) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  if (!count || *count < 0) return paramErr;
  if (!fork->canWrite) {
    *count = 0;
    return wrPermErr;
  }
  const int64_t start = position >= 0 ? position : fork->mark;
  // Added in 64 bits, so the test itself cannot overflow: 1000 bytes at 2147483000 would end at
  // 2147484000, past 2147483647, and nothing is written.
  if (start + *count > INT32_MAX) {
    *count = 0;
    return dskFulErr;
  }
  if (fork->inMemory) return WriteMemory(*fork, start, *count, buffer, position < 0);
  size_t done = 0;
  OSErr err = fileio::WriteFully(fork->fd, buffer, size_t(*count), start, &done);
  if (position < 0) fork->mark = start + int64_t(done);
  // On success all bytes were written, so *count is already right.
  if (err) *count = SInt32(done);
  return err;
}

}  // namespace

OSErr FSRead(SInt16 refNum, SInt32* count, void* buffer) {
  return ReadFork(refNum, -1, count, buffer);
}

OSErr FSWrite(SInt16 refNum, SInt32* count, const void* buffer) {
  return WriteFork(refNum, -1, count, buffer);
}

OSErr FSReadAt(SInt16 refNum, SInt32 position, SInt32* count, void* buffer) {
  // A negative position would mean "at the mark" to ReadFork, so it is refused here; a bad fork
  // number is reported in preference.
  if (position < 0) return FindFork(refNum) ? OSErr(posErr) : OSErr(rfNumErr);
  return ReadFork(refNum, position, count, buffer);
}

OSErr FSWriteAt(SInt16 refNum, SInt32 position, SInt32* count, const void* buffer) {
  if (position < 0) return FindFork(refNum) ? OSErr(posErr) : OSErr(rfNumErr);
  return WriteFork(refNum, position, count, buffer);
}

OSErr SetFPos(SInt16 refNum, SInt16 posMode, SInt32 posOffset) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  int64_t size = fork->End();
  const int64_t mark = fork->mark;
  if (!fork->inMemory) {
    struct stat st;
    if (fstat(fork->fd, &st) != 0) return ioErr;
    size = st.st_size;
  }
  int64_t target;
  switch (posMode) {
    case fsAtMark: target = mark; break;
    // With 50 bytes in a file, fsFromLEOF and -10 give 40, while fsFromStart and 80 put the mark
    // at 50 with eofErr.
    case fsFromStart: target = posOffset; break;
    case fsFromLEOF: target = size + posOffset; break;
    case fsFromMark: target = mark + posOffset; break;
    default: return paramErr;
  }
  // The mark is left where it was; a fork in memory has nothing before its base.
  if (target < (fork->inMemory ? fork->base : 0)) return posErr;
  OSErr result = noErr;
  if (target > size) {  // the mark stops at the end of the file
    target = size;
    result = eofErr;
  }
  fork->mark = target;
  return result;
}

OSErr GetFPos(SInt16 refNum, SInt32* position) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  if (fork->mark < 0 || fork->mark > INT32_MAX) return posErr;
  *position = SInt32(fork->mark);
  return noErr;
}

OSErr GetEOF(SInt16 refNum, SInt32* logEOF) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  int64_t size = fork->End();
  if (!fork->inMemory) {
    struct stat st;
    if (fstat(fork->fd, &st) != 0) return ioErr;
    size = st.st_size;
  }
  // The classic interface reports lengths in a signed 32-bit number, so a longer file is an error
  // and not a cut-off length.
  if (size > INT32_MAX) return posErr;
  *logEOF = SInt32(size);
  return noErr;
}

OSErr SetEOF(SInt16 refNum, SInt32 logEOF) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  if (logEOF < 0) return paramErr;
  if (!fork->canWrite) return wrPermErr;
  if (fork->inMemory) {
    if (logEOF < fork->base) return posErr;
    // logEOF counts from the start of the file the bytes stand for, so the base is taken off.
    // Growth adds zeros, as ftruncate does for a file.
    fork->bytes.resize(size_t(logEOF - fork->base));
  } else if (OSErr err = filefaults::Injected(filefaults::Op::write)) {
    return err;
  } else if (ftruncate(fork->fd, off_t(logEOF)) != 0) {
    return ErrnoToOSErr(errno);
  }
  // The mark may not lie past the new end; lengthening the fork leaves it in place.
  fork->mark = std::min<int64_t>(fork->mark, logEOF);
  return noErr;
}

OSErr FSClose(SInt16 refNum) {
  auto it = Forks().find(refNum);
  if (it == Forks().end()) return rfNumErr;
  int fd = it->second.fd;
  const bool inMemory = it->second.inMemory;
  // The number is given up before the descriptor is closed, so it is invalid afterwards even when
  // close reports an error. Closing also releases the fork's lock.
  Forks().erase(it);
  return inMemory || close(fd) == 0 ? OSErr(noErr) : OSErr(ioErr);
}

OSErr OpenMemoryFork(std::vector<uint8_t> bytes, SInt32 base, SInt8 permission, SInt16* refNum) {
  // The whole range must fit in 32 bits, as the positions of FSReadAt and GetFPos do.
  if (base < 0 || int64_t(base) + int64_t(bytes.size()) > INT32_MAX) return paramErr;
  if (permission != fsRdPerm && permission != fsRdWrPerm) return paramErr;
  Fork fork;
  fork.inMemory = true;
  fork.canWrite = permission == fsRdWrPerm;
  fork.bytes = std::move(bytes);
  // The mark starts at the first byte held, not at 0, since positions before the base are refused.
  fork.base = fork.mark = base;
  *refNum = AddFork(std::move(fork));
  return noErr;
}

// The pointer holds until the fork is closed, but a write or SetEOF may move the bytes it leads
// to.
const std::vector<uint8_t>* MemoryForkBytes(SInt16 refNum) {
  const Fork* fork = FindFork(refNum);
  return fork && fork->inMemory ? &fork->bytes : nullptr;
}

OSErr GetFCBSpec(SInt16 refNum, FSSpec* spec) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  if (fork->inMemory) return paramErr;
  // fork->path follows renames made through this code, so the specification names the file where
  // it is now and not where it was opened.
  OSErr err = SpecForPath(fork->path, spec);
  return err == fnfErr ? OSErr(noErr) : err;  // an open file may have been deleted meanwhile
}

OSErr FSFlushFork(SInt16 refNum) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  return fork->inMemory ? OSErr(noErr) : fileio::SyncFile(fork->fd);
}

// --- Volumes ---

OSErr GetVolumeInfo(SInt16 vRefNum, VolumeInfo* info) {
  if (!ValidVolume(vRefNum)) return nsvErr;
  struct statvfs sv;
  // The space reported is that of the file system holding the current folder; GetForkVolumeInfo
  // asks the one holding the open file, which may be another.
  if (statvfs(".", &sv) != 0) return ErrnoToOSErr(errno);
  FillVolumeInfo(sv, info);
  return noErr;
}

OSErr GetForkVolumeInfo(SInt16 refNum, VolumeInfo* info) {
  Fork* fork = FindFork(refNum);
  if (!fork) return rfNumErr;
  struct statvfs sv;
  if (fstatvfs(fork->fd, &sv) != 0) return ErrnoToOSErr(errno);
  FillVolumeInfo(sv, info);
  return noErr;
}

// --- Saving by replacement ---

ReplaceFile::ReplaceFile(const FSSpec& target) : target_(target) {}

// A replacement that was not committed is thrown away, leaving the target as it was.
ReplaceFile::~ReplaceFile() { Abandon(); }

OSErr ReplaceFile::Open() {
  // Opening again discards an earlier temporary first, so one object has at most one.
  Abandon();
  fs::path path;
  if (OSErr err = SpecPathInFolder(&target_, &path)) return err;
  if (IsFolder(path)) return notAFileErr;
  OSErr err;
  int fd = fileio::MakeTempBeside(path, &tempPath_, &err);
  if (fd < 0) return err;
  // The lock stays with the open file through the rename, so a fork kept open after Commit goes on
  // holding the new file against other writers.
  TakeLock(fd, F_WRLCK);
  Fork fork;
  fork.fd = fd;
  fork.path = tempPath_;
  fork.canWrite = true;
  refNum_ = AddFork(fork);
  return noErr;
}

OSErr ReplaceFile::Commit(OSType creator, OSType fileType, bool keepOpen) {
  Fork* fork = FindFork(refNum_);
  if (!fork) return rfNumErr;
  fs::path path = FSSpecToPath(target_);
  // On failure the fork and the temporary are still held, so the caller can try again or abandon
  // them.
  if (OSErr err = fileio::CommitTemp(fork->fd, tempPath_, path)) return err;
  fork->path = path;
  // The temporary's name now belongs to no file of ours; clearing it and refNum_ keeps Abandon and
  // the destructor from touching the committed file. With keepOpen the caller must close the fork.
  tempPath_.clear();
  SInt16 ref = refNum_;
  refNum_ = 0;
  OSErr err = noErr;
  if (creator || fileType) {
    FInfo info;
    // Only the two codes are changed, and only when they differ, so flags and location survive and
    // no companion is written needlessly. An error here is returned although the new data is
    // already in place.
    if (FSpGetFInfo(&target_, &info) == noErr &&
        (info.fdCreator != creator || info.fdType != fileType)) {
      info.fdCreator = creator;
      info.fdType = fileType;
      err = FSpSetFInfo(&target_, &info);
    }
  }
  if (!keepOpen) FSClose(ref);
  return err;
}

// Can be called repeatedly, or after Commit, when it finds nothing left to do. The temporary is
// removed before the fork is closed because RemoveTemp takes the descriptor; if the fork was
// already closed elsewhere, the file is simply unlinked.
void ReplaceFile::Abandon() {
  if (!tempPath_.empty()) {
    Fork* fork = refNum_ ? FindFork(refNum_) : nullptr;
    if (fork)
      fileio::RemoveTemp(fork->fd, tempPath_);
    else
      unlink(tempPath_.c_str());
  }
  if (refNum_) FSClose(refNum_);
  refNum_ = 0;
  tempPath_.clear();
}
