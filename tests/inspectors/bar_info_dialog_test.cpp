// The barcode dialog on a real document: where its record comes from, what OK gives each
// selected frame or the barcode tool's template, and how its controls follow the symbology.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InspectorDocumentFixture.h"
#include "document/DocumentDialogs.h"
#include "foundation/NumericFields.h"
#include "frames/CFBarCode.h"
#include "frames/FrameKinds.h"
#include "framework/Window.h"
#include "inspectors/CBPane.h"
#include "inspectors/CBarInfo.h"
#include "inspectors/CCounter.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"

namespace {

using inspectortest::InspectorDocument;

// Drives the barcode dialog in two ways. Most tests queue typing and a closing key first, then
// start the dialog by its number or by a command, which consumes that input, and then read the
// selected frames' records or a tool's template. The control and sample tests open the window
// themselves, set its panes directly and read its working data or its pixels. Records are compared
// as their written bytes where nothing may change, so a difference in whatever is written shows
// up.
std::vector<uint8_t> BarBytes(const TBarInfo& info) {
  std::vector<uint8_t> bytes;
  WriteBarInfo(info, bytes);
  return bytes;
}

TBarInfo BarRecord(const char* data, SInt16 symbology) {
  TBarInfo info;
  StdToP(data, info.data);
  info.symbology = symbology;
  info.narrowWidth = 6;  // shown as 1: the dialog's steps are 4 dots
  info.spaceWidth = 6;
  info.charGap = 6;
  info.barHeight = 1.1;  // shown as 4 quarter inches
  info.angle = 45.7;     // shown as 45
  info.rebuild = 0;
  return info;
}

class BarInfoDialog : public InspectorDocument {
 protected:
  // The kind must be one whose frame is a CFBarCode, since the cast result is used unchecked.
  // Frames are 30 high, so callers step the top by 40 to keep them apart. The record is copied
  // because SetBarCodeInfo takes a non-const pointer.
  CFBarCode* AddBarcode(SInt16 kind, const TBarInfo& info, SInt16 top) {
    auto* frame = dynamic_cast<CFBarCode*>(AddFrame(kind, Rect{top, 10, SInt16(top + 30), 150}));
    TBarInfo copy = info;
    frame->SetBarCodeInfo(&copy);
    return frame;
  }
  // Shows the window without running it to a result, so a test can set panes and read the state
  // between steps. Gives null for a window of another class, which callers must check; on success
  // the caller deletes the dialog.
  CBarInfo* OpenDialog(const TBarInfo& info) {
    auto* dialog = dynamic_cast<CBarInfo*>(Window::CreateWindow(kBarInfoLayout, &app));
    EXPECT_TRUE(dialog);
    if (!dialog) return nullptr;
    dialog->Show();
    dialog->Select();
    dialog->SetData(info);
    return dialog;
  }
  static SInt32 FieldValue(Window* dialog, PaneIDT id) {
    return dialog->FindPane<CIntField>(id)->GetValue();
  }
  // Sets the pane's value instead of clicking it; the tests read the dialog's reaction right
  // after. The pane must exist, as there is no null check.
  static void Choose(Window* dialog, PaneIDT id, SInt32 value) {
    dialog->FindPaneByID(id)->SetValue(value);
  }
  // The enabled state is compared only for a visible pane, so the enabled argument has no effect
  // when visible is false. The ASSERT leaves this helper only; the calling test goes on.
  static void Check(Window* dialog, PaneIDT id, bool visible, bool enabled, const char* what) {
    Pane* pane = dialog->FindPaneByID(id);
    ASSERT_TRUE(pane) << id;
    EXPECT_EQ(pane->IsVisible(), visible) << what << ": pane " << id;
    if (visible) {
      EXPECT_EQ(pane->IsEnabled(), enabled) << what << ": pane " << id;
    }
  }
};

TEST_F(BarInfoDialog, OkWithNothingTouchedLeavesEveryFrameByteForByte) {
  // The three records differ in data and symbology, so one frame's record copied to the others
  // would be caught.
  std::vector<CFBarCode*> frames = {AddBarcode(kFrameBarCode, BarRecord("123", kBarCode39), 10),
                                    AddBarcode(kFrameBarCode, BarRecord("456", kBarCode128), 50),
                                    AddBarcode(kFrameBarCode, BarRecord("789", kBarCode39), 90)};
  std::vector<std::vector<uint8_t>> before;
  for (CFBarCode* f : frames) before.push_back(BarBytes(f->GetBarInfo()));
  Select({frames.begin(), frames.end()});
  // The key has to be waiting before Start, which hands back the dialog's result only once the
  // dialog has ended.
  PressReturn();
  MessageT result = 0;
  ASSERT_TRUE(DocumentDialogs::Start(30116, doc.get(), &result));
  EXPECT_EQ(result, msg_OK);
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(BarBytes(frames[i]->GetBarInfo()), before[i]) << "frame " << i;
}

TEST_F(BarInfoDialog, OnlyTheChangedHeightReachesEachFrameWhichKeepsItsOwnData) {
  std::vector<CFBarCode*> frames = {AddBarcode(kFrameBarCode, BarRecord("123", kBarCode39), 10),
                                    AddBarcode(kFrameBarCode, BarRecord("456", kBarCode128), 50),
                                    AddBarcode(kFrameBarCode, BarRecord("789", kBarCode39), 90)};
  Select({frames.begin(), frames.end()});
  // The window is not open yet, so the typing is addressed by layout and pane and waits for the
  // dialog.
  TypeInto(kBarInfoLayout, 1613, "8");  // 8 quarter inches
  PressReturn();
  MessageT result = 0;
  DocumentDialogs::Start(30116, doc.get(), &result);
  ASSERT_EQ(result, msg_OK);
  const char* data[] = {"123", "456", "789"};
  const SInt16 symbology[] = {kBarCode39, kBarCode128, kBarCode39};
  // Only the height may differ from the start: 8 / 4 = 2.0 inches. The width of 6 and the angle of
  // 45.7 must survive although the dialog shows 1 and 45.
  for (size_t i = 0; i < frames.size(); ++i) {
    const TBarInfo& info = frames[i]->GetBarInfo();
    EXPECT_EQ(PToStd(info.data), data[i]);
    EXPECT_EQ(info.symbology, symbology[i]);
    EXPECT_EQ(info.barHeight, 2.0);
    EXPECT_EQ(info.narrowWidth, 6);
    EXPECT_EQ(info.angle, 45.7);
  }
  // The change went to the frames, so the arrow tool holds the undo and stays current; the
  // template path would have switched tools.
  EXPECT_EQ(Arrow().GetUndoKind(), kUndoChange);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool);
}

