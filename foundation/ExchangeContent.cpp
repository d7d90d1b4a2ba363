/*
 * Decides from a file's first bytes whether it holds a vCard or LDIF data. ReadFileHead fetches
 * the bytes, Narrow reduces them to single-byte text, and the two head tests walk that text line
 * by line up to the first line that settles the answer. A read error counts as a failed test.
 */
#include "foundation/ExchangeContent.h"

#include <algorithm>
#include <cctype>

#include "platform/Files.h"

namespace {

// The head as single bytes: a UTF-8 mark dropped, UTF-16 (with a mark, or ASCII with zero high
// bytes) narrowed to the low bytes; a content test needs only ASCII.
std::string Narrow(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") return std::string(head.substr(3));
  // The place of the ASCII byte in each pair: 0 for little-endian, 1 for big-endian. The bytes 'B'
  // 0 'E' 0 give low 0 and narrow to "BE".
  size_t low = std::string_view::npos;
  if (head.substr(0, 2) == "\xFF\xFE" || (head.size() > 1 && head[0] != 0 && head[1] == 0))
    low = 0;
  else if (head.substr(0, 2) == "\xFE\xFF" || (head.size() > 1 && head[0] == 0 && head[1] != 0))
    low = 1;
  if (low == std::string_view::npos) return std::string(head);
  size_t start = head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF" ? 2 : 0;
  std::string out;
  // An odd byte at the end, half of a cut character, is dropped.
  for (size_t i = start; i + 1 < head.size(); i += 2) out += head[i + low];
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
         });
}

// Ends a line at a single CR or LF, so a CR LF pair yields an extra empty line, which both head
// tests skip.
std::string_view NextLine(std::string_view& text) {
  size_t end = text.find_first_of("\r\n");
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return line;
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool TestOpenFile(SInt16 refNum, bool (*test)(std::string_view)) {
  std::string head;
  return ReadFileHead(refNum, kExchangeHeadSize, &head) == noErr && test(head);
}

}  // namespace

bool IsVCardHead(std::string_view head) {
  std::string text = Narrow(head);
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view line = NextLine(rest);
    if (!IsBlank(line)) return StartsWithNoCase(line, "BEGIN:VCARD");
  }
  return false;
}

bool IsLDIFHead(std::string_view head) {
  std::string text = Narrow(head);
  std::string_view rest = text;
  bool inComment = false;
  while (!rest.empty()) {
    std::string_view line = NextLine(rest);
    if (inComment && !line.empty() && line[0] == ' ') continue;  // a folded comment
    inComment = !line.empty() && line[0] == '#';
    if (inComment || line.empty()) continue;
    if (!StartsWithNoCase(line, "version:")) return false;
    line.remove_prefix(8);
    while (!line.empty() && line[0] == ' ') line.remove_prefix(1);
    // The rest must be exactly "1": "version:1" and "version:  1" pass, "version: 10" does not.
    return line == "1";
  }
  return false;
}

OSErr ReadFileHead(SInt16 refNum, size_t count, std::string* head) {
  head->assign(count, '\0');
  SInt32 n = SInt32(count);
  OSErr err = FSReadAt(refNum, 0, &n, head->data());
  // A file shorter than `count` ends in eofErr, which is no failure here; `head` is cut to the
  // bytes read. Any other error leaves it empty.
  if (err == eofErr) err = noErr;
  head->resize(err == noErr ? size_t(std::max<SInt32>(n, 0)) : 0);
  return err;
}

bool TestVCardContent(SInt16 refNum) { return TestOpenFile(refNum, IsVCardHead); }
bool TestLDIFContent(SInt16 refNum) { return TestOpenFile(refNum, IsLDIFHead); }
