// The test-support programs as a user meets them: every number on a command line is checked
// and a bad one is named; pictures and symbols too large to draw are refused quickly.
#include <gtest/gtest.h>

#include <string>

#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "support/TestSupport.h"

namespace {

struct ProgramCase {
  const char* what;
  std::string arguments;  // the program's name first
  int status;
  const char* message;  // a piece of what it says
};

TEST(ProgramArguments, BadNumbersAreNamedAndHugeDrawingsRefused) {
  testsupport::TempDir dir;
  const std::string out = (dir / "out.png").string(), huge = (dir / "huge.pict").string();
  // An empty picture frame of 32000 by 32000 pixels: 4 GB to draw.
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  Rect frame{0, 0, 32000, 32000};
  PicHandle picture = OpenPicture(&frame);
  ClosePicture();
  ASSERT_EQ(WritePictFile(huge, picture), noErr);
  KillPicture(picture);
  DisposePort(port);

  const ProgramCase cases[] = {
      {"module not a number", "barcode_png 8 Code " + out + " --module abc", 2,
       "--module must be a whole number from 1 to 288, not \"abc\""},
      {"module too large", "barcode_png 8 Code " + out + " --module 300", 2, "not \"300\""},
      {"module negative", "barcode_png 8 Code " + out + " --module -4", 2, "not \"-4\""},
      {"angle with letters", "barcode_png 8 Code " + out + " --angle 45x", 2,
       "--angle must be a number from -360 to 360, not \"45x\""},
      {"height not finite", "barcode_png 8 Code " + out + " --height nan", 2, "--height"},
      {"symbology", "barcode_png 99 Code " + out, 2, "SYMBOLOGY must be a whole number from 1"},
      // 200 x 79 = 15800 dots wide, 130 million pixels turned: the placeholder.
      {"symbol too large turned", "barcode_png 8 Code " + out + " --angle 45 --module 200", 3, ""},
      {"scale", "pict2png " + huge + " " + out + " --scale 0", 2,
       "the scale must be a whole number from 1 to 16, not \"0\""},
      {"picture too large", "pict2png " + huge + " " + out, 1,
       "too large to draw (32000 by 32000)"},
      {"layout with letters", "show_layout abc", 2,
       "LAYOUT_ID must be a whole number from -32768 to 32767, not \"abc\""},
      {"layout beyond 16 bits", "show_layout 70000", 2, "not \"70000\""},
      {"alert", "show_layout --alert 2x", 2, "ALERT_ID"},
      {"window layout", "show_window " + huge + " 1e3", 2, "LAYOUT_ID"},
      {"trials", "crash_trials db many", 2, "TRIALS must be a whole number"},
  };
  for (const ProgramCase& c : cases) {
    std::string log;
    EXPECT_EQ(testsupport::RunCommand((testsupport::ProgramPath("") / c.arguments).string(), &log),
              c.status)
        << c.what << ": " << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << c.what << ": " << log;
  }
}

}  // namespace
