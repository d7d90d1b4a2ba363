// Helpers of the exchange tests: the system's Python with vobject and python-ldap, hex forms of
// values for comparing with what Python reads, and reading a whole text through a reader.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addressbook/exchange/ByteSource.h"
#include "addressbook/exchange/ExchangeReader.h"
#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace exchangetest {

// vobject and python-ldap are Debian packages of the system's Python, not of another one that
// may come first on the path.
inline const char* kPython = "/usr/bin/python3";

inline bool HavePythonModules(const std::string& modules) {
  return testsupport::RunCommand(std::string(kPython) + " -c 'import " + modules +
                                 "' 2>/dev/null") == 0;
}

inline std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    out += kHex[(unsigned char)c >> 4];
    out += kHex[(unsigned char)c & 15];
  }
  return out;
}

inline std::string Unhex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// A Mac Roman value as UTF-8 in hex, with LF between lines, as Python gives it.
inline std::string Utf8Hex(std::string_view macRoman) {
  std::string text = MacRomanToUtf8(macRoman);
  for (char& c : text)
    if (c == '\r') c = '\n';
  return Hex(text);
}

inline void WriteText(const std::filesystem::path& p, std::string_view text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Runs a Python script with arguments; its output, and a failure when it does not exit 0.
inline std::string RunPython(const std::filesystem::path& dir, const std::string& script,
                             const std::string& args) {
  WriteText(dir / "check.py", script);
  std::string out;
  int status = testsupport::RunCommand(
      std::string(kPython) + " " + (dir / "check.py").string() + " " + args + " 2>&1", &out);
  EXPECT_EQ(status, 0) << out;
  return out;
}

// Every record a reader gives, the damaged ones counted.
struct ReadAll {
  std::vector<TExchangeRecord> records;
  int passedOver = 0;
  EReadResult last = EReadResult::end;
};

inline ReadAll ReadEvery(ExchangeReader& reader) {
  ReadAll all;
  TExchangeRecord r;
  for (;;) {
    all.last = reader.ReadRecord(r);
    if (all.last == EReadResult::badRecord) {
      ++all.passedOver;
      continue;
    }
    if (all.last != EReadResult::record) return all;
    all.records.push_back(r);
  }
}

// Hands out its bytes one at a time, so every line end and character falls on a piece's edge.
class TrickleSource : public ByteSource {
 public:
  explicit TrickleSource(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(char* buffer, size_t size) override {
    if (bytes_.empty() || size == 0) return 0;
    buffer[0] = bytes_[0];
    bytes_.remove_prefix(1);
    return 1;
  }

 private:
  std::string_view bytes_;
};

}  // namespace exchangetest
