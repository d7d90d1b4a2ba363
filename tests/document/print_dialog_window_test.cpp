// The print command's real dialog under Xvfb: print_labels --dialog opens GTK's print dialog,
// and cancelling it prints nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "support/Xvfb.h"

namespace {

using testsupport::kWindowDeadline;

class PrintDialogWindow : public testsupport::RealWindowTest {};

TEST_F(PrintDialogWindow, CancellingTheDialogPrintsNothing) {
  const std::filesystem::path source = dir / "sheet.txt", out = dir / "sheet.pdf";
  std::ofstream(source) << "format Grid 200 100 36 36 18 18 2 2 1 0\nframe 1 10 10 40 90\n";
  Launch("print_labels", {source.string(), out.string(), "--dialog"});
  const std::string window = x->FindWindow("--name '^Print$'");
  ASSERT_FALSE(window.empty()) << "the print dialog did not appear";
  ASSERT_TRUE(x->WaitUntilDrawn(window, dir / "shown.xwd", 8));
  ASSERT_EQ(x->Run("xdotool windowfocus --sync " + window + " key Escape"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 1);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
