/*
 * Keeps the open resource files in a chain and serves their resources as handles. A lookup walks
 * the chain from the current file towards the application's, loads the first match into a handle
 * and leaves the outcome for ResError. Later calls identify a resource by that same handle, which
 * its file owns until it is detached or removed. Edits only set flags; UpdateResFile,
 * WriteResource or CloseResFile then rewrites the whole fork through Persist. The chain, the
 * current file and the last error are shared by all calls without locking.
 */
#include "platform/Resources.h"

#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/AppleDouble.h"
#include "platform/FileIO.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace fs = std::filesystem;

namespace {

// One resource of an open file. A null handle means it is not loaded; its bytes are then in
// rec.data, or in stored for the application's file.
struct Resource {
  ResourceRecord rec;
  Handle handle = nullptr;
  std::span<const uint8_t> stored;  // the data, in its file's bytes, while `rec.data` is empty
};

struct ResFile {
  SInt16 refNum = 0;
  fs::path path;
  bool companion = false;  // the fork lives in "._NAME"; else the file is the container
  bool writable = false;
  bool dirty = false;  // resources were added or removed since the last write
  std::vector<Resource> resources;
  std::vector<uint8_t> bytes;  // the application's file as read, its resources' data left in it

  ResFile() = default;
  // A copy would dispose the same handles a second time in its destructor.
  ResFile(const ResFile&) = delete;
  ResFile& operator=(const ResFile&) = delete;
  ~ResFile() {
    for (auto& r : resources) DisposeHandle(r.handle);
  }

  // The first resource of a type and ID: drawing asks for patterns thousands of times a frame.
  Resource* Lookup(ResType type, SInt16 id) {
    // The index holds positions, which an insertion or removal can make stale, hence the rebuild.
    // emplace keeps an existing key, so among duplicates the earliest in the file wins, as in a
    // linear search.
    if (!indexed) {
      byTypeAndId.clear();
      for (size_t i = 0; i < resources.size(); ++i)
        byTypeAndId.emplace(Key(resources[i].rec.type, resources[i].rec.id), i);
      indexed = true;
    }
    auto it = byTypeAndId.find(Key(type, id));
    return it == byTypeAndId.end() ? nullptr : &resources[it->second];
  }
  // Called after `resources` gains or loses an entry.
  void Changed() { indexed = false; }

