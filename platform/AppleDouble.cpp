#include "platform/AppleDouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "platform/FileIO.h"

namespace {

constexpr uint32_t kMagic = 0x00051607;
constexpr uint32_t kVersion = 0x00020000;
constexpr size_t kHeaderSize = 26;
constexpr size_t kDescriptorSize = 12;
constexpr uint32_t kResourceForkEntry = 2;
constexpr uint32_t kFinderInfoEntry = 9;
constexpr size_t kFinderInfoSize = 32;  // FInfo and the extended Finder information

void WriteFInfo(be::Writer& w, const FInfo& f) {
  w.U32(f.fdType);
  w.U32(f.fdCreator);
  w.U16(f.fdFlags);
  w.S16(f.fdLocation.v);
  w.S16(f.fdLocation.h);
  w.S16(f.fdFldr);
}

FInfo ReadFInfo(be::Reader& r) {
  FInfo f;
  f.fdType = r.U32();
  f.fdCreator = r.U32();
  f.fdFlags = r.U16();
  f.fdLocation.v = r.S16();
  f.fdLocation.h = r.S16();
  f.fdFldr = r.S16();
  return f;
}

}  // namespace

std::filesystem::path CompanionPath(const std::filesystem::path& file) {
  return file.parent_path() / ("._" + file.filename().string());
}

