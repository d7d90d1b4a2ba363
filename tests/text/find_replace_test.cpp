#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"
#include "support/EditScript.h"
#include "text/LayoutFixture.h"

namespace {

using FindTexts = std::vector<std::string>;

class FindReplaceTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    Frame(Rect{0, 0, 30000, 30000});
    beeps = SysBeepCount();
    alerts = HeadlessAlerts().shown.size();
  }
  // Lays the paragraphs out (none: keeps the story) and runs the script; the last dump.
  std::string Script(const std::vector<ParagSpec>& paragraphs,
                     const std::vector<std::string>& lines) {
    if (!paragraphs.empty()) Lay(paragraphs);
    EditScript script(host);
    std::string out;
    for (const std::string& line : lines) script.Run(line, out);
    return script.State();
  }
  FindTexts Paragraphs() {
    FindTexts texts;
    for (const std::string& t : host.Texts()) texts.push_back(t.substr(0, t.size() - 1));
    return texts;
  }
  long NewBeeps() { return SysBeepCount() - beeps; }
  // The alerts shown since the test began, as "id text".
  std::vector<std::string> NewAlerts() {
    std::vector<std::string> out;
    const std::vector<AlertRequest>& shown = HeadlessAlerts().shown;
    for (size_t i = alerts; i < shown.size(); ++i)
      out.push_back(std::to_string(shown[i].alertId) + " " + shown[i].text);
    return out;
  }
  static TFindText Request(const std::string& find, const std::string& with, bool word,
                           bool ignoreCase) {
    TFindText r;
    StdToP(find, r.find);
    StdToP(with, r.replace);
    r.wholeWord = word;
    r.ignoreCase = ignoreCase;
    return r;
  }

  long beeps = 0;
  size_t alerts = 0;
};

TEST_F(FindReplaceTest, FindSelectsTheNextMatchByWordAndCase) {
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    std::string line;
    std::string selection;  // "none" when nothing is found
  } cases[] = {
      {"plain", {{"a cat"}}, "find cat", "selection 0 2 0 5"},
      {"whole word skips a longer word", {{"catalog cat"}}, "find cat/w", "selection 0 8 0 11"},
      {"whole word: digits join", {{"cat9 cat"}}, "find cat/w", "selection 0 5 0 8"},
      {"whole word: a colon does not join", {{"x:cat"}}, "find cat/w", "selection 0 2 0 5"},
      {"whole word right after a refused match", {{"xa.a."}}, "find a./w", "selection 0 3 0 5"},
      {"case matters without c", {{"Cat cat"}}, "find cat", "selection 0 4 0 7"},
      {"ignore case", {{"a CAT"}}, "find cat/c", "selection 0 2 0 5"},
      {"an accented capital never matches its small letter",
       {{Utf8ToMacRoman("\xC3\xA9t\xC3\xA9 \xC3\x89t\xC3\xA9")}},
       "find \xC3\x89T\xC3\xA9/c",
       "selection 0 4 0 7"},
      {"a later paragraph", {{"ab"}, {"xcd"}}, "find cd", "selection 1 1 1 3"},
      {"never across a paragraph's end", {{"ab"}, {"cd"}}, "find bc", "selection none"},
      {"never past the end", {{"abc"}}, "find abcd", "selection none"},
  };
  for (const Case& c : cases) {
    const long before = SysBeepCount();
    const std::string state = Script(c.story, {c.line});
    EXPECT_NE(state.find(c.selection), std::string::npos) << c.what << "\n" << state;
    EXPECT_EQ(SysBeepCount() - before, c.selection == "selection none" ? 1 : 0) << c.what;
  }
}

