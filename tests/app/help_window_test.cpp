// The help window on help files of the test's own (topics, styles and links written by hand)
// and on the shipped one: the buttons, the history, hot links by message and by mouse, Return,
// damaged style tables and files that are no help file. The shipped help is also read by
// help_topics (every link reaches a topic of the order) and its HTML pages by Python's
// html.parser (every link reaches a page and an anchor there).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/AllClasses.h"
#include "app/CHelpTopics.h"
#include "app/CTextEdit.h"
#include "framework/Application.h"
#include "framework/EventLoop.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

fs::path ShippedHelp() {
  return fs::path(LABELS_BIN_DIR) / ".." / "share" / "moravella-labels" / "Help" / "Help.rsrc";
}

// Topic 200 "One": "See two here." links "two" to "Place" in topic 201 and "Broken" to 999,
// which is not in the order. Topic 201 "Two": 60 lines, "Place to land." at line 41 and "Go to
// three." at line 46 linking "three" to 202. Topic 202 "Three" has no styles.
class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 60; ++i) {
      const std::string line = i == 41   ? "Place to land."
                               : i == 46 ? "Go to three."
                                         : "Line " + std::to_string(i) + " of two.";
      if (i == 41) place = SInt16(two.size());
      if (i == 46) threeLink = SInt16(two.size() + 6);
      two += line + "\n";
    }
    WriteText("one.txt", "See two here.\nBroken link.\n");
    WriteText("two.txt", two);
    WriteText("three.txt", "No styles here.\n");
    const std::string source =
        "resource 'ordr' 128 { 200 201 202 }\n"
        "resource 'TEXT' 200 \"One\" { file \"one.txt\" }\n"
        "resource 'TEXT' 201 \"Two\" { file \"two.txt\" }\n"
        "resource 'TEXT' 202 \"Three\" { file \"three.txt\" }\n"
        "resource 'styl' 200 { run 0 { } run 4 { face underline } run 7 { } run 14 { face underline }"
        " run 20 { } }\n"
        "resource 'lnks' 200 { link 201 " + std::to_string(place) + " link 999 0 }\n"
        "resource 'styl' 201 { run 0 { } run " + std::to_string(threeLink) +
        " { face underline } run " + std::to_string(threeLink + 5) + " { } }\n"
        "resource 'lnks' 201 { link 202 0 }\n";
    helpFile = Compile("help", source);
    RegisterAllClasses();
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    app = std::make_unique<Application>();
    Commander::SwitchTarget(app.get());
    outside = CurResFile();
  }

  void TearDown() override {
    while (!Window::GetWindowList().empty()) delete Window::GetWindowList().front();
    app.reset();
    clock_testing::UseRealClock();
    Headless().Reset();
  }

  void WriteText(const std::string& name, const std::string& text) {
    testsupport::WriteFileBytes(dir / name, std::vector<uint8_t>(text.begin(), text.end()));
  }

  fs::path Compile(const std::string& name, const std::string& source) {
    WriteText(name + ".r", source);
    std::string output;
    EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                          (dir / (name + ".rsrc")).string() + " " +
                                          (dir / (name + ".r")).string(),
                                      &output),
              0)
        << output;
    return dir / (name + ".rsrc");
  }

  CHelpTopics* OpenWindow(const fs::path& file) {
    CHelpTopics* w = CHelpTopics::OpenHelpTopics(file, app.get());
    if (w) w->UpdatePort();
    return w;
  }

  static std::string Title(CHelpTopics* w) {
    Str255 text;
    w->FindPaneByID(CHelpTopics::kTitlePane)->GetDescriptor(text);
    return PToStd(text);
  }

  // Which of first, previous, next, back and forward are enabled, as "FPNBf" with '-' for off.
  static std::string Buttons(CHelpTopics* w) {
    const std::pair<PaneIDT, char> kButtons[] = {{CHelpTopics::kFirstButton, 'F'},
                                                 {CHelpTopics::kPreviousButton, 'P'},
                                                 {CHelpTopics::kNextButton, 'N'},
                                                 {CHelpTopics::kBackButton, 'B'},
                                                 {CHelpTopics::kForwardButton, 'f'}};
    std::string out;
    for (const auto& [id, letter] : kButtons) out += w->FindPaneByID(id)->IsEnabled() ? letter : '-';
    return out;
  }

  static std::string History(CHelpTopics* w) {
    std::string out;
    for (size_t i = 0; i < w->GetHistory().size(); ++i) {
      const auto& e = w->GetHistory()[i];
      out += (SInt16(i) == w->GetHistoryIndex() ? "*" : "") + std::to_string(e.topicID) + "@" +
             std::to_string(e.offset) + " ";
    }
    return out;
  }

  // The loop's turns for the input posted, and one more, in which the cursor follows the mouse.
  static void RunTurns() {
    for (int turns = 0; Headless().PendingInput() > 0 && turns < 100; ++turns) ProcessOneEvent(0);
    ProcessOneEvent(0);
  }

  static void Follow(CHelpTopics* w, SInt16 link) {
    w->ListenToMessage(CTextEdit::msg_LinkFollowed, &link);
  }

  static SInt16 Top(CHelpTopics* w) {
    w->GetTextView()->FocusDraw();
    return w->GetTextView()->TopOffset();
  }

  // The global point of a character of the text view.
  static Point GlobalPointOf(CHelpTopics* w, SInt16 offset) {
    CTextEdit* text = w->GetTextView();
    text->FocusDraw();
    Point p = text->PointAtOffset(offset);
    p.h += 2;
    p.v += 4;
    text->LocalToPortPoint(p);
    w->PortToGlobalPoint(p);
    return p;
  }

  testsupport::TempDir dir;
  fs::path helpFile;
  std::string two;
  SInt16 place = 0;
  SInt16 threeLink = 0;
  SInt16 outside = kResFileNotOpened;
  std::unique_ptr<Application> app;
};

