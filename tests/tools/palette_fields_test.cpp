// The palettes' edit fields and what the palettes show of a status, headless: the text the
// fields commit reaches the palettes' target clamped, and a status refreshes a control only
// when its value changed, when forced, or after the palette marked it; the tool chooser's
// buttons show their tools' pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "PaletteBarFixture.h"
#include "platform/Fonts.h"
#include "tools/CEditPalette.h"
#include "tools/CToolPalette3.h"
#include "tools/StatusTools.h"

namespace {

using palettetest::PaletteBar;
using palettetest::PaneText;
using palettetest::SetPaneText;

// Pascal strings: the first byte is the length and there is no terminator.
const UInt8 kFindText[] = {4, 'F', 'i', 'n', 'd'};
const UInt8 kCityText[] = {4, 'C', 'i', 't', 'y'};

EventRecord KeyOf(char c) {
  EventRecord e{};
  e.what = keyDown;
  // The cast keeps characters above 127 from being sign-extended into the rest of the message.
  e.message = UInt8(c);
  return e;
}

class PaletteFields : public PaletteBar {
 protected:
  void SetUp() override {
    PaletteBar::SetUp();
    // The format bar, palette 2, is shown for all tests here; tests of palettes 1 and 3 show those
    // themselves first.
    CTools::ShowHideTool(2, true);
  }
  // A pane of another class fails the test and comes back as null, so the id must name an edit
  // field.
  CEditPalette* Field(SInt32 palette, PaneIDT id) {
    auto* field = dynamic_cast<CEditPalette*>(PaneOf(palette, id));
    EXPECT_TRUE(field) << id;
    return field;
  }
  // Types the text into an emptied field, as its target, and presses Return.
  void TypeAndReturn(CEditPalette* field, const std::string& text) {
    // The field becomes the target before it is emptied and typed into, so the Return at the end
    // commits exactly the given text. An empty text sends Return alone.
    Commander::SwitchTarget(field);
    SetPaneText(field, "");
    for (char c : text) field->HandleKeyPress(KeyOf(c));
    field->HandleKeyPress(KeyOf(char(kReturnChar)));
  }
  // Where a palette's button shows the dark strokes of its picture (ToolPictures.r draws them
  // 0x2B2B2B).
  std::set<std::pair<int, int>> Strokes(SInt32 palette, PaneIDT id) {
    // The button is drawn afresh, then scanned in coordinates relative to its own corner.
    // Collecting only the stroke colour lets a lit and a resting button be compared although their
    // backgrounds differ.
    window->UpdatePort();
    Pane* button = PaneOf(palette, id);
    Rect r;
    button->CalcPortFrameRect(r);
    std::set<std::pair<int, int>> at;
    for (SInt16 v = 0; v < r.bottom - r.top; ++v)
      for (SInt16 h = 0; h < r.right - r.left; ++h) {
        const RGBColor c = PixelAt(window, button, h, v);
        if (c.red >> 8 == 0x2B && c.green >> 8 == 0x2B && c.blue >> 8 == 0x2B) at.insert({h, v});
      }
    return at;
  }
  // Gives a pair of zeros when nothing was sent, since back() on an empty vector is undefined.
  std::pair<CommandT, SInt32> Last() const {
    return target.sent.empty() ? std::pair<CommandT, SInt32>{0, 0} : target.sent.back();
  }
};

TEST_F(PaletteFields, TypedSizesAreClampedAndSentOnce) {
  // Sizes run from 6 to 400: 3 is raised to 6, 999 lowered to 400, and an empty field counts as
  // too small and gives 6. The field then shows the clamped number too.
  const std::tuple<std::string, SInt32, std::string> kCases[] = {
      {"3", 6, "6"}, {"999", 400, "400"}, {"14", 14, "14"}, {"", 6, "6"}};
  for (const auto& [typed, sent, shown] : kCases) {
    target.sent.clear();
    TypeAndReturn(Field(2, 3), typed);
    ASSERT_EQ(target.sent.size(), 1u) << typed;
    EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{30002, sent})) << typed;
    EXPECT_EQ(PaneText(Field(2, 3)), shown);
  }
}

