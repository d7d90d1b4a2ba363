#include "document/PrefsFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/AppleDouble.h"
#include "platform/FileIO.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/ResourceFork.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;

// The file's resources as last read, kept while its resource fork's file stays as it was: the
// start reads two dozen records, and each would otherwise open and decode the file again.
class ReadCache {
 public:
  // The resources, read again when the file changed; null with the error when it cannot be read.
  const std::vector<ResourceRecord>* Resources(OSErr* err) {
    FSSpec spec;
    *err = GetPrefsFileSpec(&spec, false);
    if (*err) return nullptr;
    const fs::path file = FSSpecToPath(spec);
    fileio::FileStamp now;
    fileio::StampFile(CompanionPath(file), &now);
    if (held_ && file == file_ && now == stamp_) return &resources_;
    held_ = false;
    AppleDouble ad;
    *err = ReadAppleDouble(file, &ad);
    if (*err == fnfErr || (!*err && ad.resourceFork.empty())) *err = eofErr;  // no fork
    if (!*err) *err = DecodeResourceFork(ad.resourceFork, &resources_);
    if (*err) return nullptr;
    held_ = true;
    file_ = file;
    stamp_ = now;
    return &resources_;
  }
  void Forget() { held_ = false; }

 private:
  bool held_ = false;
  fs::path file_;
  fileio::FileStamp stamp_;
  std::vector<ResourceRecord> resources_;
};

ReadCache& Cache() {
  static ReadCache cache;
  return cache;
}

// The resource of the file as last read; null with the error, or kPrefNotFound, when none.
const ResourceRecord* CachedResource(ResType type, SInt16 id, OSErr* err) {
  const std::vector<ResourceRecord>* resources = Cache().Resources(err);
  if (!resources) return nullptr;
  for (const ResourceRecord& r : *resources)
    if (r.type == type && r.id == id) return &r;
  *err = kPrefNotFound;
  return nullptr;
}

// The file opened for writing as the current resource file for one call; closed, the previous
// current file restored and the read resources forgotten when the call ends.
class PrefsSession {
 public:
  PrefsSession() : saved_(CurResFile()) {
    error_ = OpenPrefsResFile(fsRdWrPerm, true, &refNum_, true);
  }
  ~PrefsSession() {
    if (refNum_ != kResFileNotOpened) CloseResFile(refNum_);
    UseResFile(saved_);
    Cache().Forget();
  }
  PrefsSession(const PrefsSession&) = delete;
  PrefsSession& operator=(const PrefsSession&) = delete;
  OSErr Error() const { return error_; }
  // Writes what changed; the resource result.
  OSErr Update() {
    UpdateResFile(refNum_);
    return ResError();
  }

 private:
  SInt16 saved_;
  SInt16 refNum_ = kResFileNotOpened;
  OSErr error_ = noErr;
};

// A short record is lengthened with zero bytes; false when it cannot be.
bool LengthenTo(Handle h, Size size) {
  const Size old = GetHandleSize(h);
  if (old >= size) return true;
  SetHandleSize(h, size);
  if (MemError() != noErr) return false;
  std::memset(*h + old, 0, size_t(size - old));
  return true;
}

// The name a record is stored under: at most 63 characters.
std::span<const UInt8> RecordName(ConstStr255Param name) {
  return {name + 1, std::min<size_t>(name[0], 63)};
}

// Whether a view-state record of 140 bytes is stored under the name.
bool IsNamed(const UInt8* record, std::span<const UInt8> wanted) {
  const UInt8* stored = record + 34;
  const size_t length = std::min<size_t>(stored[0], 63);
  return length == wanted.size() && std::equal(wanted.begin(), wanted.end(), stored + 1);
}

// The view-state record of the type whose name equals `name`, lengthened to 140 bytes.
Handle FindNamedRecord(ResType type, ConstStr255Param name) {
  const std::span<const UInt8> wanted = RecordName(name);
  const SInt16 count = Count1Resources(type);
  for (SInt16 index = 1; index <= count; ++index) {
    Handle h = Get1IndResource(type, index);
    if (!h || !LengthenTo(h, Size(kTPrefGlobalSize))) continue;
    if (IsNamed(reinterpret_cast<const UInt8*>(*h), wanted)) return h;
  }
  return nullptr;
}

