#include "platform/FileIO.h"

#include "platform/FileFaults.h"
#include "platform/Files.h"
#include "platform/LeftoverFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace fileio {

OSErr ErrnoToOSErr(int error) {
  switch (error) {
    case 0: return noErr;
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EACCES:
    case EPERM: return permErr;
    case EROFS: return vLckdErr;
    case ENOSPC:
    case EDQUOT: return dskFulErr;
    case EEXIST: return dupFNErr;
    case EMFILE:
    case ENFILE: return tmfoErr;
    case ENAMETOOLONG: return bdNamErr;
    case ENOTEMPTY:
    case EBUSY: return fBsyErr;
    case ENOMEM: return memFullErr;
    default: return ioErr;
  }
}

OSErr ReadFully(int fd, void* buffer, size_t count, int64_t offset, size_t* done) {
  *done = 0;
  if (OSErr err = filefaults::Injected(filefaults::Op::read)) return err;
  while (*done < count) {
    char* at = static_cast<char*>(buffer) + *done;
    ssize_t n = offset < 0 ? read(fd, at, count - *done)
                           : pread(fd, at, count - *done, off_t(offset) + off_t(*done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrnoToOSErr(errno);
    if (n == 0) break;
    *done += size_t(n);
  }
  return noErr;
}

OSErr WriteFully(int fd, const void* data, size_t count, int64_t offset, size_t* done) {
  *done = 0;
  if (OSErr err = filefaults::Injected(filefaults::Op::write)) return err;
  while (*done < count) {
    const char* from = static_cast<const char*>(data) + *done;
    ssize_t n = offset < 0 ? write(fd, from, count - *done)
                           : pwrite(fd, from, count - *done, off_t(offset) + off_t(*done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? ErrnoToOSErr(errno) : OSErr(ioErr);
    *done += size_t(n);
  }
  return noErr;
}

OSErr SyncFile(int fd) {
  if (OSErr err = filefaults::Injected(filefaults::Op::flush)) return err;
  return fsync(fd) == 0 ? OSErr(noErr) : ErrnoToOSErr(errno);
}

bool StampFile(const std::filesystem::path& path, FileStamp* stamp) {
  *stamp = FileStamp{};
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  *stamp = FileStamp{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                     int64_t(st.st_ctim.tv_sec), int64_t(st.st_ctim.tv_nsec)};
  return true;
}

OSErr RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (OSErr err = filefaults::Injected(filefaults::Op::rename)) return err;
  if (rename(from.c_str(), to.c_str()) != 0) return ErrnoToOSErr(errno);
  int dir = open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return noErr;
}

OSErr ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>* bytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoToOSErr(errno);
  struct stat st;
  OSErr err = noErr;
  if (fstat(fd, &st) != 0) {
    err = ErrnoToOSErr(errno);
  } else if (!S_ISREG(st.st_mode)) {
    err = notAFileErr;
  } else {
    bytes->resize(size_t(st.st_size));
    size_t done = 0;
    err = ReadFully(fd, bytes->data(), bytes->size(), -1, &done);
    if (err == noErr && done < bytes->size()) err = ioErr;  // cut short while being read
  }
  close(fd);
  return err;
}

int MakeTempBeside(const std::filesystem::path& path, std::filesystem::path* tempPath, OSErr* err) {
  std::string pattern =
      (path.parent_path() / leftovers::OwnedPattern("." + path.filename().string())).string();
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    *err = ErrnoToOSErr(errno);
    return -1;
  }
  *tempPath = pattern;
  leftovers::RecordTemp(fd, *tempPath);
  *err = noErr;
  return fd;
}

OSErr CommitTemp(int fd, const std::filesystem::path& tempPath, const std::filesystem::path& path) {
  struct stat st;
  mode_t mode;
  if (stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd, mode) != 0) return ErrnoToOSErr(errno);
  if (OSErr err = SyncFile(fd)) return err;
  OSErr err = RenameFile(tempPath, path);
  if (err == noErr) leftovers::ForgetTemp(fd);
  return err;
}

void RemoveTemp(int fd, const std::filesystem::path& tempPath) {
  leftovers::ForgetTemp(fd);
  unlink(tempPath.c_str());
}

OSErr WriteWholeFileSafely(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temp;
  OSErr err;
  int fd = MakeTempBeside(path, &temp, &err);
  if (fd < 0) return err;
  size_t done = 0;
  err = WriteFully(fd, bytes.data(), bytes.size(), -1, &done);
  if (!err) err = CommitTemp(fd, temp, path);
  if (err) RemoveTemp(fd, temp);
  close(fd);
  return err;
}

}  // namespace fileio
