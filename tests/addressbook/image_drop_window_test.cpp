// Files dragged from another program onto the image import dialog in a real window under a
// private X server: a small GTK drag source offers text/uri-list, xdotool drags it onto the
// preview. A local picture file is taken and stored through OK; folders, pipes, files named by
// another machine's address and web addresses are refused.
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t CountLines(const std::filesystem::path& log, const std::string& start) {
  std::istringstream lines(ReadWhole(log));
  size_t n = 0;
  for (std::string line; std::getline(lines, line);) n += line.rfind(start, 0) == 0;
  return n;
}

bool SawLines(const std::filesystem::path& log, const std::string& start, size_t n = 1) {
  return testsupport::WaitUntil([&] { return CountLines(log, start) >= n; },
                                testsupport::kWindowDeadline);
}

std::string FileUri(const std::filesystem::path& path, const std::string& host = "") {
  return "file://" + host + path.string();
}

class ImageDropWindow : public testsupport::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped()) return;
    if (!testsupport::HaveCommand("convert")) GTEST_SKIP() << "ImageMagick missing";
    if (testsupport::RunCommand("/usr/bin/python3 -c 'import gi; gi.require_version(\"Gtk\", "
                                "\"3.0\"); from gi.repository import Gtk' 2>/dev/null") != 0)
      GTEST_SKIP() << "python3-gi with GTK 3 missing";
    ASSERT_EQ(testsupport::RunCommand("convert -size 256x256 xc:red -size 256x256 xc:blue +append '" +
                                      (dir / "halves.png").string() + "'"),
              0);
    ASSERT_EQ(testsupport::RunCommand("convert -size 100x80 xc:green '" +
                                      (dir / "small.jpg").string() + "'"),
              0);
    log_ = dir / "log.txt";
    program = testsupport::Spawn({"sh", "-c",
                                  "exec '" + testsupport::ProgramPath("import_image").string() +
                                      "' --window '" + (dir / "out.jpg").string() + "' > '" +
                                      log_.string() + "'"},
                                 x->display());
    window_ = x->FindWindow("--pid " + std::to_string(program));
    ASSERT_FALSE(window_.empty()) << ReadWhole(log_);
    ASSERT_TRUE(SawLines(log_, "preview ")) << ReadWhole(log_);
    const std::string log = ReadWhole(log_);
    std::istringstream(log.substr(log.find("preview ") + 8)) >> preview_.left >> preview_.top >>
        preview_.right >> preview_.bottom;
    previewH_ = (preview_.left + preview_.right) / 2;
    previewV_ = (preview_.top + preview_.bottom) / 2;
    ASSERT_TRUE(x->WaitUntilDrawn(window_, dir / "dialog.xwd", 4, &plain_));
  }

  void Do(const std::string& actions) { ASSERT_EQ(x->Run("xdotool " + actions), 0) << actions; }

  // Drags `uris` from a new source window in the lower right onto the preview's centre.
  // `taken`: the dialog's answer to the hovering list must be Copy before the button is
  // released; otherwise the button is released once the dialog has read the list.
  void Drag(const std::vector<std::string>& uris, bool taken) {
    const std::filesystem::path sourceLog = dir / ("source" + std::to_string(++drags_) + ".txt");
    std::string command = "exec /usr/bin/python3 '" +
                          testsupport::TestData("drag_files.py").string() + "' 860 620";
    for (const std::string& uri : uris) command += " '" + uri + "'";
    const pid_t source = testsupport::Spawn({"sh", "-c", command + " > '" + sourceLog.string() + "'"},
                                            x->display());
    const std::string sourceWindow = x->FindWindow("--pid " + std::to_string(source));
    ASSERT_FALSE(sourceWindow.empty());
    ASSERT_TRUE(SawLines(sourceLog, "ready"));
    const std::string target = " mousemove --window " + window_ + " --sync ";
    Do("mousemove --window " + sourceWindow + " --sync 60 60 mousedown 1 mousemove --window " +
       sourceWindow + " --sync 75 75 mousemove --window " + sourceWindow + " --sync 90 90" +
       target + std::to_string(previewH_) + " " + std::to_string(previewV_));
    ASSERT_TRUE(SawLines(sourceLog, "asked")) << "the dialog asks for the list while it hovers";
    Do(target + std::to_string(previewH_ + 4) + " " + std::to_string(previewV_ + 4));
    if (taken) {
      EXPECT_TRUE(SawLines(sourceLog, "action copy")) << ReadWhole(sourceLog);
      PixelImage hovering;
      EXPECT_TRUE(testsupport::WaitUntil(
          [&] {
            return x->WaitUntilDrawn(window_, dir / "hovering.xwd", 4, &hovering) &&
                   RingChanges(hovering) > kRingShown;
          },
          testsupport::kWindowDeadline))
          << "the preview is ringed while a picture file hovers over it (hovering.xwd)";
    }
    Do(target + std::to_string(previewH_ + 8) + " " + std::to_string(previewV_ + 8) +
       " mouseup 1");
    EXPECT_TRUE(SawLines(sourceLog, "ended")) << ReadWhole(sourceLog);
    testsupport::Stop(source);
    PixelImage after;
    EXPECT_TRUE(testsupport::WaitUntil(
        [&] {
          return x->WaitUntilDrawn(window_, dir / "after.xwd", 4, &after) &&
                 RingChanges(after) == 0;
        },
        testsupport::kWindowDeadline))
        << "no ring once the drag is over (after.xwd)";
  }

  // Pixels of the two-pixel band around the preview that differ from the dialog as first drawn.
  int RingChanges(const PixelImage& now) const {
    int n = 0;
    for (int y = preview_.top - 2; y < preview_.bottom + 2; ++y)
      for (int x = preview_.left - 2; x < preview_.right + 2; ++x) {
        const bool inside = y >= preview_.top && y < preview_.bottom && x >= preview_.left &&
                            x < preview_.right;
        if (!inside && now.at(x, y) != plain_.at(x, y)) ++n;
      }
    return n;
  }
  // Most of the band: the ring goes all round.
  static constexpr int kRingShown = 400;

  std::string window_;
  std::filesystem::path log_;
  Rect preview_{};
  PixelImage plain_;
  int previewH_ = 0, previewV_ = 0;
  int drags_ = 0;
};

