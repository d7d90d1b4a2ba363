// The text view's read-only styled mode: runs of their own style, a range recoloured by
// splitting runs, characters to points and back, scrolling by offset and by key, and no
// typing, cutting or pasting.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "framework/TextEditView.h"
#include "platform/Commands.h"

namespace {

class StyledTextView : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Window* w = Open(150);
    view = FindPane<TextEditView>(w, 1);
    ASSERT_TRUE(view);
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "Line " + std::to_string(i) + "\r";
    view->SetText(text);
    view->SetReadOnly(true);
    view->FocusDraw();
  }

  static std::vector<std::pair<SInt16, UInt16>> Colours(const TextEditView* v) {
    std::vector<std::pair<SInt16, UInt16>> out;
    for (const TextStyleRun& r : v->GetStyleRuns()) out.emplace_back(r.start, r.color.blue);
    return out;
  }

  static EventRecord Key(UInt8 ch) { return EventRecord{keyDown, ch, 0, {0, 0}, 0}; }

  TextEditView* view = nullptr;
};

TEST_F(StyledTextView, RunsAreKeptInOrderWithinTheTextAndARangeIsRecolouredBySplitting) {
  const RGBColor black{0, 0, 0};
  view->SetStyleRuns({{3, 21, 12, normal, black},
                      {10, 21, 18, bold, black},
                      {10, 21, 9, normal, black},     // not after the run before: left out
                      {8, 21, 9, normal, black},      // out of order: left out
                      {500, 21, 9, normal, black}});  // beyond the text: dropped
  EXPECT_EQ(Colours(view), (std::vector<std::pair<SInt16, UInt16>>{{0, 0}, {10, 0}}))
      << "the first run starts at 0";
  view->SetRangeColor(5, 14, RGBColor{0, 0, 0xFFFF});
  EXPECT_EQ(Colours(view),
            (std::vector<std::pair<SInt16, UInt16>>{{0, 0}, {5, 0xFFFF}, {10, 0xFFFF}, {14, 0}}));
  EXPECT_EQ(view->GetStyleRuns()[2].size, 18) << "a split keeps the run's own style";
  // Without runs, a recoloured range splits the traits' one style.
  view->SetStyleRuns({});
  view->SetRangeColor(0, 3, RGBColor{0, 0, 0xFFFF});
  EXPECT_EQ(Colours(view), (std::vector<std::pair<SInt16, UInt16>>{{0, 0xFFFF}, {3, 0}}));
}

TEST_F(StyledTextView, CharactersMapToPointsAndBackAndScrollingMovesThem) {
  for (SInt16 offset : {0, 3, 7, 14, 30}) {
    const Point p = view->PointAtOffset(offset);
    EXPECT_EQ(view->OffsetAtPoint(Point{short(p.v + 2), short(p.h + 1)}), offset) << offset;
  }
  const SInt16 line5 = SInt16(view->GetText().find("Line 5"));
  const short lineHeight = short(view->PointAtOffset(7).v - view->PointAtOffset(0).v);
  ASSERT_GT(lineHeight, 0);
  view->ScrollToOffset(line5, false);
  EXPECT_EQ(view->TopOffset(), line5);
  EXPECT_EQ(view->GetScrollTop(), 4 * lineHeight);
  EXPECT_EQ(view->PointAtOffset(line5).v, view->PointAtOffset(0).v + 4 * lineHeight);
  // Keys scroll a line, a page, to the ends; never above the top nor past the last line.
  struct Step {
    UInt8 key;
    int lines;
  } steps[] = {{kDownArrowChar, 5}, {kUpArrowChar, 4}, {kHomeChar, 0}, {kUpArrowChar, 0},
               {kEndChar, 12}, {kDownArrowChar, 12}};
  for (const Step& s : steps) {
    EXPECT_TRUE(view->HandleKeyPress(Key(s.key)));
    EXPECT_EQ(view->GetScrollTop(), s.lines * lineHeight) << int(s.key);
  }
}

TEST_F(StyledTextView, ReadOnlyTextTakesNoTypingCuttingOrPasting) {
  const std::string text = view->GetText();
  EditableText::SetClipboardText("pasted");
  view->SetSelection(0, 4);
  EXPECT_FALSE(view->HandleKeyPress(Key('x'))) << "typing goes up the commander chain";
  EXPECT_FALSE(view->HandleKeyPress(Key(kBackspaceChar)));
  for (CommandT command : {cmd_Cut, cmd_Paste, cmd_Clear}) {
    Boolean enabled = true, usesMark = false;
    UInt16 mark = 0;
    Str255 name;
    view->FindCommandStatus(command, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled) << command;
    EXPECT_TRUE(view->ObeyCommand(command, nullptr)) << command;
  }
  EXPECT_EQ(view->GetText(), text);
  view->ObeyCommand(cmd_Copy, nullptr);
  EXPECT_EQ(EditableText::ClipboardText(), "Line") << "copying still works";
  // Writable again, it types.
  view->SetReadOnly(false);
  view->SetSelection(0, 0);
  EXPECT_TRUE(view->HandleKeyPress(Key('x')));
  EXPECT_EQ(view->GetText(), "x" + text);
}

}  // namespace
