// Helpers shared by the tests: a private temporary folder, file bytes, and the paths of the
// test-support programs.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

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

}  // namespace testsupport