// Replaces a resource's data of the current file, or adds it under the name.
void PutResourceBytes(ResType type, SInt16 id, ConstStr255Param name,
                      std::span<const UInt8> bytes) {
  if (Handle h = Get1Resource(type, id)) {
    SetHandleSize(h, Size(bytes.size()));
    if (MemError() != noErr) return;
    if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
    ChangedResource(h);
    WriteResource(h);
    return;
  }
  Handle h = NewHandle(Size(bytes.size()));
  if (!h) return;
  if (!bytes.empty()) std::memcpy(*h, bytes.data(), bytes.size());
  AddResource(h, type, id, name);
  if (ResError() != noErr) DisposeHandle(h);
}

// The record's bytes under the name it is stored by.
std::vector<UInt8> RecordBytes(TPrefGlobal record, std::span<const UInt8> name) {
  record.name[0] = UInt8(name.size());
  std::copy(name.begin(), name.end(), record.name + 1);
  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  WriteTPrefGlobal(w, record);
  return bytes;
}

// A new empty resource fork, and the file's type and creator.
OSErr MakePrefsFork(const FSSpec& spec) {
  FSpCreateResFile(&spec, kPrefsFileCreator, kPrefsFileType, 0);
  if (OSErr err = ResError()) return err;
  FInfo info;
  if (OSErr err = FSpGetFInfo(&spec, &info)) return err;
  info.fdType = kPrefsFileType;
  info.fdCreator = kPrefsFileCreator;
  return FSpSetFInfo(&spec, &info);
}

void ToPString(const char* text, Str255 out) {
  out[0] = UInt8(std::min<size_t>(std::strlen(text), 255));
  std::memcpy(out + 1, text, out[0]);
}

}  // namespace

OSErr GetPrefsFileSpec(FSSpec* spec, bool createFolder) {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (OSErr err = FindFolder(kLinuxVolume, kPreferencesFolderType, createFolder, &vRefNum, &dirID))
    return err;
  Str255 name;
  ToPString(kPrefsFileName, name);
  return FSMakeFSSpec(vRefNum, dirID, name, spec);
}

OSErr OpenPrefsResFile(SInt8 permission, bool create, SInt16* refNum, bool resourceFork) {
  *refNum = kResFileNotOpened;
  FSSpec spec;
  OSErr err = GetPrefsFileSpec(&spec, create);
  if (err == fnfErr && create) err = MakePrefsFork(spec);
  if (err) return err;
  if (!resourceFork) return FSpOpenDF(&spec, permission, refNum);
  *refNum = FSpOpenResFile(&spec, permission);
  if (*refNum == kResFileNotOpened && create && ResError() == eofErr) {
    // The file is there without its resource fork: give it an empty one.
    if (OSErr made = MakePrefsFork(spec)) return made;
    *refNum = FSpOpenResFile(&spec, permission);
  }
  if (*refNum != kResFileNotOpened) return noErr;
  const OSErr result = ResError();
  return result ? result : OSErr(fnfErr);
}

OSErr GetPrefs(TPrefGlobal* record, ConstStr255Param name, ResType type) {
  *record = TPrefGlobal{};
  OSErr err = noErr;
  const std::vector<ResourceRecord>* resources = Cache().Resources(&err);
  if (!resources) return err;
  const std::span<const UInt8> wanted = RecordName(name);
  for (const ResourceRecord& resource : *resources) {
    if (resource.type != type) continue;
    std::vector<uint8_t> bytes = resource.data;
    bytes.resize(std::max(bytes.size(), size_t(kTPrefGlobalSize)), 0);
    if (!IsNamed(bytes.data(), wanted)) continue;
    be::Reader r(bytes.data(), kTPrefGlobalSize);
    ReadTPrefGlobal(r, record);
    return noErr;
  }
  return kPrefNotFound;
}