TEST_F(HelpWindow, OpensOnTheFirstTopicAndTheButtonsFollowEachStep) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  EXPECT_EQ(CHelpTopics::GetHelpDialog(), w);
  EXPECT_EQ(CHelpTopics::OpenHelpTopics(helpFile, app.get()), w) << "one help window";
  EXPECT_EQ(w->GetTopicCount(), 3);
  EXPECT_EQ(Title(w), "One");
  EXPECT_EQ(w->GetTextView()->GetText(), "See two here.\rBroken link.\r");
  EXPECT_EQ(History(w), "*200@0 ");
  // On topic 1 first and previous are off; on the last topic next is off.
  EXPECT_EQ(Buttons(w), "--N--");
  struct Step {
    MessageT message;
    const char* title;
    const char* buttons;
    const char* history;
  } steps[] = {
      {CHelpTopics::kNextButton, "Two", "FPNB-", "200@0 *201@0 "},
      {CHelpTopics::kNextButton, "Three", "FP-B-", "200@0 201@0 *202@0 "},
      // Next on the last topic shows it again: the same entry, none added.
      {CHelpTopics::kNextButton, "Three", "FP-B-", "200@0 201@0 *202@0 "},
      {CHelpTopics::kContentsButton, "Two", "FPNB-", "200@0 201@0 202@0 *201@0 "},
      {CHelpTopics::kPreviousButton, "One", "--NB-", "200@0 201@0 202@0 201@0 *200@0 "},
      {CHelpTopics::kPreviousButton, "One", "--NB-", "200@0 201@0 202@0 201@0 *200@0 "},
      {CHelpTopics::kBackButton, "Two", "FPNBf", "200@0 201@0 202@0 *201@0 200@0 "},
      {CHelpTopics::kFirstButton, "One", "--NB-", "200@0 201@0 202@0 201@0 *200@0 "},
  };
  for (const Step& s : steps) {
    w->ListenToMessage(s.message, nullptr);
    EXPECT_EQ(Title(w), s.title) << s.message;
    EXPECT_EQ(Buttons(w), s.buttons) << s.message;
    EXPECT_EQ(History(w), s.history) << s.message;
  }
}