TEST_F(BarInfoDialog, MergeFieldsAndCountersTakeBarcodeSettingsMixedKindsEditTheTemplate) {
  // Merge fields alone: each takes the change.
  CFBarCode* field1 = AddBarcode(kFrameField, BarRecord("", kBarCode39), 10);
  CFBarCode* field2 = AddBarcode(kFrameField, BarRecord("", kBarCode39), 50);
  Select({field1, field2});
  TypeInto(kBarInfoLayout, 1612, "3");
  PressReturn();
  MessageT result = 0;
  DocumentDialogs::Start(30116, doc.get(), &result);
  EXPECT_EQ(result, msg_OK);
  for (CFBarCode* f : {field1, field2}) {
    EXPECT_EQ(f->GetBarInfo().narrowWidth, 12);  // 3 x 4, both widths
    EXPECT_EQ(f->GetBarInfo().spaceWidth, 12);
  }
  // A barcode and a counter share no kind: the template is edited and the tool chosen.
  Arrow().ClearSelection();
  // Both frames carry a barcode record, yet their kinds differ, so the dialog must not edit either
  // of them.
  CFBarCode* barcode = AddBarcode(kFrameBarCode, BarRecord("1", kBarCode39), 90);
  CFBarCode* counter = AddBarcode(kFrameCounter, BarRecord("2", kBarCode39), 130);
  Select({barcode, counter});
  const auto before = BarBytes(barcode->GetBarInfo());
  Template(kBarcodeTool).bar.symbology = kBarCode39;  // POSTNET would keep the height off
  TypeInto(kBarInfoLayout, 1613, "6");
  PressReturn();
  DocumentDialogs::Start(30116, doc.get(), &result);
  EXPECT_EQ(result, msg_OK);
  // Typing 6 gives 6 / 4 = 1.5 inches in the barcode tool's template, while the selected barcode
  // keeps its bytes.
  EXPECT_EQ(BarBytes(barcode->GetBarInfo()), before);
  EXPECT_EQ(Template(kBarcodeTool).bar.barHeight, 1.5);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kBarcodeTool);
}

