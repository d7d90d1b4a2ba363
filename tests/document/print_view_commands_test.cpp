// The print view's commands and keys as the label document routes them: the preview palette's
// commands reach the preview while it is shown and are disabled in the label view, 12915 shows
// it, and the print commands read its record source.
#include <gtest/gtest.h>

#include <string>

#include "HostedDocumentFixture.h"
#include "document/CDPrintPreview.h"
#include "platform/MacRoman.h"
#include "support/PreviewTestHost.h"

namespace {

class PrintViewCommands : public HostedDocument {
 protected:
  void SetUp() override {
    HostedDocument::SetUp();
    doc.reset();
    host = std::make_unique<testsupport::PreviewTestHost>(app, 450, 300);
    std::string error;
    doc = testsupport::BuildDocument(
        "format Grid 200 100 36 36 18 18 2 5 1 10\n"
        "frame 1 10 10 40 90\n",
        &error, host.get());
    ASSERT_TRUE(doc) << error;
    ASSERT_TRUE(doc->GetPrintPreview());
    host->GetWindow()->Show();
  }
  bool Enabled(CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = 0;
    Str255 name = {0};
    doc->FindCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
  }
};

TEST_F(PrintViewCommands, ThePaletteCommandsReachThePreviewOnlyWhileItIsShown) {
  EXPECT_FALSE(Enabled(kPreviewSource)) << "the label view";
  EXPECT_FALSE(Enabled(12916));
  doc->ObeyCommand(12915, nullptr);
  ASSERT_TRUE(doc->IsPrintViewShown());
  CDPrintPreview& preview = *doc->GetPrintPreview();
  for (CommandT c : {kPreviewPrevious, kPreviewNext, kPreviewScale, kPreviewSource})
    EXPECT_EQ(Enabled(c), preview.FindCommandStatus(c)) << c;
  EXPECT_TRUE(Enabled(12916)) << "ten positions printable";

  SInt32 none = 2;
  doc->ObeyCommand(kPreviewSource, &none);
  EXPECT_EQ(preview.getPreviewDBTarget(), 2);
  EXPECT_FALSE(Enabled(23201)) << "no record source";
  EXPECT_TRUE(Enabled(23203));
  EXPECT_FALSE(Enabled(13406)) << "page commands wait for the label view";

  // Keys are the preview's while it is shown.
  EXPECT_TRUE(doc->HandleKeyPress(EventRecord{keyDown, '+', 0, {}, 0}));
  doc->Show();
  EXPECT_FALSE(doc->IsPrintViewShown());
  EXPECT_FALSE(Enabled(kPreviewNext));
}

// View > Print View Palette is checked while the print view's palette is on, and toggles it;
// Close Print View Palette turns it off. Both wait for the print view.
TEST_F(PrintViewCommands, ThePaletteSwitchesFollowTheirByteInThePrintViewOnly) {
  auto marked = [&](CommandT command) {
    Boolean enabled = false, usesMark = false;
    UInt16 mark = noMark;
    Str255 name = {0};
    doc->FindCommandStatus(command, enabled, usesMark, mark, name);
    return std::to_string(enabled) + (usesMark && mark == checkMark ? " checked" : "");
  };
  EXPECT_EQ(marked(20203), "0");
  EXPECT_EQ(marked(20205), "0");
  doc->ObeyCommand(12915, nullptr);
  EXPECT_EQ(marked(20203), "1 checked") << "the print view shows its palette";
  EXPECT_EQ(marked(20205), "1");
  doc->ObeyCommand(20203, nullptr);
  EXPECT_EQ(marked(20203), "1");
  EXPECT_EQ(marked(20205), "0");
  doc->ObeyCommand(20203, nullptr);
  doc->ObeyCommand(20205, nullptr);
  EXPECT_EQ(marked(20203), "1");
}

// The main window's label range starts as the whole source, here every position of the 2 x 5
// sheet, and follows the positions a click leaves open.
TEST_F(PrintViewCommands, TheLabelRangeStartsAsTheWholeSourceAndFollowsTheOpenPositions) {
  auto field = [&](PaneIDT id) {
    Str255 text;
    host->GetPrintViewControl(id)->GetDescriptor(text);
    return PToStd(text);
  };
  doc->ObeyCommand(12915, nullptr);
  CDPrintPreview& preview = *doc->GetPrintPreview();
  EXPECT_EQ(field(kPreviewFirstField), "1");
  EXPECT_EQ(field(kPreviewLastField), "10");
  // A plain click on the third position starts printing there: two positions are masked.
  Rect third;
  preview.OffsetLabelRect(&third, 0, 1);
  preview.ClickLabel(Point{SInt16(third.top + 5), SInt16(third.left + 5)}, 0);
  EXPECT_EQ(doc->countNonPrintedLabels(), 2);
  EXPECT_EQ(field(kPreviewFirstField), "1");
  EXPECT_EQ(field(kPreviewLastField), "8");
}

}  // namespace
