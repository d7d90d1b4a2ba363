/*
 * Checks how folders are looked up by type code, made on request and seeded with installed data,
 * and how the music folder is read out of a user-dirs text. The fixture moves the environment into
 * a temporary folder before each test; Find then turns a type code into a directory ID and that ID
 * into a path to compare. The test of MusicFolderInUserDirs takes plain strings and needs no
 * environment.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <optional>

#include "platform/Folders.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Points the XDG variables into a private folder for each test.
class FoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old values are copied before the first setenv, which may invalidate what getenv
    // returned; nullopt keeps an unset variable apart from an empty one.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "HOME"}) {
      const char* old = std::getenv(v);
      saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("HOME", (dir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    // Only the runtime folder is made here; the home, config and data paths are named but do not
    // exist yet.
    fs::create_directories(dir / "runtime");
    setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
  }
  void TearDown() override {
    for (auto& [name, value] : saved_)
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  // Goes from type to ID to path. When an error is expected there is no ID to resolve, so the path
  // comes back empty.
  fs::path Find(OSType type, bool create, OSErr expected = noErr) {
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    EXPECT_EQ(FindFolder(kLinuxVolume, type, create, &vRefNum, &dirID), expected);
    fs::path p;
    if (expected == noErr) PathForFolderID(dirID, &p);
    return p;
  }

  testsupport::TempDir dir;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(FoldersTest, PreferencesFolderIsMadeOnlyWhenAsked) {
  Find(kPreferencesFolderType, kDontCreateFolder, fnfErr);
  EXPECT_EQ(Find(kPreferencesFolderType, kCreateFolder), dir / "config" / "moravella-labels");
  EXPECT_TRUE(fs::is_directory(dir / "config" / "moravella-labels"));
  // An unknown type is refused even when creating is allowed.
  Find(FourCC("none"), kCreateFolder, fnfErr);
}

TEST_F(FoldersTest, TemporaryFolderIsPrivate) {
  fs::path temp = Find(kTemporaryFolderType, kCreateFolder);
  EXPECT_EQ(temp, dir / "runtime" / "moravella-labels");
  struct stat st;
  ASSERT_EQ(stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  chmod(temp.c_str(), 0777);
  Find(kTemporaryFolderType, kCreateFolder, permErr);  // open to others: refused
  // The same path becomes a link to a real folder, so a check that followed the link would find a
  // directory.
  fs::remove(temp);
  fs::create_directory(dir / "elsewhere");
  fs::create_directory_symlink(dir / "elsewhere", temp);
  Find(kTemporaryFolderType, kCreateFolder, permErr);  // a link: refused
}

TEST_F(FoldersTest, MusicFolderFromUserDirs) {
  // Without a user-dirs file the answer is Music in the home folder; once the file is written the
  // same lookup gives Songs, so the first answer is not kept.
  EXPECT_EQ(Find(kMusicDocumentsFolderType, kCreateFolder), dir / "home" / "Music");
  fs::create_directories(dir / "config");
  std::string dirs = "# comment\nXDG_MUSIC_DIR=\"$HOME/Songs\"\n";
  testsupport::WriteFileBytes(dir / "config" / "user-dirs.dirs",
                              std::vector<uint8_t>(dirs.begin(), dirs.end()));
  EXPECT_EQ(Find(kMusicDocumentsFolderType, kCreateFolder), dir / "home" / "Songs");
}

// The lines as xdg-user-dirs writes them, and the ones it never writes.
TEST(MusicFolderLine, NamesTheHomeBelowItOrAnAbsolutePath) {
  const fs::path home = "/home/ann";
  const struct {
    const char* contents;
    const char* folder;  // "" none named
  } cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ann/Music"},
      {"XDG_MUSIC_DIR=\"$HOME\"", "/home/ann"},
      {"XDG_MUSIC_DIR=\"/srv/songs\"\n", "/srv/songs"},
      {"# XDG_MUSIC_DIR=\"/commented\"\nXDG_MUSIC_DIR=\"relative\"\n", ""},
      {"XDG_MUSIC_DIR=\"$HOMEWORK/x\"", ""},  // another variable, not $HOME
      {"XDG_MUSIC_DIR=\"", ""},                // the quote that opens is not the one that closes
      {"XDG_MUSIC_DIR=\"/unclosed\nXDG_MUSIC_DIR=\"/second\"", "/second"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MusicFolderInUserDirs(c.contents, home), fs::path(c.folder)) << c.contents;
}

TEST_F(FoldersTest, ApplicationFolderIsSeededOnce) {
  fs::create_directories(dir / "installed" / "Databases");
  testsupport::WriteFileBytes(dir / "installed" / "Databases" / "Sample.dbl", {1, 2, 3});
  folders_testing::SetInstalledDataFolder(dir / "installed");
  SInt16 vRefNum;
  SInt32 dirID;
  ASSERT_EQ(FindApplicationFolder(&vRefNum, &dirID), noErr);
  fs::path app;
  PathForFolderID(dirID, &app);
  EXPECT_EQ(app, dir / "data" / "moravella-labels");
  EXPECT_EQ(testsupport::ReadFileBytes(app / "Databases" / "Sample.dbl").size(), 3u);
  // Deleting the seeded file tells a second seeding from none: another copy would bring it back.
  fs::remove(app / "Databases" / "Sample.dbl");  // the user's changes stay
  ASSERT_EQ(FindApplicationFolder(&vRefNum, &dirID), noErr);
  EXPECT_FALSE(fs::exists(app / "Databases" / "Sample.dbl"));
  EXPECT_FALSE(fs::exists(dir / "data" / "moravella-labels.partial"));
  // Clears the setting, which the fixture does not restore, before the temporary folder goes.
  folders_testing::SetInstalledDataFolder({});
}

}  // namespace
