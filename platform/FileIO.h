// Small POSIX helpers shared by the file, companion and resource code of the platform. Every
// read, write, flush and rename of the platform goes through them, and so through the
// fault hook of platform/FileFaults.h.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/MacTypes.h"

namespace fileio {

// The file system's result code for an errno value.
OSErr ErrnoToOSErr(int error);

// Reads up to `count` bytes from `offset` (from the mark when offset is negative), going on
// after short reads until all are read, the end of the file or an error; *done tells how many.
OSErr ReadFully(int fd, void* buffer, size_t count, int64_t offset, size_t* done);
// Writes all `count` bytes at `offset` (at the mark when offset is negative); *done tells how
// many were written before an error.
OSErr WriteFully(int fd, const void* data, size_t count, int64_t offset, size_t* done);
// Writes the file's data through to the disk.
OSErr SyncFile(int fd);
// Renames `from` to `to`, replacing `to`, then writes the folder through so the rename lasts.
OSErr RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// What tells one state of a file from another without reading it: a file replaced by a rename
// has another inode, a file written in place another size or change time.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t changedSeconds = 0, changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// False when the file cannot be reached (*stamp is then cleared).
bool StampFile(const std::filesystem::path& path, FileStamp* stamp);

// fnfErr when the file is missing.
OSErr ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>* bytes);
// Writes a hidden temporary file in the same folder, writes it through to the disk and renames
// it over `path`, so the old file survives any failure. The new file keeps the old one's mode.
OSErr WriteWholeFileSafely(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// Makes a hidden temporary file beside `path`, open for reading and writing, named and recorded
// as this process's (platform/LeftoverFiles.h); -1 on failure (the result code in *err).
int MakeTempBeside(const std::filesystem::path& path, std::filesystem::path* tempPath, OSErr* err);
// Gives `fd` the mode of the file at `path` (or the default mode for new files), writes it
// through and renames `tempPath` over `path`, then writes the folder through.
OSErr CommitTemp(int fd, const std::filesystem::path& tempPath, const std::filesystem::path& path);
// Removes a temporary that will not be committed.
void RemoveTemp(int fd, const std::filesystem::path& tempPath);

}  // namespace fileio
