// The tool strip and the fields palettes, headless: the strip's fields buttons open their
// window beside them, a click on a field button inserts its field or picks a tool, and a button
// dragged out of the palette (injected mouse moves) places a frame of its field's kind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/FieldCatalogue.h"
#include "framework/AlertPresenter.h"
#include "support/HeadlessFixture.h"
#include "tools/CAddrBookPalette.h"
#include "tools/CPictButton.h"
#include "tools/CToolPalette4.h"
#include "tools/CToolPalette5.h"
#include "tools/FieldsPaletteHost.h"

namespace {

// Records what the fields palette asks of the document.
class RecordingFieldsHost : public FieldsPaletteHost {
 public:
  bool HasLabelDocument() override { return hasDocument; }
  bool MusicSourceReady() override { return musicReady; }
  void InsertField(SInt16 item) override { calls.push_back("insert " + std::to_string(item)); }
  // A call is logged as text so a test can compare the whole sequence at once: tool 11 without
  // columns reads "tool 11", tool 19 with them "tool 19 1111100".
  void SetCurrTool(SInt16 tool, const UInt8* columns) override {
    calls.push_back("tool " + std::to_string(tool) + Columns(columns));
  }
  void PlaceFrameInDoc(SInt16 kind, Point where, SInt16 item, SInt16 flag) override {
    calls.push_back("place " + std::to_string(kind) + " " + std::to_string(item) + " " +
                    std::to_string(flag));
    dropped = where;
  }
  void AddMusicListFrame(Point where, const UInt8* columns) override {
    calls.push_back("music" + Columns(columns));
    dropped = where;
  }
  void SelectMainWindow() override { ++selections; }

  // A null pointer gives an empty string, so the log entry has no trailing space. Otherwise the
  // result is a space and one digit per track column, which needs column values from 0 to 9 to
  // stay readable.
  static std::string Columns(const UInt8* columns) {
    if (!columns) return "";
    std::string text = " ";
    for (size_t i = 0; i < kTrackColumns; ++i) text += char('0' + columns[i]);
    return text;
  }
  bool hasDocument = true;
  bool musicReady = false;
  std::vector<std::string> calls;
  // Holds the point of the latest drop, whether a field frame or a music list. Clearing calls does
  // not reset it.
  Point dropped{};
  int selections = 0;
};

class FieldsPalette : public testsupport::HeadlessTest {
 protected:
  FieldsPalette() : HeadlessTest("palettes_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    // The host is a member of the fixture and is handed over by address, so TearDown must withdraw
    // it before the fixture is destroyed. It is in place before the strip opens.
    SetFieldsPaletteHost(&host);
    strip = Open(9110);
    ASSERT_TRUE(strip);
  }
  void TearDown() override {
    SetFieldsPaletteHost(nullptr);
    HeadlessTest::TearDown();
  }
  CToolPalette4* Strip() { return FindPane<CToolPalette4>(strip, FourCC("Vie4")); }
  // Clicks a fields button of the strip; the fields palette of the window it opened.
  CAddrBookPalette* OpenFields(PaneIDT button) {
    // The click is only queued here; RunScript delivers it. A null result means that no fields
    // window exists or that it has no palette pane, so callers assert the result before using it.
    Headless().PostClick(GlobalCenter(strip->FindPaneByID(button)));
    RunScript();
    Window* window = Strip()->GetFieldsWindow();
    return window ? FindPane<CAddrBookPalette>(window, FourCC("AdFl")) : nullptr;
  }
  // Presses a fields button, moves the mouse to `to` and releases it there.
  void Drag(CAddrBookPalette* palette, PaneIDT button, Point to) {
    // The press, both moves and the release are queued before RunScript starts, so they are there
    // when the palette tracks the mouse. The first move goes 5 pixels down and right, the second
    // to the target. All points are global.
    const Point from = GlobalCenter(palette->FindPaneByID(button));
    Headless().PostMouseDown(from);
    Headless().PostMouseMove(Point{SInt16(from.v + 5), SInt16(from.h + 5)});
    Headless().PostMouseMove(to);
    Headless().PostMouseUp(to);
    RunScript();
  }
  // A point of the page area clear of the fields window.
  Point OnPage() { return GlobalCenter(strip->FindPaneByID(FourCC("Vie1")), 200, -150); }

