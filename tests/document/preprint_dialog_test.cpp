// The pre-print dialog (layout 7005): the start label clicked on its sheet, the radios and the
// two number fields, and the explanation offered once.
#include <gtest/gtest.h>

#include "document/CPreprintDialog.h"
#include "document/CPrintPreview.h"
#include "document/CTargetEdit.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"
#include "platform/Printing.h"
#include "support/HeadlessFixture.h"

namespace {

class StartLabels : public Listener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    if (message == kStartLabelMessage) heard.push_back(*static_cast<SInt32*>(param));
  }
  std::vector<SInt32> heard;
};

// 3 columns of 180 x 72 points, 10 rows, from 18 across and 36 down: within Letter's 612 x 792.
TLabel ThreeAcross() {
  TLabel label;
  label.width = 180;
  label.height = 72;
  label.leftMargin = 18;
  label.topMargin = 36;
  label.horizontalGap = 9;
  label.columns = 3;
  label.rows = 10;
  label.shape = kLabelRectangle;
  return label;
}

class PreprintDialog : public testsupport::HeadlessTest {
 protected:
  PreprintDialog() : HeadlessTest("framework_test.r") {}
  void SetUp() override {
    HeadlessTest::SetUp();
    HeadlessAlerts().shown.clear();
    dialog = dynamic_cast<CPreprintDialog*>(Open(kPreprintLayoutID));
    ASSERT_TRUE(dialog);
    sheet = dialog->GetSheet();
    ASSERT_TRUE(sheet);
    sheet->SetLabel(ThreeAcross());
    sheet->SetPrintSpec(&GetSharedPrintSpec());
    sheet->AddListener(&starts);
    dialog->Refresh();
    dialog->UpdatePort();
  }
  Pane* PaneOf(PaneIDT id) { return dialog->FindPaneByID(id); }
  // The global point of a sheet point.
  Point OnSheet(Point local) {
    sheet->LocalToPortPoint(local);
    dialog->PortToGlobalPoint(local);
    return local;
  }
  void Click(Point global) {
    Headless().PostClick(global);
    RunScript(dialog);
  }
  std::string Text(PaneIDT id) {
    Str255 text;
    PaneOf(id)->GetDescriptor(text);
    return PToStd(text);
  }
  // Pixels of the used-label grey (0xAAAA) in a label's rectangle, within the printable area
  // (the band outside it is shaded in the same grey).
  int GreyPixels(const Rect& label) {
    Rect r;
    const Rect printable = sheet->GetPrintableRect();
    SectRect(&label, &printable, &r);
    int grey = 0;
    for (SInt16 v = SInt16(r.top + 2); v < r.bottom - 2; ++v)
      for (SInt16 h = SInt16(r.left + 2); h < r.right - 2; ++h) {
        Rect frame;
        sheet->CalcLocalFrameRect(frame);
        const RGBColor c = PixelAt(dialog, sheet, SInt16(h - frame.left), SInt16(v - frame.top));
        grey += c.red == 0xAAAA && c.green == 0xAAAA && c.blue == 0xAAAA;
      }
    return grey;
  }

  CPreprintDialog* dialog = nullptr;
  CPrintPreview* sheet = nullptr;
  StartLabels starts;
};

TEST_F(PreprintDialog, ClickingTheFourthLabelGreysTheThreeBefore) {
  const std::vector<PreviewLabel> cells = sheet->LabelCells();
  ASSERT_EQ(cells.size(), 30u);
  // LabelCells runs down the columns: column 0 row 1 is the fourth label in row order.
  const Rect fourth = cells[1].rect;
  Click(OnSheet(Point{SInt16((fourth.top + fourth.bottom) / 2),
                      SInt16((fourth.left + fourth.right) / 2)}));
  EXPECT_EQ(starts.heard, std::vector<SInt32>{4});
  EXPECT_EQ(sheet->GetSelectedLabel(), 4);
  dialog->UpdatePort();
  for (const Rect& used : {cells[0].rect, cells[10].rect, cells[20].rect})
    EXPECT_GT(GreyPixels(used), 20) << "row 0 is used";
  EXPECT_EQ(GreyPixels(fourth), 0);
}