TEST_F(BarInfoDialog, TemplateCommandsEditTheToolsTemplateAndCancelReturnsToTheArrow) {
  // Each command is run with a frame of its matching kind selected, so a suitable selection is
  // there when the dialog is cancelled.
  for (CommandT command : {13116, 13117, 13119}) {
    doc->SetCurrTool(kArrowTool, 0);
    CFUndef* frame = AddFrame(command == 13116   ? kFrameBarCode
                              : command == 13117 ? kFrameCounter
                                                 : kFrameQuickAddress,
                              Rect{10, 10, 60, 150});
    Arrow().ClearSelection();
    Select({frame});
    // The Escape is queued for the dialog the command opens. The command still counts as obeyed
    // when its dialog is cancelled, but the tool must be the arrow again.
    PressEscape();
    EXPECT_TRUE(doc->ObeyCommand(command, nullptr));
    EXPECT_EQ(doc->GetCurrentToolNumber(), kArrowTool) << command;
  }
  // OK keeps the tool the command chose, and the change is in its template.
  Template(kCounterTool).counter.start = 1;
  // The start value was just set to 1, so the 40 read below can only come from this typing.
  TypeInto(kCounterLayout, 1083, "40");
  PressReturn();
  doc->ObeyCommand(13117, nullptr);
  EXPECT_EQ(doc->GetCurrentToolNumber(), kCounterTool);
  EXPECT_EQ(Template(kCounterTool).counter.start, 40);
}

TEST_F(BarInfoDialog, TypedAnglesAreTakenModulo360AndWidthsInStepsOfFour) {
  struct Case {
    const char* typed;
    double angle;
  };
  // Negative input wraps upwards, -90 + 360 = 270, and several turns are removed, 725 - 2 * 360 =
  // 5. A full turn becomes 0, not 360.
  const Case cases[] = {{"-90", 270}, {"360", 0}, {"725", 5}, {"45", 45}};
  for (const Case& c : cases) {
    // 12.5 is none of the expected angles, so a typed value that never arrived would be noticed,
    // and no case can pass on the result of the one before.
    Template(kBarcodeTool).bar.angle = 12.5;
    TypeInto(kBarInfoLayout, 1617, c.typed);
    PressReturn();
    doc->ObeyCommand(13116, nullptr);
    EXPECT_EQ(Template(kBarcodeTool).bar.angle, c.angle) << c.typed;
  }
}

TEST_F(BarInfoDialog, ControlsFollowTheSymbologyAndTheTextOption) {
  TBarInfo info = BarRecord("123456789", kBarCode39);
  // Starts at 0 so that the 1 expected after choosing ISBN must come from the prefix control and
  // not from the record.
  info.isbnPrefix = 0;
  CBarInfo* dialog = OpenDialog(info);
  ASSERT_TRUE(dialog);
  // ISBN shows the prefix in the gap's place and takes its value at once.
  Choose(dialog, 1603, kBarISBN);
  Check(dialog, 1630, true, true, "ISBN prefix");
  Check(dialog, 1614, false, false, "ISBN gap");
  EXPECT_EQ(dialog->GetWorkingData().isbnPrefix, 1);
  Choose(dialog, 1630, 2);
  Choose(dialog, 1603, kBarCode128);  // hidden again; the prefix stays
  Check(dialog, 1630, false, false, "Code 128 prefix");
  Check(dialog, 1614, true, false, "Code 128 gap");
  EXPECT_EQ(dialog->GetWorkingData().isbnPrefix, 2);
  // Horizontal bars: only the height, and the data field as it was.
  Choose(dialog, 1603, kBarHorizontal);
  Check(dialog, 1605, false, false, "bars caption");
  Check(dialog, 1606, true, true, "bars data");
  Check(dialog, 1613, true, true, "bars height");
  // These stay in view but disabled, unlike the caption above, which is hidden.
  for (PaneIDT off : {1612, 1614, 1700, 1615, 1618}) Check(dialog, off, true, false, "bars");
  // UPC-A with the text: its two digit options on; text off turns them off, on again back on.
  Choose(dialog, 1603, kBarUPC_A);
  Check(dialog, 1710, true, true, "UPC-A");
  Check(dialog, 1730, true, false, "UPC-A");
  Choose(dialog, 1700, 0);
  for (PaneIDT off : {1710, 1610, 1730}) Check(dialog, off, true, false, "text off");
  Choose(dialog, 1700, 1);
  Check(dialog, 1710, true, true, "text on");
  Check(dialog, 1610, true, true, "text on");
  Check(dialog, 1730, true, false, "text on");
  // The width control sets both widths at four dots a step; what the dialog gives back.
  TBarInfo back = info;
  // The record passed in starts as a copy of the opening one, and the dialog's choices are then
  // read out of it. The narrow width must still be 6; taking the shown step of 1 would have made
  // it 4.
  dialog->GetData(&back);
  EXPECT_EQ(back.symbology, kBarUPC_A);
  EXPECT_EQ(back.isbnPrefix, 2);
  EXPECT_EQ(back.narrowWidth, 6);  // untouched
  EXPECT_EQ(PToStd(back.data), "123456789");
  delete dialog;
}

