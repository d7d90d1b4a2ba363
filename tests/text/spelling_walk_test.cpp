// The spelling walk over a story with a dictionary of its own: the words it reports, in which
// paragraphs, what it passes over, and the replacement of a reported word.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "support/TestSupport.h"
#include "text/LayoutFixture.h"
#include "text/SpellingDictionary.h"
#include "text/UserDictionary.h"

namespace {

using Reported = std::vector<std::string>;

// Each test has a dictionary file in a folder of its own, so no word added or missing in one test
// can change what another reports.
class SpellingWalkTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    Frame(Rect{0, 0, 30000, 30000});
    // The list of shown alerts outlives a test, and several tests here check its exact size.
    HeadlessAlerts().shown.clear();
    MakeSpellingDictionary(dir / "Dictionary",
                           {"the", "cat", "sat", "on", "mat", "so", "abc", "tis", "name", "page"});
  }
  void TearDown() override {
    // The dictionary is closed here, before the member dir goes away with the fixture and takes
    // the file along.
    CloseDictFile(1);
    LayoutTest::TearDown();
  }

  // Walks in a mode from the caret, skipping every word; each word with its paragraph and
  // selected range, "word p start-end".
  Reported Walk(UInt8 mode, const TLayPos& caret = {}) {
    // The layout comes before the caret, as the tests put a new story in just before they call
    // this.
    host.Layout();
    host.SetCaret(caret);
    Reported out;
    // A failed start returns a text that matches no expected list, so the failure explains itself
    // in the output.
    if (!story().StartSpell(mode)) return {"no dictionary"};
    Str255 word;
    // The limit of 50 ends a walk that would otherwise report words without end.
    while (story().SpellWord(word) == 0 && out.size() < 50) {
      // SpellWord selects the word it reports, so its place is read from the frame's selection:
      // "mta" in "on a mta" gives 5-8 in paragraph 2.
      const TextFrameData& data = host.frame.data;
      out.push_back(PToStd(word) + " " + std::to_string(data.selStart.parag) + " " +
                    std::to_string(data.selStart.pos) + "-" + std::to_string(data.selEnd.pos));
    }
    story().EndSpell();
    return out;
  }

  testsupport::TempDir dir;
};

TEST_F(SpellingWalkTest, TheWholeStoryReportsEachUnknownWordInOrder) {
  // A Str255 holds at most 255 characters, so this word cannot be handed over whole. The "teh"
  // behind it and a space starts at 301.
  const std::string longWord(300, 'q');
  struct Case {
    const char* what;
    std::vector<ParagSpec> story;
    Reported reported;
  };
  const Case cases[] = {
      {"a final period is no part of the word", {{"Teh cat."}}, {"Teh 0 0-3"}},
      {"every paragraph",
       {{"teh cat"}, {"the mat"}, {"on a mta"}},
       {"teh 0 0-3", "a 2 3-4", "mta 2 5-8"}},
      {"leading dots, hyphens and apostrophes are dropped",
       {{"...so teh"}, {"-abc thw"}, {"'Tis wrod"}, {"--- ... '"}, {"x"}},
       {"teh 0 6-9", "thw 1 5-8", "wrod 2 5-9", "x 4 0-1"}},
      {"inside a word they stay", {{"the ca-t sat"}}, {"ca-t 0 4-8"}},
      {"a word too long to look up is passed over", {{longWord + " teh"}}, {"teh 0 301-304"}},
      {"digits and other characters end words", {{"cat9teh,mat"}}, {"teh 0 4-7"}},
      {"an empty story", {{""}}, {}},
  };
  // Positions count the dropped characters too: in "...so teh" the three dots, "so" and a space
  // put "teh" at 6. "'Tis" passes because the dictionary's "tis" also covers the capital form.
  for (const Case& c : cases) {
    PutStory(host, c.story);
    EXPECT_EQ(Walk(1), c.reported) << c.what;
  }
}

TEST_F(SpellingWalkTest, TextThatAFieldOrAPageNumberShowsIsNeverReported) {
  // The field shows its name and the page number "i" (page 1 in small Roman numerals): both
  // unknown words, both passed over.
  PutStory(host, {{"ab [x] teh", {{3, 4, 0x800, {}, 4, 3}}},
                  {"page xiv teh", {{5, 6, 0x400, {}, -1, -1, 3}}}});
  // Fields and page numbers get their shown text during layout, so the texts are read only after
  // it.
  host.Layout();
  const std::vector<std::string> texts = host.Texts();
  ASSERT_EQ(texts[1], "page i teh\r");
  // The place is searched for, since it depends on how long a name the field shows.
  const size_t field = texts[0].find("teh");
  ASSERT_NE(field, std::string::npos);
  ASSERT_GT(field, 6u) << "the field shows a longer name: " << texts[0];
  EXPECT_EQ(Walk(1), (Reported{"ab 0 0-2",
                               "teh 0 " + std::to_string(field) + "-" + std::to_string(field + 3),
                               "teh 1 7-10"}));
}