TEST_F(HelpWindow, ALinkThenBackAndForwardReturnToWhereEachTopicWasScrolled) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->GetTextView()->GetLinks().size(), 2u);
  EXPECT_EQ(w->GetTextView()->GetLinks()[0].start, 4);
  EXPECT_EQ(w->GetTextView()->GetLinks()[0].end, 7);
  // The link shows "Place" at the top of topic two.
  Follow(w, 1);
  EXPECT_EQ(Title(w), "Two");
  EXPECT_EQ(Top(w), place);
  EXPECT_EQ(History(w), "200@0 *201@" + std::to_string(place) + " ");
  // Scrolled down two lines, the link to three is followed.
  CTextEdit* text = w->GetTextView();
  text->ScrollTo(text->GetScrollTop() + 2 * (text->PointAtOffset(place + 15).v -
                                             text->PointAtOffset(place).v), true);
  const SInt16 scrolled = Top(w);
  EXPECT_GT(scrolled, place);
  Follow(w, 1);
  EXPECT_EQ(Title(w), "Three");
  EXPECT_EQ(Top(w), 0);
  // Back: topic two where it was when the link was clicked; forward: three again.
  w->ListenToMessage(CHelpTopics::kBackButton, nullptr);
  EXPECT_EQ(Title(w), "Two");
  EXPECT_EQ(Top(w), scrolled);
  EXPECT_EQ(Buttons(w), "FPNBf");
  w->ListenToMessage(CHelpTopics::kForwardButton, nullptr);
  EXPECT_EQ(Title(w), "Three");
  EXPECT_EQ(Buttons(w), "FP-B-");
  // Back twice, then a link: the forward entries are dropped.
  w->ListenToMessage(CHelpTopics::kBackButton, nullptr);
  w->ListenToMessage(CHelpTopics::kBackButton, nullptr);
  EXPECT_EQ(Title(w), "One");
  Follow(w, 1);
  EXPECT_EQ(History(w), "200@0 *201@" + std::to_string(place) + " ");
  EXPECT_EQ(Buttons(w), "FPNB-");
}

TEST_F(HelpWindow, ALinkOutsideTheOrderOrBeyondTheTableDoesNothingButSetTheButtons) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  for (SInt16 link : {2, 3, 0, -1}) {
    Follow(w, link);
    EXPECT_EQ(Title(w), "One") << link;
    EXPECT_EQ(History(w), "*200@0 ") << link;
    EXPECT_EQ(Buttons(w), "--N--") << link;
  }
}

TEST_F(HelpWindow, TheMouseFollowsALinkOnlyWhenReleasedOverIt) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  // Over "two" the hand shows; a click released there follows the link.
  const Point overLink = GlobalPointOf(w, 5);
  Headless().PostMouseMove(overLink);
  RunTurns();
  EXPECT_EQ(w->GetTextView()->GetHoveredLink(), 1);
  // Pressed on the link and released on plain text: nothing.
  Headless().PostMouseDown(overLink);
  Headless().PostMouseMove(GlobalPointOf(w, 10));
  Headless().PostMouseUp(GlobalPointOf(w, 10));
  RunTurns();
  EXPECT_EQ(Title(w), "One");
  Headless().PostMouseMove(overLink);
  Headless().PostClick(overLink);
  RunTurns();
  EXPECT_EQ(Title(w), "Two");
  EXPECT_EQ(Top(w), place);
}

TEST_F(HelpWindow, ReturnShowsTheNextTopicPageDownScrollsAndATopicWithoutStylesHasNoLinks) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  for (const char* title : {"Two", "Three"}) {
    Headless().PostKey(kReturnChar, kVKReturn);
    RunTurns();
    EXPECT_EQ(Title(w), title);
    if (std::string(title) != "Two") continue;
    // The long topic scrolls by key; Return still reaches Next.
    Headless().PostKey(kPageDownChar, kVKPageDown);
    RunTurns();
    EXPECT_GT(w->GetTextView()->GetScrollTop(), 0);
  }
  EXPECT_TRUE(w->GetTextView()->GetLinks().empty());
  EXPECT_TRUE(w->GetTextView()->GetStyleRuns().empty());
  Headless().PostMouseMove(GlobalPointOf(w, 3));
  RunTurns();
  EXPECT_EQ(w->GetTextView()->GetHoveredLink(), 0);
}

