/*
 * Wraps the platform's volume, catalogue and fork calls in helpers that pass result codes back
 * and, in a few cases, show an alert. The state shared between calls is the Pending table:
 * CreateOpenFile over an existing file enters a ReplaceFile there under its reference number, and
 * CloseFile finds it, commits it and sets the type and creator. A number from CreateOpenFile must
 * therefore go to CloseFile, since FSClose would neither commit the new file nor remove the entry.
 * The other helpers hold nothing between calls.
 */
#include "foundation/FileUtils.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "foundation/Alerts.h"
#include "platform/AppleDouble.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// Files made by CreateOpenFile over an existing file: written beside it until CloseFile.
struct PendingReplacement {
  std::unique_ptr<ReplaceFile> file;
  FSSpec spec;
  // Creator and type wait here because CloseFile can set them only after the commit has put the
  // new file at `spec`.
  OSType creator = 0;
  OSType type = 0;
};

// Keyed by the reference number the caller holds, which is how CloseFile tells a replacement from
// an ordinary open file.
std::map<SInt16, PendingReplacement>& Pending() {
  static std::map<SInt16, PendingReplacement> pending;
  return pending;
}

// Gives a file its type and creator and drops its old resource fork. An empty fork is no fork
// here: a companion file stays only where the name cannot tell the type and creator.
OSErr ResetForks(const FSSpec* spec, OSType creator, OSType type) {
  const std::filesystem::path companion = CompanionPath(FSSpecToPath(*spec));
  AppleDouble old;
  const OSErr read = ReadAppleDouble(FSSpecToPath(*spec), &old);
  // The removal comes before FSpSetFInfo, which may need a companion for the new type and creator;
  // removing afterwards would lose them.
  if (read == noErr) std::filesystem::remove(companion);
  // None, or a person's own file of that name: left alone.
  if (read != noErr && read != fnfErr && read != mapReadErr) return read;
  // Read, changed and written back, so the other Finder fields keep their values.
  FInfo info;
  if (OSErr err = FSpGetFInfo(spec, &info)) return err;
  info.fdCreator = creator;
  info.fdType = type;
  return FSpSetFInfo(spec, &info);
}

}  // namespace

OSErr GetDiskFreeSpace(SInt16 vRefNum, UInt64* freeBytes) {
  VolumeInfo info;
  if (OSErr err = GetVolumeInfo(vRefNum, &info)) return err;
  *freeBytes = info.freeBytes;
  return noErr;
}

Boolean IsFreeDisk(SInt16 refNum, UInt64 bytes) {
  VolumeInfo info;
  if (OSErr err = GetForkVolumeInfo(refNum, &info)) {
    DoError(2061, GetSTRIndexIO(err), err);
    return false;
  }
  // An exact fit counts as enough.
  if (info.freeBytes >= bytes) return true;
  DoAlrt(2065);
  return false;
}

OSErr IsDriveLocked(SInt16 vRefNum, Boolean alert) {
  VolumeInfo info;
  if (OSErr err = GetVolumeInfo(vRefNum, &info)) return err;
  if (!info.locked) return noErr;
  if (alert) DoMsg(2060, 4);
  return vLckdErr;
}

OSErr FindFixDrive(SInt16*) { return noErr; }

Boolean IsFileExist(const FSSpec* spec, Boolean deleteIt) {
  FInfo info;
  if (FSpGetFInfo(spec, &info) != noErr) return false;
  // The order of the operands matters: without `deleteIt` the test ends before FSpDelete is
  // reached.
  return !deleteIt || FSpDelete(spec) != noErr;
}

OSErr IsFileOpened(const FSSpec* spec, Boolean alert) {
  CatInfo info;
  if (FSpGetCatInfo(spec, &info) != noErr) return noErr;
  if (info.isFolder) return fnfErr;
  // Open is tested before locked, so a file that is both gives opWrErr.
  if (info.open) {
    if (alert) DoMsg(2060, 2);
    return opWrErr;
  }
  if (info.locked) {
    if (alert) DoMsg(2060, 3);
    return vLckdErr;
  }
  return noErr;
}

OSErr WriteSome(SInt16 refNum, const void* data, SInt32 count) {
  // FSWrite reports the bytes done in this local copy of `count`; the caller learns of a short
  // write from the result code alone.
  return FSWrite(refNum, &count, data);
}

OSErr ReadSome(SInt16 refNum, void* buffer, SInt32 count) { return FSRead(refNum, &count, buffer); }