TEST_F(PaletteFields, LeadingArrowsAndTypedLeadings) {
  struct Case {
    std::string text;
    SInt16 direction;
    SInt32 sent;
    std::string shown;
  };
  // Direction 0 commits the text as it stands, 1 and -1 step it. Numbers end at 0 and 1080, so
  // 2000 gives 1080. "auto" sends -1 for up, -2 for down and 0 for no step, and stays "auto".
  // Stepping up from "0" also sends -1 and leaves the text alone.
  const Case kCases[] = {
      {"auto", 1, -1, "auto"},  {"auto", -1, -2, "auto"}, {"auto", 0, 0, "auto"},
      {"1080", 1, 1080, "1080"}, {"12", 1, 13, "13"},      {"1", -1, 0, "0"},
      {"2000", 0, 1080, "1080"}, {"0", 1, -1, "0"},
  };
  CEditPalette* leading = Field(2, 33);
  for (const Case& c : kCases) {
    SetPaneText(leading, c.text);
    leading->Change(c.direction);
    EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{30004, c.sent})) << c.text << " " << c.direction;
    EXPECT_EQ(PaneText(leading), c.shown) << c.text;
  }
}

TEST_F(PaletteFields, TrackingArrowsStayWithinLimitsAndEmptyReadsZero) {
  struct Case {
    std::string text;
    SInt16 direction;
    SInt32 sent;
  };
  // Tracking is kept from -500 to 500, so 900 is committed as 500 and a step beyond either end
  // changes nothing. Empty text counts as 0, and a step down from it gives -1. Here the field
  // shows exactly the number sent.
  const Case kCases[] = {{"500", 1, 500}, {"-500", -1, -500}, {"", 0, 0},
                         {"12", 1, 13},   {"900", 0, 500},    {"", -1, -1}};
  CEditPalette* tracking = Field(2, 35);
  for (const Case& c : kCases) {
    SetPaneText(tracking, c.text);
    tracking->Change(c.direction);
    EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{30005, c.sent})) << c.text;
    EXPECT_EQ(PaneText(tracking), std::to_string(c.sent));
  }
}

TEST_F(PaletteFields, TheArrowButtonsStepTheirFieldThroughThePalette) {
  SetPaneText(Field(2, 35), "7");
  // The message's value names the field by its size and the direction by its sign: 35 steps field
  // 35 up, from 7 to 8, and -33 steps field 33 down, which for "auto" sends -2.
  SInt32 up = 35, down = -33;
  Palette(2)->ListenToMessage(FourCC("BtCn"), &up);
  EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{30005, 8}));
  SetPaneText(Field(2, 33), "auto");
  Palette(2)->ListenToMessage(FourCC("BtCn"), &down);
  EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{30004, -2}));
  // The palette uses up the button message itself; the target sees the resulting value commands
  // but not "BtCn".
  for (const auto& [command, value] : target.sent) EXPECT_NE(command, CommandT(FourCC("BtCn")));
}

TEST_F(PaletteFields, UnknownFontsBecomeTheSystemFont) {
  Str255 system;
  GetFontName(0, system);
  const std::string systemName(reinterpret_cast<const char*>(system + 1), system[0]);
  Str255 known;
  GetFontName(kFontDejaVuSans, known);
  const std::string knownName(reinterpret_cast<const char*>(known + 1), known[0]);
  // The second name is longer than the 62 characters compared below, so an overlong entry must
  // also end as the system font. A known name passes through unchanged.
  const std::pair<std::string, std::string> kCases[] = {
      {"No Such Font Anywhere", systemName},
      {std::string(70, 'x'), systemName},
      {knownName, knownName},
  };
  for (const auto& [typed, sent] : kCases) {
    TypeAndReturn(Field(2, 1), typed);
    EXPECT_EQ(Last().first, 30001u);
    // The name travels as text beside the command, so it is the target's text that is checked, not
    // the command's number.
    EXPECT_EQ(target.text, sent.substr(0, 62)) << typed;
    EXPECT_EQ(PaneText(Field(2, 1)), sent.substr(0, 62));
  }
}