  RecordingFieldsHost host;
  Window* strip = nullptr;
};

TEST_F(FieldsPalette, AFieldsButtonOpensItsWindowBelowAndRightOfIt) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->GetKind(), kAddressFields);
  Rect button;
  strip->FindPaneByID(62)->CalcPortFrameRect(button);
  // Point takes v before h, so this is the button's bottom right corner. It is in port coordinates
  // until PortToGlobalPoint converts it in place, and only then can it be compared with the
  // window's global bounds.
  Point corner{button.bottom, button.right};
  strip->PortToGlobalPoint(corner);
  const Rect bounds = Strip()->GetFieldsWindow()->GetGlobalBounds();
  EXPECT_EQ(bounds.top, corner.v);
  EXPECT_EQ(bounds.left, corner.h);
  EXPECT_TRUE(Strip()->GetFieldsWindow()->IsVisible());
  // After the second button GetFieldsWindow has to be asked again, since it now answers with the
  // window that holds the music fields.
  ASSERT_TRUE(OpenFields(63));
  EXPECT_EQ(FindPane<CAddrBookPalette>(Strip()->GetFieldsWindow(), FourCC("AdFl"))->GetKind(),
            kMusicFields);
}

TEST_F(FieldsPalette, NearTheDesktopsBottomTheWindowIsLifted) {
  // The desktop is made 420 high before the click, because the window gets its position as it
  // opens.
  Headless().desktop = Rect{0, 0, 420, 1024};
  ASSERT_TRUE(OpenFields(62));
  const Rect bounds = Strip()->GetFieldsWindow()->GetGlobalBounds();
  EXPECT_EQ(bounds.bottom, 420 - 40 - 5);  // usable bottom (desktop less 40) less 5
}

TEST_F(FieldsPalette, WithoutALabelDocumentTheFieldsButtonIsAnOrdinaryButton) {
  host.hasDocument = false;
  EXPECT_FALSE(OpenFields(62));
  // The one window left is the strip itself.
  EXPECT_EQ(Window::GetWindowList().size(), 1u);
}

TEST_F(FieldsPalette, ButtonsTakeTheMergeFieldsNamesAndTheOneWithoutAFieldIsOff) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  // The loop below relies on this count: buttons 1 to 26 stand for fields, while 27 and 28 are
  // checked apart.
  ASSERT_EQ(getCountBaseFields(kViewMerge), 26);
  for (SInt16 id = 1; id <= 26; ++id) {
    Str255 name;
    // The button number is a position in the merge view, and order2FieldID turns it into the field
    // whose name is wanted. The caption is cut to the length of that name before comparing, so
    // text after the name would not fail the test.
    BaseFieldID2Name(short(order2FieldID(id, kViewMerge)), name, false, true);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(FindPane<CPictButton>(Strip()->GetFieldsWindow(), id)->GetCaption() + 1)).substr(0, name[0]),
              std::string(reinterpret_cast<const char*>(name + 1), name[0]))
        << id;
  }
  // An empty caption is a Pascal string whose length byte is 0.
  auto* none = FindPane<CPictButton>(Strip()->GetFieldsWindow(), 27);
  EXPECT_EQ(none->GetCaption()[0], 0);
  EXPECT_FALSE(none->IsEnabled());
  const unsigned char* group = FindPane<CPictButton>(Strip()->GetFieldsWindow(), 28)->GetCaption();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(group + 1), group[0]), "Quick Address");
}

TEST_F(FieldsPalette, ClickingAFieldInsertsItAndTheGroupButtonPicksTheAddressBlockTool) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  for (PaneIDT id : {3, 28}) {
    Headless().PostClick(GlobalCenter(palette->FindPaneByID(id)));
    RunScript();
  }
  // Button 3 inserts by its own number, while 28 picks tool 11 and passes no columns. Both clicks
  // also bring the main window forward, hence two selections.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"insert 3", "tool 11"}));
  EXPECT_EQ(host.selections, 2);
}

TEST_F(FieldsPalette, ADroppedButtonPlacesAFrameOfItsFieldsKind) {
  // The kind follows the field the button stands for in field view 3, not its number.
  struct Case {
    PaneIDT button;
    std::string placed;
  };
  // An entry reads kind, item, flag. Two cases are fixed and the loop finds the note, image and
  // e-mail buttons by their fields, so five in all; the count fails if the view lacks one of these
  // fields.
  std::vector<Case> cases = {{5, "place 14 5 1"}, {28, "place 13 28 1"}};
  for (SInt16 id = 1; id <= 26; ++id) {
    const SInt32 field = order2FieldID(id, kViewMerge);
    if (field == kFieldNote) cases.push_back({PaneIDT(id), "place 20 " + std::to_string(id) + " 1"});
    if (field == kFieldImage) cases.push_back({PaneIDT(id), "place 19 " + std::to_string(id) + " 1"});
    if (field == kFieldEMail) cases.push_back({PaneIDT(id), "place 14 " + std::to_string(id) + " 1"});
  }
  ASSERT_EQ(cases.size(), 5u);
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  for (const Case& c : cases) {
    // The log is emptied for each case, so the comparison also proves that one drop makes exactly
    // two calls: the placement, then the return to tool 0.
    host.calls.clear();
    Drag(palette, c.button, OnPage());
    EXPECT_EQ(host.calls, (std::vector<std::string>{c.placed, "tool 0"})) << c.button;
    // The host receives the release point in global coordinates, unchanged.
    EXPECT_EQ(host.dropped.h, OnPage().h);
    EXPECT_EQ(host.dropped.v, OnPage().v);
  }
}

