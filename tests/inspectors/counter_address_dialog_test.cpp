// The counter and address-block dialogs: padding and stepping, what OK keeps of each frame's
// record, the line-break boxes, and the address-block preview against golden images.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InspectorDocumentFixture.h"
#include "document/DocumentDialogs.h"
#include "foundation/NumericFields.h"
#include "frames/CFCounter.h"
#include "frames/CFQuickAddress.h"
#include "frames/FrameKinds.h"
#include "inspectors/CCounter.h"
#include "inspectors/CQAPane.h"
#include "inspectors/CQuickAddress.h"
#include "platform/PngIO.h"
#include "support/ImageCompare.h"

namespace {

using inspectortest::InspectorDocument;

// Counters are compared through the bytes WriteCounter produces, so a change to any written field
// fails a comparison, even one that has no check of its own.
std::vector<uint8_t> CounterBytes(const TCounter& counter) {
  std::vector<uint8_t> bytes;
  WriteCounter(counter, bytes);
  return bytes;
}

class CounterAddressDialogs : public InspectorDocument {
 protected:
  // The cast gives null when the layout builds another class. A function that returns a value
  // cannot use ASSERT, so the failure is only recorded here; callers must stop on null themselves
  // and delete the dialog when done.
  template <class T>
  T* OpenDialog(ResIDT layoutID) {
    auto* dialog = dynamic_cast<T*>(Window::CreateWindow(layoutID, &app));
    EXPECT_TRUE(dialog);
    if (dialog) {
      dialog->Show();
      dialog->Select();
    }
    return dialog;
  }
  static SInt32 Number(Window* dialog, PaneIDT id) {
    return dialog->FindPane<CIntField>(id)->GetValue();
  }
  // The frame gets a local copy, so the caller's record stays unchanged and can later serve as the
  // expected value.
  CFCounter* AddCounter(const TCounter& counter, SInt16 top) {
    auto* frame = dynamic_cast<CFCounter*>(AddFrame(kFrameCounter, Rect{top, 10, SInt16(top + 30), 150}));
    TCounter copy = counter;
    frame->SetCounterInfo(&copy);
    return frame;
  }
};

TEST_F(CounterAddressDialogs, PaddingButtonsActAsOneGroupAndTheArrowsStepWithinLimits) {
  auto* dialog = OpenDialog<CCounter>(kCounterLayout);
  ASSERT_TRUE(dialog);
  TCounter counter;
  counter.padding = 0;
  dialog->SetData(counter);
  EXPECT_FALSE(dialog->FindPaneByID(1086)->IsEnabled());  // no padding: no width
  EXPECT_FALSE(dialog->FindPaneByID(1093)->IsEnabled());
  dialog->FindPaneByID(1089)->SetValue(1);  // leading spaces
  EXPECT_TRUE(dialog->FindPaneByID(1086)->IsEnabled());
  EXPECT_EQ(dialog->FindPaneByID(1087)->GetValue(), 0);
  dialog->FindPaneByID(1088)->SetValue(1);  // leading zeros turns spaces off
  EXPECT_EQ(dialog->FindPaneByID(1089)->GetValue(), 0);

  // The sign of signedID is the direction and its absolute value the field: -1085 steps field 1085
  // down, 1085 steps it up.
  struct Step {
    SInt32 signedID;
    PaneIDT field;
    SInt32 expected;
    const char* why;
  };
  // The steps run in order on one dialog, so each expected value builds on the step before: field
  // 1083 goes from 1 to 0 and then to -1. Reordering rows changes the results.
  const Step steps[] = {
      {-1085, 1085, 1, "the repeat count stays at its minimum 1"},
      {1085, 1085, 2, "and steps up by one"},
      {-1083, 1083, 0, "the start has no limits: 1 - 1"},
      {-1083, 1083, -1, "below zero too"},
      {1086, 1086, 4, "the width: 3 + 1"},
  };
  for (const Step& s : steps) {
    SInt32 id = s.signedID;
    // The arrow is passed by address, as the message's parameter; hence the local copy of the
    // signed ID.
    dialog->ListenToMessage(1093, &id);
    EXPECT_EQ(Number(dialog, s.field), s.expected) << s.why;
  }
  dialog->ListenToMessage(1093, nullptr);  // without a parameter: nothing
  TCounter back = counter;
  dialog->GetData(&back);
  // Leading zeros were switched on last, and the record holds that choice as 1.
  EXPECT_EQ(back.padding, 1);
  EXPECT_EQ(back.start, -1);
  EXPECT_EQ(back.repeat, 2);
  EXPECT_EQ(back.width, 4);
  delete dialog;
}

TEST_F(CounterAddressDialogs, OkKeepsEachCountersOwnRecordAndRestartsTheRepeatCountdown) {
  TCounter first;
  StdToP("A-", first.prefix);
  first.start = 100;
  first.index = 7;
  first.countdown = 3;
  first.padding = 3;  // blanks, shown by no button
  // Copying the first record gives both the same padding, 3; prefix, start, index and countdown
  // then differ, so values spread from one frame to the other would show.
  TCounter second = first;
  StdToP("B-", second.prefix);
  second.start = 500;
  second.index = 2;
  second.countdown = 1;
  CFCounter* a = AddCounter(first, 10);
  CFCounter* b = AddCounter(second, 60);
  Select({a, b});
  // The key press has to be queued before Start, which comes back only once the dialog has its
  // result.
  PressReturn();  // nothing touched
  MessageT result = 0;
  DocumentDialogs::Start(30117, doc.get(), &result);
  ASSERT_EQ(result, msg_OK);
  // Each pair is taken by value because the loop edits its record; the list's own elements are
  // const.
  for (auto [frame, record] : {std::pair{a, first}, std::pair{b, second}}) {
    // The countdown is the one difference allowed: 3 and 1 both become 0, while the indexes 7 and
    // 2 and the padding 3 must come back as they were.
    record.countdown = 0;
    EXPECT_EQ(CounterBytes(frame->GetCounter()), CounterBytes(record));
  }
  // Only the step typed: each keeps its prefix, start and current index.
  TypeInto(kCounterLayout, 1084, "5");
  PressReturn();
  DocumentDialogs::Start(30117, doc.get(), &result);
  // Writing the first frame's whole record to both would give the second "A-" and 100 here.
  EXPECT_EQ(PToStd(a->GetCounter().prefix), "A-");
  EXPECT_EQ(PToStd(b->GetCounter().prefix), "B-");
  EXPECT_EQ(a->GetCounter().start, 100);
  EXPECT_EQ(b->GetCounter().start, 500);
  EXPECT_EQ(a->GetCounter().index, 7);
  EXPECT_EQ(a->GetCounter().step, 5);
  EXPECT_EQ(b->GetCounter().step, 5);
  EXPECT_EQ(a->GetCounter().padding, 3);
}

TEST_F(CounterAddressDialogs, AddressBlockBoxesFollowTheFieldsAndOkPatchesOnlyChangedBytes) {
  auto* dialog = OpenDialog<CQuickAddress>(kQuickAddressLayout);
  ASSERT_TRUE(dialog);
  TQuickAddress record;
  dialog->SetData(record);
  // City (byte 8) is hidden: its line-break box 6219 is off and disabled, and keeps its value.
  EXPECT_FALSE(dialog->FindPaneByID(6219)->IsEnabled());
  // Box 6209 shows the city and governs the line-break box 6219. Switching it on and off again
  // brings it back to the loaded value, so it must not count as a change below.
  dialog->FindPaneByID(6209)->SetValue(1);
  EXPECT_TRUE(dialog->FindPaneByID(6219)->IsEnabled());
  dialog->FindPaneByID(6209)->SetValue(0);
  EXPECT_FALSE(dialog->FindPaneByID(6219)->IsEnabled());
  dialog->FindPaneByID(6297)->SetValue(0);  // postal bars off
  auto* preview = dialog->FindPane<CQAPane>(CQuickAddress::kPreviewPane);
  ASSERT_TRUE(preview);
  // The preview holds a record of its own, which follows the box at once, without OK.
  EXPECT_EQ(preview->GetQuickAddress().postal, 0);

  // GetData is handed a different record from the one loaded. Its closeUp, shown and pad values
  // must survive, which they would not if the dialog wrote back its whole record.
  TQuickAddress other;
  other.closeUp = 0;
  other.shown[8] = 0;
  other.pad = 9;
  TQuickAddress patched = other;
  dialog->GetData(&patched);
  TQuickAddress expected = other;
  expected.postal = 0;  // the only box changed
  EXPECT_EQ(patched, expected);
  delete dialog;
}

// The preview's pixels, cut from the dialog's window.
void SaveAddressPreview(Window* dialog, const std::filesystem::path& path) {
  // The window must be drawn first, since the pixels are read from its port. The whole window goes
  // to a neighbouring file and is read back to cut out the pane.
  dialog->Draw(nullptr);
  const std::string whole = path.string() + ".window.png";
  ASSERT_EQ(WritePortPNG(dialog->GetWindowPort(), whole), noErr);
  PixelImage window, pane;
  ASSERT_EQ(ReadPng(whole, &window), noErr);
  Rect r;
  dialog->FindPaneByID(CQuickAddress::kPreviewPane)->CalcPortFrameRect(r);
  pane.width = r.right - r.left;
  pane.height = r.bottom - r.top;
  // Right and bottom lie outside the pane, which matches the width and height above. Pixels are
  // appended row by row, the order in which the image is filled.
  for (int v = r.top; v < r.bottom; ++v)
    for (int h = r.left; h < r.right; ++h) pane.pixels.push_back(window.at(h, v));
  ASSERT_EQ(WritePng(path.string(), pane), noErr);
}

TEST_F(CounterAddressDialogs, AddressPreviewMatchesTheGoldenImages) {
  testsupport::TempDir dir;
  TQuickAddress withBars;  // the default layout with the postal bars above
  TQuickAddress withoutBars;
  withoutBars.postal = 0;
  withoutBars.closeUp = 0;  // the hidden first name leaves a blank
  withoutBars.shown[1] = 0;
  const struct {
    const char* golden;
    TQuickAddress record;
  } cases[] = {{"with_postal_bars.png", withBars}, {"without_postal_bars.png", withoutBars}};
  for (const auto& c : cases) {
    // Each record gets a new dialog, so nothing set for one image can reach the next.
    auto* dialog = OpenDialog<CQuickAddress>(kQuickAddressLayout);
    ASSERT_TRUE(dialog);
    dialog->SetData(c.record);
    SaveAddressPreview(dialog, dir / c.golden);
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        dir / c.golden, testsupport::TestData(std::string("golden/address/") + c.golden), 24,
        20));
    delete dialog;
  }
}

}  // namespace
