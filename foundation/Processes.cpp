/*
 * Identifies the running program through its /proc link and hands checked URLs to the desktop. A
 * URL passes a length and character test, then a test for its scheme; a file URL must also resolve
 * to a regular file below the Help folder. Only then does it reach the launcher.
 */
#include "foundation/Processes.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Folders.h"
#include "platform/MacRoman.h"
#include "platform/URLs.h"

namespace fs = std::filesystem;

namespace {

// An empty path means that the link could not be read; the error code keeps the call from
// throwing, and callers test for empty.
fs::path ProcessFile() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

// Only s is folded, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(uint8_t(s[i])) != prefix[i]) return false;
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(uint8_t(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The path of a "file://" URL with its escapes undone; false for a malformed escape, a
// query or fragment, or another host than the local one.
bool FileURLPath(std::string_view url, std::string* path) {
  // The caller has already matched this prefix, in whatever case.
  url.remove_prefix(std::strlen("file://"));
  if (StartsWithNoCase(url, "localhost/")) url.remove_prefix(std::strlen("localhost"));
  if (url.empty() || url[0] != '/' || url.find_first_of("?#") != std::string_view::npos)
    return false;
  path->clear();
  for (size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      *path += url[i];
      continue;
    }
    // Both digits must lie inside the URL, so a trailing "%4" is malformed. "%41" gives 4 * 16 + 1
    // = 65, the letter A.
    int high = i + 2 < url.size() ? HexValue(url[i + 1]) : -1;
    int low = high >= 0 ? HexValue(url[i + 2]) : -1;
    // "%00" is refused too, since a zero byte would cut the path short in C file calls.
    if (low < 0 || (high == 0 && low == 0)) return false;
    *path += char(high * 16 + low);
    i += 2;
  }
  return true;
}

// A file URL naming an existing file inside the application folder's "Help" folder, links
// and ".." resolved first.
bool IsHelpFileURL(std::string_view url) {
  std::string path;
  fs::path folder;
  if (!FileURLPath(url, &path) || !FindHelpFolder(&folder)) return false;
  std::error_code ec;
  fs::path help = fs::canonical(folder, ec);
  if (ec) return false;
  // Fails for a file that does not exist, as canonical resolves real paths only.
  fs::path file = fs::canonical(path, ec);
  if (ec || !fs::is_regular_file(file, ec)) return false;
  // Compares whole path components, so a sibling "Help2" does not match "Help". The file must also
  // have a component left over, which rules out the folder itself.
  auto [helpEnd, fileAt] = std::mismatch(help.begin(), help.end(), file.begin(), file.end());
  return helpEnd == help.end() && fileAt != file.end();
}

bool IsAllowedURL(std::string_view url) {
  if (url.size() > kMaxURLLength) return false;
  for (char c : url)
    if (uint8_t(c) <= ' ' || uint8_t(c) >= 0x7F) return false;  // spaces and controls come escaped
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"))
    return url.find_first_not_of("/", url.find(':') + 1) != std::string_view::npos;
  if (StartsWithNoCase(url, "mailto:")) return url.size() > std::strlen("mailto:");
  if (StartsWithNoCase(url, "file://")) return IsHelpFileURL(url);
  return false;
}

}  // namespace

std::string PercentEncoded(std::string_view text, const char* kept) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : text) {
    if (std::isalnum(c) || std::strchr(kept, c)) {
      encoded += char(c);
    } else {
      encoded += '%';
      // High digit first: a space, 0x20, becomes "%20".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

OSType GetProcessSignature() { return kProcessSignature; }

OSErr GetProcessName(Str255 name) {
  fs::path file = ProcessFile();
  // Without the link, the name the program was started by stands in.
  std::string text =
      file.empty() ? std::string(program_invocation_short_name) : file.filename().string();
  StdToP(Utf8ToMacRoman(text), name);
  return noErr;
}

OSErr GetProcessFSSpec(FSSpec* spec) {
  fs::path file = ProcessFile();
  // No fallback here, because a bare name does not locate the file.
  if (file.empty()) return fnfErr;
  return FSMakeFSSpecFromPath(file, spec);
}

bool FindHelpFolder(fs::path* folder) {
  SInt16 vRefNum;
  SInt32 dirID;
  fs::path application;
  // A nonzero result from the folder search is an error. The Help folder itself is not checked for
  // existence here.
  if (FindApplicationFolder(&vRefNum, &dirID) || PathForFolderID(dirID, &application)) return false;
  *folder = application / "Help";
  return true;
}

OSErr Z_OpenURL(const char* url) {
  // Null is tested first, because building a string_view from it is undefined.
  if (!url || !IsAllowedURL(url)) return paramErr;
  return LaunchDefaultForURI(url);
}