 private:
  // The ID passes through uint16_t so that a negative one does not spread its sign over the type
  // bits: type 1 with ID -1 gives 0x1FFFF.
  static uint64_t Key(ResType type, SInt16 id) { return (uint64_t(type) << 16) | uint16_t(id); }
  std::unordered_map<uint64_t, size_t> byTypeAndId;  // built at the first look after a change
  bool indexed = false;
};

struct Manager {
  std::vector<std::unique_ptr<ResFile>> chain;  // the newest file first, the application's last
  SInt16 current = 0;
  // Starts away from 0, which stands for no file in current, application and AlreadyOpen.
  SInt16 nextRefNum = 20000;
  OSErr error = noErr;
  bool applicationTried = false;
  SInt16 application = 0;
};

Manager& M() {
  static Manager m;
  return m;
}

void SetError(OSErr err) { M().error = err; }

void EnsureApplicationFile();

ResFile* FindFile(SInt16 refNum) {
  for (auto& f : M().chain)
    if (f->refNum == refNum) return f.get();
  return nullptr;
}

// The files searched from the current one on, without a copy: drawing looks up a pattern for
// every frame.
std::span<const std::unique_ptr<ResFile>> SearchOrder(bool currentOnly) {
  // The span points into the chain itself, so it must not be kept across opening or closing a
  // file. With files A, B, C in the chain and B current, it covers B and C, or B alone for
  // currentOnly. It is empty when no file is current.
  EnsureApplicationFile();
  const auto& chain = M().chain;
  const auto current = std::find_if(chain.begin(), chain.end(),
                                    [](const auto& f) { return f->refNum == M().current; });
  if (current == chain.end()) return {};
  const size_t first = size_t(current - chain.begin());
  return std::span(chain).subspan(first, currentOnly ? 1 : chain.size() - first);
}

// A position rather than a pointer, good only until the file's resources gain or lose an entry. A
// null file means not found, and res() must not be called then.
struct Found {
  ResFile* file = nullptr;
  size_t index = 0;
  Resource& res() const { return file->resources[index]; }
};

Found FindHandle(Handle h) {
  // Resources not yet loaded have null handles, so a null argument would otherwise match the first
  // of them.
  if (h)
    for (auto& f : M().chain)
      for (size_t i = 0; i < f->resources.size(); ++i)
        if (f->resources[i].handle == h) return {f.get(), i};
  return {};
}

Handle Load(Resource& r) {
  if (!r.handle) {
    // Empty rec.data falls back to stored, which is empty too for a resource without data; that
    // one gets a handle of size 0.
    const std::span<const uint8_t> data =
        r.rec.data.empty() ? r.stored : std::span<const uint8_t>(r.rec.data);
    Handle h = NewHandle(Size(data.size()));
    if (!h) {
      SetError(memFullErr);
      return nullptr;
    }
    if (!data.empty()) std::memcpy(*h, data.data(), data.size());
    r.handle = h;
  }
  SetError(noErr);
  return r.handle;
}

// Calls match on the resources in search order and stops at the first hit, which lets a matcher
// keep a count, as GetInd does.
template <typename Match>
Handle Find(bool currentOnly, Match match) {
  for (const auto& f : SearchOrder(currentOnly))
    for (auto& r : f->resources)
      if (match(r.rec)) return Load(r);
  SetError(resNotFound);
  return nullptr;
}

Handle FindTypeAndId(bool currentOnly, ResType type, SInt16 id) {
  for (const auto& f : SearchOrder(currentOnly))
    if (Resource* r = f->Lookup(type, id)) return Load(*r);
  SetError(resNotFound);
  return nullptr;
}

std::vector<uint8_t> HandleBytes(Handle h) {
  Size n = GetHandleSize(h);
  return std::vector<uint8_t>(*h, *h + n);
}

// Writes the whole fork anew. Only resources marked resChanged take their bytes from the handle;
// an edit made without ChangedResource is left out, and the older data is written.
OSErr Persist(ResFile& f) {
  // The application's file stops here, being opened read-only. Its records carry no data, so
  // writing them would empty its resources.
  if (!f.writable) return wrPermErr;
  // Works on copies, so a failed encode or write leaves the flags set and the change can be
  // written by a later call.
  std::vector<ResourceRecord> records;
  for (auto& r : f.resources) {
    records.push_back(r.rec);
    if ((r.rec.attributes & resChanged) && r.handle) records.back().data = HandleBytes(r.handle);
  }
  std::vector<uint8_t> bytes;
  if (OSErr err = EncodeResourceFork(records, &bytes)) return err;
  OSErr err;
  if (f.companion) {
    // Read first so that whatever else the companion holds is written back with the new fork. A
    // missing companion is no error; one is then created.
    AppleDouble ad;
    err = ReadAppleDouble(f.path, &ad);
    if (err && err != fnfErr) return err;
    // A companion already holding these bytes is left alone, unflushed: preferences are saved
    // at every quit, mostly unchanged.
    if (err || ad.resourceFork != bytes) {
      ad.resourceFork = std::move(bytes);
      err = WriteAppleDouble(f.path, ad);
    }
  } else {
    err = fileio::WriteWholeFileSafely(f.path, bytes);
  }
  if (err) return err;
  // The written bytes become the stored data, so a resource released later reloads with its saved
  // content. Both lists still run in the same order.
  for (size_t i = 0; i < f.resources.size(); ++i) {
    f.resources[i].rec.data = std::move(records[i].data);
    f.resources[i].rec.attributes &= ~resChanged;
  }
  f.dirty = false;
  return noErr;
}

// Removing a resource leaves no record to carry resChanged, so the file needs the dirty flag as
// well.
bool NeedsWrite(const ResFile& f) {
  return f.dirty || std::any_of(f.resources.begin(), f.resources.end(),
                                [](const Resource& r) { return r.rec.attributes & resChanged; });
}

// New files go to the front and are searched first; only the application's file is added at the
// end. The chain holds pointers, so a ResFile keeps its address when others come or go.
SInt16 AddFile(const fs::path& path, bool companion, bool writable,
               std::vector<ResourceRecord> records, bool atEnd) {
  auto f = std::make_unique<ResFile>();
  f->refNum = M().nextRefNum++;
  f->path = path;
  f->companion = companion;
  f->writable = writable;
  f->resources.reserve(records.size());
  for (auto& rec : records) f->resources.push_back({std::move(rec), nullptr, {}});
  SInt16 ref = f->refNum;
  if (atEnd)
    M().chain.push_back(std::move(f));
  else
    M().chain.insert(M().chain.begin(), std::move(f));
  return ref;
}

// Compares paths as spelled, so two spellings of one file count as different files.
SInt16 AlreadyOpen(const fs::path& path) {
  for (auto& f : M().chain)
    if (f->path == path) return f->refNum;
  return 0;
}

SInt16 OpenBytes(const fs::path& path, bool companion, bool writable,
                 const std::vector<uint8_t>& bytes) {
  // A file opened again just becomes current: it keeps its loaded handles, unsaved changes and
  // first permission, and the bytes passed in are ignored.
  if (SInt16 ref = AlreadyOpen(path)) {
    M().current = ref;
    SetError(noErr);
    return ref;
  }
  std::vector<ResourceRecord> records;
  if (bytes.empty()) {
    SetError(eofErr);
    return kResFileNotOpened;
  }
  if (OSErr err = DecodeResourceFork(bytes, &records)) {
    SetError(err);
    return kResFileNotOpened;
  }
  SInt16 ref = AddFile(path, companion, writable, std::move(records), false);
  M().current = ref;
  SetError(noErr);
  return ref;
}

bool WritableFor(const fs::path& path, SInt8 permission, OSErr* err) {
  *err = noErr;
  if (permission == fsRdPerm) return false;
  bool canWrite = access(path.c_str(), W_OK) == 0;
  // fsCurPerm settles for reading when writing is not allowed; any other permission than fsRdPerm
  // fails instead.
  if (!canWrite && permission != fsCurPerm) *err = permErr;
  return canWrite;
}

void EnsureApplicationFile() {
  Manager& m = M();
  if (m.applicationTried) return;
  // Set before the attempt, so a missing or damaged file is tried only once and application stays
  // 0.
  m.applicationTried = true;
  std::vector<uint8_t> bytes;
  std::vector<ResourceRecord> records;
  std::vector<std::span<const uint8_t>> data;
  fs::path path = ApplicationResourcePath();
  if (fileio::ReadWholeFile(path, &bytes) != noErr ||
      DecodeResourceForkInPlace(bytes, &records, &data) != noErr)
    return;
  m.application = AddFile(path, false, false, std::move(records), true);
  // Read-only and read at every start: its data is copied once, when a resource is loaded.
  ResFile& file = *m.chain.back();
  file.bytes = std::move(bytes);  // the buffer moves with it, so the spans stay good
  // The decoder returns records and spans under the same indexes, and AddFile keeps that order.
  for (size_t i = 0; i < data.size(); ++i) file.resources[i].stored = data[i];
  if (m.current == 0) m.current = m.application;
}

}  // namespace

