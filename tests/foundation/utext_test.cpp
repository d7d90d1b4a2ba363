/*
 * Checks that text attributes set on the current port read back the same, that a missing font is
 * replaced only on request, and that a saved set can be restored. The calls name no port and act
 * on the current one, so SetUp has to make and select a port before a test body runs.
 */
#include <gtest/gtest.h>

#include "foundation/UText.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"

namespace {

// A small image port, current for the test.
class UTextTest : public ::testing::Test {
 protected:
  GrafPtr port = nullptr;
  void SetUp() override {
    port = NewImagePort(8, 8);
    ASSERT_NE(port, nullptr);
    SetPort(port);
  }
  void TearDown() override { DisposePort(port); }

  // Searches down from 32000 for an ID whose font name comes back empty. A result of 0 means that
  // none was found, which the caller has to rule out before using it.
  static short MissingFont() {
    for (short f = 32000; f > 100; --f) {
      Str255 name;
      GetFontName(f, name);
      if (name[0] == 0) return f;
    }
    return 0;
  }
};

TEST_F(UTextTest, SetAndGetAgreeInEveryField) {
  const RGBColor red{0xFFFF, 0, 0};
  SetTextAttr(kFontLiberationSerif, 18, bold | italic, srcXor, &red, false);
  short font = 0, size = 0, face = 0, mode = 0;
  RGBColor color;
  GetTextAttr(&font, &size, &face, &mode, &color);
  EXPECT_EQ(font, kFontLiberationSerif);
  EXPECT_EQ(size, 18);
  EXPECT_EQ(face, bold | italic);
  EXPECT_EQ(mode, srcXor);
  EXPECT_EQ(color, red);

  // Without a colour the foreground stays.
  SetTextAttr(kFontLiberationMono, 9, normal, srcOr, nullptr, false);
  GetTextAttr(&font, &size, &face, &mode, &color);
  EXPECT_EQ(font, kFontLiberationMono);
  EXPECT_EQ(color, red);
}

TEST_F(UTextTest, CheckedFontFallsBackTo21OnlyWhenMissing) {
  const short missing = MissingFont();
  ASSERT_NE(missing, 0);
  short font, size, face, mode;
  // The last argument asks for the font check; without it the port takes the missing ID as given.
  SetTextAttr(missing, 12, normal, srcOr, nullptr, false);
  GetTextAttr(&font, &size, &face, &mode, nullptr);
  EXPECT_EQ(font, missing);
  SetTextAttr(missing, 12, normal, srcOr, nullptr, true);
  GetTextAttr(&font, &size, &face, &mode, nullptr);
  EXPECT_EQ(font, 21);
  // A font that exists passes the check unchanged, so the fallback is not applied to everything.
  UText::TextAttr(kFontLiberationSerif, 10, bold, true);
  GetTextAttr(&font, &size, &face, &mode, nullptr);
  EXPECT_EQ(font, kFontLiberationSerif);
}

TEST_F(UTextTest, SaveTextAttrRestoreBracketsDrawingAndDoesNotNest) {
  const RGBColor blue{0, 0, 0xFFFF};
  SetTextAttr(kFontDejaVuSans, 14, underline, srcOr, &blue, false);
  UText::Save();
  UText::TextAttr(kFontLiberationSans, 36, bold, false);
  short font, size, face, mode;
  RGBColor color;
  GetTextAttr(&font, &size, &face, &mode, &color);
  EXPECT_EQ(font, kFontLiberationSans);
  EXPECT_EQ(size, 36);
  EXPECT_EQ(face, bold);
  // TextAttr is given neither mode nor colour, yet it leaves srcCopy and black, so code that needs
  // the earlier ones has to save them first.
  EXPECT_EQ(mode, srcCopy);
  EXPECT_EQ(color, (RGBColor{0, 0, 0}));

  UText::Restore();
  GetTextAttr(&font, &size, &face, &mode, &color);
  EXPECT_EQ(font, kFontDejaVuSans);
  EXPECT_EQ(size, 14);
  EXPECT_EQ(face, underline);
  EXPECT_EQ(mode, srcOr);
  EXPECT_EQ(color, blue);

  // One slot: the second save wins.
  UText::Save();
  UText::TextAttr(kFontLiberationMono, 8, normal, false);
  // Replaces the saved DejaVu Sans 14 with Liberation Mono 8. The port then goes back to DejaVu
  // Sans, so finding Mono after Restore shows that it came from this save.
  UText::Save();
  SetTextAttr(kFontDejaVuSans, 14, underline, srcOr, &blue, false);
  UText::Restore();
  GetTextAttr(&font, &size, &face, &mode, &color);
  EXPECT_EQ(font, kFontLiberationMono);
  EXPECT_EQ(size, 8);
}

}  // namespace