TEST_F(FieldsPalette, ADragBackOntoTheButtonsIsAClickAndTheButtonWithoutAFieldDoesNothing) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  // Pressed on 5 and released on 6, the drag inserts field 6: the button under the release counts,
  // not the one pressed.
  Drag(palette, 5, GlobalCenter(palette->FindPaneByID(6)));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"insert 6"}));
  host.calls.clear();
  Drag(palette, 27, OnPage());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FALSE(Window::GetWindowList().empty());
}

TEST_F(FieldsPalette, MusicButtonsNeedAPlaylist) {
  CAddrBookPalette* palette = OpenFields(63);
  ASSERT_TRUE(palette);
  // Earlier alerts are dropped so that the count of one below belongs to this drag.
  HeadlessAlerts().shown.clear();
  Drag(palette, 2, OnPage());
  EXPECT_TRUE(host.calls.empty());
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 128);
  EXPECT_EQ(HeadlessAlerts().shown[0].text,
            "No iTtunes Play List selectedPlease switch to the source mode, and select iTunes");
  host.musicReady = true;
  Drag(palette, 2, OnPage());
  Headless().PostClick(GlobalCenter(palette->FindPaneByID(5)));
  RunScript();
  // Dragging button 2 adds a list with the third column alone, and clicking button 5 picks tool 19
  // with the first five columns. Unlike a dropped address field, the music drop is not followed by
  // "tool 0".
  EXPECT_EQ(host.calls, (std::vector<std::string>{"music 0010000", "tool 19 1111100"}));
}

TEST_F(FieldsPalette, HoveringLightsOneButton) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  palette->SetSelectedField(palette->FindPaneByID(4));
  for (PaneIDT id = 1; id <= 28; ++id)
    EXPECT_EQ(palette->FindPaneByID(id)->GetValue(), id == 4 ? 1 : 0) << id;
}

// The buttons are drawn from their plates, the chosen one from the lit plate; the caption
// stays on top.
TEST_F(FieldsPalette, FieldButtonsShowTheirPlatesAndTheChosenOneLit) {
  CAddrBookPalette* palette = OpenFields(62);
  ASSERT_TRUE(palette);
  Window* window = Strip()->GetFieldsWindow();
  // The choice is made before UpdatePort, because the pixels read below are those of that drawing.
  palette->SetSelectedField(palette->FindPaneByID(4));
  window->UpdatePort();
  // Colour channels have 16 bits; the high byte is enough to compare with the plate's 8-bit
  // colours, so 0xC8C8 becomes 0xC8.
  const auto high = [](const RGBColor& c) {
    return std::array<int, 3>{c.red >> 8, c.green >> 8, c.blue >> 8};
  };
  for (PaneIDT id : {1, 4, 26}) {
    SCOPED_TRACE(id);
    Pane* button = palette->FindPaneByID(id);
    const std::array<int, 3> plate = high(PixelAt(window, button, 3, 4));
    EXPECT_EQ(plate, (id == 4 ? std::array<int, 3>{0xC8, 0xDC, 0xF8}
                              : std::array<int, 3>{0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(high(PixelAt(window, button, 0, 10)),
              (id == 4 ? std::array<int, 3>{0x2B, 0x2B, 0x2B} : std::array<int, 3>{0x80, 0x80, 0x80}))
        << "the plate's edge";
    // Counts dark pixels in a 70 by 12 area. Starting at h = 10 keeps the dark left edge out of
    // the count, and both plate colours are too light to be taken for text.
    int dark = 0;
    for (SInt16 h = 10; h < 80; ++h)
      for (SInt16 v = 8; v < 20; ++v) dark += PixelAt(window, button, h, v).red < 0x6000;
    EXPECT_GT(dark, 10) << "the caption shows on the plate";
  }
}

TEST_F(FieldsPalette, StripAndCommandPaletteHintsComeFromTheirLists) {
  Window* commands = Open(9111);
  ASSERT_TRUE(commands);
  struct Case {
    CSimplePalette* palette;
    Pane* over;
    std::string hint;
  };
  auto* five = FindPane<CToolPalette5>(commands, 1006);
  const Case kCases[] = {
      {Strip(), strip->FindPaneByID(51), "Selection"},
      {Strip(), strip->FindPaneByID(63), "iTunes Fields"},
      {five, commands->FindPaneByID(300), "Undo"},
  };
  for (const Case& c : kCases) {
    EventRecord e{};
    // The hint depends on the pane under the mouse, so the event needs nothing but a global
    // position. SpendTime must come before GetHintString, which reports what it found.
    e.where = GlobalCenter(c.over);
    c.palette->SpendTime(e);
    Str255 text;
    c.palette->GetHintString(text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), c.hint);
  }
}

}  // namespace