OSErr ResError() { return M().error; }

// Tries the executable's own directory, then the bin and share directories beside it. If none has
// the file, the path next to the executable is returned anyway, and reading it reports the error.
fs::path ApplicationResourcePath() {
  std::error_code ec;
  fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  for (const fs::path& candidate :
       {dir / kApplicationResourceFileName, dir / ".." / "bin" / kApplicationResourceFileName,
        dir / ".." / "share" / "moravella-labels" / kApplicationResourceFileName}) {
    if (fs::exists(candidate, ec)) return candidate.lexically_normal();
  }
  return dir / kApplicationResourceFileName;
}

SInt16 ApplicationResFile() {
  EnsureApplicationFile();
  return M().application;
}

SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission) {
  EnsureApplicationFile();
  CatInfo info;
  if (OSErr err = FSpGetCatInfo(spec, &info)) {
    SetError(err);
    return kResFileNotOpened;
  }
  if (info.isFolder) {
    SetError(notAFileErr);
    return kResFileNotOpened;
  }
  fs::path path = FSSpecToPath(*spec);
  OSErr err;
  bool writable = WritableFor(path, permission, &err);
  if (err) {
    SetError(err);
    return kResFileNotOpened;
  }
  AppleDouble ad;
  err = ReadAppleDouble(path, &ad);
  if (err) {
    // No companion means no resource fork, reported with the same eofErr that OpenBytes gives for
    // an empty one.
    SetError(err == fnfErr ? OSErr(eofErr) : err);
    return kResFileNotOpened;
  }
  return OpenBytes(path, true, writable, ad.resourceFork);
}

