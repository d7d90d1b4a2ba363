// The border, fill and line samples and the picker tables as the dialog draws them, against
// golden images (a person looked at them once): a few frames of different styles, widths,
// patterns and colours.
#include "FramePrFixture.h"
#include "inspectors/CDFillInfo.h"
#include "inspectors/CDFrameInfo.h"
#include "inspectors/CDLineInfo.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"
#include "support/ImageCompare.h"

namespace {

class FramePrSamples : public FramePrTest {
 protected:
  // The pixels of a pane of a tab's panel, as the shown dialog draws them.
  void SavePane(SInt16 tab, PaneIDT id, const std::filesystem::path& path) {
    dialog->Show();
    dialog->GetPanels()->SwitchToPanel(tab);
    dialog->Draw(nullptr);
    const std::string whole = path.string() + ".window.png";
    ASSERT_EQ(WritePortPNG(dialog->GetWindowPort(), whole), noErr);
    PixelImage window, pane;
    ASSERT_EQ(ReadPng(whole, &window), noErr);
    Rect r{};
    ASSERT_TRUE(PanelPane(tab, id));
    PanelPane(tab, id)->CalcPortFrameRect(r);
    pane.width = r.right - r.left;
    pane.height = r.bottom - r.top;
    for (int v = r.top; v < r.bottom; ++v)
      for (int h = r.left; h < r.right; ++h) pane.pixels.push_back(window.at(h, v));
    ASSERT_EQ(WritePng(path.string(), pane), noErr);
  }
  void ExpectGolden(SInt16 tab, PaneIDT id, const std::string& name) {
    SavePane(tab, id, shots_.path() / name);
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        shots_.path() / name, testsupport::TestData("golden/inspectors/" + name), 24, 20))
        << name;
  }
  testsupport::TempDir shots_;
};

CFUndef* StyledFrame(CFUndef* frame, SInt16 style, SInt16 pen, UInt8 border, UInt8 fill, UInt8 back,
                     UInt8 pattern) {
  FrameInfo info;
  frame->GetFrameInfo(info);
  info.geometry.lineStyle = style;
  info.geometry.penWidth = pen;
  info.borderColor = border;
  info.fillColor = fill;
  info.fillBackColor = back;
  info.fillPattern = pattern;
  frame->SetFrameInfo(info);
  return frame;
}

TEST_F(FramePrSamples, BorderAndFillSamplesMatchTheGoldenImages) {
  const struct {
    const char* name;
    SInt16 style, pen;
    UInt8 border, fill, back, pattern;
  } cases[] = {
      // colour numbers of the standard table: 4 red, 7 blue, 9 green, 16 black
      {"thick_red_on_blue", 1, 6, 4, 7, 1, 1},
      {"double_green_dots", 2, 8, 9, 16, 1, 5},
      {"dashes_transparent", 7, 3, 16, 4, 255, 12},
  };
  for (const auto& c : cases) {
    Select({StyledFrame(Add(kFrameRect), c.style, c.pen, c.border, c.fill, c.back, c.pattern)});
    ASSERT_TRUE(Open());
    ExpectGolden(CDFramePr::kBorderTab, CDFrameInfo::kSample, std::string(c.name) + "_border.png");
    ExpectGolden(CDFramePr::kFillTab, CDFillInfo::kSample, std::string(c.name) + "_fill.png");
    Close();
  }
}

TEST_F(FramePrSamples, TheLineSampleAndThePickersMatchTheGoldenImages) {
  CFUndef* line = AddLine(20, 20, 120, 20);
  FrameInfo info;
  line->GetFrameInfo(info);
  info.geometry.sides = 2 << 4 | 6;  // arrow at the start, large dot at the end
  info.geometry.lineStyle = 3;
  info.borderColor = 4;
  line->SetFrameInfo(info);
  Select({line});
  ASSERT_TRUE(Open());
  ExpectGolden(CDFramePr::kKindTab, CDLineInfo::kSample, "line_sample.png");
  ExpectGolden(CDFramePr::kKindTab, CDLineInfo::kStyles, "line_styles.png");
  ExpectGolden(CDFramePr::kKindTab, CDLineInfo::kPatterns, "line_patterns.png");
  Close();
  Select({Add(kFrameRect)});
  ASSERT_TRUE(Open());
  ExpectGolden(CDFramePr::kBorderTab, CDFrameInfo::kStyles, "border_styles.png");
  ExpectGolden(CDFramePr::kFillTab, CDFillInfo::kPatterns, "fill_patterns.png");
}

}  // namespace
