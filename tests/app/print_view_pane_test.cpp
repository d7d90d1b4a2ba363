// The print-view pane passes the document, the preview palette's commands, keys, the record
// source and the label range to the preview it holds, here a fake that records each call.
#include <gtest/gtest.h>

#include "app/CPPView.h"
#include "document/PrintPreviewPane.h"
#include "support/HeadlessFixture.h"

namespace {

// Checks how a CPPView behaves with a preview under it and without one. The fake turns forwarded
// calls into text entries of a name and a number and gives fixed answers, and the first test
// compares both the answers and the order of the entries. The view picks its preview up in
// FinishCreate, so the fake has to be built under the view before that call.
class FakePreview : public Pane, public PrintPreviewPane {
 public:
  explicit FakePreview(View* super)
      : Pane(PaneInfo{CPPView::kPreviewID, 100, 100, false, true, {}, 0, 0, 0, super}) {}

  void SetDocument(CTesseDoc* document) override { Log("document", document != nullptr); }
  // A null parameter is logged as -1; otherwise param must point to an SInt32. Only 50410 is
  // accepted, so 50412 with a scale of 200 logs "command 50412 200" and returns false.
  bool HandleTool5Command(CommandT command, void* param) override {
    Log("command " + std::to_string(command), param ? *static_cast<SInt32*>(param) : -1);
    return command == 50410;
  }
  // Accepts a different command than HandleTool5Command does, so a view that mixed up the two
  // calls would fail the test.
  bool FindCommandStatus(CommandT command) const override {
    Log("status " + std::to_string(command), 0);
    return command == 50411;
  }
  void setPreviewDBTarget(SInt32 source) override {
    Log("source", source);
    source_ = source;
  }
  // Not logged, and neither is getFromToLaels, so the expected list has no entry for them.
  SInt32 getPreviewDBTarget() const override { return source_; }
  bool HandleKeyPress(const EventRecord& event) override {
    Log("key", SInt32(event.message & charCodeMask));
    return true;
  }
  void getFromToLaels(Point* range) const override { *range = Point{12, 3}; }

  // Mutable because const methods such as FindCommandStatus log too.
  mutable std::vector<std::string> calls;

 protected:
  void ShowSelf() override { Log("shown", 1); }

 private:
  void Log(const std::string& what, SInt32 value) const {
    calls.push_back(what + " " + std::to_string(value));
  }
  SInt32 source_ = 2;
};

class PrintViewPane : public testsupport::HeadlessTest {
 protected:
  PrintViewPane() : HeadlessTest("print_view_pane.r") {}
};

TEST_F(PrintViewPane, PassesEachCallToItsPreview) {
  Window* w = Open(901);
  auto* view = FindPane<CPPView>(w, FourCC("PPVw"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetPreview(), nullptr) << "a layout without pane 2 has no preview";
  auto* fake = new FakePreview(view);
  view->FinishCreate();
  ASSERT_EQ(view->GetPreview(), fake);

  SInt32 scale = 200;
  EXPECT_TRUE(view->HandleTool5Command(50410, nullptr));
  EXPECT_FALSE(view->HandleTool5Command(50412, &scale));
  EXPECT_FALSE(view->FindCommandStatus(50410));
  EXPECT_TRUE(view->FindCommandStatus(50411));
  view->setPreviewDBTarget(3);
  EXPECT_EQ(view->getPreviewDBTarget(), 3);
  // kRightArrowChar is 29, hence the "key 29" entry below.
  EventRecord key{keyDown, kRightArrowChar, 0, {0, 0}, 0};
  EXPECT_TRUE(view->HandleKeyPress(key));
  Point range{0, 0};
  view->getFromToLaels(&range);
  EXPECT_EQ(range.h, 3) << "from";
  EXPECT_EQ(range.v, 12) << "to";
  view->SetDoc(nullptr);
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"command 50410 -1", "command 50412 200",
                                                   "status 50410 0", "status 50411 0", "source 3",
                                                   "key 29", "document 0"}));

  // Showing the view shows the preview first.
  fake->calls.clear();
  view->Show();
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"shown 1"}));
  EXPECT_TRUE(fake->IsVisible());
  EXPECT_TRUE(view->IsVisible());
}

TEST_F(PrintViewPane, WithoutAPreviewEveryCallIsRefusedOrDefault) {
  Window* w = Open(901);
  auto* view = FindPane<CPPView>(w, FourCC("PPVw"));
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->HandleTool5Command(50410, nullptr));
  EXPECT_FALSE(view->FindCommandStatus(50410));
  // 3 differs from the 2 expected next, which shows that the view drops the value instead of
  // keeping it.
  view->setPreviewDBTarget(3);
  EXPECT_EQ(view->getPreviewDBTarget(), 2) << "no record source";
  EventRecord key{keyDown, kRightArrowChar, 0, {0, 0}, 0};
  EXPECT_FALSE(view->HandleKeyPress(key));
  // The range goes in as 7, so reading 7 back shows that the call left it alone.
  Point range{7, 7};
  view->getFromToLaels(&range);
  EXPECT_EQ(range.h, 7);
  view->Show();
  EXPECT_TRUE(view->IsVisible());
}

}  // namespace