OSErr SavePrefs(const TPrefGlobal& record, ConstStr255Param name, ResType type) {
  PrefsSession session;
  if (session.Error()) return session.Error();
  const std::vector<UInt8> bytes = RecordBytes(record, RecordName(name));
  if (Handle h = FindNamedRecord(type, name)) {
    std::memcpy(*h, bytes.data(), bytes.size());
    ChangedResource(h);
    WriteResource(h);
  } else {
    Str255 resourceName;
    const std::span<const UInt8> stored = RecordName(name);
    resourceName[0] = UInt8(stored.size());
    std::copy(stored.begin(), stored.end(), resourceName + 1);
    PutResourceBytes(type, Unique1ID(type), resourceName, bytes);
  }
  if (OSErr err = ResError()) return err;
  return session.Update();
}

OSErr GetDocPrefs(TPref* pref) {
  *pref = TPref{};
  OSErr err = noErr;
  const ResourceRecord* resource = CachedResource(kDocPrefsType, kPrefsResourceID, &err);
  if (!resource) return err;
  if (resource->data.size() < kTPrefRecordSize) return kPrefNotFound;
  be::Reader r(resource->data.data(), kTPrefRecordSize);
  return ReadTPref(r, pref) ? OSErr(noErr) : kPrefNotFound;
}

OSErr SetDocPrefs(const TPref& pref) {
  PrefsSession session;
  if (session.Error()) return session.Error();
  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  WriteTPref(w, pref);
  Str255 name;
  ToPString("Document Preferences", name);
  PutResourceBytes(kDocPrefsType, kPrefsResourceID, name, bytes);
  if (OSErr err = ResError()) return err;
  return session.Update();
}

OSErr GetAppRectPref(Rect* rect) {
  *rect = Rect{};
  OSErr err = noErr;
  const ResourceRecord* resource = CachedResource(kAppRectType, kPrefsResourceID, &err);
  if (!resource) return err;
  if (resource->data.size() < 8) return kPrefNotFound;
  be::Reader r(resource->data.data(), 8);
  rect->top = r.S16();
  rect->left = r.S16();
  rect->bottom = r.S16();
  rect->right = r.S16();
  return noErr;
}

OSErr SetAppRectPref(const Rect& rect) {
  PrefsSession session;
  if (session.Error()) return session.Error();
  std::vector<UInt8> bytes;
  be::Writer w(bytes);
  for (SInt16 v : {rect.top, rect.left, rect.bottom, rect.right}) w.S16(v);
  Str255 name;
  ToPString("app window rect", name);
  PutResourceBytes(kAppRectType, kPrefsResourceID, name, bytes);
  if (OSErr err = ResError()) return err;
  return session.Update();
}

Handle GetResourceFromPref(ResType type, SInt16 id) {
  OSErr err = noErr;
  const ResourceRecord* resource = CachedResource(type, id, &err);
  if (!resource) return nullptr;
  Handle copy = NewHandle(Size(resource->data.size()));
  if (!copy) return nullptr;
  if (!resource->data.empty()) std::memcpy(*copy, resource->data.data(), resource->data.size());
  return copy;
}

OSErr RemoveResourceFromPref(ResType type, SInt16 id) {
  // Nothing to take out makes no file.
  OSErr err = noErr;
  if (!CachedResource(type, id, &err)) return noErr;
  PrefsSession session;
  if (session.Error()) return session.Error();
  Handle h = Get1Resource(type, id);
  if (!h) return noErr;
  RemoveResource(h);
  if (OSErr err = ResError()) return err;
  DisposeHandle(h);
  return session.Update();
}

OSErr SetResourceToPref(Handle block, ResType type, SInt16 id, ConstStr255Param name) {
  PrefsSession session;
  if (session.Error()) return session.Error();
  const Size size = block ? GetHandleSize(block) : 0;
  PutResourceBytes(type, id, name,
                   {reinterpret_cast<const UInt8*>(size ? *block : nullptr), size_t(size)});
  if (OSErr err = ResError()) return err;
  return session.Update();
}