TEST_F(PreprintDialog, AClickInTheMarginBroadcastsNothing) {
  const Rect sheetRect = sheet->GetSheetRect(), printable = sheet->GetPrintableRect();
  ASSERT_GT(printable.left - sheetRect.left, 3);
  Click(OnSheet(Point{SInt16((sheetRect.top + sheetRect.bottom) / 2), SInt16(sheetRect.left + 2)}));
  EXPECT_TRUE(starts.heard.empty());
  EXPECT_EQ(sheet->GetSelectedLabel(), 1);
}

TEST_F(PreprintDialog, TypingIntoTheFirstFieldChoosesTheRange) {
  ASSERT_EQ(PaneOf(CPreprintDialog::kAllLabelsRadio)->GetValue(), 1);
  Click(GlobalCenter(PaneOf(CPreprintDialog::kFirstField)));
  Headless().PostKey('5', 0x17);
  RunScript(dialog);
  EXPECT_EQ(Text(CPreprintDialog::kFirstField), "5");
  EXPECT_EQ(PaneOf(CPreprintDialog::kAllLabelsRadio)->GetValue(), 0);
  EXPECT_EQ(PaneOf(CPreprintDialog::kRangeRadio)->GetValue(), 1);
  // A start label picked now leaves the range alone.
  SInt32 start = 2;
  dialog->ListenToMessage(kStartLabelMessage, &start);
  EXPECT_EQ(Text(CPreprintDialog::kFirstField), "5");
}

TEST_F(PreprintDialog, AStartLabelEmptiesTheFieldsWhileAllLabelsAreChosen) {
  Str255 text;
  StdToP("12", text);
  PaneOf(CPreprintDialog::kLastField)->SetDescriptor(text);
  SInt32 start = 2;
  dialog->ListenToMessage(kStartLabelMessage, &start);
  EXPECT_EQ(Text(CPreprintDialog::kLastField), "");
}

TEST_F(PreprintDialog, ChoosingAllLabelsEmptiesTheFieldsAndTakesTheirKeyboard) {
  Click(GlobalCenter(PaneOf(CPreprintDialog::kFirstField)));
  Headless().PostKey('7', 0x1A);
  RunScript(dialog);
  ASSERT_EQ(PaneOf(CPreprintDialog::kRangeRadio)->GetValue(), 1);
  Click(GlobalCenter(PaneOf(CPreprintDialog::kAllLabelsRadio)));
  EXPECT_EQ(PaneOf(CPreprintDialog::kAllLabelsRadio)->GetValue(), 1);
  EXPECT_EQ(PaneOf(CPreprintDialog::kRangeRadio)->GetValue(), 0);
  EXPECT_EQ(Text(CPreprintDialog::kFirstField), "");
  EXPECT_EQ(Text(CPreprintDialog::kLastField), "");
  EXPECT_EQ(Commander::GetTarget(), dialog);
}

TEST_F(PreprintDialog, ChoosingTheRangeCopiesTheFirstLabelIntoTheLast) {
  Click(GlobalCenter(PaneOf(CPreprintDialog::kRangeRadio)));
  EXPECT_EQ(PaneOf(CPreprintDialog::kRangeRadio)->GetValue(), 1);
  EXPECT_EQ(PaneOf(CPreprintDialog::kAllLabelsRadio)->GetValue(), 0);
  EXPECT_EQ(Text(CPreprintDialog::kFirstField), "0");
  EXPECT_EQ(Text(CPreprintDialog::kLastField), "0");
}

TEST_F(PreprintDialog, TheExplanationIsOfferedOnce) {
  Pane* help = PaneOf(CPreprintDialog::kHelpButton);
  Click(GlobalCenter(help));
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, kPreprintHelpAlert);
  EXPECT_FALSE(help->IsVisible());
  Click(GlobalCenter(help));
  EXPECT_EQ(HeadlessAlerts().shown.size(), 1u);
}

TEST_F(PreprintDialog, AClickBeforeTheFirstDrawSelectsNothing) {
  PaneInfo info;
  info.width = 200;
  info.height = 250;
  CPrintPreview undrawn(info);
  undrawn.SetLabel(ThreeAcross());
  // No scale yet: the cells would divide by zero.
  undrawn.GetLabelCell(Point{100, 100});
  EXPECT_EQ(undrawn.GetSelectedLabel(), 1);
}

}  // namespace
