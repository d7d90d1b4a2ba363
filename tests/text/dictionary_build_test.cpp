// A dictionary made by dict_tool from Debian's word list, checked through dict_tool's look-ups
// and through an independent reader of its file (Python's struct over the AppleDouble companion
// and the resource map).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/MacRoman.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramPath;
using testsupport::RunCommand;

constexpr const char* kWordList = "/usr/share/dict/american-english";

// The word lowered as the dictionary lowers it, when every character can be stored.
bool Storable(const std::string& utf8, std::string* lowered) {
  // A character outside Mac Roman becomes byte 1, which the character test below rejects, so such
  // a word is left out rather than stored altered.
  std::string text = Utf8ToMacRoman(utf8, '\x01');
  if (text.empty() || (!(text[0] >= 'A' && text[0] <= 'Z') && !(text[0] >= 'a' && text[0] <= 'z')))
    return false;
  for (char& c : text) {
    // Lowering comes before the test, so capitals pass. Accented letters stay outside a to z and
    // make the word unstorable; 0xD5 is the typographic apostrophe.
    c = char(MacRomanLower(uint8_t(c)));
    if (!((c >= 'a' && c <= 'z') || c == '.' || c == '-' || c == '\'' || c == ' ' || c == '\xD5'))
      return false;
  }
  *lowered = MacRomanToUtf8(text);
  // The output is written only on success; after a false return it keeps the value of an earlier
  // word.
  return true;
}

// The stored form read back: either apostrophe comes back typographic.
std::string ReadBack(std::string word) {
  // The file has one code for both apostrophes, so the straight one cannot be told apart after
  // storing. The loop ends because the replacement contains no straight apostrophe.
  for (size_t at; (at = word.find('\'')) != std::string::npos;) word.replace(at, 1, "’");
  return word;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& l : lines) out << l << "\n";
}

// The reader finds the resource fork in the companion, walks its map to the DICT resources and
// unpacks their words. A resource id gives the first two characters: 188 - 128 = 60 is row 2,
// column 0, so "ca". A page holds a word count, then for each word a length byte and 5-bit codes
// padded to whole bytes: three characters take 15 bits, so two bytes. The closing assertion
// demands that the words fill the page exactly.
const char* kReader = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()
magic, version = struct.unpack_from('>II', data, 0)
assert (magic, version) == (0x00051607, 0x00020000)
entries = {}
for i in range(struct.unpack_from('>H', data, 24)[0]):
    eid, off, length = struct.unpack_from('>III', data, 26 + 12 * i)
    entries[eid] = data[off:off + length]
assert entries[9][:8] == b'DictDU_2'
fork = entries[2]
data_off, map_off = struct.unpack_from('>II', fork, 0)
type_list = map_off + struct.unpack_from('>H', fork, map_off + 24)[0]
marks = '.-\u2019 '
out = []
for t in range(struct.unpack_from('>H', fork, type_list)[0] + 1):
    code, count, refs = struct.unpack_from('>4sHH', fork, type_list + 2 + 8 * t)
    if code != b'DICT':
        continue
    for r in range(count + 1):
        rid, _, attr_off = struct.unpack_from('>hhI', fork, type_list + refs + 12 * r)
        at = data_off + (attr_off & 0xFFFFFF)
        page = fork[at + 4:at + 4 + struct.unpack_from('>I', fork, at)[0]]
        row, col = divmod(rid - 128, 30)
        prefix = '' if row == 26 else chr(97 + row) + (chr(97 + col) if col < 26 else marks[col - 26])
        pos = 2
        for _ in range(struct.unpack_from('>h', page, 0)[0]):
            n = page[pos]
            size = (5 * n + 7) // 8
            bits = int.from_bytes(page[pos + 1:pos + 1 + size], 'big')
            codes = [(bits >> (8 * size - 5 * (k + 1))) & 31 for k in range(n)]
            out.append(prefix + ''.join(chr(97 + c) if c < 26 else marks[c - 26] for c in codes))
            pos += 1 + size
        assert pos == len(page), rid