SInt32 ReadStringFast(SInt16 refNum, char* buffer, SInt32 bufferSize) {
  if (bufferSize < 1) return 0;
  buffer[0] = 0;
  if (bufferSize == 1) return 0;
  SInt32 got = bufferSize - 1;
  // The result is ignored because a last, short piece may come with an error; `got` tells what
  // arrived.
  FSRead(refNum, &got, buffer);
  if (got <= 0) return 0;
  SInt32 consumed = got;
  for (SInt32 i = 0; i < got; ++i) {
    // The first of either character ends the line, so "ab\r\n" is returned as "ab\r" and then as a
    // line holding just "\n".
    if (buffer[i] == '\r' || buffer[i] == '\n') {
      consumed = i + 1;
      break;
    }
  }
  // Gives back what was read past the line: with 80 bytes read and the line ending at the third,
  // the mark moves back 77.
  if (got > consumed) SetFPos(refNum, fsFromMark, consumed - got);
  buffer[consumed] = 0;
  return consumed;
}

OSErr GetFileCreatorType(const FSSpec* spec, OSType* creator, OSType* type) {
  FInfo finder;
  if (OSErr err = FSpGetFInfo(spec, &finder)) {
    *creator = finder.fdCreator;
    *type = finder.fdType;
    return err;
  }
  CatInfo info;
  // Needed as well as the Finder information, because a folder is reported as kFolderType. A
  // failure here leaves both outputs untouched.
  if (OSErr err = FSpGetCatInfo(spec, &info)) return err;
  *creator = info.finderInfo.fdCreator;
  *type = info.isFolder ? kFolderType : info.finderInfo.fdType;
  return noErr;
}

OSType GetFSpFileType(const FSSpec* spec) {
  OSType creator, type;
  return GetFileCreatorType(spec, &creator, &type) == noErr ? type : 0;
}

Boolean IsEqualFSSpec(const FSSpec* a, const FSSpec* b) {
  // Converted names are compared, so leftover bytes behind a name's length cannot make equal names
  // differ.
  return a->vRefNum == b->vRefNum && a->parID == b->parID && PToStd(a->name) == PToStd(b->name);
}

OSErr HRead(const FSSpec* spec, SInt16 refNum, SInt32 offset, SInt32* length, Handle block) {
  if (!spec && refNum == -1) return fnfErr;
  SInt16 ref = refNum;
  if (spec) {
    if (OSErr err = FSpOpenDF(spec, fsRdPerm, &ref)) return err;
  }
  // Every exit after the open goes through here: a fork opened for this call is closed, the
  // caller's own stays open.
  auto finish = [&](OSErr err) {
    if (spec) FSClose(ref);
    return err;
  };
  if (*length == 0) {
    SInt32 eof;
    if (OSErr err = GetEOF(ref, &eof)) return finish(err);
    // An offset at the very end is allowed and gives an empty block. With 500 bytes in the file,
    // offset 120 gives a length of 380.
    if (offset < 0 || offset > eof) return finish(eofErr);
    *length = eof - offset;
  }
  if (*length < 0) return finish(paramErr);
  SetHandleSize(block, *length);
  if (OSErr err = MemError()) return finish(err);
  if (OSErr err = SetFPos(ref, fsFromStart, offset)) return finish(err);
  SInt32 count = *length;
  // `*block` is read after the resize, which may have moved the block. The count decides success,
  // not FSRead's result.
  FSRead(ref, &count, *block);
  return finish(count == *length ? OSErr(noErr) : OSErr(ioErr));
}

OSErr GetListFile(const FSSpec* folder, Handle block, SInt32* count) {
  *count = 0;
  if (!block) return memFullErr;
  std::vector<CatInfo> items;
  // A folder that cannot be listed counts as empty: 0 files and no error.
  if (ListFolder(folder->vRefNum, folder->parID, &items) != noErr) return noErr;
  for (const auto& item : items) {
    if (item.isFolder) continue;
    FSSpec spec;
    spec.vRefNum = kLinuxVolume;
    spec.parID = item.parID;
    std::memcpy(spec.name, item.name, sizeof spec.name);
    std::vector<uint8_t> record;
    be::Writer w(record);
    WriteFSSpec(w, spec);
    if (OSErr err = PtrAndHand(record.data(), block, Size(record.size()))) return err;
    // Counted after the append, so on an error the count still matches the records added to
    // `block`.
    ++*count;
  }
  return noErr;
}