SInt16 OpenResFile(ConstStr255Param fileName) {
  FSSpec spec;
  OSErr err = FSMakeFSSpec(0, 0, fileName, &spec);
  if (err) {
    SetError(err);
    return kResFileNotOpened;
  }
  return FSpOpenResFile(&spec, fsCurPerm);
}

SInt16 OpenResourceContainer(const fs::path& path, SInt8 permission) {
  EnsureApplicationFile();
  std::vector<uint8_t> bytes;
  OSErr err = fileio::ReadWholeFile(path, &bytes);
  // WritableFor resets err, so it runs only after a successful read; otherwise the read's error
  // would be lost.
  bool writable = err ? false : WritableFor(path, permission, &err);
  if (err) {
    SetError(err);
    return kResFileNotOpened;
  }
  // Normalized so that AlreadyOpen recognizes the file under another spelling, such as a/../b for
  // b.
  return OpenBytes(fs::absolute(path).lexically_normal(), false, writable, bytes);
}

void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, SInt16 scriptTag) {
  OSErr err = FSpCreate(spec, creator, fileType, scriptTag);
  // An existing file is acceptable, as it may still lack a resource fork; only a fork already
  // there gives dupFNErr below.
  if (err && err != dupFNErr) return SetError(err);
  fs::path path = FSSpecToPath(*spec);
  AppleDouble ad;
  err = ReadAppleDouble(path, &ad);
  if (err == noErr && !ad.resourceFork.empty()) return SetError(dupFNErr);
  if (err && err != fnfErr) return SetError(err);
  // An encoded empty list is a valid fork with no resources, so opening the file later does not
  // end in eofErr.
  err = EncodeResourceFork({}, &ad.resourceFork);
  SetError(err ? err : WriteAppleDouble(path, ad));
}

void CloseResFile(SInt16 refNum) {
  Manager& m = M();
  ResFile* f = FindFile(refNum);
  // The application's file stays open for the whole run; asking to close it does nothing and
  // reports success.
  if (!f || refNum == m.application) return SetError(f ? OSErr(noErr) : OSErr(rfNumErr));
  // The file leaves the chain even when this write fails; the error is reported once it is gone.
  // Erasing it disposes its handles, so callers must detach those they want to keep.
  OSErr err = NeedsWrite(*f) ? Persist(*f) : OSErr(noErr);
  m.chain.erase(
      std::find_if(m.chain.begin(), m.chain.end(), [&](auto& p) { return p.get() == f; }));
  if (m.current == refNum) m.current = m.chain.empty() ? 0 : m.chain.front()->refNum;
  SetError(err);
}

