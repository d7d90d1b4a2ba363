// A document that used every tool of the factory, each as a user would (frames placed, typed,
// turned, zoomed, panned, deleted and undone), then closed: the sanitizer builds check that the
// close frees all of it and touches nothing freed.
#include <filesystem>
#include <set>
#include <string>

#include "RealToolsFixture.h"
#include "frames/FrameKinds.h"
#include "platform/NativeDialogs.h"
#include "platform/PngIO.h"
#include "support/StandInPicImport.h"
#include "support/TestSupport.h"
#include "tools/CFieldTool.h"

namespace {

using realtools::kToolOptionKey;
using realtools::kToolShiftKey;

// The merge-field tool, told its field directly as the fields palette would.
class EveryToolFieldProbe : public CFieldTool {
 public:
  using CFieldTool::CFieldTool;
  void Choose(SInt16 field) { itsDefaults.fieldID = field; }
};

std::unique_ptr<DocumentTool> MakeEveryToolTestTool(CTesseDoc* document, SInt16 number) {
  if (number == kFieldTool) return std::make_unique<EveryToolFieldProbe>(document);
  return realtools::MakeRealOrStandInTool(document, number);
}

class EveryTool : public realtools::RealTools {
 protected:
  static void SetUpTestSuite() { SetDocumentToolFactory(MakeEveryToolTestTool); }
  void SetUp() override {
    RealTools::SetUp();
    testsupport::InstallStandInPicImport();
  }
  // A frame placed with `tool` by a click (Option held: the tool stays for the next one).
  void PlaceWith(SInt16 tool, Point image) {
    doc->SetCurrTool(tool, 0);
    ClickAt(image, true, {kToolOptionKey});
  }
  void DragWith(SInt16 tool, Point from, Point to) {
    doc->SetCurrTool(tool, 0);
    DragImage(from, to);
  }
  void Type(const std::string& text) {
    for (char c : text) {
      EventRecord key{};
      key.what = keyDown;
      key.message = static_cast<unsigned char>(c);
      doc->HandleKeyPress(key);
    }
  }
  testsupport::TempDir dir;
};

TEST_F(EveryTool, ADocumentThatUsedEveryToolClosesClean) {
  const std::filesystem::path png = dir / "green.png";
  ASSERT_EQ(WritePng(png.string(), PixelImage{16, 16, std::vector<uint32_t>(256, 0xFF00FF00)}),
            noErr);

  // Shapes, a text box, the text tool's own frame with typing.
  for (SInt16 tool = 4; tool <= 8; ++tool) {
    const SInt16 left = SInt16(10 + (tool - 4) * 40);
    DragWith(tool, Visible(left, 10), Visible(SInt16(left + 30), 40));
  }
  DragWith(2, Visible(10, 50), Visible(120, 80));
  Type("Boxed");
  DragWith(kTextTool, Visible(130, 50), Visible(240, 80));
  Type("Typed text");
  // The placement tools: barcode family, address block, merge fields, music frames.
  PlaceWith(kBarcodeTool, Visible(10, 90));
  PlaceWith(kCounterTool, Visible(80, 90));
  PlaceWith(kAddressTool, Visible(150, 90));
  for (SInt16 field : {SInt16(3), SInt16(25), SInt16(26)}) {
    dynamic_cast<EveryToolFieldProbe&>(*doc->GetTool(kFieldTool)).Choose(field);
    PlaceWith(kFieldTool, Visible(SInt16(10 + field * 4), 150));
  }
  PlaceWith(kMusicTrackTool, Visible(250, 90));
  PlaceWith(kMusicListTool, Visible(320, 90));
  // A picture, a curve.
  HeadlessDialogs().fileDialogAnswers.push_back({{}, {true, png}});
  DragWith(kPictureTool, Visible(250, 10), Visible(300, 60));
  doc->SetCurrTool(kCurveTool, 0);
  ClickAt(Visible(320, 150));
  ClickAt(Visible(360, 120));
  ClickAt(Visible(400, 160));
  clock_testing::AdvanceTicks(100);
  Headless().PostClick(GlobalOfImage(Visible(420, 130)));
  Headless().PostClick(GlobalOfImage(Visible(420, 130)));
  RunInput();
  const SInt16 made = Page().GetFrameCount();
  std::set<SInt16> kinds;
  for (SInt16 i = 0; i < made; ++i) kinds.insert(Page().GetFrame(i)->GetFrameType());
  EXPECT_EQ(kinds, (std::set<SInt16>{kFrameRect, kFrameRRect, kFrameOval, kFrameLine, kFrameText,
                                     kFrameArc, kFramePict, kFrameBarCode, kFrameCounter,
                                     kFrameQuickAddress, kFrameField, kFrameBezier, kFrameiTunes,
                                     kFrameiTunesList, kFrameMemoPict, kFrameMemoText}));

  // Turned, zoomed, viewed, panned.
  doc->SetCurrTool(kArrowTool, 0);
  ClickAt(Visible(25, 25));
  DragWith(kRotateTool, Visible(25, 25), Visible(45, 40));
  PlaceWith(kZoomTool, Visible(100, 100));
  PlaceWith(14, Visible(100, 100));
  DragWith(3, Visible(200, 150), Visible(180, 140));
  // Selected, moved, one frame deleted and its deletion undone, another deleted for good.
  doc->SetCurrTool(kArrowTool, 0);
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  DragImage(Visible(25, 25), Visible(35, 30));
  ClickAt(Visible(65, 25));
  doc->ObeyCommand(cmd_Clear, nullptr);
  doc->ObeyCommand(11, nullptr);
  ClickAt(Visible(105, 25), true, {kToolShiftKey});
  doc->ObeyCommand(cmd_Clear, nullptr);
  EXPECT_LT(Page().GetFrameCount(), made);
  Update();

  doc.reset();
  SUCCEED() << "closed: the sanitizers report anything left behind or touched after freeing";
}

}  // namespace