OSErr CopyFiles(SInt16 srcRefNum, SInt32 count, SInt16 dstRefNum, SInt16 kilobytes,
                Boolean watchCursor) {
  if (srcRefNum == 0 || dstRefNum == 0) return rfNumErr;
  // Widened before the sign is dropped, so -32768 does not overflow. 0 gives no buffer and the
  // result 1.
  SInt32 size = (kilobytes < 0 ? -SInt32(kilobytes) : SInt32(kilobytes)) * 1024;
  Ptr buffer = nullptr;
  while (size > 0 && !(buffer = NewPtr(size))) size /= 2;
  if (!buffer) return 1;
  OSErr err = noErr;
  if (count == -1) {
    err = GetEOF(srcRefNum, &count);
    if (!err) err = SetFPos(srcRefNum, fsFromStart, 0);
  }
  if (watchCursor) SetAutoWatchCursor();
  while (!err && count > 0) {
    SInt32 got = std::min(size, count);
    err = FSRead(srcRefNum, &got, buffer);
    // Bytes that came with a read error are still written, so the tail before an early end of file
    // is kept; the read error outranks a write error.
    if (got > 0) {
      OSErr writeErr = WriteSome(dstRefNum, buffer, got);
      if (!err) err = writeErr;
    }
    count -= got;
  }
  DisposePtr(buffer);
  if (watchCursor) SetArrowCursor();
  return err;
}

OSErr CreateOpenFile(const FSSpec* spec, OSType creator, OSType type, SInt8 permission,
                     SInt16* refNum) {
  CatInfo info;
  OSErr err = FSpGetCatInfo(spec, &info);
  if (err == noErr) {
    if (info.isFolder) return dupFNErr;
    if (info.open) return fBsyErr;
    auto file = std::make_unique<ReplaceFile>(*spec);
    if (OSErr openErr = file->Open()) return openErr;
    *refNum = file->refNum();
    // The entry takes over the ReplaceFile and keeps it alive until CloseFile; `file` is null from
    // here on.
    Pending()[*refNum] = {std::move(file), *spec, creator, type};
    return noErr;
  }
  if (err != fnfErr) return err;
  if (OSErr createErr = FSpCreate(spec, creator, type, 0)) return createErr;
  // Also drops a companion left by an earlier file of this name. On failure the new file is
  // deleted, so no half-made one remains.
  if (OSErr forkErr = ResetForks(spec, creator, type)) {
    FSpDelete(spec);
    return forkErr;
  }
  return FSpOpenDF(spec, permission, refNum);
}

OSErr OpenFile(const FSSpec* spec, SInt8 permission, SInt16* refNum) {
  return FSpOpenDF(spec, permission, refNum);
}

OSErr OpenCreateFile(const FSSpec* spec, OSType creator, OSType type, SInt8 permission,
                     SInt16* refNum) {
  FInfo info;
  // An existing file keeps its contents, type and creator.
  if (FSpGetFInfo(spec, &info) != noErr) {
    if (OSErr err = FSpCreate(spec, creator, type, 0)) return err;
  }
  return FSpOpenDF(spec, permission, refNum);
}

OSErr CloseFile(SInt16 refNum) {
  auto it = Pending().find(refNum);
  if (it == Pending().end()) return FSClose(refNum);
  // Taken out of the table before the commit, so even a failed commit leaves no stale entry for a
  // later file given the same number.
  PendingReplacement pending = std::move(it->second);
  Pending().erase(it);
  if (OSErr err = pending.file->Commit(0, 0)) return err;
  return ResetForks(&pending.spec, pending.creator, pending.type);
}

OSErr CreateNewFolder(const FSSpec* spec, SInt32* folderID) {
  *folderID = spec->parID;
  SInt32 id;
  OSErr err = FSpDirCreate(spec, 0, &id);
  if (!err) *folderID = id;
  return err;
}

OSErr Z_GetDownFolder(FSSpec* spec) {
  CatInfo info;
  OSErr err = FSpGetCatInfo(spec, &info);
  if (err == fnfErr || (!err && !info.isFolder)) return dirNFErr;
  if (err) return err;
  spec->parID = info.dirID;
  return noErr;
}

OSErr FSSpec2Path(const FSSpec* spec, Str255 path) {
  path[0] = 0;
  if (!spec) return fnfErr;
  std::string full;
  if (spec->parID == fsRtParID) {
    full = PToStd(spec->name) + ":";
  } else {
    for (SInt32 id = spec->parID;;) {
      CatInfo folder;
      if (OSErr err = GetFolderCatInfo(spec->vRefNum, id, &folder)) return err;
      full = PToStd(folder.name) + ":" + full;
      // Tested after the name is added, because the root folder's name is the volume's and must
      // begin the path.
      if (id == fsRtDirID) break;
      id = folder.parID;
    }
    full += PToStd(spec->name);
    CatInfo item;
    if (FSpGetCatInfo(spec, &item) == noErr && item.isFolder) full += ":";
  }
  StdToP(full, path);
  return noErr;
}
