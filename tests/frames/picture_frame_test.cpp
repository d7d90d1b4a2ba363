// The picture frame: placement arithmetic, parking in the swap file, the stored record and its
// checks, copies, the text-wrap outline, and the PostScript it sends in print mode 3.
#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/DrawingCanvas.h"
#include "frames/CFPict.h"
#include "frames/EPSPostScript.h"
#include "frames/EPSPrintRun.h"
#include "frames/FrameTestSupport.h"
#include "framework/AlertPresenter.h"
#include "platform/AppleDouble.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Pictures.h"
#include "platform/QuickDraw.h"
#include "platform/ResourceFork.h"

namespace {

using frametest::Frame;
using frametest::ReadRecord;
using frametest::RecordOf;
using frametest::WriteBoxPict;
using testsupport::FakeFrameDocument;
using testsupport::TempDir;

// A swap file that takes nothing: every picture stays in memory.
class FullSwapDocument : public FakeFrameDocument {
 public:
  SInt32 SaveHandle(Handle, SInt32& length) override {
    length = 0;
    return -1;
  }
};

void WriteText(const std::filesystem::path& path, const std::string& text) {
  testsupport::WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

FSSpec SpecOf(const std::filesystem::path& path) {
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

CFPict& Pict(std::unique_ptr<CFUndef>& frame) { return *dynamic_cast<CFPict*>(frame.get()); }

std::vector<uint8_t> Tail(const std::vector<uint8_t>& bytes, size_t from) {
  return std::vector<uint8_t>(bytes.begin() + long(from), bytes.end());
}

class PictureFrame : public ::testing::Test {
 protected:
  DrawingCanvas canvas{300, 300};
  FakeFrameDocument document;
  TempDir dir;
  std::filesystem::path pictPath = dir / "box.pict";
  std::vector<uint8_t> pictBytes = WriteBoxPict(pictPath, 40, 30);

  std::unique_ptr<CFUndef> Make(const std::string& description, FrameDocument& doc) {
    std::string error;
    auto frame = testsupport::MakeDescribedFrame(description, doc, &error);
    EXPECT_TRUE(frame) << error;
    return frame;
  }
  std::unique_ptr<CFUndef> Picture(const std::string& more = "") {
    return Make("7 x=20 y=20 w=100 h=80 file=" + pictPath.string() + " " + more, document);
  }
};

// ---- Placement ------------------------------------------------------------------------------

TEST_F(PictureFrame, ScalePictRectScalesAboutTheTopLeft) {
  const struct {
    float scale;
    Rect in, out;
  } cases[] = {
      {100, {0, 0, 100, 200}, {0, 0, 100, 200}},       // unchanged
      {50, {0, 0, 100, 200}, {0, 0, 49, 99}},          // trunc(0 + 50 * 201 / 100 - 1) = 99
      {50, {10, 20, 30, 40}, {10, 20, 19, 29}},        // trunc(20 + 50 * 21 / 100 - 1) = 29
      {1e6f, {0, 0, 100, 200}, {0, 0, 32767, 32767}},  // kept inside 16 bits
  };
  auto frame = Picture();
  for (const auto& c : cases) {
    Pict(frame).GetPictureBlock().scaleH = Pict(frame).GetPictureBlock().scaleV = c.scale;
    Rect r = c.in;
    Pict(frame).ScalePictRect(r);
    EXPECT_EQ(r, c.out) << c.scale;
  }
}

TEST_F(PictureFrame, ScaleDeltaNeverBelowTenAndComputedWide) {
  const struct {
    float h, v;
    SInt16 dh, dv;
    float wantH, wantV;
  } cases[] = {
      {100, 100, 20, -10, 120, 90},
      {100, 100, -95, 0, 10, 100},               // 5 is raised to 10
      {30000, 30000, 32767, 0, 9860100, 30000},  // 300 x 32767 does not wrap at 16 bits
  };
  for (const auto& c : cases) {
    auto frame = Picture();
    PictureBlock& block = Pict(frame).GetPictureBlock();
    block.scaleH = c.h;
    block.scaleV = c.v;
    Pict(frame).Invalid(0, 0);
    Pict(frame).SetScaleHVDelta(c.dh, c.dv);
    EXPECT_FLOAT_EQ(block.scaleH, c.wantH);
    EXPECT_FLOAT_EQ(block.scaleV, c.wantV);
  }
  auto frame = Picture("angle=30");
  ASSERT_EQ(Pict(frame).Load(0), 0);
  EXPECT_FALSE(Pict(frame).IsViewChanged()) << "the turned copy is up to date";
  Pict(frame).SetScaleHVDelta(0, 10);
  EXPECT_TRUE(Pict(frame).IsViewChanged()) << "a vertical change alone marks the view";
}

// Where the 40 x 30 picture is drawn in the 100 x 80 frame at (20, 20), borderless: a new
// picture at its own size in the frame's top-left corner; scaled about that corner and moved
// by its pan; fitted, stretched over the whole frame (80 / 30 down, 100 / 40 across: its own
// proportions are not kept), scale and pan left aside.
TEST_F(PictureFrame, ANewPictureSitsAtItsSizeInTheCornerAndFitStretchesItOverTheFrame) {
  const struct {
    const char* what;
    const char* settings;
    Rect view;  // top, left, bottom, right
  } kCases[] = {
      {"new", "", Rect{20, 20, 50, 60}},
      // 50 % of 41 less 1 = 19 across, 200 % of 31 less 1 = 61 down; the pan is (h 5, v 6).
      {"scaled and panned", "scale=50,200 pan=5,6", Rect{26, 25, 87, 44}},
      {"fitted", "fit=1 scale=50,200 pan=5,6", Rect{20, 20, 100, 120}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto frame = Picture(std::string("pen=0 ") + c.settings);
    Rect view;
    ERect corners;
    Pict(frame).MakeViewRect(view, corners, 0);
    EXPECT_EQ(view, c.view);
  }
}

TEST_F(PictureFrame, PositionAndFit) {
  auto frame = Picture("pan=5,6 pangle=30");
  CFPict& pict = Pict(frame);
  pict.SetPosition(10, -4);
  EXPECT_EQ(pict.GetPictureBlock().pan, (Point{2, 15}));
  EXPECT_EQ(pict.SetScale(1), 0);
  EXPECT_EQ(pict.GetPictureBlock().angle, 0) << "fit turns the picture angle off";
  pict.SetPosition(10, 10);
  EXPECT_EQ(pict.GetPictureBlock().pan, (Point{2, 15})) << "a fitted picture does not pan";
  EXPECT_EQ(pict.SetScale(0), 1);
}

// ---- Parking and copies ---------------------------------------------------------------------

TEST_F(PictureFrame, TakenPictureIsParkedAndReadBack) {
  auto frame = Picture();
  CFPict& pict = Pict(frame);
  EXPECT_EQ(pict.GetRotationBlock().cached, 1);
  EXPECT_EQ(pict.GetUnrotatedPicture(), nullptr) << "dropped once parked";
  EXPECT_EQ(pict.GetPictureBlock().size, SInt32(pictBytes.size()));
  ASSERT_EQ(pict.Load(1), 0);
  EXPECT_EQ(PictureBytes(pict.GetCurrentPicture()), pictBytes);
}

// Copy, then delete the first frame: the copy keeps a picture of its own.
TEST_F(PictureFrame, CopyOutlivesTheFirstFrame) {
  FullSwapDocument full;
  for (FakeFrameDocument* doc : {&document, static_cast<FakeFrameDocument*>(&full)}) {
    auto first = Make("7 x=20 y=20 w=100 h=80 file=" + pictPath.string(), *doc);
    auto copy = Make("7", *doc);
    ASSERT_EQ(first->CopyFrame(copy.get()), noErr);
    Pict(first).UnLoad(1);
    first.reset();
    ASSERT_EQ(Pict(copy).Load(1), 0);
    EXPECT_EQ(PictureBytes(Pict(copy).GetCurrentPicture()), pictBytes);
    EXPECT_EQ(Pict(copy).GetPictureBlock().spare, 0);
  }
}

// Without a working swap file the picture stays in memory through saving and copying.
TEST_F(PictureFrame, UnparkedPictureSurvivesWriteAndCopy) {
  FullSwapDocument full;
  auto frame = Make("7 x=20 y=20 w=100 h=80 file=" + pictPath.string(), full);
  EXPECT_EQ(Pict(frame).GetRotationBlock().cached, 0);
  const std::vector<uint8_t> first = RecordOf(*frame);
  const std::vector<uint8_t> second = RecordOf(*frame);
  EXPECT_EQ(first, second);
  EXPECT_EQ(Tail(second, second.size() - pictBytes.size()), pictBytes);
  auto copy = Make("7", full);
  ASSERT_EQ(frame->CopyFrame(copy.get()), noErr);
  EXPECT_EQ(RecordOf(*copy).size(), second.size());
  EXPECT_EQ(Tail(RecordOf(*frame), second.size() - pictBytes.size()), pictBytes);
}

// ---- Stored record --------------------------------------------------------------------------

TEST_F(PictureFrame, EmbeddedRecordRoundTrips) {
  auto frame = Picture("scale=50,75 pan=3,-4 pangle=15");
  const std::vector<uint8_t> bytes = RecordOf(*frame);
  EXPECT_EQ(bytes.size(), size_t(frame->GetSize()) + pictBytes.size());
  auto back = Make("7", document);
  ASSERT_EQ(ReadRecord(*back, bytes), noErr);
  EXPECT_EQ(RecordOf(*back), bytes);
  EXPECT_EQ(Pict(back).GetRotationBlock().cached, 1) << "parked in this document's swap file";
}

TEST_F(PictureFrame, EmbeddedPictureThatCannotBeLoadedFailsTheWrite) {
  auto frame = Picture("embed=1");
  Pict(frame).UnLoad(1);  // nothing parked, nothing in memory
  std::filesystem::remove(pictPath);
  frametest::ScratchFile file;
  EXPECT_NE(frame->Write(file.refNum(), 0), noErr);
}

TEST_F(PictureFrame, DamagedRecordsAreRefused) {
  auto frame = Picture();
  const std::vector<uint8_t> good = RecordOf(*frame);
  const size_t pictAt = good.size() - pictBytes.size() - 174;
  auto with = [&](size_t at, std::vector<uint8_t> value) {
    std::vector<uint8_t> bytes = good;
    std::copy(value.begin(), value.end(), bytes.begin() + long(at));
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"picture size past the end", with(pictAt + 2, {0x00, 0x01, 0x00, 0x00})},
      {"negative picture size", with(pictAt + 2, {0xFF, 0xFF, 0xFF, 0xF0})},
      // Opcode FFFF where the version opcode was: a length from the header runs past the end.
      {"damaged picture bytes", with(good.size() - pictBytes.size() + 10, {0xFF, 0xFF})},
      {"file name of 64 characters", with(pictAt + 42, {64})},
      {"scale not a number", with(pictAt + 20, {0x7F, 0xC0, 0x00, 0x00})},
      {"blocks cut short", std::vector<uint8_t>(good.begin(), good.begin() + long(pictAt) + 100)},
  };
  for (const auto& c : cases) {
    auto back = Make("7", document);
    EXPECT_NE(ReadRecord(*back, c.bytes), noErr) << c.what;
  }
}

// ---- Text-wrap outline ----------------------------------------------------------------------

TEST_F(PictureFrame, TransparentOutlineFollowsThePicture) {
  auto frame = Picture("back=255 pen=0");
  CFPict& pict = Pict(frame);
  POLY list;
  ASSERT_EQ(pict.GetActualPOLY(list, kMaxPOLYPoints), 1);
  EXPECT_EQ(pict.GetCachedOutline().count, CFPict::kCachedOutlinePoints);
  EXPECT_EQ(list.count, 2 * CFPict::kCachedOutlinePoints) << "an edge a point";
  // Every sampled row: 30 rows of picture grown by 1 point each way are 32 rows.
  POLY all;
  pict.MakeActualPOLY(all, 123, 0);
  EXPECT_EQ(all.count, 2 * 32 + 1);
  EXPECT_EQ(all.points[0], all.points[all.count - 1]);
  EXPECT_EQ(all.points[0], (Point{19, 61})) << "right end of the top row: 20 + 40 + 1";
  auto bordered = Picture("back=255 pen=2");
  POLY box;
  Pict(bordered).MakeActualPOLY(box, 123, 0);
  EXPECT_EQ(box.count, 4) << "a frame with a pen wraps round its rectangle";
}

// ---- PostScript text ------------------------------------------------------------------------

TEST(PostScriptText, Pieces) {
  const Point square[] = {{10, 20}, {10, 120}, {60, 120}, {60, 20}};
  std::string clip;
  SetClipStr(square, 4, clip);
  EXPECT_EQ(clip, " newpath 20 10 moveto 120 10 lineto 120 60 lineto 20 60 lineto closepath clip ");
  std::string scale;
  SetScaleStr(1.5, -2, 2, scale);
  EXPECT_EQ(scale, " 1.50 -2 scale ") << "DoubleToString keeps a shown fraction's zeros";
  std::string moves;
  SetTranslateStr(-12, 7, moves);
  SetRotateStr(-30, moves);
  EXPECT_EQ(moves, " -12 7 translate  -30 rotate ");
}

// The picture comments recorded while `draw` runs, as kind and text.
std::vector<std::pair<short, std::string>> CommentsOf(const std::function<void()>& draw) {
  const Rect frame{0, 0, 300, 300};
  PicHandle picture = OpenPicture(&frame);
  draw();
  ClosePicture();
  std::vector<PictComment> recorded;
  EXPECT_EQ(GetPictComments(picture, &recorded), noErr);
  KillPicture(picture);
  std::vector<std::pair<short, std::string>> comments;
  for (const PictComment& c : recorded)
    comments.emplace_back(c.kind, std::string(c.data.begin(), c.data.end()));
  return comments;
}

TEST_F(PictureFrame, ClipPathOfFortyPointsGoesInPieces) {
  std::vector<Point> points;
  for (SInt16 i = 0; i < 40; ++i) points.push_back(Point{SInt16(100 + i), SInt16(200 + 3 * i)});
  const auto comments = CommentsOf([&] { SendClipPstStr(points.data(), 40); });
  ASSERT_GT(comments.size(), 2u);
  std::string whole;
  for (size_t i = 0; i < comments.size(); ++i) {
    EXPECT_EQ(comments[i].first, picPostScriptHandle);
    const std::string& text = comments[i].second;
    const std::string end = i + 1 < comments.size() ? " lineto " : "closepath clip ";
    EXPECT_EQ(text.substr(text.size() - end.size()), end) << i;
    whole += text;
  }
  std::string expected;
  SetClipStr(points.data(), 40, expected);
  EXPECT_EQ(whole, expected);
}

// ---- Bounding boxes and EPS files -----------------------------------------------------------

TEST(EPSBoundingBox, BothParsers) {
  const struct {
    const char* line;
    Rect scanned, parsed;  // top, left, bottom, right
  } cases[] = {
      {"%%BoundingBox: 0 0 612 792", {0, 0, 792, 612}, {0, 0, 792, 612}},
      {"%%BoundingBox: 10.7 20 30 40", {20, 10, 40, 30}, {20, 10, 40, 30}},
      // A second separator: GetBBox skips one character only, so the next number is empty.
      {"%%BoundingBox: 1  2 3 4", {2, 1, 4, 3}, {0, 1, 3, 2}},
      {"%%BoundingBox: (atend)", {0, 0, 0, 0}, {0, 0, 0, 0}},
      // A run of 40 digits is read from its first 15, and kept within half the 16-bit plane
      // each way, as every corner is: width and centre stay 16-bit numbers.
      {"%%BoundingBox: 1234567890123456789012345678901234567890 5 6 7",
       {5, 16383, 7, 6},
       {5, 16383, 7, 6}},
      {"%%BoundingBox: -30000 -20000 30000 32767",
       {-16384, -16384, 16383, 16383},
       {-16384, -16384, 16383, 16383}},
  };
  for (const auto& c : cases) {
    const std::string line = c.line;
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(line.data()), line.size());
    Rect box{1, 1, 1, 1};
    scan(bytes.subspan(14), box);
    EXPECT_EQ(box, c.scanned) << c.line;
    GetBBox(bytes, box);
    EXPECT_EQ(box, c.parsed) << c.line;
  }
}

TEST(EPSBoundingBox, FoundAnywhereInTheFile) {
  TempDir dir;
  const struct {
    std::string text;
    Rect box;
  } cases[] = {
      {"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 612 792\n", {0, 0, 792, 612}},
      {std::string(5000, '%').append("\n%%BoundingBox: 1 2 3 4\n"), {2, 1, 4, 3}},  // the end
      {"%!PS\nno box here\n", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    WriteText(dir / "file.eps", c.text);
    Rect box{9, 9, 9, 9};
    EXPECT_EQ(EPSFReadBound(SpecOf(dir / "file.eps"), box), 0);
    EXPECT_EQ(box, c.box);
    box = Rect{9, 9, 9, 9};
    EXPECT_EQ(GetBoundingBox(SpecOf(dir / "file.eps"), box), noErr);
    EXPECT_EQ(box, c.box);
  }
  WriteText(dir / "file.txt", "%%BoundingBox: 0 0 1 1\n");
  Rect box;
  EXPECT_EQ(EPSFReadBound(SpecOf(dir / "file.txt"), box), 1) << "not an EPSF file";
}

// A DOS binary EPS: its PostScript section is the data.
TEST(EPSBoundingBox, DosBinarySection) {
  TempDir dir;
  const std::string postScript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 5 6 7 8\n";
  std::vector<uint8_t> bytes = {0xC5, 0xD0, 0xD3, 0xC6, 30, 0, 0, 0, uint8_t(postScript.size()),
                                0,    0,    0};
  bytes.resize(30, 0);
  bytes.insert(bytes.end(), postScript.begin(), postScript.end());
  bytes.insert(bytes.end(), 100, 0xAA);  // a TIFF preview, say
  testsupport::WriteFileBytes(dir / "binary.eps", bytes);
  std::vector<uint8_t> section;
  ASSERT_EQ(ReadEPSFile(SpecOf(dir / "binary.eps"), section), noErr);
  EXPECT_EQ(std::string(section.begin(), section.end()), postScript);
  Rect box;
  EXPECT_EQ(EPSFReadBound(SpecOf(dir / "binary.eps"), box), 0);
  EXPECT_EQ(box, (Rect{6, 5, 8, 7}));
  bytes[8] = 0xFF;  // a section past the end
  testsupport::WriteFileBytes(dir / "binary.eps", bytes);
  EXPECT_NE(ReadEPSFile(SpecOf(dir / "binary.eps"), section), noErr);
}

// An EPS file's preview is the first 'PICT' of its resource fork (its AppleDouble companion).
TEST_F(PictureFrame, EPSPreviewFromTheResourceFork) {
  const std::filesystem::path eps = dir / "art.eps";
  WriteText(eps, "%!PS\n%%BoundingBox: 0 0 200 100\n");
  std::vector<ResourceRecord> resources(2);
  resources[0].type = resources[1].type = FourCC("PICT");
  resources[0].id = 256;
  resources[0].data = pictBytes;
  resources[1].id = 257;
  resources[1].data = WriteBoxPict(dir / "other.pict", 10, 10);
  AppleDouble companion;
  ASSERT_EQ(EncodeResourceFork(resources, &companion.resourceFork), noErr);
  ASSERT_EQ(WriteAppleDouble(eps, companion), noErr);
  PicHandle preview = EPSImport(SpecOf(eps));
  ASSERT_TRUE(preview);
  EXPECT_EQ(PictureBytes(preview), pictBytes);
  KillPicture(preview);
}

// The placeholder of an EPS file is its name framed in its box, for any box.
TEST_F(PictureFrame, EPSPlaceholderForAnyBox) {
  for (const char* box : {"0 0 200 100", "0 0 3 2", "5 5 5 5", ""}) {
    WriteText(dir / "art.eps", std::string("%!PS\n%%BoundingBox: ") + box + "\n");
    PicHandle picture = EPSImport(SpecOf(dir / "art.eps"));
    if (picture) {
      EXPECT_EQ(CheckPicture(picture), noErr) << box;
      KillPicture(picture);
    }
  }
}

// An EPS picture printed in mode 3 sends its file between the begin and end texts.
TEST_F(PictureFrame, EPSFileIsSentInPieces) {
  std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n";
  eps += std::string(9000 - eps.size() - 1, '%') + "\n";
  WriteText(dir / "art.eps", eps);
  auto frame = Make("7 x=20 y=20 w=100 h=80 file=" + (dir / "art.eps").string(), document);
  frame->SetPrinter(1, 3, Point());
  const auto comments = CommentsOf([&] { frame->Draw(0); });
  frame->SetPrinter(0, 0, Point());
  std::vector<std::pair<short, std::string>> sent;
  for (const auto& c : comments)
    if (c.first >= picPostScriptBegin && c.first <= picPostScriptHandle) sent.push_back(c);
  ASSERT_GE(sent.size(), 9u);
  EXPECT_EQ(sent.front().first, picPostScriptBegin);
  EXPECT_EQ(sent.back().first, picPostScriptEnd);
  EXPECT_EQ(sent[1].second, SetPstStrBegin());
  size_t begin = 0;
  while (begin < sent.size() && sent[begin].second != "%%BeginDocument:A\n") ++begin;
  ASSERT_LT(begin + 4, sent.size());
  EXPECT_EQ(sent[begin + 1].second.size(), 4096u);
  EXPECT_EQ(sent[begin + 2].second.size(), 4096u);
  EXPECT_EQ(sent[begin + 3].second.size(), 808u);
  EXPECT_EQ(sent[begin + 1].second + sent[begin + 2].second + sent[begin + 3].second, eps);
  EXPECT_EQ(sent[begin + 4].second, "%%EndDocument\n");
  EXPECT_EQ(sent[sent.size() - 2].second, SetPstStrEnd());

  // A file that is gone prints the preview between gsave and grestore instead.
  std::filesystem::remove(dir / "art.eps");
  frame->SetPrinter(1, 3, Point());
  const auto fallback = CommentsOf([&] { frame->Draw(0); });
  frame->SetPrinter(0, 0, Point());
  bool begun = false, saved = false;
  for (const auto& c : fallback) {
    begun |= c.first == picPostScriptBegin;
    saved |= c.second == "gsave";
  }
  EXPECT_FALSE(begun);
  EXPECT_TRUE(saved);
}

// ---- Pixel cache and transparency ----------------------------------------------------------

// A PICT file whose 40 by 30 frame is erased white, with a black 20 by 10 box in its middle.
void WriteBoxOnWhitePict(const std::filesystem::path& path) {
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(8, 8);
  SetPort(port);
  const Rect frame{0, 0, 30, 40}, box{10, 10, 20, 30};
  PicHandle picture = OpenPicture(&frame);
  EraseRect(&frame);
  PaintRect(&box);
  ClosePicture();
  EXPECT_EQ(WritePictFile(path.string(), picture), noErr);
  KillPicture(picture);
  SetPort(kept);
  DisposePort(port);
}

void PaintCanvasRed() {
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  const Rect all{0, 0, 300, 300};
  PaintRect(&all);
  ForeColor(blackColor);
}

// Printed for a PostScript printer, a transparent picture that is not turned goes through
// pixels: its white leaves what lies beneath, as on screen; an opaque frame covers it.
TEST_F(PictureFrame, ATransparentPictureLetsTheGroundThroughOnAPostScriptPrinter) {
  WriteBoxOnWhitePict(dir / "white.pict");
  const struct {
    int back;
    RGBColor corner;  // the picture's white corner, at (22, 22)
  } cases[] = {{255, {0xFFFF, 0, 0}}, {1, {0xFFFF, 0xFFFF, 0xFFFF}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back);
    auto frame = Make("7 x=20 y=20 w=100 h=80 pen=0 fpat=2 back=" + std::to_string(c.back) +
                          " file=" + (dir / "white.pict").string(),
                      document);
    PaintCanvasRed();
    frame->SetPrinter(1, 3, Point());
    frame->Draw(0);
    frame->SetPrinter(0, 0, Point());
    EXPECT_EQ(canvas.Pixel(22, 22), c.corner);
    EXPECT_TRUE(canvas.Black(40, 35)) << "the box: 20 + 10 + 10, 20 + 10 + 5";
  }
}

// Without memory for its pixel cache a transparent picture shows the low-memory alert and is
// drawn directly.
TEST_F(PictureFrame, NoMemoryForThePixelCacheWarnsAndTheTransparentPictureIsDrawnDirectly) {
  clock_testing::UseVirtualClock(10000);  // past the 500 ticks before a first warning
  HeadlessAlerts().shown.clear();
  auto frame = Picture("back=255 pen=0");
  SetAllocationLimitForTesting(20000);  // 40 x 30 x 4 + 20,000 = 24,800 bytes asked
  frame->Draw(0);
  SetAllocationLimitForTesting(-1);
  clock_testing::UseRealClock();
  ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
  EXPECT_EQ(HeadlessAlerts().shown[0].alertId, 2066);
  EXPECT_NE(HeadlessAlerts().shown[0].text.find("24800 bytes are needed"), std::string::npos)
      << HeadlessAlerts().shown[0].text;
  EXPECT_TRUE(canvas.Black(40, 35)) << "the picture, drawn without its cache";
}

// ---- A print run's EPS files ------------------------------------------------------------

// A print run over a label in doc/ whose EPS file was made in old/ and then moved.
class EPSPrintRunTest : public PictureFrame {
 protected:
  std::filesystem::path old = dir / "old", doc = dir / "doc", myLabels = dir / "My Labels",
                        elsewhere = dir / "elsewhere";
  std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n";

  void SetUp() override {
    for (const auto& folder : {old, doc, myLabels, elsewhere})
      std::filesystem::create_directories(folder);
    WriteText(old / "art.eps", eps);
    HeadlessAlerts().shown.clear();
  }
  void TearDown() override { document.printRun = nullptr; }

  std::unique_ptr<CFUndef> EPSFrame() {
    return Make("7 x=20 y=20 w=100 h=80 file=" + (old / "art.eps").string(), document);
  }
  // Whether printing the frame in mode 3 sent the file (else it drew its preview).
  bool PrintSends(CFUndef& frame) {
    frame.SetPrinter(1, 3, Point());
    const auto comments = CommentsOf([&] { frame.Draw(0); });
    frame.SetPrinter(0, 0, Point());
    bool sent = false;
    for (const auto& c : comments) sent |= c.second == "%%BeginDocument:A\n";
    return sent;
  }
};

TEST_F(EPSPrintRunTest, AMovedFileIsLookedForInTheLabelsFoldersOnlyAndReportedOncePerRun) {
  const struct {
    const char* where;
    std::filesystem::path folder;
    bool found;
  } cases[] = {
      {"the document's folder", doc, true},
      {"My Labels", myLabels, true},
      {"another folder", elsewhere, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    HeadlessAlerts().shown.clear();
    auto first = EPSFrame();
    auto second = EPSFrame();
    std::filesystem::rename(old / "art.eps", c.folder / "art.eps");
    EPSPrintRun run(doc, myLabels);
    document.printRun = &run;
    // Two labels of one run, two frames of the same file.
    for (int label = 0; label < 2; ++label) {
      EXPECT_EQ(PrintSends(*first), c.found);
      EXPECT_EQ(PrintSends(*second), c.found);
    }
    if (c.found) {
      EXPECT_EQ(FSSpecToPath(Pict(first).GetPictureBlock().file), c.folder / "art.eps");
      EXPECT_TRUE(HeadlessAlerts().shown.empty());
    } else {
      ASSERT_EQ(HeadlessAlerts().shown.size(), 1u);
      const AlertRequest& alert = HeadlessAlerts().shown.front();
      EXPECT_EQ(alert.alertId, 2062);
      EXPECT_NE(alert.text.find("The EPS picture could not be printed."), std::string::npos)
          << alert.text;
      EXPECT_NE(alert.text.find("art.eps was found neither"), std::string::npos) << alert.text;
      // The next run reports it again.
      EPSPrintRun next(doc, myLabels);
      document.printRun = &next;
      EXPECT_FALSE(PrintSends(*first));
      EXPECT_EQ(HeadlessAlerts().shown.size(), 2u);
    }
    EXPECT_EQ(run.GetSendError(), noErr);
    std::filesystem::rename(c.folder / "art.eps", old / "art.eps");
  }
}

// A name from a document never reaches outside the searched folders.
TEST_F(EPSPrintRunTest, ANameIsLookedForOnlyInsideTheFolders) {
  std::filesystem::create_directories(doc / "sub");
  WriteText(doc / "sub" / "art.eps", eps);
  WriteText(dir / "art.eps", eps);
  EPSPrintRun run(doc, myLabels);
  for (const char* name : {"sub/art.eps", "../art.eps", "..", ".", ""}) {
    FSSpec lost = SpecOf(old / "art.eps");
    StdToP(name, lost.name);
    FSSpec found;
    EXPECT_FALSE(run.NameFileSearch(lost, &found)) << name;
  }
}

TEST_F(EPSPrintRunTest, AnErrorWhileSendingReachesThePrintJob) {
  eps += std::string(9000, '%') + "\n";
  WriteText(old / "art.eps", eps);
  auto frame = EPSFrame();
  EPSPrintRun run(doc, myLabels);
  document.printRun = &run;
  frame->SetPrinter(1, 3, Point());
  frame->Draw(0);
  EXPECT_EQ(run.GetSendError(), noErr);
  // The file's 4096-byte pieces cannot be copied for their comments.
  SetAllocationLimitForTesting(4000);
  frame->Draw(0);
  SetAllocationLimitForTesting(-1);
  frame->SetPrinter(0, 0, Point());
  EXPECT_EQ(run.GetSendError(), memFullErr);
}

}  // namespace
