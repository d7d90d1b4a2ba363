// Helpers shared by the tests: a private temporary folder, file bytes, and the paths of the
// test-support programs.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// gcc tells an AddressSanitizer build by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define LABELS_TESTS_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LABELS_TESTS_UNDER_ASAN 1
#endif
#endif

namespace testsupport {

// Points an environment variable at a folder (made, private to the user) while it lives, then
// gives the variable its old value back.
class ScopedEnvFolder {
 public:
  ScopedEnvFolder(std::string name, const std::filesystem::path& folder);
  ~ScopedEnvFolder();
  ScopedEnvFolder(const ScopedEnvFolder&) = delete;
  ScopedEnvFolder& operator=(const ScopedEnvFolder&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// While it lives, blocks that are never freed are not reported by the leak checker of the
// sanitizer builds: for libraries that keep a little of what they are given (cairo keeps the
// parameters of every EPS it embeds).
class LeaksIgnored {
 public:
  LeaksIgnored();
  ~LeaksIgnored();
  LeaksIgnored(const LeaksIgnored&) = delete;
  LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file's whole contents, read in one go (empty when it cannot be read).
std::string ReadFileText(const std::filesystem::path& p);
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& p);
void WriteFileBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);

// build/bin/<name>
std::filesystem::path ProgramPath(const std::string& name);
// tests/data/<name>
std::filesystem::path TestData(const std::string& name);

// Runs a shell command; returns its exit status (-1 when it could not run) and its output.
int RunCommand(const std::string& command, std::string* output = nullptr);
bool HaveCommand(const std::string& name);
// One shell word: the text in single quotes (the tests' paths hold none).
std::string ShellQuote(const std::string& text);

// The read calls this process has made into the system so far, as the system counts them
// (syscr of /proc/self/io): what a test of reading in one pass counts, whatever the reader.
long ReadCallsSoFar();

}  // namespace testsupport
