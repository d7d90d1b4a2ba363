#include "document/CTFileMng.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "foundation/Alerts.h"
#include "platform/BigEndian.h"
#include "platform/LeftoverFiles.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace fs = std::filesystem;

namespace {

constexpr short kSwapErrorList = 4020;
constexpr short kDiskFullIndex = 6;
constexpr short kCannotCreateIndex = 7;

// A folder of our own: a real folder owned by this user that nobody else may enter.
bool UsePrivateFolder(const fs::path& dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  if (lstat(dir.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The user's runtime folder first, then a per-user folder in the system's temporary folder.
bool FindSwapFolder(fs::path* folder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') {
    fs::path dir = fs::path(runtime) / "moravella-labels";
    if (UsePrivateFolder(dir)) {
      *folder = dir;
      return true;
    }
  }
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) return false;
  fs::path dir = temp / ("moravella-labels-" + std::to_string(getuid()));
  if (!UsePrivateFolder(dir)) return false;
  *folder = dir;
  return true;
}

bool IsReadOnly(const fs::path& dir) {
  struct statvfs vs;
  return statvfs(dir.c_str(), &vs) == 0 && (vs.f_flag & ST_RDONLY);
}

// The document's name makes the file recognisable; mkstemp makes it unique, so a file that
// another running copy owns is never touched, and the owner's process in the name lets a later
// run remove it once that process has ended.
std::string SwapFileTemplate(ConstStr255Param name) {
  std::string stem = MacRomanToUtf8(PToStd(name));
  for (char& c : stem)
    if (c == '/' || (unsigned char)c < ' ') c = '_';
  if (stem.empty() || stem[0] == '.') stem.insert(stem.begin(), '_');
  return leftovers::OwnedPattern(stem);
}

// The first swap file of a run clears what runs that ended without closing left behind.
void SweepOnce(const fs::path& folder) {
  static bool swept = false;
  if (swept) return;
  swept = true;
  leftovers::SweepEndedRuns(folder);
}

}  // namespace

CTFileMng::CTFileMng() : CBaseArray(kFreeBlockSize) {}

CTFileMng::~CTFileMng() {
  ForgetReadAhead();
  if (itsRefNum != -1) FSClose(itsRefNum);
  if (itsFileMade) FSpDelete(&itsFile);
}

UInt8 CTFileMng::CreateTFile(ConstStr255Param name) {
  itsState = kReady;
  fs::path folder;
  if (!FindSwapFolder(&folder)) {
    itsState = kNoTempFolder;
  } else if (IsReadOnly(folder)) {
    DoMsg(2060, 4);
    itsState = kVolumeLocked;
  } else {
    SweepOnce(folder);
    std::string path = (folder / SwapFileTemplate(name)).string();
    std::vector<char> buffer(path.begin(), path.end());
    buffer.push_back('\0');
    int fd = mkstemp(buffer.data());
    if (fd < 0 || FSMakeFSSpecFromPath(fs::path(buffer.data()), &itsFile) != noErr) {
      if (fd >= 0) unlink(buffer.data());
      itsState = kCannotCreate;
    } else {
      itsFileMade = true;
      if (FSpOpenDF(&itsFile, fsRdWrPerm, &itsRefNum) != noErr) {
        itsRefNum = -1;
        itsState = kCannotOpen;
      }
    }
    if (fd >= 0) close(fd);
  }
  if (itsState != kReady) DoError(kSwapErrorList, kCannotCreateIndex, 0);
  return itsState;
}

SInt32 CTFileMng::GetSizeSwap() {
  SInt32 eof = 0;
  if (!IsActive() || GetEOF(itsRefNum, &eof) != noErr) return 0;
  return eof;
}

int64_t CTFileMng::VolumeFreeBytes() {
  VolumeInfo info;
  // A volume that cannot be asked counts as having room.
  if (GetForkVolumeInfo(itsRefNum, &info) != noErr) return std::numeric_limits<int64_t>::max();
  return info.freeBytes > uint64_t(std::numeric_limits<int64_t>::max())
             ? std::numeric_limits<int64_t>::max()
             : int64_t(info.freeBytes);
}

bool CTFileMng::IsFreeDisk(SInt32 bytes) { return VolumeFreeBytes() > bytes; }

short CTFileMng::SetPos(SInt32 pos) {
  if (!IsActive() || pos == -1) return 1;
  OSErr err = SetFPos(itsRefNum, fsFromStart, pos);
  return err == noErr || err == eofErr ? 0 : 1;
}

SInt32 CTFileMng::GetPos() {
  SInt32 pos = -1;
  if (!IsActive()) return -1;
  OSErr err = GetFPos(itsRefNum, &pos);
  return err == noErr || err == eofErr ? pos : -1;
}

short CTFileMng::ClearSwap(short mode) {
  if (!IsActive()) return 1;
  ForgetReadAhead();
  short result = 0;
  if (mode & 1) result = SetEOF(itsRefNum, 0);
  if (mode & 2) RemoveItems(0, itsCount);
  return result;
}

bool CTFileMng::HoldsRange(SInt32 offset, SInt32 length) {
  if (offset < 0 || length < 0) return false;
  return GetReadRefNum(offset, length) != itsRefNum || int64_t(offset) + length <= GetSizeSwap();
}

short CTFileMng::LoadData(SInt32 offset, SInt32 length, void* buffer) {
  if (!IsActive() || !HoldsRange(offset, length)) return 1;
  if (length == 0) return 0;
  SInt32 count = length;
  return FSReadAt(GetReadRefNum(offset, length), offset, &count, buffer) == noErr && count == length
             ? 0
             : 1;
}

// Ranges closer than this are read as one run: reading the bytes between costs less than
// another call into the system. A run reads no more bytes between its ranges than they hold
// themselves (or one such gap), so that scattered ranges never bring in much more than they need.
constexpr int64_t kReadAheadGap = 64 * 1024;

void CTFileMng::ReadAhead(std::vector<Range> ranges) {
  if (!IsActive()) return;
  std::erase_if(ranges, [this](const Range& r) {
    return r.length <= 0 || r.offset < 0 || GetReadRefNum(r.offset, r.length) != itsRefNum;
  });
  std::sort(ranges.begin(), ranges.end(),
            [](const Range& a, const Range& b) { return a.offset < b.offset; });
  const int64_t fileEnd = GetSizeSwap();
  for (size_t first = 0; first < ranges.size();) {
    int64_t end = int64_t(ranges[first].offset) + ranges[first].length;
    int64_t held = ranges[first].length, skipped = 0;
    size_t next = first + 1;
    for (; next < ranges.size(); ++next) {
      const int64_t gap = std::max<int64_t>(0, ranges[next].offset - end);
      if (gap > kReadAheadGap || skipped + gap > std::max(kReadAheadGap, held)) break;
      skipped += gap;
      held += ranges[next].length;
      end = std::max(end, int64_t(ranges[next].offset) + ranges[next].length);
    }
    const SInt32 offset = ranges[first].offset;
    first = next;
    end = std::min(end, fileEnd);
    if (end <= offset) continue;
    std::vector<uint8_t> bytes(size_t(end - offset));
    SInt32 count = SInt32(bytes.size());
    SInt16 refNum = 0;
    if (FSReadAt(itsRefNum, offset, &count, bytes.data()) != noErr ||
        OpenMemoryFork(std::move(bytes), offset, fsRdWrPerm, &refNum) != noErr)
      continue;
    itsReadAhead.push_back({offset, count, refNum});
  }
}

void CTFileMng::ForgetReadAhead() {
  for (const ReadAheadRun& run : itsReadAhead) FSClose(run.refNum);
  itsReadAhead.clear();
}

SInt16 CTFileMng::GetReadRefNum(SInt32 offset, SInt32 length) const {
  for (const ReadAheadRun& run : itsReadAhead)
    if (offset >= run.offset && int64_t(offset) + length <= int64_t(run.offset) + run.length)
      return run.refNum;
  return itsRefNum;
}

bool CTFileMng::Holds(SInt32 offset, SInt32 length, const void* buffer) {
  std::vector<uint8_t> held(static_cast<size_t>(length));
  SInt32 count = length;
  return FSReadAt(GetReadRefNum(offset, length), offset, &count, held.data()) == noErr &&
         count == length && std::memcmp(held.data(), buffer, size_t(length)) == 0;
}

void CTFileMng::KeepReadAheadOver(SInt32 offset, SInt32 length, const void* buffer) {
  const int64_t end = int64_t(offset) + length;
  std::erase_if(itsReadAhead, [&](const ReadAheadRun& run) {
    const int64_t runEnd = int64_t(run.offset) + run.length;
    if (end <= run.offset || offset >= runEnd) return false;
    SInt32 count = length;
    if (offset >= run.offset && end <= runEnd &&
        FSWriteAt(run.refNum, offset, &count, buffer) == noErr)
      return false;
    FSClose(run.refNum);
    return true;
  });
}

// Most records parked again are as they were parked: reading one costs less than writing it.
// Larger blocks (pictures, each parked in a new block) are written without a look.
constexpr SInt32 kLargestCompared = 64 * 1024;

short CTFileMng::SaveData(SInt32 offset, SInt32 length, const void* buffer) {
  if (!IsActive() || offset < 0 || length < 0) return 1;
  if (length == 0) return 0;
  if (length <= kLargestCompared && Holds(offset, length, buffer)) return 0;
  // A free block may lie past the end after the file was cut: the file grows to reach it.
  if (offset > GetSizeSwap() && SetEOF(itsRefNum, offset) != noErr) return 1;
  SInt32 count = length;
  const bool written = FSWriteAt(itsRefNum, offset, &count, buffer) == noErr && count == length;
  if (written)
    KeepReadAheadOver(offset, length, buffer);
  else
    ForgetReadAhead();
  return written ? 0 : 1;
}

CTFileMng::FreeBlock CTFileMng::GetFreeBlockAt(SInt32 index) {
  uint8_t image[kFreeBlockSize] = {0};
  PeekItemSize(index, image, kFreeBlockSize);
  return {be::GetS32(image), be::GetS32(image + 4)};
}

void CTFileMng::PutFreeBlockAt(SInt32 index, const FreeBlock& block) {
  uint8_t image[kFreeBlockSize];
  be::PutU32(image, uint32_t(block.offset));
  be::PutU32(image + 4, uint32_t(block.length));
  PokeItemSize(index, image, kFreeBlockSize);
}

void CTFileMng::SetFreeBlock(SInt32 offset, SInt32 length) {
  if (length < 1 || offset < 0 || int64_t(offset) + length > std::numeric_limits<SInt32>::max())
    return;
  SInt32 index = 0;
  while (index < itsCount && GetFreeBlockAt(index).offset <= offset) ++index;
  uint8_t image[kFreeBlockSize];
  be::PutU32(image, uint32_t(offset));
  be::PutU32(image + 4, uint32_t(length));
  InsertItem(index, image);
  HandleUpdater();
}

// Joins every block with the next one when they touch or overlap, so that no byte is listed
// twice and can never be handed out to two items.
void CTFileMng::HandleUpdater() {
  SInt32 index = 0;
  while (index + 1 < itsCount) {
    FreeBlock block = GetFreeBlockAt(index);
    FreeBlock next = GetFreeBlockAt(index + 1);
    int64_t end = int64_t(block.offset) + block.length;
    if (end < next.offset) {
      ++index;
      continue;
    }
    int64_t nextEnd = int64_t(next.offset) + next.length;
    block.length = SInt32((end > nextEnd ? end : nextEnd) - block.offset);
    PutFreeBlockAt(index, block);
    RemoveItem(index + 1);
  }
}

SInt32 CTFileMng::GetMinBlock(SInt32 length) {
  SInt32 best = -1;
  SInt32 bestLength = 0;
  for (SInt32 i = 0; i < itsCount; ++i) {
    SInt32 l = GetFreeBlockAt(i).length;
    if (l >= length && (best < 0 || l < bestLength)) {
      best = i;
      bestLength = l;
    }
  }
  return best;
}

SInt32 CTFileMng::GetFreeBlock(SInt32 length) {
  if (length < 0) return -1;
  SInt32 index = GetMinBlock(length);
  if (index >= 0) {
    FreeBlock block = GetFreeBlockAt(index);
    if (block.length > length) {
      PutFreeBlockAt(index, {block.offset + length, block.length - length});
    } else {
      RemoveItem(index);
    }
    return block.offset;
  }
  SInt32 end = GetSizeSwap();
  if (VolumeFreeBytes() < length || int64_t(end) + length > std::numeric_limits<SInt32>::max()) {
    if (itsAlertArmed) DoError(kSwapErrorList, kDiskFullIndex, 0);
    itsAlertArmed = 0;
    return -1;
  }
  itsAlertArmed = 1;
  return end;
}

SInt32 CTFileMng::SaveHandle(Handle block, SInt32& length) {
  if (!block) {
    length = 0;
    return -1;
  }
  length = GetHandleSize(block);
  SInt32 offset = GetFreeBlock(length);
  if (SaveData(offset, length, *block) != 0) {
    SetFreeBlock(offset, length);
    return -1;
  }
  return offset;
}

short CTFileMng::LoadHandle(Handle& block, SInt32 length, SInt32 offset) {
  block = nullptr;
  if (!IsActive() || !HoldsRange(offset, length)) return 1;
  if (ZorNewHandle(&block, length, false) != 0) return 1;
  if (LoadData(offset, length, *block) != 0) {
    DisposeHandle(block);
    block = nullptr;
    return 1;
  }
  return 0;
}