TEST_F(ImageDropWindow, TakesALocalPictureFileAndRefusesAllElse) {
  Drag({FileUri(dir / "halves.png")}, true);
  ASSERT_TRUE(SawLines(log_, "picture 512 256")) << ReadWhole(log_);

  std::filesystem::create_directory(dir / "folder.png");
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  const std::vector<std::vector<std::string>> refused = {
      {FileUri(dir / "folder.png")},
      {FileUri(dir / "pipe.png")},
      // the path exists here, but the address names another machine
      {FileUri(dir / "small.jpg", "elsewhere.invalid")},
      {"http://127.0.0.1:9/small.jpg"},
      {FileUri(dir / "missing.png")},
  };
  for (const auto& uris : refused) {
    SCOPED_TRACE(uris.front());
    Drag(uris, false);
  }

  // Refused entries beside a local picture: the picture alone is taken.
  Drag({FileUri(dir / "folder.png"), FileUri(dir / "small.jpg")}, true);
  ASSERT_TRUE(SawLines(log_, "picture 100 80")) << ReadWhole(log_);
  EXPECT_EQ(CountLines(log_, "picture "), 2u) << "nothing refused was shown: " << ReadWhole(log_);

  // A dropped picture enables OK at once: Return stores the crop square.
  Do("key --window " + window_ + " Return");
  EXPECT_EQ(testsupport::WaitFor(program, testsupport::kWindowDeadline), 0) << ReadWhole(log_);
  program = -1;
  EXPECT_EQ(CountLines(log_, "ok 128 128"), 1u) << ReadWhole(log_);
  std::string identified;
  ASSERT_EQ(testsupport::RunCommand("identify -format '%m %w %h' '" + (dir / "out.jpg").string() + "'",
                                    &identified),
            0);
  EXPECT_EQ(identified, "JPEG 128 128");
}

}  // namespace
