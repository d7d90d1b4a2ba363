// The AppleDouble companion (RFC 1740) that keeps a file's Finder information and resource
// fork in "._NAME" beside it. Big-endian: a 26-byte header (magic 0x00051607, version
// 0x00020000, 16 filler bytes, entry count), 12-byte entry descriptors (id, offset, length),
// then the entries. We write entry 9 (Finder information, 32 bytes) when the file has Finder
// information of its own, and entry 2 (resource fork).
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/Files.h"

// The Finder flag, kept in the companion's Finder information, that leaves a file out of the
// program's lists of files.
constexpr UInt16 kIsInvisible = 0x4000;

struct AppleDouble {
  bool hasFinderInfo = false;
  FInfo finderInfo;
  std::vector<uint8_t> resourceFork;
};

std::filesystem::path CompanionPath(const std::filesystem::path& file);
// Whether the file's "._NAME" is a companion of ours (it opens as AppleDouble does); a person's
// own file of that name is never removed or moved with the file.
bool HasCompanionFile(const std::filesystem::path& file);

std::vector<uint8_t> EncodeAppleDouble(const AppleDouble& ad);
// False for bytes that are not a sound AppleDouble file (every entry must lie inside them).
bool DecodeAppleDouble(std::span<const uint8_t> bytes, AppleDouble* ad);

// fnfErr when there is no companion; mapReadErr when it is damaged.
OSErr ReadAppleDouble(const std::filesystem::path& file, AppleDouble* ad);
// The same without the resource fork's bytes, only its length: the Finder information of a file
// with a large fork (the dictionary's) costs a few small reads. Judges damage as
// ReadAppleDouble does.
OSErr ReadAppleDoubleInfo(const std::filesystem::path& file, AppleDouble* ad, uint64_t* forkLength);
// Replaces the companion as a whole (written beside it, then renamed over it); dupFNErr, and
// nothing written, when a file of that name stands there that is not a companion.
OSErr WriteAppleDouble(const std::filesystem::path& file, const AppleDouble& ad);