sys.stdout.buffer.write(''.join(w + '\n' for w in out).encode('utf-8'))
)";

TEST(DictionaryBuild, TwentyThousandWordsAreFoundAndReadBackByAnIndependentReader) {
  std::ifstream list(kWordList);
  ASSERT_TRUE(list) << kWordList;
  std::vector<std::string> storable;
  std::set<std::string> seen;
  // Lowering can turn two list entries into the same word. Only the first is kept, as a repeat
  // would upset the counts below and could land in both samples.
  for (std::string line, lowered; std::getline(list, line);)
    if (Storable(line, &lowered) && seen.insert(lowered).second) storable.push_back(lowered);
  // Taking every fourth word up to 20,000 reaches index 79,996, so the list has to be at least
  // that long.
  ASSERT_GT(storable.size(), 80000u);
  std::vector<std::string> stored, others;
  for (size_t i = 0; i < storable.size(); ++i) {
    // Indices 0, 4, 8 and so on are stored; 2, 6, 10 and so on are kept as words the dictionary
    // must not know. The remainders differ, so no word is in both lists.
    if (i % 4 == 0 && stored.size() < 20000)
      stored.push_back(storable[i]);
    else if (i % 4 == 2 && others.size() < 5000)
      others.push_back(storable[i]);
  }
  ASSERT_EQ(stored.size(), 20000u);
  ASSERT_EQ(others.size(), 5000u);

  testsupport::TempDir dir;
  WriteLines(dir / "stored.txt", stored);
  WriteLines(dir / "others.txt", others);
  const std::string tool = ProgramPath("dict_tool").string();
  const std::string dict = (dir / "Dictionary").string();
  std::string output;
  // A skip count of 0 also shows that Storable() and the tool agree on which words can be stored.
  ASSERT_EQ(RunCommand(tool + " build " + (dir / "stored.txt").string() + " " + dict, &output), 0);
  EXPECT_EQ(output, "stored 20000 skipped 0\n");
  EXPECT_EQ(fs::file_size(dir / "Dictionary"), 0u);  // the words live in the companion

  // The look-up answers one line per input word, in input order: the word, a tab, then 0 when it
  // is found and 1 when it is not.
  for (const auto& [file, expected] : {std::pair{"stored.txt", "0"}, {"others.txt", "1"}}) {
    ASSERT_EQ(RunCommand(tool + " look " + dict + " < " + (dir / file).string(), &output), 0);
    std::vector<std::string> lines = Lines(output);
    const std::vector<std::string>& words = std::string(file) == "stored.txt" ? stored : others;
    ASSERT_EQ(lines.size(), words.size()) << file;
    for (size_t i = 0; i < words.size(); ++i)
      ASSERT_EQ(lines[i], words[i] + "\t" + expected) << file;
  }

  // The length comes from strlen, so the literal's closing zero byte does not end up in the
  // script.
  testsupport::WriteFileBytes(dir / "reader.py",
                              std::vector<uint8_t>(kReader, kReader + std::strlen(kReader)));
  // Standard error is joined to the output, so a failed Python assertion shows its traceback in
  // the test's message.
  ASSERT_EQ(RunCommand("python3 " + (dir / "reader.py").string() + " " +
                           (dir / "._Dictionary").string() + " 2>&1",
                       &output),
            0)
      << output;
  std::vector<std::string> decoded = Lines(output);
  // The reader lists words page by page, not in input order. Multisets ignore the order yet still
  // notice a word that is stored twice or lost.
  std::multiset<std::string> read(decoded.begin(), decoded.end());
  std::multiset<std::string> expected;
  for (const std::string& w : stored) expected.insert(ReadBack(w));
  // Comparing inside EXPECT_TRUE keeps a failure message to the word count instead of printing
  // both sets of 20,000.
  EXPECT_TRUE(read == expected) << read.size() << " words read back";
}

}  // namespace
