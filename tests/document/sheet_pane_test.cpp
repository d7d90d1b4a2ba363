// The sheet preview panes: the sheet scaled into the pane, the printable area, the grid of
// labels clipped at the sheet, and the label view's double click.
#include <gtest/gtest.h>

#include <fstream>

#include "document/CPPane.h"
#include "document/LSPane.h"
#include "framework/Broadcaster.h"
#include "support/HeadlessFixture.h"
#include "support/TestSupport.h"

namespace {

class HeardMessages : public Listener {
 public:
  void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
  std::vector<MessageT> heard;
};

class SheetPane : public testsupport::HeadlessTest {
 protected:
  SheetPane() : HeadlessTest("framework_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    window = Open(100);
    ASSERT_TRUE(window);
  }
  template <class P>
  P* Make(SInt16 width, SInt16 height) {
    PaneInfo info;
    info.paneID = 77;
    info.width = width;
    info.height = height;
    info.superView = window;
    auto* pane = new P(info);
    window->Refresh();
    window->UpdatePort();
    return pane;
  }
  // A red pixel of the grid at (h, v) of the pane.
  bool RedAt(const Pane* pane, SInt16 h, SInt16 v) {
    const RGBColor c = PixelAt(window, pane, h, v);
    return c.red > 0xC000 && c.green < 0x4000 && c.blue < 0x4000;
  }

  Window* window = nullptr;
};

TEST_F(SheetPane, LetterSheetIsScaledCentredWithItsPrintableArea) {
  CPPane* pane = Make<CPPane>(300, 300);
  // Paper 612 x 792 points, page 552 x 730: max(612 / 270, 792 / 270) = 2.933...
  EXPECT_NEAR(pane->GetScale(), 792.0 / 270, 1e-9);
  const Rect sheet = pane->GetSheetRect();
  EXPECT_EQ(sheet.right - sheet.left, 208);  // trunc(612 / 2.933)
  EXPECT_EQ(sheet.bottom - sheet.top, 270);
  EXPECT_EQ(sheet.left, 45);  // trunc((300 - 208.6) / 2)
  EXPECT_EQ(sheet.top, 15);
  const Rect printable = pane->GetPrintableRect();
  // trunc(60 / 5.87) = 10 across, trunc(62 / 5.87) = 10 down.
  EXPECT_EQ(printable.left - sheet.left, 10);
  EXPECT_EQ(sheet.right - printable.right, 10);
  EXPECT_EQ(printable.top - sheet.top, 10);
  EXPECT_EQ(sheet.bottom - printable.bottom, 10);
}

TEST_F(SheetPane, LabelsStartingPastTheSheetAreLeftOutAndOneRunningPastIsClipped) {
  CPPane* pane = Make<CPPane>(300, 300);
  TLabel label;
  label.width = 200;
  label.height = 72;
  label.topMargin = label.leftMargin = 36;
  label.verticalGap = label.horizontalGap = 18;
  label.columns = 5;
  label.rows = 12;
  label.shape = kLabelRectangle;
  pane->SetLabel(label);
  pane->Refresh();
  window->UpdatePort();
  // Column c starts at trunc(c x 218 / 2.933): 0, 74, 148, then 222 past the sheet's 208;
  // row r at trunc(r x 90 / 2.933), row 9 at 276 past its 270.
  const std::vector<PreviewLabel> cells = pane->LabelCells();
  EXPECT_EQ(cells.size(), 3u * 9u);
  EXPECT_EQ(cells.back().column, 2);
  EXPECT_EQ(cells.back().row, 8);
  const Rect sheet = pane->GetSheetRect();
  const Rect third = cells[2 * 9].rect;  // column 2, row 0
  EXPECT_GT(third.right, sheet.right) << "the third column runs past the sheet";
  EXPECT_TRUE(RedAt(pane, SInt16(third.left + 10), third.top));
  EXPECT_FALSE(RedAt(pane, SInt16(sheet.right + 3), third.top)) << "clipped at the sheet";
}

// A label typed far too large (a field given 999999) lies off any screen: the sheet still
// draws, with no label on it.
TEST_F(SheetPane, ALabelTypedFarTooLargeLeavesTheSheetEmpty) {
  CPPane* pane = Make<CPPane>(300, 300);
  TLabel label;
  label.width = label.height = 999999;
  label.topMargin = label.leftMargin = 999999;
  label.columns = label.rows = 3;
  label.shape = kLabelRectangle;
  pane->SetLabel(label);
  pane->Refresh();
  window->UpdatePort();
  for (const PreviewLabel& cell : pane->LabelCells())
    EXPECT_GE(cell.rect.left, pane->GetSheetRect().right);
}

TEST_F(SheetPane, PaneOfThirtyPixelsOrLessDrawsNoSheet) {
  for (auto [width, height] : {std::pair<SInt16, SInt16>{30, 200}, {200, 30}, {20, 20}}) {
    CPPane* pane = Make<CPPane>(width, height);
    EXPECT_EQ(pane->GetScale(), 0.0) << width << " x " << height;
    EXPECT_TRUE(pane->LabelCells().empty());
    delete pane;
  }
}

TEST_F(SheetPane, DoubleClickAsksForTheLabelFormat) {
  LSPane* pane = Make<LSPane>(200, 200);
  HeardMessages listener;
  pane->AddListener(&listener);
  MouseDownEvent click{};
  Pane::SetClickCount(1);
  pane->Click(click);
  EXPECT_TRUE(listener.heard.empty());
  Pane::SetClickCount(2);
  pane->Click(click);
  EXPECT_EQ(listener.heard, std::vector<MessageT>{kLabelTypeMessage});
  Pane::SetClickCount(1);
}

TEST(SheetPaneProgram, PrintsTheSheetAndTheLabelsItDraws) {
  testsupport::TempDir dir;
  const std::string source = (dir / "grid.txt").string();
  std::ofstream(source) << "format Grid 200 72 36 36 18 18 5 12 2 10\n";
  std::string out;
  ASSERT_EQ(testsupport::RunCommand(LABELS_BIN_DIR "/sheet_pane 300 300 " +
                                        testsupport::ShellQuote(source) + " --png " +
                                        testsupport::ShellQuote((dir / "g.png").string()),
                                    &out),
            0);
  // Label 0 0: trunc(36 / 2.933) = 12 in from the sheet's corner (15, 45), 200 x 72 points
  // over 68 x 24 pixels.
  EXPECT_EQ(out.rfind("scale 2.933333\nsheet 15 45 285 253\nprintable 25 55 275 243\n"
                      "label 0 0 27 57 51 125\n",
                      0),
            0u)
      << out;
  EXPECT_TRUE(std::filesystem::exists(dir / "g.png"));
  ASSERT_EQ(testsupport::RunCommand(LABELS_BIN_DIR "/sheet_pane 30 300 " +
                                        testsupport::ShellQuote(source),
                                    &out),
            0);
  EXPECT_EQ(out, "too small\n");
}

}  // namespace
