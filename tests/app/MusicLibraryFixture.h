// A private music folder for each test: XDG_CONFIG_HOME points at a user-dirs.dirs that names
// it, and the library is written by Python's plistlib (tests/data/music/make_library.py) or
// given as text.
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/TestSupport.h"

class MusicLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config_.emplace("XDG_CONFIG_HOME", dir_ / "config");
    std::ofstream(dir_ / "config" / "user-dirs.dirs")
        << "XDG_MUSIC_DIR=\"" << MusicFolder().string() << "\"\n";
  }
  void TearDown() override { config_.reset(); }

  std::filesystem::path MusicFolder() const { return dir_ / "Music"; }
  std::filesystem::path LibraryPath() const {
    return MusicFolder() / "iTunes" / "iTunes Music Library.xml";
  }

  // The plistlib library at `path` (the library's own place by default); Python writes it
  // once per test program.
  void WriteLibrary(std::filesystem::path path = {}) {
    static testsupport::TempDir made;
    const std::filesystem::path library = made / "library.xml";
    if (!std::filesystem::exists(library)) {
      std::string out;
      ASSERT_EQ(testsupport::RunCommand(
                    "python3 '" + testsupport::TestData("music/make_library.py").string() + "' '" +
                        library.string() + "'",
                    &out),
                0)
          << out;
    }
    if (path.empty()) path = LibraryPath();
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(library, path, std::filesystem::copy_options::overwrite_existing);
  }
  void WriteLibraryText(const std::string& xml) {
    std::filesystem::create_directories(LibraryPath().parent_path());
    std::ofstream(LibraryPath()) << xml;
  }

  testsupport::TempDir dir_;
  std::optional<testsupport::ScopedEnvFolder> config_;
};
