#include "support/TestSupport.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(LABELS_TESTS_UNDER_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace testsupport {

#if defined(LABELS_TESTS_UNDER_ASAN)
LeaksIgnored::LeaksIgnored() { __lsan_disable(); }
LeaksIgnored::~LeaksIgnored() { __lsan_enable(); }
#else
LeaksIgnored::LeaksIgnored() = default;
LeaksIgnored::~LeaksIgnored() = default;
#endif

ScopedEnvFolder::ScopedEnvFolder(std::string name, const std::filesystem::path& folder)
    : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  setenv(name_.c_str(), folder.c_str(), 1);
}

ScopedEnvFolder::~ScopedEnvFolder() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "labels-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// Read through the stream buffer in blocks: a character at a time is slow in the sanitizer build,
// and the kill trials compare whole files hundreds of times.
std::string ReadFileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream all;
  if (in && in.peek() != std::char_traits<char>::eof()) all << in.rdbuf();
  return std::move(all).str();
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& p) {
  const std::string text = ReadFileText(p);
  return {text.begin(), text.end()};
}

void WriteFileBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::filesystem::path ProgramPath(const std::string& name) {
  return std::filesystem::path(LABELS_BIN_DIR) / name;
}

std::filesystem::path TestData(const std::string& name) {
  return std::filesystem::path(LABELS_TEST_DATA_DIR) / name;
}

std::string ShellQuote(const std::string& text) { return "'" + text + "'"; }

int RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buf;
  std::string text;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) text.append(buf.data(), n);
  int status = pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveCommand(const std::string& name) {
  return RunCommand("command -v " + name + " >/dev/null") == 0;
}

long ReadCallsSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value)
    if (key == "syscr:") return value;
  return -1;
}

}  // namespace testsupport