void UpdateResFile(SInt16 refNum) {
  ResFile* f = FindFile(refNum);
  if (!f) return SetError(rfNumErr);
  SetError(NeedsWrite(*f) ? Persist(*f) : OSErr(noErr));
}

void UseResFile(SInt16 refNum) {
  EnsureApplicationFile();
  if (refNum == 0) refNum = M().application;
  if (!FindFile(refNum)) return SetError(resFNotFound);
  M().current = refNum;
  SetError(noErr);
}

SInt16 CurResFile() {
  EnsureApplicationFile();
  return M().current;
}

SInt16 HomeResFile(Handle resource) {
  Found found = FindHandle(resource);
  SetError(found.file ? OSErr(noErr) : OSErr(resNotFound));
  return found.file ? found.file->refNum : kResFileNotOpened;
}

Handle GetResource(ResType type, SInt16 id) { return FindTypeAndId(false, type, id); }

Handle Get1Resource(ResType type, SInt16 id) { return FindTypeAndId(true, type, id); }

Handle GetNamedResource(ResType type, ConstStr255Param name) {
  std::string n = PToStd(name);
  return Find(false, [&](const ResourceRecord& r) { return r.type == type && r.name == n; });
}

Handle Get1NamedResource(ResType type, ConstStr255Param name) {
  std::string n = PToStd(name);
  return Find(true, [&](const ResourceRecord& r) { return r.type == type && r.name == n; });
}

static SInt16 Count(bool currentOnly, ResType type) {
  SInt16 n = 0;
  for (const auto& f : SearchOrder(currentOnly))
    for (auto& r : f->resources) n = SInt16(n + (r.rec.type == type));
  SetError(noErr);
  return n;
}

SInt16 CountResources(ResType type) { return Count(false, type); }
SInt16 Count1Resources(ResType type) { return Count(true, type); }

// Indexes start at 1 and count on across files: with 2 matches in the current file and 4 in the
// next, index 3 is the next file's first. An index below 1 matches nothing and gives resNotFound.
static Handle GetInd(bool currentOnly, ResType type, SInt16 index) {
  SInt16 seen = 0;
  return Find(currentOnly,
              [&](const ResourceRecord& r) { return r.type == type && ++seen == index; });
}

Handle GetIndResource(ResType type, SInt16 index) { return GetInd(false, type, index); }
Handle Get1IndResource(ResType type, SInt16 index) { return GetInd(true, type, index); }

// Looks only at the current file and takes the lowest free ID from 128 up: with 128, 129 and 131
// in use the answer is 130.
SInt16 Unique1ID(ResType type) {
  const auto files = SearchOrder(true);
  for (SInt16 id = 128; id < INT16_MAX; ++id) {
    bool used = false;
    for (const auto& f : files)
      for (auto& r : f->resources) used = used || (r.rec.type == type && r.rec.id == id);
    if (!used) return id;
  }
  return INT16_MAX;
}

void GetResInfo(Handle resource, SInt16* id, ResType* type, Str255 name) {
  Found found = FindHandle(resource);
  if (!found.file) return SetError(resNotFound);
  if (id) *id = found.res().rec.id;
  if (type) *type = found.res().rec.type;
  if (name) StdToP(found.res().rec.name, name);
  SetError(noErr);
}

SInt16 GetResAttrs(Handle resource) {
  Found found = FindHandle(resource);
  SetError(found.file ? OSErr(noErr) : OSErr(resNotFound));
  return found.file ? found.res().rec.attributes : 0;
}

