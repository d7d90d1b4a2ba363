// Temporary files name their owner's process, so that a later sweep removes what a run that
// ended without closing left behind (swap files, saves cut short) and keeps what a running
// process still uses.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/LeftoverFiles.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST(LeftoverNames, TheOwnerIsTheWholeNumberBeforeTheLastPart) {
  const struct {
    const char* name;
    pid_t owner;
  } cases[] = {
      {"Untitled 1.4242.AbC9xz", 4242},  // a swap file
      {".Shop.lbl.77.q1w2e3", 77},       // a save's hidden temporary
      {"save-2049-1234.9.record", 9},    // the record of one
      {"MoravellaLabels.AbC9xz", 0},     // made before owners were named
      {"Shop.lbl", 0},
      {"x.12a.abcdef", 0},
      {"x.-5.abcdef", 0},
      {"x.12.", 0},
      {".12.abcdef", 0},  // no stem
      {"x..abcdef", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(leftovers::OwnerOf(c.name), c.owner) << c.name;
  EXPECT_EQ(leftovers::OwnedPattern("Doc"), "Doc." + std::to_string(getpid()) + ".XXXXXX");
}

class LeftoverSweep : public ::testing::Test {
 protected:
  fs::path PrivateFolder() {
    SInt16 volume = 0;
    SInt32 dirID = 0;
    fs::path folder;
    EXPECT_EQ(FindFolder(0, kTemporaryFolderType, kCreateFolder, &volume, &dirID), noErr);
    EXPECT_EQ(PathForFolderID(dirID, &folder), noErr);
    return folder;
  }
  std::vector<std::string> Records() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PrivateFolder()))
      if (entry.path().filename().string().rfind("save-", 0) == 0)
        names.push_back(entry.path().filename().string());
    return names;
  }
  // A save's temporary beside `file`, made and left open by this process.
  fs::path OpenTemp(const fs::path& file, int* fd) {
    fs::path temp;
    OSErr err = noErr;
    *fd = fileio::MakeTempBeside(file, &temp, &err);
    EXPECT_GE(*fd, 0);
    return temp;
  }

  testsupport::TempDir dir;
  testsupport::ScopedEnvFolder runtime{"XDG_RUNTIME_DIR", dir / "runtime"};
};

TEST_F(LeftoverSweep, FilesOfEndedProcessesGoAndThoseOfRunningOnesStay) {
  const fs::path folder = PrivateFolder();
  const std::string ended = std::to_string(EndedProcess()), running = std::to_string(getpid());
  const fs::path endedSwap = folder / ("Untitled 1." + ended + ".AbCdEf");
  const fs::path runningSwap = folder / ("Untitled 2." + running + ".AbCdEf");
  const fs::path unowned = folder / "MoravellaLabels.AbCdEf";
  for (const fs::path& p : {endedSwap, runningSwap, unowned}) testsupport::WriteFileBytes(p, {1});

  // A save cut short in a process that ended, and one this process is still writing.
  fs::create_directories(dir / "labels");
  const pid_t child = fork();
  if (child == 0) {
    fs::path temp;
    OSErr err = noErr;
    _exit(fileio::MakeTempBeside(dir / "labels" / "Shop.lbl", &temp, &err) >= 0 ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);
  int fd = -1;
  const fs::path ownTemp = OpenTemp(dir / "labels" / "Home.lbl", &fd);
  ASSERT_EQ(Records().size(), 2u);
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(dir / "labels")) before.push_back(entry.path());
  ASSERT_EQ(before.size(), 2u);

  leftovers::SweepEndedRuns(folder);
  EXPECT_FALSE(fs::exists(endedSwap));
  EXPECT_TRUE(fs::exists(runningSwap));
  EXPECT_TRUE(fs::exists(unowned)) << "a file that names no owner is not ours to judge";
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(dir / "labels")) after.push_back(entry.path());
  EXPECT_EQ(after, std::vector<fs::path>{ownTemp});
  EXPECT_EQ(Records().size(), 1u);

  // Removed or committed, a temporary leaves no record behind.
  fileio::RemoveTemp(fd, ownTemp);
  close(fd);
  EXPECT_TRUE(Records().empty());
  ASSERT_EQ(fileio::WriteWholeFileSafely(dir / "labels" / "Home.lbl", {1, 2}), noErr);
  EXPECT_TRUE(Records().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "labels"), fs::directory_iterator{}), 1);
}

}  // namespace
