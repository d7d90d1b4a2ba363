// End to end under a private X server: the barcode dialog opened on a selected barcode frame
// of edit_page takes new data typed with xdotool, and the page at 200 % scans as that data; the
// label-type list of label_types shows the custom formats and answers the arrow keys and
// Return.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

class LabelDialogsWindow : public testsupport::RealWindowTest {
 protected:
  std::string Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Saw(const std::string& text) const {
    return testsupport::WaitUntil([&] { return Log().find(text) != std::string::npos; },
                                  testsupport::kWindowDeadline);
  }
  // Starts a program with standard output to the log, standard input from a pipe when asked.
  void Start(const std::string& command, bool withInput) {
    log_ = dir / "log.txt";
    std::string redirect = " > '" + log_.string() + "'";
    const std::filesystem::path input = dir / "input";
    if (withInput) {
      ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
      redirect += " < '" + input.string() + "'";
    }
    program = testsupport::Spawn(
        {"sh", "-c",
         "XDG_CONFIG_HOME='" + (dir / "config").string() + "' XDG_DATA_HOME='" +
             (dir / "data").string() + "' exec " + command + redirect},
        x->display());
    if (withInput) input_.open(input);
  }
  void Send(const std::string& line) { input_ << line << std::endl; }
  void Do(const std::string& actions) { EXPECT_EQ(x->Run("xdotool " + actions), 0) << actions; }
  std::string Scan(const std::filesystem::path& png) const {
    std::string out;
    x->Run("zbarimg -q '" + png.string() + "' 2>/dev/null", &out);
    return out;
  }
  // A number after "key=" in the last line of the log that has it.
  int LastValue(const std::string& key) const {
    const std::string log = Log();
    const size_t at = log.rfind(" " + key + "=");
    return at == std::string::npos ? 0 : std::atoi(log.c_str() + at + key.size() + 2);
  }
  // The inside of the frame on the screen (inside the selection marks), on white with a quiet
  // zone all round, for the scanner.
  void CutFrame(const PixelImage& screen, const std::filesystem::path& png) const {
    int originX = 0, originY = 0, zoom = 0, unit = 1;
    std::istringstream(Log().substr(Log().rfind("origin ") + 7)) >> originX >> originY >> zoom >>
        unit;
    const int scale = zoom / std::max(unit, 1), margin = 40, inset = 4;
    const int left = originX + LastValue("h") * scale + inset;
    const int top = originY + LastValue("v") * scale + inset;
    const int width = LastValue("width") * scale - 2 * inset;
    const int height = LastValue("height") * scale - 2 * inset;
    PixelImage cut;
    cut.width = width + 2 * margin;
    cut.height = height + 2 * margin;
    cut.pixels.assign(size_t(cut.width) * size_t(cut.height), 0xFFFFFFFFu);
    for (int y = 0; y < height; ++y)
      for (int px = 0; px < width; ++px)
        if (left + px >= 0 && left + px < screen.width && top + y >= 0 && top + y < screen.height)
          cut.pixels[size_t(y + margin) * size_t(cut.width) + size_t(px + margin)] =
              screen.at(left + px, top + y);
    ASSERT_EQ(WritePng(png.string(), cut), noErr);
  }

  std::ofstream input_;

 private:
  std::filesystem::path log_;
};

TEST_F(LabelDialogsWindow, TypedBarcodeDataReachesTheFrameAndScans) {
  if (!testsupport::HaveCommand("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  const std::filesystem::path page = dir / "barcode.txt";
  std::ofstream(page) << "format Ship 288 144 12 10 0 0 1 1 1 0\npage 1\n"
                         "frame 11 20 20 110 270 barcode=8:OLD1\n";
  Start("'" + testsupport::ProgramPath("edit_page").string() + "' '" + page.string() +
            "' --zoom 200",
        true);
  const std::string main = x->FindWindow("--pid " + std::to_string(program));
  ASSERT_FALSE(main.empty()) << Log();
  ASSERT_TRUE(Saw("origin")) << Log();
  Send("command 16");  // select all
  Send("command 30116");
  const std::string dialog = x->FindWindow("--name '^Barcode$'");
  ASSERT_FALSE(dialog.empty()) << Log();
  Do("windowfocus --sync " + dialog);
  Do("type NEW42");
  Do("key Return");
  // edit_page reads its input while the dialog is open too: the dump waits for it to close.
  ASSERT_TRUE(testsupport::WaitUntil(
      [&] { return x->Run("xdotool search --onlyvisible --name '^Barcode$'") != 0; },
      testsupport::kWindowDeadline))
      << Log();
  Send("dump");
  ASSERT_TRUE(Saw("data=\"NEW42\"")) << Log();
  EXPECT_NE(Log().find("sym=8"), std::string::npos);
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(main, dir / "page.xwd", 2, &image));
  CutFrame(image, dir / "frame.png");
  EXPECT_NE(Scan(dir / "frame.png").find("CODE-128:NEW42"), std::string::npos)
      << Scan(dir / "frame.png") << Log();
  Send("quit");
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0);
}

TEST_F(LabelDialogsWindow, TheListShowsTheFormatsAndTakesArrowKeysAndReturn) {
  const std::string tool = "'" + testsupport::ProgramPath("label_types").string() + "'";
  std::string where;
  testsupport::RunCommand("XDG_DATA_HOME='" + (dir / "data").string() + "' " + tool +
                              " --where",
                          &where);
  ASSERT_EQ(where.rfind("file ", 0), 0u) << where;
  const std::string file = where.substr(5, where.find('\n') - 5);
  ASSERT_EQ(testsupport::RunCommand(
                "python3 '" + testsupport::TestData("label_formats.py").string() + "' write '" +
                file + "' 'Alpha,144,72,36,36,18,18,2,5,1,0,1' 'Beta,100,50,10,10,0,0,1,1,3,4,2'"),
            0);
  Start(tool + " --list", false);
  ASSERT_TRUE(Saw("window 164")) << Log();
  const std::string dialog = x->FindWindow("--name 'Custom Label Types'");
  ASSERT_FALSE(dialog.empty()) << Log();
  PixelImage image;
  ASSERT_TRUE(x->WaitUntilDrawn(dialog, dir / "list.xwd", 8, &image));
  EXPECT_NE(Log().find("pane 164 6400 "), std::string::npos);
  EXPECT_NE(Log().find("pane 164 6482 "), std::string::npos);
  Do("windowfocus --sync " + dialog);
  Do("key Down");
  Do("key Return");
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0);
  program = -1;
  EXPECT_NE(Log().find("result 900"), std::string::npos) << Log();
  EXPECT_NE(Log().find("label \"Beta\" 100 50 10 10 0 0 1 1 3 4 2"), std::string::npos)
      << Log();
}

}  // namespace
