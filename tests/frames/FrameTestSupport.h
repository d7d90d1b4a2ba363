// Helpers of the frame tests: frames described in a line, their stored records as bytes, and a
// frame read back from bytes through a real file.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/MergeValues.h"
#include "frames/CFUndef.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/MacRoman.h"
#include "platform/Pictures.h"
#include "platform/PngIO.h"
#include "platform/QuickDraw.h"
#include "support/FakeFrameDocument.h"
#include "support/FrameDescription.h"
#include "support/TestSupport.h"

namespace frametest {

// A frame of the description (see support/FrameDescription.h), on the document's page.
inline std::unique_ptr<CFUndef> Frame(const std::string& description,
                                      testsupport::FakeFrameDocument& document) {
  std::string error;
  std::unique_ptr<CFUndef> frame = testsupport::MakeDescribedFrame(description, document, &error);
  EXPECT_TRUE(frame) << error;
  if (frame) document.page.push_back(frame.get());
  return frame;
}

// An open data fork in a private folder, for records to be written to and read from.
class ScratchFile {
 public:
  explicit ScratchFile(const std::vector<uint8_t>& bytes = {}) {
    path_ = dir_ / "record";
    testsupport::WriteFileBytes(path_, bytes);
    FSSpec spec;
    FSMakeFSSpecFromPath(path_, &spec);
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &refNum_), noErr);
  }
  ~ScratchFile() { FSClose(refNum_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  SInt16 refNum() const { return refNum_; }
  std::vector<uint8_t> Bytes() const { return testsupport::ReadFileBytes(path_); }

 private:
  testsupport::TempDir dir_;
  std::filesystem::path path_;
  SInt16 refNum_ = 0;
};

// Runs `f` while the window system reports the key of this code held.
inline void WithKeyHeld(UInt8 keyCode, const std::function<void()>& f) {
  EventRecord e;
  Headless().PostKeyDown(0, keyCode);
  WaitNextEvent(everyEvent, &e, 0, nullptr);
  f();
  Headless().PostKeyUp(0, keyCode);
  WaitNextEvent(everyEvent, &e, 0, nullptr);
}

// Preview samples of merge fields set for a test and put back afterwards.
class PreviewSamples {
 public:
  void Set(short id, const std::string& value) {
    if (!kept_.count(id)) {
      Str255 old;
      BaseFieldID2Preview(id, 0, old);
      kept_[id] = PToStd(old);
    }
    Str255 text;
    StdToP(value, text);
    BaseFieldID2Preview(id, 1, text);
  }
  ~PreviewSamples() {
    for (const auto& [id, value] : kept_) {
      Str255 text;
      StdToP(value, text);
      BaseFieldID2Preview(id, 1, text);
    }
  }

 private:
  std::map<short, std::string> kept_;
};

inline std::vector<uint8_t> RecordOf(CFUndef& frame) {
  ScratchFile file;
  EXPECT_EQ(frame.Write(file.refNum(), 0), noErr);
  return file.Bytes();
}

// What Read answered for the bytes.
inline short ReadRecord(CFUndef& frame, const std::vector<uint8_t>& bytes) {
  ScratchFile file(bytes);
  return frame.Read(file.refNum(), 0);
}

// What draw_frames prints on its standard output; arguments may send its errors there too.
inline std::string DrawFrames(const std::string& arguments, int* status) {
  std::string output;
  *status = testsupport::RunCommand(
      "{ " + testsupport::ProgramPath("draw_frames").string() + " 2>/dev/null " + arguments + "; }",
      &output);
  return output;
}

// The bounds of the pixels darker than mid-grey; right and bottom past the last such pixel.
inline Rect InkBounds(const PixelImage& image) {
  Rect r{32767, 32767, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.at(x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 128) continue;
      r = Rect{SInt16(std::min<int>(r.top, y)), SInt16(std::min<int>(r.left, x)),
               SInt16(std::max<int>(r.bottom, y + 1)), SInt16(std::max<int>(r.right, x + 1))};
    }
  }
  return r;
}

inline void ExpectNear(const Rect& a, const Rect& b, int tolerance, const std::string& what) {
  EXPECT_NEAR(a.top, b.top, tolerance) << what;
  EXPECT_NEAR(a.left, b.left, tolerance) << what;
  EXPECT_NEAR(a.bottom, b.bottom, tolerance) << what;
  EXPECT_NEAR(a.right, b.right, tolerance) << what;
}

// Draws the described frame on screen and prints it with draw_frames in a print mode, renders
// the PostScript with Ghostscript, and expects the paper's ink where the screen's is.
inline void ExpectPrintedLikeTheScreen(const std::string& frame, const char* mode) {
  testsupport::TempDir dir;
  const std::string what = frame + " mode " + mode;
  const std::string ps = (dir / "out.ps").string();
  int status;
  const std::string out = DrawFrames("--page 200,200 --ps " + ps + " --mode " + mode + " " +
                                         (dir / "screen.png").string() + " '" + frame + "'",
                                     &status);
  ASSERT_EQ(status, 0) << what << out;
  std::string gsOutput;
  ASSERT_EQ(testsupport::RunCommand("gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 "
                                    "-sOutputFile=" +
                                        (dir / "paper.png").string() + " " + ps + " 2>&1",
                                    &gsOutput),
            0)
      << what << gsOutput;
  PixelImage screen, paper;
  ASSERT_EQ(ReadPng((dir / "screen.png").string(), &screen), noErr);
  ASSERT_EQ(ReadPng((dir / "paper.png").string(), &paper), noErr);
  const Rect ink = InkBounds(screen);
  ASSERT_LT(ink.left, ink.right) << what << ": the screen shows the frame";
  ExpectNear(InkBounds(paper), ink, 2, what);
}

// A PICT file of a black rectangle of the size; its picture bytes.
inline std::vector<uint8_t> WriteBoxPict(const std::filesystem::path& path, SInt16 width,
                                         SInt16 height) {
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  const Rect frame{0, 0, height, width};
  PicHandle picture = OpenPicture(&frame);
  PaintRect(&frame);
  ClosePicture();
  EXPECT_EQ(WritePictFile(path.string(), picture), noErr);
  std::vector<uint8_t> bytes = PictureBytes(picture);
  KillPicture(picture);
  SetPort(kept);
  DisposePort(port);
  return bytes;
}

}  // namespace frametest