TEST_F(HelpWindow, ClosingGivesTheResourceChainBackAndAFileThatIsNoHelpFileOpensNothing) {
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  Boolean enabled = false, usesMark = false;
  UInt16 mark = 0;
  Str255 name;
  w->FindCommandStatus(CHelpTopics::kCloseCommand, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  w->FindCommandStatus(CommandT(13604), enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled) << "other commands are disabled";
  w->ObeyCommand(CHelpTopics::kCloseCommand, nullptr);
  EXPECT_EQ(CHelpTopics::GetHelpDialog(), nullptr);
  EXPECT_EQ(CurResFile(), outside);
  // Not a resource file, a missing file, a resource file without a topic order.
  WriteText("plain.rsrc", "not a resource file");
  const fs::path noOrder = Compile("no_order", "resource 'TEXT' 200 \"One\" { file \"one.txt\" }\n");
  for (const fs::path& file : {dir / "plain.rsrc", dir / "missing.rsrc", noOrder}) {
    EXPECT_EQ(OpenWindow(file), nullptr) << file;
    EXPECT_EQ(CurResFile(), outside) << file;
  }
  EXPECT_TRUE(Window::GetWindowList().empty());
}

// A style table whose count is more than its bytes hold, with starts beyond the text and out
// of order: the runs it holds are read, starts clamped, and the links end in the text.
TEST_F(HelpWindow, ADamagedStyleTableIsReadOnlyAsFarAsItsBytesGo) {
  const std::string text = "See two here.\r";
  Handle textBlock = NewHandle(Size(text.size()));
  std::copy(text.begin(), text.end(), *textBlock);
  auto run = [](std::vector<uint8_t>& b, SInt32 start, uint8_t face) {
    const uint8_t bytes[20] = {uint8_t(start >> 24), uint8_t(start >> 16), uint8_t(start >> 8),
                               uint8_t(start), 0, 15, 0, 12, 0, 21, face, 0, 0, 12};
    b.insert(b.end(), bytes, bytes + 20);
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::pair<SInt16, SInt16>> links;
  };
  std::vector<Case> cases;
  {
    Case c{"a count of 50 over two runs", {0, 50}, {{4, 14}}};
    run(c.bytes, 0, 0);
    run(c.bytes, 4, underline);
    cases.push_back(c);
  }
  {
    Case c{"a start beyond the text", {0, 3}, {{4, 14}}};
    run(c.bytes, 0, 0);
    run(c.bytes, 4, underline);
    run(c.bytes, 70000, underline);
    cases.push_back(c);
  }
  {
    Case c{"starts out of order", {0, 3}, {{7, 14}}};
    run(c.bytes, 0, 0);
    run(c.bytes, 7, underline);
    run(c.bytes, 3, underline);
    cases.push_back(c);
  }
  {
    Case c{"a run cut short", {0, 2}, {}};
    run(c.bytes, 0, underline);
    c.bytes.resize(c.bytes.size() - 1);
    c.links = {};
    cases.push_back(c);
  }
  cases.push_back(Case{"one byte", {7}, {}});
  {
    Case c{"a negative start", {0, 1}, {{0, 14}}};
    run(c.bytes, -5, underline);
    cases.push_back(c);
  }
  CHelpTopics* w = OpenWindow(helpFile);
  ASSERT_TRUE(w);
  CTextEdit* view = w->GetTextView();
  for (const Case& c : cases) {
    Handle style = NewHandle(Size(c.bytes.size()));
    std::copy(c.bytes.begin(), c.bytes.end(), *style);
    view->SetTextStylHandle(textBlock, style);
    std::vector<std::pair<SInt16, SInt16>> links;
    for (const OffPair& p : view->GetLinks()) links.emplace_back(p.start, p.end);
    EXPECT_EQ(links, c.links) << c.what;
    EXPECT_EQ(view->GetText(), text) << c.what;
    for (const TextStyleRun& r : view->GetStyleRuns())
      EXPECT_LE(size_t(r.start), text.size()) << c.what;
    DisposeHandle(style);
  }
  // A null or empty text changes nothing.
  Handle empty = NewHandle(0);
  view->SetTextStylHandle(empty, nullptr);
  view->SetTextStylHandle(nullptr, nullptr);
  EXPECT_EQ(view->GetText(), text);
  DisposeHandle(empty);
  DisposeHandle(textBlock);
}

TEST_F(HelpWindow, TheShippedHelpOpensAndItsContentsLinkToEveryTopic) {
  CHelpTopics* w = OpenWindow(ShippedHelp());
  ASSERT_TRUE(w);
  EXPECT_EQ(Title(w), "Welcome");
  w->ListenToMessage(CHelpTopics::kContentsButton, nullptr);
  EXPECT_EQ(Title(w), "Contents");
  EXPECT_EQ(w->GetTextView()->GetLinks().size(), size_t(w->GetTopicCount() - 1));
}

// help_topics prints the shipped file's order and links; every link's target is a topic.
TEST(HelpTopicsProgram, EveryShippedLinkReachesATopicOfTheOrder) {
  std::string output;
  ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("help_topics").string(), &output), 0)
      << output;
  std::istringstream lines(output);
  std::string line;
  std::set<int> topics, targets;
  int topicLines = 0, linkLines = 0;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "topic") {
      int n = 0, id = 0;
      in >> n >> id;
      EXPECT_EQ(n, ++topicLines) << line;
      topics.insert(id);
    } else if (kind == "link") {
      int n = 0, start = 0, end = 0, target = 0, offset = 0;
      ASSERT_TRUE(in >> n >> start >> end >> target >> offset) << line;
      EXPECT_LT(start, end) << line;
      targets.insert(target);
      ++linkLines;
    }
  }
  EXPECT_GE(topicLines, 8);
  EXPECT_GT(linkLines, topicLines);
  for (int target : targets) EXPECT_TRUE(topics.count(target)) << target;
  EXPECT_EQ(targets, topics) << "every topic is reached by some link";
}

