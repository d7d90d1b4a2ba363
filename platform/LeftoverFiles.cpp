/*
 * Tells the files of ended processes from those of running ones by the pid in their names, and
 * removes the former. A save's temporary lies outside the swept folder, so RecordTemp puts a
 * symbolic link to it there and ForgetTemp drops that link after the save. SweepEndedRuns follows
 * the links of ended owners to their temporaries. Both record calls need the descriptor still open
 * and the same process, because the link's name is rebuilt from them.
 */
#include "platform/LeftoverFiles.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace fs = std::filesystem;

namespace leftovers {

namespace {

constexpr const char* kFolderName = "moravella-labels";
constexpr const char* kRecordPrefix = "save-";

// Signal 0 sends nothing and only tests for the process; EPERM means that it exists but belongs to
// another user.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

// The record's name comes from the temporary's identity on the disk, which its rename keeps.
std::string RecordName(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return {};
  return kRecordPrefix + std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + "." +
         std::to_string(getpid()) + ".record";
}

// Records go only into a private folder that exists: a process that never made one has no
// later run of its own to sweep them.
bool RecordFolder(fs::path* folder) {
  *folder = PrivateFolder();
  struct stat st;
  // lstat does not follow a link, so a symbolic link in the folder's place is refused, as is a
  // folder of another user or one open to group or others.
  return lstat(folder->c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

// A record's save temporary goes with it, when the link still names a hidden file of that
// owner.
void RemoveRecordedTemp(const fs::path& record, pid_t owner) {
  std::error_code ec;
  const fs::path temp = fs::read_symlink(record, ec);
  const std::string name = temp.filename().string();
  if (ec || name.empty() || name[0] != '.' || OwnerOf(name) != owner) return;
  struct stat st;
  if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(temp.c_str());
}

}  // namespace

fs::path PrivateFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime && runtime[0] == '/' && fs::is_directory(runtime, ec))
    return fs::path(runtime) / kFolderName;
  std::string name = kFolderName;
  name += '-';
  name += std::to_string(getuid());
  return fs::temp_directory_path(ec) / name;
}

std::string OwnedPattern(const std::string& stem) {
  return stem + "." + std::to_string(getpid()) + ".XXXXXX";
}

pid_t OwnerOf(const std::string& name) {
  // For "swap.4711.aB3xYz" the dots are at 4 and 9, and the text between them gives 4711. A
  // record's ".record" ending takes the place of the random part, so records parse alike.
  const size_t last = name.rfind('.');
  if (last == std::string::npos || last == 0 || last + 1 == name.size()) return 0;
  const size_t before = name.rfind('.', last - 1);
  if (before == std::string::npos || before == 0 || before + 1 == last) return 0;
  pid_t pid = 0;
  const char* first = name.data() + before + 1;
  const char* end = name.data() + last;
  const auto [stop, error] = std::from_chars(first, end, pid);
  // The whole field must be digits: "47a" stops early and gives 0.
  return error == std::errc() && stop == end && pid > 0 ? pid : 0;
}

void RecordTemp(int fd, const fs::path& temp) {
  fs::path folder;
  const std::string name = RecordName(fd);
  if (name.empty() || !RecordFolder(&folder)) return;
  // A relative link target would be resolved from the record's folder, not from the current one.
  const fs::path absolute = temp.is_absolute() ? temp : fs::absolute(temp);
  symlink(absolute.c_str(), (folder / name).c_str());
}

void ForgetTemp(int fd) {
  fs::path folder;
  const std::string name = RecordName(fd);
  if (!name.empty() && RecordFolder(&folder)) unlink((folder / name).c_str());
}

void SweepEndedRuns(const fs::path& folder) {
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields no entries instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const pid_t owner = OwnerOf(name);
    if (owner == 0 || IsRunning(owner)) continue;
    if (name.rfind(kRecordPrefix, 0) == 0 && entry.is_symlink(ec))
      RemoveRecordedTemp(entry.path(), owner);
    // For a record this removes the link itself, so its target had to be read before.
    unlink(entry.path().c_str());
  }
}

}  // namespace leftovers