void AddResource(Handle data, ResType type, SInt16 id, ConstStr255Param name) {
  EnsureApplicationFile();
  ResFile* f = FindFile(M().current);
  // A handle that already belongs to a resource is refused, as two owners would both dispose it.
  // On failure the handle stays with the caller; on success the file owns it.
  if (!data || !f || !f->writable || FindHandle(data).file) return SetError(addResFailed);
  for (auto& r : f->resources)
    if (r.rec.type == type && r.rec.id == id) return SetError(addResFailed);
  Resource r;
  r.rec.type = type;
  r.rec.id = id;
  r.rec.name = name ? PToStd(name) : "";
  // The record has no data of its own yet, so the flag is what makes Persist read the handle.
  r.rec.attributes = resChanged;
  r.handle = data;
  f->resources.push_back(std::move(r));
  f->Changed();
  f->dirty = true;
  SetError(noErr);
}

void ChangedResource(Handle resource) {
  Found found = FindHandle(resource);
  if (!found.file) return SetError(resNotFound);
  if (!found.file->writable) return SetError(wrPermErr);
  // Only marks the resource; its bytes are read from the handle at the next write, so edits made
  // until then are included.
  found.res().rec.attributes |= resChanged;
  SetError(noErr);
}

void WriteResource(Handle resource) {
  Found found = FindHandle(resource);
  if (!found.file) return SetError(resNotFound);
  // The flag of this one resource decides whether to write, but Persist then saves the file's
  // other pending changes too.
  SetError((found.res().rec.attributes & resChanged) ? Persist(*found.file) : OSErr(noErr));
}

void RemoveResource(Handle resource) {
  Found found = FindHandle(resource);
  if (!found.file || !found.file->writable) return SetError(rmvResFailed);
  // Erasing the entry does not dispose the handle, which from here on belongs to the caller.
  found.file->resources.erase(found.file->resources.begin() + long(found.index));
  found.file->Changed();
  found.file->dirty = true;
  SetError(noErr);
}

void ReleaseResource(Handle resource) {
  Found found = FindHandle(resource);
  if (!found.file) return SetError(resNotFound);
  // Edits not yet written go with the handle. The next lookup loads a fresh copy from the stored
  // data.
  DisposeHandle(found.res().handle);
  found.res().handle = nullptr;
  SetError(noErr);
}

void DetachResource(Handle resource) {
  Found found = FindHandle(resource);
  if (!found.file) return SetError(resNotFound);
  // The handle now belongs to the caller, and a later lookup makes a new one, so changes to the
  // detached one no longer reach the file.
  found.res().handle = nullptr;
  SetError(noErr);
}

void GetIndString(Str255 text, SInt16 listID, SInt16 index) {
  text[0] = 0;
  Handle h = GetResource(FourCC("STR#"), listID);
  if (!h) return;
  be::Reader r(*h, size_t(GetHandleSize(h)));
  SInt16 count = SInt16(r.U16());
  if (index < 1 || index > count) return;
  // Strings lie end to end, each behind its length byte, so reaching one means stepping over those
  // before it. For index 3 in a list of "ab", "c" and "def" this skips 2 bytes, then 1.
  for (SInt16 i = 1; i < index; ++i) r.Skip(r.U8());
  uint8_t len = r.U8();
  uint8_t bytes[255];
  if (r.Bytes(bytes, len) && r.ok()) {
    text[0] = len;
    std::memcpy(text + 1, bytes, len);
  } else {
    SetError(mapReadErr);
  }
}

StringHandle GetString(SInt16 id) {
  Handle h = GetResource(FourCC("STR "), id);
  if (!h) return nullptr;
  Size n = GetHandleSize(h);
  // The size is tested before the length byte is read, as an empty handle has none. A length byte
  // of 5 needs a handle of at least 6 bytes.
  if (n < 1 || n < 1 + Size(uint8_t(**h))) {
    SetError(mapReadErr);
    return nullptr;
  }
  return reinterpret_cast<StringHandle>(h);
}