TEST_F(PaletteFields, LeavingATypedFieldCommitsItOnce) {
  CEditPalette* size = Field(2, 3);
  Commander::SwitchTarget(size);
  // A key alone sends nothing. Handing the target to the application commits the 9 once, and that
  // clears the pending state: the second visit without typing sends nothing more.
  size->HandleKeyPress(KeyOf('9'));
  EXPECT_TRUE(target.sent.empty());
  Commander::SwitchTarget(app.get());
  ASSERT_EQ(target.sent.size(), 1u);
  EXPECT_EQ(target.sent[0].first, 30002u);
  Commander::SwitchTarget(size);
  Commander::SwitchTarget(app.get());  // nothing typed this time
  EXPECT_EQ(target.sent.size(), 1u);
}

TEST_F(PaletteFields, AStatusRefreshesOnChangeOnForceOrAfterTheControlWasUsed) {
  StatusTool2 status;
  status.size = 12;
  status.face = 1;
  CTools::ChangeStatusTool(2, &status, false);
  EXPECT_EQ(PaneText(Field(2, 3)), "12");
  SetPaneText(Field(2, 3), "20");  // the user's typing, not committed
  CTools::ChangeStatusTool(2, &status, false);
  EXPECT_EQ(PaneText(Field(2, 3)), "20");  // the same status refreshes nothing
  CTools::ChangeStatusTool(2, &status, true);
  EXPECT_EQ(PaneText(Field(2, 3)), "12");
  // Committing a size marks the stored one: the same status refreshes the field again.
  TypeAndReturn(Field(2, 3), "30");
  EXPECT_EQ(PaneText(Field(2, 3)), "30");
  CTools::ChangeStatusTool(2, &status, false);
  EXPECT_EQ(PaneText(Field(2, 3)), "12");
  // The stored status holds the 12 from the last refresh, not the 30 the user committed.
  StatusTool2 stored;
  CTools::GetStatusTool(2, &stored);
  EXPECT_EQ(stored.size, 12);
}

TEST_F(PaletteFields, AChosenFontRefreshesTheFontFieldEvenWhenTheNameIsTheSame) {
  StatusTool2 status;
  GetFontName(kFontDejaVuSans, status.fontName);
  CTools::ChangeStatusTool(2, &status, false);
  const std::string name = PaneText(Field(2, 1));
  SetPaneText(Field(2, 1), "typed");
  CTools::ChangeStatusTool(2, &status, false);
  EXPECT_EQ(PaneText(Field(2, 1)), "typed");
  // Choosing from the pop-up marks the stored name as out of date even though it is the same font.
  // The text is overwritten once more after that, so the next status has something visible to
  // restore.
  Field(2, 1)->Set_StrItem(status.fontName);  // as the pop-up does
  SetPaneText(Field(2, 1), "typed");
  CTools::ChangeStatusTool(2, &status, false);
  EXPECT_EQ(PaneText(Field(2, 1)), name);
}

TEST_F(PaletteFields, FaceAlignmentAndStepButtonsFollowTheStatus) {
  struct Case {
    SInt16 face;
    UInt8 alignment;
    SInt16 step;
    std::vector<PaneIDT> on;  // of buttons 5 to 14
  };
  // Face is a set of bits: 1 and 4 light buttons 5 and 7, and 2 lights 6. Alignment 2 with step 3
  // lights 9 and 13, alignment 5 with step 4 lights 11 and 14, and zeros light none of those.
  const Case kCases[] = {
      {1 | 4, 2, 3, {5, 7, 9, 13}},
      {kUnsetStatus, 5, 4, {11, 14}},  // an unset face sets every face button off
      {2, 0, 0, {6}},
  };
  for (const Case& c : kCases) {
    StatusTool2 status;
    status.face = c.face;
    status.alignment = c.alignment;
    status.stepLeading = c.step;
    CTools::ChangeStatusTool(2, &status, false);
    std::vector<PaneIDT> on;
    for (PaneIDT id = 5; id <= 14; ++id)
      if (PaneOf(2, id)->GetValue()) on.push_back(id);
    EXPECT_EQ(on, c.on) << c.face;
  }
  EXPECT_TRUE(target.sent.empty());  // showing a status sends nothing
}