TEST_F(FindReplaceTest, FindGoesOnFromTheFoundTextAndReplaceFindsTheNext) {
  std::string state = Script({{"cat cat"}, {"cat"}}, {"find cat", "find cat"});
  EXPECT_NE(state.find("selection 0 4 0 7"), std::string::npos) << state;
  state = Script({{"cat cat"}, {"cat"}}, {"find cat", "find cat", "replace cat/dog/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"cat dog", "cat"}));
  EXPECT_NE(state.find("selection 1 0 1 3"), std::string::npos) << state;
  EXPECT_EQ(host.tool.undoKind, 4);
  // Replace without a find first only finds.
  state = Script({{"cat cat"}}, {"replace cat/dog/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"cat cat"}));
  EXPECT_NE(state.find("selection 0 0 0 3"), std::string::npos) << state;
  // A found text whose selection was left is found again, not replaced.
  state = Script({{"cat cat"}}, {"find cat", "caret 0 1", "replace cat/dog/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"cat cat"}));
  EXPECT_NE(state.find("selection 0 4 0 7"), std::string::npos) << state;
}

TEST_F(FindReplaceTest, ReplaceAllReportsTheCount) {
  Script({{"cat a cat"}, {"the cat"}}, {"replaceall cat/dog/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"dog a dog", "the dog"}));
  EXPECT_EQ(NewAlerts(), (std::vector<std::string>{"2060 3 instances changed !"}));
  EXPECT_EQ(host.story().GetReplacedCount(), 3);
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_FALSE(host.story().HasSelection());

  // By nothing: every occurrence goes.
  alerts = HeadlessAlerts().shown.size();
  Script({{"a cat cat"}}, {"replaceall cat//"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"a  "}));
  EXPECT_EQ(NewAlerts(), (std::vector<std::string>{"2060 2 instances changed !"}));

  // A replacement holding the text is not replaced again.
  Script({{"a a"}}, {"replaceall a/aa/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"aa aa"}));

  // From the caret on; none: a beep.
  Script({{"cat cat"}}, {"caret 0 2", "replaceall cat/x/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"cat x"}));
  const long before = SysBeepCount();
  Script({{"cat"}}, {"replaceall dog/x/"});
  EXPECT_EQ(SysBeepCount() - before, 1);
}

TEST_F(FindReplaceTest, AnEmptyFindTextEndsAtOnceWithABeep) {
  for (const char* line : {"find /", "replace /x/", "replaceall /x/"}) {
    const long before = SysBeepCount();
    Script({{"abc"}}, {line});
    EXPECT_EQ(Paragraphs(), (FindTexts{"abc"})) << line;
    EXPECT_EQ(SysBeepCount() - before, 1) << line;
  }
}

TEST_F(FindReplaceTest, ReplaceAllStopsAtTheFirstRefusedReplacement) {
  // 64,996 characters with the carriage return: the first "x" -> "yyy" fits (64,998), the
  // second would reach 65,001.
  std::string text(64990, 'a');
  text += " x x ";
  ParagSpec p{text};
  ASSERT_EQ(text.size() + 1, 64996u);
  Script({p}, {"replaceall x/yyy/"});
  const FindTexts texts = Paragraphs();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].substr(64990), " yyy x ");
  EXPECT_EQ(host.story().GetReplacedCount(), 1);
  EXPECT_EQ(NewAlerts().size(), 2u);  // the refusal once, then the count
  EXPECT_EQ(NewAlerts().back(), "2060 1 instances changed !");
}

TEST_F(FindReplaceTest, TextThatAFieldOrAPageNumberShowsIsNeverMatched) {
  // The field's text is rewritten when laid out: learn it, then look for a piece of it.
  ParagSpec field{"cat X cat"};
  field.runs = {StoredRun{4, 5, 0x800, {}, 1, 1}};
  Script({field}, {});
  ASSERT_FALSE(story().LoadParag(0));
  const std::vector<StoredRun> runs = RunsInWork(story());
  ASSERT_EQ(runs.size(), 1u);
  const std::string shown = Paragraphs()[0].substr(4, size_t(runs[0].fieldLength));
  ASSERT_GE(shown.size(), 4u);
  const std::string piece = shown.substr(1, 3);
  field.text = piece + " X " + piece;
  ParagSpec page{"cat 1 cat"};
  page.runs = {StoredRun{4, 5, 0x400, {}, -1, -1, 1}};
  Script({field, page}, {"replaceall " + piece + "/zzz/", "caret 1 0", "replaceall 1/2/"});
  EXPECT_EQ(Paragraphs(), (FindTexts{"zzz " + shown + " zzz", "cat 1 cat"}));
}

// Replace-all on random texts ends as a plain model of the find rule does: from the caret, a
// match in one paragraph, whole word by its neighbours, case folded for a to z only, the search
// going on after each replacement.
void ReplaceAllModel(std::vector<std::string>& texts, const TFindText& r, int& count) {
  const std::string find(reinterpret_cast<const char*>(r.find + 1), r.find[0]);
  const std::string with(reinterpret_cast<const char*>(r.replace + 1), r.replace[0]);
  const auto fold = [&](unsigned char c) {
    return r.ignoreCase && c >= 'a' && c <= 'z' ? char(c - 32) : char(c);
  };
  const auto joins = [](unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
  };
  count = 0;
  for (std::string& t : texts) {
    for (size_t i = 0; i + find.size() <= t.size();) {
      bool match = true;
      for (size_t k = 0; k < find.size() && match; ++k) match = fold(t[i + k]) == fold(find[k]);
      if (match && r.wholeWord) {
        const unsigned char before = i > 0 ? t[i - 1] : ' ';
        const unsigned char after = i + find.size() < t.size() ? t[i + find.size()] : ' ';
        match = !joins(before) && !joins(after);
      }
      if (!match) {
        ++i;
        continue;
      }
      t.replace(i, find.size(), with);
      i += with.size();
      ++count;
    }
  }
}

TEST_F(FindReplaceTest, ReplaceAllOnRandomTextsEndsAsTheModel) {
  std::mt19937 random(36);
  const std::string alphabet = "abA .:1";
  const auto word = [&](size_t min, size_t max) {
    std::string s(std::uniform_int_distribution<size_t>(min, max)(random), ' ');
    for (char& c : s) c = alphabet[std::uniform_int_distribution<size_t>(0, 6)(random)];
    return s;
  };
  for (int round = 0; round < 60; ++round) {
    std::vector<ParagSpec> story;
    std::vector<std::string> model;
    const int paragraphs = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < paragraphs; ++i) {
      model.push_back(word(0, 24));
      story.push_back(ParagSpec{model.back()});
    }
    const TFindText r = Request(word(1, 3), word(0, 3), random() % 2, random() % 2);
    int expected = 0;
    ReplaceAllModel(model, r, expected);
    Script(story, {});
    host.story().FindReplaceText(2, r);
    EXPECT_EQ(Paragraphs(), model) << "round " << round;
    EXPECT_EQ(host.story().GetReplacedCount(), expected) << "round " << round;
  }
}

}  // namespace