bool HasCompanionFile(const std::filesystem::path& file) {
  const int fd = open(CompanionPath(file).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  uint8_t head[8];
  const bool read = ::read(fd, head, sizeof head) == ssize_t(sizeof head);
  close(fd);
  be::Reader r(std::span<const uint8_t>(head, read ? sizeof head : 0));
  return read && r.U32() == kMagic && r.U32() == kVersion;
}

std::vector<uint8_t> EncodeAppleDouble(const AppleDouble& ad) {
  // Only the Finder information held is written: an entry of zeros would read back as a file
  // of no type and creator instead of the ones its name gives.
  const uint16_t count = ad.hasFinderInfo ? 2 : 1;
  std::vector<uint8_t> out;
  be::Writer w(out);
  w.U32(kMagic);
  w.U32(kVersion);
  w.Zeros(16);
  w.U16(count);
  const uint32_t finderOffset = uint32_t(kHeaderSize + count * kDescriptorSize);
  const uint32_t forkOffset = ad.hasFinderInfo ? finderOffset + kFinderInfoSize : finderOffset;
  if (ad.hasFinderInfo) {
    w.U32(kFinderInfoEntry);
    w.U32(finderOffset);
    w.U32(kFinderInfoSize);
  }
  w.U32(kResourceForkEntry);
  w.U32(forkOffset);
  w.U32(uint32_t(ad.resourceFork.size()));
  if (ad.hasFinderInfo) {
    WriteFInfo(w, ad.finderInfo);
    w.Zeros(kFinderInfoSize - 16);
  }
  w.Bytes(ad.resourceFork.data(), ad.resourceFork.size());
  return out;
}

namespace {

struct Entry {
  uint32_t id, offset, length;
};

// How many entries the header at the start of `head` describes; false when it is not AppleDouble.
bool DecodeEntryCount(be::Reader& r, uint16_t* count) {
  if (r.U32() != kMagic || r.U32() != kVersion || !r.Skip(16)) return false;
  *count = r.U16();
  return r.ok();
}

// The entry descriptors of a companion of `size` bytes that begins with `head`; false when it is
// not AppleDouble, `head` ends inside the descriptors, or an entry lies outside the file.
bool DecodeEntries(std::span<const uint8_t> head, uint64_t size, std::vector<Entry>* entries) {
  be::Reader r(head);
  uint16_t count = 0;
  if (!DecodeEntryCount(r, &count) || size < kHeaderSize ||
      count > (size - kHeaderSize) / kDescriptorSize)
    return false;
  entries->clear();
  for (uint16_t i = 0; i < count; ++i) {
    const Entry e{r.U32(), r.U32(), r.U32()};
    if (e.offset > size || e.length > size - e.offset) return false;
    entries->push_back(e);
  }
  return r.ok();
}

bool DecodeFinderInfo(std::span<const uint8_t> bytes, AppleDouble* ad) {
  if (bytes.size() < 16) return false;
  be::Reader r(bytes);
  ad->finderInfo = ReadFInfo(r);
  ad->hasFinderInfo = true;
  return true;
}

}  // namespace

bool DecodeAppleDouble(std::span<const uint8_t> bytes, AppleDouble* ad) {
  std::vector<Entry> entries;
  if (!DecodeEntries(bytes, bytes.size(), &entries)) return false;
  AppleDouble result;
  for (const Entry& e : entries) {
    auto entry = bytes.subspan(e.offset, e.length);
    if (e.id == kFinderInfoEntry) {
      if (!DecodeFinderInfo(entry, &result)) return false;
    } else if (e.id == kResourceForkEntry) {
      result.resourceFork.assign(entry.begin(), entry.end());
    }
  }
  *ad = std::move(result);
  return true;
}

OSErr ReadAppleDouble(const std::filesystem::path& file, AppleDouble* ad) {
  std::vector<uint8_t> bytes;
  OSErr err = fileio::ReadWholeFile(CompanionPath(file), &bytes);
  if (err) return err;
  return DecodeAppleDouble(bytes, ad) ? OSErr(noErr) : OSErr(mapReadErr);
}

OSErr ReadAppleDoubleInfo(const std::filesystem::path& file, AppleDouble* ad,
                          uint64_t* forkLength) {
  const int fd = open(CompanionPath(file).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fileio::ErrnoToOSErr(errno);
  OSErr err = noErr;
  struct stat st;
  std::vector<uint8_t> head;
  std::vector<Entry> entries;
  AppleDouble result;
  uint64_t fork = 0;
  // The header, then the descriptors it counts, then the Finder information they place.
  auto readAt = [&](uint64_t offset, size_t length, std::vector<uint8_t>* out) {
    out->resize(length);
    size_t done = 0;
    err = fileio::ReadFully(fd, out->data(), length, int64_t(offset), &done);
    if (err == noErr && done < length) err = mapReadErr;
    return err == noErr;
  };
  if (fstat(fd, &st) != 0) {
    err = fileio::ErrnoToOSErr(errno);
  } else if (!S_ISREG(st.st_mode)) {
    err = notAFileErr;
  } else if (uint64_t(st.st_size) < kHeaderSize) {
    err = mapReadErr;
  } else if (readAt(0, kHeaderSize, &head)) {
    be::Reader r(head);
    uint16_t count = 0;
    // A count past the file's end fails the read of its descriptors.
    if (!DecodeEntryCount(r, &count) ||
        !readAt(0, kHeaderSize + size_t(count) * kDescriptorSize, &head) ||
        !DecodeEntries(head, uint64_t(st.st_size), &entries)) {
      if (err == noErr) err = mapReadErr;
    }
    for (const Entry& e : entries) {
      if (err != noErr) break;
      if (e.id == kResourceForkEntry) fork = e.length;
      std::vector<uint8_t> info;
      if (e.id == kFinderInfoEntry && readAt(e.offset, e.length, &info) &&
          !DecodeFinderInfo(info, &result))
        err = mapReadErr;
    }
  }
  close(fd);
  if (err != noErr) return err;
  *ad = std::move(result);
  *forkLength = fork;
  return noErr;
}

OSErr WriteAppleDouble(const std::filesystem::path& file, const AppleDouble& ad) {
  // A person's own file of the companion's name is never written over.
  std::error_code ec;
  if (std::filesystem::symlink_status(CompanionPath(file), ec).type() !=
          std::filesystem::file_type::not_found &&
      !ec && !HasCompanionFile(file))
    return dupFNErr;
  return fileio::WriteWholeFileSafely(CompanionPath(file), EncodeAppleDouble(ad));
}