// The sample pane's pixels on white with a quiet zone all round.
void SaveSample(Window* dialog, const std::filesystem::path& path) {
  // The window is drawn into its port, saved as a PNG and read back, which gives the pixels as a
  // PixelImage that can be cropped.
  dialog->Draw(nullptr);
  const std::string whole = path.string() + ".window.png";
  ASSERT_EQ(WritePortPNG(dialog->GetWindowPort(), whole), noErr);
  PixelImage window;
  ASSERT_EQ(ReadPng(whole, &window), noErr);
  Rect r;
  dialog->FindPaneByID(1604)->CalcPortFrameRect(r);
  InsetRect(&r, 4, 4);  // inside the panel's frame
  // The margin is in unscaled pixels, so the image has 30 * 2 = 60 white pixels on each side. A
  // barcode reader needs that blank border to find the ends of the bars.
  const int margin = 30, scale = 2;
  PixelImage sample;
  sample.width = (r.right - r.left + 2 * margin) * scale;
  sample.height = (r.bottom - r.top + 2 * margin) * scale;
  // Everything starts white; the loop below overwrites only what falls inside the sample.
  sample.pixels.assign(size_t(sample.width) * size_t(sample.height), 0xFFFFFFFFu);
  for (int y = 0; y < sample.height; ++y)
    for (int x = 0; x < sample.width; ++x) {
      // Maps an output pixel back to the window, each source pixel filling a 2 x 2 block. With x =
      // 59, 59 / 2 - 30 = -1 lies left of the sample and stays white; with x = 60 the result is 0,
      // the sample's first column.
      const int h = x / scale - margin + r.left, v = y / scale - margin + r.top;
      if (h >= r.left && h < r.right && v >= r.top && v < r.bottom)
        sample.pixels[size_t(y) * size_t(sample.width) + size_t(x)] = window.at(h, v);
    }
  ASSERT_EQ(WritePng(path.string(), sample), noErr);
}

TEST_F(BarInfoDialog, TheSampleScansAsTheDialogsData) {
  // Without the external reader the test is skipped, not failed.
  if (!testsupport::HaveCommand("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  struct Case {
    const char* name;
    SInt16 symbology;
    const char* data;
    const char* scanned;  // zbarimg's reading: the check digits computed by the standards
  };
  // The EAN and UPC data lack their last digit, so the reading also proves the computed one:
  // 590123412345 must scan with a final 7, and 03600029145 with a final 2.
  const Case cases[] = {
      {"ean13", kBarEAN_13, "590123412345", "EAN-13:5901234123457"},
      {"upca", kBarUPC_A, "03600029145", "UPC-A:036000291452"},
      {"code39", kBarCode39, "AB12", "CODE-39:AB12"},
      {"code128", kBarCode128, "Ab12", "CODE-128:Ab12"},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    TBarInfo info = BarRecord(c.data, c.symbology);
    info.checkChar = 0;
    info.narrowWidth = info.spaceWidth = 8;  // two pixels a module at 72 dots per inch
    CBarInfo* dialog = OpenDialog(info);
    ASSERT_TRUE(dialog);
    const auto png = dir / (std::string(c.name) + ".png");
    SaveSample(dialog, png);
    std::string out;
    // The option makes zbarimg report UPC-A under its own name; by default it gives such a code as
    // EAN-13 with a leading zero. The quotes keep the path one shell argument.
    testsupport::RunCommand("zbarimg -q -Supca.enable '" + png.string() + "' 2>/dev/null", &out);
    // A search is used because the output holds more than the reading itself, such as the line
    // end.
    EXPECT_NE(out.find(c.scanned), std::string::npos) << c.name << ": " << out;
    delete dialog;
  }
}

}  // namespace