TEST_F(PaletteFields, MenuItemsMatchWholeTextsAfterLeadingSpaces) {
  // The result is the item's number counted from 1, or 0 for no match. "Last" finds nothing
  // although two items begin with it, and "Last Name" finds item 1 rather than the longer item 2.
  const std::pair<std::string, SInt16> kCases[] = {
      {"Last Name", 1}, {"City", 4}, {"Ci", 3}, {"Last", 0}, {"Last Name Extra", 2}, {"", 0}};
  for (const auto& [text, item] : kCases) {
    Str255 s;
    s[0] = UInt8(text.size());
    std::memcpy(s + 1, text.data(), text.size());
    EXPECT_EQ(CEditPalette::GetMenuItemFromText(9200, s), item) << text;
  }
  EXPECT_EQ(CEditPalette::GetMenuItemFromText(9999, kCityText), 0);  // no such menu
}

TEST_F(PaletteFields, TheDatabaseBarShowsTheFindActionOfAFindMode) {
  CTools::ShowHideTool(1, true);
  const std::pair<SInt16, std::string> kModes[] = {
      {0, "Find"}, {2, "Find"}, {4, "Query"}, {3, "Show All Records"}, {7, "Show All Records"}};
  for (const auto& [mode, shown] : kModes) {
    StatusTool1 status;
    status.findMode = mode;
    // Forced, so that mode 0 is shown even when the stored status already holds it.
    CTools::ChangeStatusTool(1, &status, true);
    EXPECT_EQ(PaneText(PaneOf(1, 2)), shown) << mode;
  }
  // The sort field shows its menu's item, empty when unset.
  StatusTool1 status;
  status.sortItem = 1;
  CTools::ChangeStatusTool(1, &status, false);
  EXPECT_EQ(PaneText(PaneOf(1, 5)), "No Sort");
  status.sortItem = kUnsetStatus;
  CTools::ChangeStatusTool(1, &status, false);
  EXPECT_EQ(PaneText(PaneOf(1, 5)), "");
}

TEST_F(PaletteFields, TheFindFieldSendsEveryKeyAndItsActionsByChoice) {
  CTools::ShowHideTool(1, true);
  CEditPalette* find = Field(1, 2);
  // Unlike the size field, which waits for Return or for losing the target, this one sends on the
  // first key. Return then adds a second command of its own.
  find->HandleKeyPress(KeyOf('S'));
  EXPECT_EQ(Last().first, 30026u);
  find->HandleKeyPress(KeyOf(char(kReturnChar)));
  EXPECT_EQ(target.sent.size(), 2u);
  EXPECT_EQ(Last().first, 30023u) << "Return searches on for the text";
  const std::pair<SInt16, CommandT> kChoices[] = {{1, 13809}, {2, 13812}, {3, 13813}};
  for (const auto& [item, command] : kChoices) {
    // The item number must be set before the text: Set_StrItem picks the command by it and sends
    // the number along as the value. The same text therefore gives three different commands.
    find->SetItemField(item);
    find->Set_StrItem(kFindText);
    EXPECT_EQ(Last(), (std::pair<CommandT, SInt32>{command, item}));
  }
  const size_t before = target.sent.size();
  // Item 0 stands for no choice, so setting the text sends nothing.
  find->SetItemField(0);
  find->Set_StrItem(kFindText);
  EXPECT_EQ(target.sent.size(), before);
}

