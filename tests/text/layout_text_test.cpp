/*
 * Runs the layout_text program through the shell and judges it from outside, by its exit status,
 * its standard output and the PDF and PNG files it writes. A test first writes its story and style
 * files into a TempDir of its own, then names their paths in the argument string. LayoutText runs
 * the command and returns what it printed; Breaks cuts that down to the fields compared with the
 * greedy_breaks.py script. Runs meant to fail go to RunCommand directly, because LayoutText
 * expects status 0.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ImageCompare.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ProgramPath;
using testsupport::RunCommand;
using testsupport::TempDir;

// Five literals join into three paragraphs, one for each newline; the other two literals end in a
// blank so that no words run together.
const std::string kText =
    "Line layout turns the paragraphs of a story into lines inside one text frame.\n"
    "For every line it finds where the line lies, which characters fit, where tabs land and "
    "how tall the line is, and how much of its width is text.\n"
    "A frame is laid out from a start position to the point where the next line no longer "
    "fits above the frame's bottom.\n";

void Write(const std::filesystem::path& path, const std::string& text) {
  testsupport::WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The program's standard output only: a sanitizer's report on standard error is not a line.
std::string LayoutText(const std::string& arguments) {
  std::string out;
  // The shell takes the braces as a group only with the blank after the first and the semicolon
  // before the last. ASSERT would need a function returning void; with EXPECT a failed run is
  // reported and its output still returned.
  EXPECT_EQ(
      RunCommand("{ " + ProgramPath("layout_text").string() + " " + arguments + " 2>/dev/null; }",
                 &out),
      0)
      << out;
  return out;
}

// "PARAGRAPH FIRST COUNT" of each line record.
std::vector<std::string> Breaks(const std::string& output) {
  std::vector<std::string> out;
  std::istringstream lines(output);
  std::string p, first, count, rest;
  // getline drops the rest of the record, so the next read starts on a new line. A line of fewer
  // than three fields would borrow from the one after it.
  while (lines >> p >> first >> count && std::getline(lines, rest))
    out.push_back(p + " " + first + " " + count);
  return out;
}

TEST(LayoutText, PlainTextBreaksWhereTheGreedyRuleDoesWithTheFontsWidths) {
  if (!testsupport::HaveCommand("python3") || !testsupport::HaveCommand("fc-match"))
    GTEST_SKIP() << "python3 or fc-match missing";
  TempDir dir;
  Write(dir / "story.txt", kText);
  std::string font;
  // The format holds no newline, so the path can go into the next command as it is.
  ASSERT_EQ(RunCommand("fc-match -f '%{file}' 'Liberation Sans'", &font), 0);
  std::string expected;
  ASSERT_EQ(RunCommand("python3 " + testsupport::TestData("greedy_breaks.py").string() + " " +
                           font + " 12 " + (dir / "story.txt").string() + " 90 150 247 400",
                       &expected),
            0)
      << expected;
  std::string laid;
  // The widths must come in the order given to the script, since both results are compared as one
  // string. The break "0 0 14" at width 90 becomes "90 0 0 14".
  for (int width : {90, 150, 247, 400}) {
    for (const std::string& line : Breaks(
             LayoutText("--width " + std::to_string(width) + " " + (dir / "story.txt").string())))
      laid += std::to_string(width) + " " + line + "\n";
  }
  EXPECT_EQ(laid, expected);
}

TEST(LayoutText, PdfHoldsTheWordsInOrder) {
  if (!testsupport::HaveCommand("pdftotext")) GTEST_SKIP() << "pdftotext missing";
  TempDir dir;
  Write(dir / "story.txt", kText);
  LayoutText("--width 200 --height 400 --align 4 --pdf " + (dir / "story.pdf").string() + " " +
             (dir / "story.txt").string());
  std::string text;
  ASSERT_EQ(RunCommand("pdftotext " + (dir / "story.pdf").string() + " -", &text), 0);
  // Reading by words ignores where the lines break and how far justification spreads the blanks;
  // only the words and their order count.
  std::istringstream got(text), want(kText);
  std::vector<std::string> gotWords, wantWords;
  for (std::string w; got >> w;) gotWords.push_back(w);
  for (std::string w; want >> w;) wantWords.push_back(w);
  EXPECT_EQ(gotWords, wantWords);
}

TEST(LayoutText, ArgumentsAndFilesThatCannotBeUsed) {
  TempDir dir;
  Write(dir / "story.txt", "a\n");
  Write(dir / "bad.style", "apply 0 0 1 0x20 0\nfrobnicate\n");
  for (const std::string& arguments :
       {std::string("--width"), std::string("--obstacle 1,2,3 ") + (dir / "story.txt").string(),
        "--width 40000 " + (dir / "story.txt").string(),
        "--align 6 " + (dir / "story.txt").string(), (dir / "missing.txt").string(),
        "--style " + (dir / "bad.style").string() + " " + (dir / "story.txt").string()}) {
    std::string out;
    // Standard error is joined in here, as the message is looked for in the output. Status 1
    // exactly keeps a crash from passing as a refusal.
    EXPECT_EQ(RunCommand(ProgramPath("layout_text").string() + " " + arguments + " 2>&1", &out), 1)
        << arguments;
    EXPECT_NE(out.find("layout_text:"), std::string::npos) << out;
  }
}

// Frames drawn a pixel a point, checked by eye once and kept as golden images.
TEST(LayoutText, GoldenFrames) {
  TempDir dir;
  Write(dir / "story.txt", kText);
  Write(dir / "tabs.txt",
        "Apples\t1\t0.80\nBananas from far away\t12\t12.50\nCherries\t150\t3.25\n\tCentred\t\n");
  // Leaders: dots to a left stop at 110, a right stop at 160 with dashes, a centre stop at 200.
  Write(dir / "tabs.style", "sheet tab 110 0 46\nsheet tab 160 1 45\nsheet tab 200 2 32\n");
  // The runs below count characters from 0 in this text and leave out their end: "large" is 6 to
  // 11. Rewording a sentence means counting again. The second paragraph has 59 characters, so its
  // run to 60 takes in the paragraph's end too.
  Write(dir / "styled.txt",
        "Bold, large and red words, a shadow, H2O and x2 in a paragraph with rules.\n"
        "A second paragraph between the same rules, in smaller type.\n");
  // Runs: bold "Bold,", size 18 "large", red "red", effect 1 on "shadow", subscript "2" of
  // H2O, superscript "2" of x2; rules above and below every paragraph.
  Write(dir / "styled.style",
        "apply 0 0 5 0x20 0 1\n"
        "apply 0 6 11 0x40 0 18\n"
        "apply 0 16 19 0x10 0 4\n"
        "apply 0 29 35 0x2000 0 1\n"
        "apply 0 38 39 0x200 0 1\n"
        "apply 0 46 47 0x200 0 -1\n"
        "apply 1 0 60 0x40 0 9\n"
        "sheet above 2 1 16 50\n"
        "sheet below 1 1 14 50\n"
        "sheet space 8 8\n");
  // The name serves both the image written and the golden image it is compared with.
  struct Case {
    const char* name;
    std::string arguments;
  } cases[] = {
      {"plain", "--width 200 --height 160 " + (dir / "story.txt").string()},
      {"justified", "--width 200 --height 160 --align 4 " + (dir / "story.txt").string()},
      {"tabs", "--width 240 --height 70 --style " + (dir / "tabs.style").string() + " " +
                   (dir / "tabs.txt").string()},
      {"styled", "--width 240 --height 120 --style " + (dir / "styled.style").string() + " " +
                     (dir / "styled.txt").string()},
      {"obstacle", "--width 200 --height 160 --obstacle 20,60,70,130 --obstacle 100,-10,130,50 " +
                       (dir / "story.txt").string()},
  };
  for (const Case& c : cases) {
    const auto png = dir / (std::string(c.name) + ".png");
    LayoutText("--png " + png.string() + " " + c.arguments);
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        png, testsupport::TestData("golden/text/" + std::string(c.name) + ".png")))
        << c.name;
  }
}

}  // namespace