TEST(HelpTopicsProgram, ADamagedFileIsReportedAndWhatItHoldsIsStillListed) {
  testsupport::TempDir dir;
  const std::string text = "See two.\n";
  testsupport::WriteFileBytes(dir / "one.txt", std::vector<uint8_t>(text.begin(), text.end()));
  struct Case {
    const char* source;
    const char* fault;
  } cases[] = {
      {"resource 'ordr' 128 { 200 }\n"
       "resource 'styl' 200 { run 0 { } run 4 { face underline } }\n"
       "resource 'lnks' 200 { link 999 0 }\n",
       "topic 200: link 1 leads to a topic not in the order"},
      {"resource 'ordr' 128 { 200 }\n"
       "resource 'styl' 200 { run 0 { } run 4 { face underline } }\n",
       "topic 200: 1 hot links but 0 link records"},
      {"resource 'ordr' 128 { 200 }\n"
       "resource 'styl' 200 { run 0 { } run 4 { face underline } }\n"
       "resource 'lnks' 200 { link 200 500 }\n",
       "topic 200: link 1 shows a place beyond its topic"},
      {"resource 'ordr' 128 { 200 201 }\n", "topic 201 has no text"},
      {"resource 'TEXT' 128 { file \"one.txt\" }\n", "no topic order"},
  };
  for (const Case& c : cases) {
    const std::string source = std::string(c.source) + "resource 'TEXT' 200 \"One\" { file \"one.txt\" }\n";
    testsupport::WriteFileBytes(dir / "h.r", std::vector<uint8_t>(source.begin(), source.end()));
    std::string output;
    ASSERT_EQ(testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                          (dir / "h.rsrc").string() + " " + (dir / "h.r").string(),
                                      &output),
              0)
        << output;
    EXPECT_EQ(testsupport::RunCommand(
                  testsupport::ProgramPath("help_topics").string() + " " + (dir / "h.rsrc").string(),
                  &output),
              1)
        << c.source;
    EXPECT_NE(output.find(c.fault), std::string::npos) << output;
  }
  // A file that is no resource file at all.
  std::string output;
  EXPECT_EQ(testsupport::RunCommand(testsupport::ProgramPath("help_topics").string() + " " +
                                        (dir / "one.txt").string(),
                                    &output),
            1);
  EXPECT_NE(output.find("not a resource file"), std::string::npos) << output;
}

// The HTML pages, parsed by Python's html.parser: each link names a page of the folder and, with
// a fragment, an anchor on it; the index lists every topic page.
TEST(HelpPages, EveryLinkReachesAPageAndItsAnchor) {
  const fs::path folder = ShippedHelp().parent_path();
  const std::string script =
      "import html.parser, os, sys\n"
      "d = sys.argv[1]\n"
      "class P(html.parser.HTMLParser):\n"
      "  def __init__(s):\n"
      "    super().__init__(); s.hrefs = []; s.ids = set()\n"
      "  def handle_starttag(s, tag, attrs):\n"
      "    a = dict(attrs)\n"
      "    if tag == 'a' and 'href' in a: s.hrefs.append(a['href'])\n"
      "    if 'id' in a: s.ids.add(a['id'])\n"
      "pages = {}\n"
      "for f in sorted(os.listdir(d)):\n"
      "  if f.endswith('.htm'):\n"
      "    p = P(); p.feed(open(os.path.join(d, f), encoding='utf-8').read()); pages[f] = p\n"
      "bad = 0\n"
      "for f, p in pages.items():\n"
      "  for h in p.hrefs:\n"
      "    page, _, frag = h.partition('#')\n"
      "    if page not in pages or (frag and frag not in pages[page].ids):\n"
      "      print('broken', f, h); bad += 1\n"
      "topics = sorted(f for f in pages if f != 'index.htm')\n"
      "print(len(topics), sorted(set(pages['index.htm'].hrefs)) == topics, bad)\n";
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "check.py", std::vector<uint8_t>(script.begin(), script.end()));
  std::string output;
  ASSERT_EQ(testsupport::RunCommand("python3 " + (dir / "check.py").string() + " " + folder.string(),
                                    &output),
            0)
      << output;
  EXPECT_EQ(output, "8 True 0\n");
}

}  // namespace