TEST_F(SpellingWalkTest, ModesWalkTheParagraphInWorkOrTheWordAtTheCaret) {
  PutStory(host, {{"teh cat"}, {"thw mat mta"}, {"wrod"}});
  // Mode 0 goes back from the caret to "thw" at the paragraph's start and stops at its end, so
  // neither "teh" nor "wrod" is reported.
  EXPECT_EQ(Walk(0, TLayPos{1, 5}), (Reported{"thw 1 0-3", "mta 1 8-11"}))
      << "the current paragraph from its start";
  EXPECT_EQ(Walk(2, TLayPos{1, 5}), (Reported{"mat 1 4-7", "mta 1 8-11"}))
      << "from the word at the caret, known or not";
  // The walks above moved the selection, so the caret has to be set again.
  host.SetCaret(TLayPos{1, 5});
  ASSERT_TRUE(story().StartSpell(2));
  Str255 word;
  ASSERT_EQ(story().SpellWord(word), 0);
  EXPECT_EQ(PToStd(word), "mat");
  EXPECT_EQ(SpellingSuggestions(), (std::vector<std::string>{"mat"}))
      << "the word at the caret comes with the dictionary's words near it";
  story().EndSpell();
}

TEST_F(SpellingWalkTest, AReplacedWordKeepsTheStyleOfItsFirstCharacter) {
  // font 22, size 14 and kerning 3 on "Teh"
  PutStory(host, {{"Teh cat teh", {{0, 3, 0x80 | 0x40 | 0x04, {22, 14, 3}}}}});
  host.Layout();
  ASSERT_TRUE(story().StartSpell(1));
  Str255 word;
  ASSERT_EQ(story().SpellWord(word), 0);
  ASSERT_EQ(PToStd(word), "Teh");
  // Dropping the selection does not lose the word: ReplaceSpellWord still replaces the one last
  // reported.
  story().SpellUnselectWord();
  EXPECT_TRUE(story().ReplaceSpellWord("These"));
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"These cat teh\r"}));
  // Position 4 is the last letter of "These", past the old three-letter run, so finding the style
  // there shows that the run grew from 0-3 to 0-5.
  ASSERT_TRUE(story().GetStyleAt(4));
  const CLTxtMng::CurrentStyle& s = story().GetCurrStyle();
  EXPECT_EQ((std::vector<SInt16>{s.font, s.size, s.kerning, SInt16(s.runStart), SInt16(s.runEnd)}),
            (std::vector<SInt16>{22, 14, 3, 0, 5}));
  // The walk goes on after the new word.
  ASSERT_EQ(story().SpellWord(word), 0);
  EXPECT_EQ(PToStd(word), "teh");
  EXPECT_EQ(host.frame.data.selStart, (TLayPos{0, 10}));
  // An empty replacement deletes the word alone, and the space before it stays.
  EXPECT_TRUE(story().ReplaceSpellWord(""));
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{"These cat \r"}));
  // The walk has passed the last word, which SpellWord reports as -1.
  EXPECT_EQ(story().SpellWord(word), -1);
  story().EndSpell();
}

TEST_F(SpellingWalkTest, AReplacementThatWouldOverfillTheParagraphIsRefused) {
  // With "teh " and its carriage return the paragraph holds 64995 characters. Twenty letters in
  // place of three would make 65012, which is refused.
  const std::string filler(64990, 'a');
  PutStory(host, {{"teh " + filler}});
  host.Layout();
  ASSERT_TRUE(story().StartSpell(1));
  Str255 word;
  ASSERT_EQ(story().SpellWord(word), 0);
  ASSERT_EQ(PToStd(word), "teh");
  const std::string longer(20, 'x');
  EXPECT_FALSE(story().ReplaceSpellWord(longer.c_str()));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2062);
  EXPECT_EQ(host.Texts()[0].size(), filler.size() + 5) << "the paragraph is left alone";
  // The refusal leaves "teh" as the word in work, so a second try needs no new SpellWord.
  EXPECT_TRUE(story().ReplaceSpellWord("the")) << "a replacement that fits goes in";
  story().EndSpell();
}

TEST_F(SpellingWalkTest, SpellWithoutAnUnknownWordShowsTheNoteAndWithoutADictionaryBeeps) {
  PutStory(host, {{"the cat sat"}, {"on the mat"}});
  host.Layout();
  story().Spell(1);
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2060);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("no unknown word"), std::string::npos)
      << HeadlessAlerts().shown[0].text;
  EXPECT_FALSE(host.frame.data.selectText) << "the last word is not left selected";

  // The first Spell used the open dictionary. It is closed and the global file spec pointed at a
  // name that does not exist, so the next start has nothing to open.
  CloseDictFile(1);
  FSMakeFSSpecFromPath(dir / "Missing", &gDictFile.spec);
  const long beeps = SysBeepCount();
  story().Spell(1);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  // Still the one alert from before: the beep comes in place of the note.
  EXPECT_EQ(HeadlessAlerts().shown.size(), 1u);
}

}  // namespace