TEST_F(PaletteFields, TheToolChooserLightsOneButton) {
  CTools::ShowHideTool(3, true);
  // For palette 3 the status is a bare command number, and the lit button is that number less
  // 2000: 2003 lights button 3. 2000 gives 0, which is no button, so all 18 go dark.
  const std::pair<SInt32, PaneIDT> kSteps[] = {{2003, 3}, {2005, 5}, {2000, 0}, {2001, 1}};
  for (const auto& [command, lit] : kSteps) {
    CTools::ChangeStatusTool(3, &command, false);
    for (PaneIDT id = 1; id <= 18; ++id)
      EXPECT_EQ(PaneOf(3, id)->GetValue(), id == lit ? 1 : 0) << command << " " << id;
    EXPECT_EQ(static_cast<CToolPalette3*>(Palette(3))->GetLitButton(), lit);
  }
  EXPECT_TRUE(target.sent.empty());
}

TEST_F(PaletteFields, ToolButtonsShowTheirToolsPicturesAPixelDownAndRightWhenLit) {
  CTools::ShowHideTool(3, true);
  const auto strokes = [&](PaneIDT id) { return Strokes(3, id); };
  std::set<std::set<std::pair<int, int>>> pictures;
  for (PaneIDT id = 1; id <= 18; ++id) {
    SCOPED_TRACE(id);
    const std::set<std::pair<int, int>> s = strokes(id);
    // Without a minimum a blank button would pass, since the bounds check below has nothing to
    // test on an empty set.
    EXPECT_GE(s.size(), 8u);
    // A 16-point picture in the middle of a 30 x 20 button: from (7, 2) to (23, 18).
    for (const auto& [h, v] : s) {
      EXPECT_TRUE(h >= 7 && h < 23 && v >= 2 && v < 18) << h << "," << v;
    }
    // Inserting into a set fails for a picture already there, which is how two buttons with the
    // same strokes are found.
    EXPECT_TRUE(pictures.insert(s).second) << "each tool has a picture of its own";
  }
  // Taken before the status lights button 5, as the later drawing replaces these pixels.
  const std::set<std::pair<int, int>> resting = strokes(5);
  const SInt32 rectangleTool = 2005;
  CTools::ChangeStatusTool(3, &rectangleTool, false);
  std::set<std::pair<int, int>> shifted;
  for (const auto& [h, v] : resting) shifted.insert({h + 1, v + 1});
  // The sets must be equal, so the lit picture keeps its shape, a stroke at (7, 2) moving to (8,
  // 3), and the lit button has no other pixel of the stroke colour.
  EXPECT_EQ(strokes(5), shifted);
}

// The format bar's face, alignment and spacing buttons show pictures, each its own, in the
// middle of the button, a pixel down and right while the status lights the button.
TEST_F(PaletteFields, FormatBarButtonsShowPicturesAPixelDownAndRightWhenLit) {
  std::set<std::set<std::pair<int, int>>> pictures;
  for (PaneIDT id = 5; id <= 14; ++id) {
    SCOPED_TRACE(id);
    // Reading the strokes redraws the window first, so these are the buttons as they look before
    // any status was shown.
    const std::set<std::pair<int, int>> s = Strokes(2, id);
    EXPECT_GE(s.size(), 8u);
    // A 16-point picture in the middle of a 22 x 20 button: from (3, 2) to (19, 18).
    for (const auto& [h, v] : s) EXPECT_TRUE(h >= 3 && h < 19 && v >= 2 && v < 18) << h << "," << v;
    EXPECT_TRUE(pictures.insert(s).second) << "each button has a picture of its own";
  }
  const std::set<std::pair<int, int>> resting = Strokes(2, 5);
  // The value is set on the button directly, which tests the drawing apart from the way a status
  // reaches it.
  PaneOf(2, 5)->SetValue(1);  // as a bold status shows it
  std::set<std::pair<int, int>> shifted;
  for (const auto& [h, v] : resting) shifted.insert({h + 1, v + 1});
  EXPECT_EQ(Strokes(2, 5), shifted);
}

}  // namespace
