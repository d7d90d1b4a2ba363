// The main window's tool strip carries a button for every tool the label view offers, each
// with its picture and its hint, and a click on one makes its tool the label document's.
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "app/CTesseApp.h"
#include "app/CTesseAppWnd.h"
#include "document/CTesseDoc.h"
#include "foundation/CToolButton.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "tools/CSimplePalette.h"

namespace {

class StripApp : public CTesseApp {
 public:
  using CTesseApp::Initialize;
};

class ToolStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_testing::UseVirtualClock(1000);
    Headless().Reset();
    app = std::make_unique<StripApp>();
    app->Initialize();
  }
  void TearDown() override {
    app.reset();
    clock_testing::UseRealClock();
    Headless().Reset();
  }
  testsupport::TempDir dir;
  testsupport::ScopedEnvFolder config{"XDG_CONFIG_HOME", dir / "config"};
  testsupport::ScopedEnvFolder data{"XDG_DATA_HOME", dir / "data"};
  std::unique_ptr<StripApp> app;
};

TEST_F(ToolStrip, EveryToolOfTheLabelViewHasAButtonWithItsPictureAndHint) {
  // The label view's tools 0 to 19: 2001 + tool for tools 0 to 14, 16 and 17; the picture
  // tool (15) is 12903, the music-track and playlist tools (18, 19) 13122 and 13123.
  std::set<MessageT> wanted{12903, 2017, 2018, 13122, 13123};
  for (MessageT m = 2001; m <= 2015; ++m) wanted.insert(m);
  for (SInt16 tool = 0; tool < 20; ++tool)
    EXPECT_TRUE(wanted.count(CTesseAppWnd::ToolMessage(tool))) << "tool " << tool;
  View& strip = *app->GetMainWindow()->FindPane<View>(FourCC("Vie4"));
  std::set<MessageT> offered;
  for (Pane* pane : strip.GetSubPanes()) {
    auto* button = dynamic_cast<CToolButton*>(pane);
    ASSERT_TRUE(button);
    if (button->GetValueMessage() == 0) continue;  // the fields palettes' buttons
    SCOPED_TRACE(button->GetValueMessage());
    offered.insert(button->GetValueMessage());
    EXPECT_EQ(button->GetGraphicsType(), FourCC("PICT"));
    Handle picture = GetResource(FourCC("PICT"), button->GetNormalGraphicID());
    EXPECT_TRUE(picture);
    Str255 hint;
    CSimplePalette::GetHintItem(1002, SInt32(button->GetPaneID()) - 50, hint);
    EXPECT_GT(hint[0], 0);
  }
  EXPECT_EQ(offered, wanted);
}

}  // namespace
