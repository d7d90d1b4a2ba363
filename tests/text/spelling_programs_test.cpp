// The spelling walk end to end: spell_tool against the shipped dictionary, checked with
// hunspell; and spell_dialog in a real window under a private X server, driven by xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "support/Xvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::kWindowDeadline;

// A copy of the shipped dictionary (its empty data fork and its AppleDouble companion) in
// `dir`: a walk opens its dictionary for writing, and tests run side by side.
fs::path ShippedDictionary(const fs::path& dir) {
  const fs::path shipped = fs::path(LABELS_BIN_DIR).parent_path() / "share/moravella-labels";
  for (const char* name : {"Dictionary", "._Dictionary"})
    fs::copy_file(shipped / name, dir / name, fs::copy_options::overwrite_existing);
  return dir / "Dictionary";
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a command's output that hunspell calls good (-G) or bad (-l).
std::vector<std::string> Hunspell(const std::string& option, const fs::path& file) {
  std::string out;
  EXPECT_EQ(
      testsupport::RunCommand("hunspell -d en_US " + option + " < '" + file.string() + "'", &out),
      0);
  return LinesOf(out);
}

TEST(SpellTool, ReportsExactlyTheMisspellingsHunspellRejects) {
  if (!testsupport::HaveCommand("hunspell")) GTEST_SKIP() << "hunspell is not installed";
  testsupport::TempDir dir;
  // Plain lower-case words of the word list that hunspell also knows.
  std::vector<std::string> candidates;
  {
    std::ifstream list("/usr/share/dict/american-english");
    std::mt19937 random(36);
    for (std::string w; std::getline(list, w);)
      if (w.size() >= 3 &&
          std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
          random() % 40 == 0)
        candidates.push_back(w);
  }
  const fs::path candidatesFile = dir / "candidates.txt";
  {
    std::ofstream out(candidatesFile);
    for (const std::string& w : candidates) out << w << "\n";
  }
  const std::vector<std::string> good = Hunspell("-G", candidatesFile);
  ASSERT_GT(good.size(), 300u);

  // Misspellings: two letters swapped, or one doubled, that hunspell rejects and the word list
  // does not hold.
  std::mt19937 random(5117);
  std::vector<std::string> misspelt;
  for (size_t i = 0; i < good.size(); i += 3) {
    std::string word = good[i];
    const size_t at = 1 + random() % (word.size() - 2);
    if (word[at] != word[at + 1])
      std::swap(word[at], word[at + 1]);
    else
      word.insert(at, 1, word[at]);
    misspelt.push_back(word);
  }
  const fs::path misspeltFile = dir / "misspelt.txt";
  {
    std::ofstream out(misspeltFile);
    for (const std::string& w : misspelt) out << w << "\n";
  }
  std::vector<std::string> wrong = Hunspell("-l", misspeltFile);
  {
    std::ifstream list("/usr/share/dict/american-english");
    std::vector<std::string> known;
    for (std::string w; std::getline(list, w);) known.push_back(w);
    std::sort(known.begin(), known.end());
    std::erase_if(wrong, [&](const std::string& w) {
      return std::binary_search(known.begin(), known.end(), w);
    });
  }
  ASSERT_GT(wrong.size(), 30u);

  // Paragraphs of good words, some opening with "-", "'" or "...", with a misspelling among
  // them now and then.
  std::string text;
  std::vector<std::string> planted;
  const char* openings[] = {"", "-", "'", "...", ""};
  size_t next = 1, nextWrong = 0;
  for (int p = 0; p < 40 && next + 10 < good.size(); ++p) {
    text += openings[p % 5];
    for (int i = 0; i < 8; ++i) {
      std::string word = good[next++];
      if (random() % 4 == 0 && nextWrong < wrong.size()) {
        word = wrong[nextWrong++];
        planted.push_back(word);
      }
      text += word + (i == 7 ? ".\n" : i == 3 ? ", " : " ");
    }
  }
  const fs::path textFile = dir / "text.txt";
  std::ofstream(textFile) << text;
  ASSERT_EQ(Hunspell("-l", textFile), planted) << "hunspell agrees on the text";
  ASSERT_GT(planted.size(), 20u);

  std::string out;
  // The program's messages (a sanitizer's report too) stay out of the words.
  ASSERT_EQ(testsupport::RunCommand("('" + testsupport::ProgramPath("spell_tool").string() +
                                        "' walk '" + ShippedDictionary(dir.path()).string() +
                                        "' '" + textFile.string() + "' 2> '" +
                                        (dir / "errors.txt").string() + "')",
                                    &out),
            0);
  EXPECT_EQ(LinesOf(out), planted);
}

class SpellDialogWindow : public testsupport::RealWindowTest {
 protected:
  std::string Output() const {
    std::ifstream in(out_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::string Start(const std::string& text) {
    const fs::path file = dir / "story.txt";
    std::ofstream(file) << text;
    out_ = dir / "out.txt";
    program = testsupport::Spawn({"sh", "-c",
                                  "exec '" + testsupport::ProgramPath("spell_dialog").string() +
                                      "' '" + ShippedDictionary(dir.path()).string() + "' '" +
                                      file.string() + "' > '" + out_.string() + "'"},
                                 x->display());
    const std::string window = x->FindWindow("--name '^Spelling$'");
    EXPECT_FALSE(window.empty()) << "the dialog did not appear; the program said: " << Output();
    return window;
  }
  void Keys(const std::string& window, const std::string& actions) {
    EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " " + actions), 0) << actions;
  }

 private:
  fs::path out_;
};

TEST_F(SpellDialogWindow, AReplacementTypedWithReturnGoesInAndCancelEndsTheWalk) {
  const std::string window = Start("Teh cat sat\non teh mat\nthe dog ran\n");
  ASSERT_FALSE(window.empty());
  PixelImage first, second;
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "first.xwd", 11, &first)) << "a blank dialog";
  EXPECT_GT(first.width, 300);

  Keys(window, "key BackSpace BackSpace BackSpace type --delay 50 'The'");
  Keys(window, "key Return");
  // The next word, "teh", shows: the caption changes and the field is emptied.
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] {
        return x->WaitUntilDrawn(window, dir / "second.xwd", 11, &second) &&
               second.pixels != first.pixels;
      },
      kWindowDeadline));
  Keys(window, "key Escape");
  ASSERT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
  EXPECT_EQ(Output(), "The cat sat\non teh mat\nthe dog ran\n");
}

}  // namespace
