// The field picture frame: the bold bracketed name in design, the picture of the record's path
// in preview and print, imported once for consecutive records that name the same file, and the
// placeholder for paths that name no picture file (missing, a folder, a pipe, a device).
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "foundation/DrawingCanvas.h"
#include "foundation/UText.h"
#include "frames/CFFieldPict.h"
#include "frames/FrameTestSupport.h"
#include "frames/PictureImport.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "support/StandInPicImport.h"

namespace {

using testsupport::FakeFrameDocument;

int gFieldPictImports = 0;

PicHandle CountingImport(const FSSpec& file, OSType type) {
  ++gFieldPictImports;
  return testsupport::StandInPicImport(file, type);
}

// A PNG of a filled square of the size, written by our own port.
void WriteSquarePng(const std::filesystem::path& path, SInt16 side) {
  GrafPtr kept;
  GetPort(&kept);
  GrafPtr port = NewImagePort(side, side);
  SetPort(port);
  const Rect all{0, 0, side, side};
  PaintRect(&all);
  WritePortPNG(port, path.string());
  SetPort(kept);
  DisposePort(port);
}

Rect BoundsOf(PicHandle picture) {
  Rect r{};
  if (picture) QDGetPictureBounds(picture, &r);
  return r;
}

// The width of one line of text in font 21, 12 points, in a face.
short LineWidth(const std::string& text, short face) {
  UText::Save();
  SetTextAttr(21, 12, face, srcOr, nullptr, false);
  Str255 p;
  StdToP(text, p);
  const short width = StringWidth(p);
  UText::Restore();
  return width;
}

std::string MissingPictureText() {
  Str255 text;
  GetIndString(text, 4010, 6);
  return PToStd(text);
}

class FieldPictureFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    gFieldPictImports = 0;
    WriteSquarePng(dir / "a.png", 20);
    WriteSquarePng(dir / "b.png", 30);
  }
  void TearDown() override { SetPicImport(nullptr); }
  std::unique_ptr<CFFieldPict> Make() {
    auto frame = frametest::Frame("15 x=10 y=10 w=100 h=80 pen=0", document);
    SetPicImport(&CountingImport);  // in place of the description's stand-in
    return std::unique_ptr<CFFieldPict>(static_cast<CFFieldPict*>(frame.release()));
  }
  // The bounds of the picture the frame shows now.
  static Rect Shown(CFFieldPict& frame) {
    if (frame.Load(1) != 0) return Rect{};
    const Rect bounds = BoundsOf(frame.GetCurrentPicture());
    frame.UnLoad(0);
    return bounds;
  }

  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
  testsupport::TempDir dir;
  frametest::PreviewSamples samples;
};

TEST_F(FieldPictureFrame, DesignShowsTheBoldBracketedNameOfField18) {
  auto frame = Make();
  FrameInfo info;
  frame->GetFrameInfo(info);
  EXPECT_EQ(info.fieldID, kFieldImagePath);
  Str255 name;
  BaseFieldID2Name(kFieldImagePath, name, true, true);
  ASSERT_EQ(name[1], '[');
  EXPECT_EQ(Shown(*frame), (Rect{0, 0, 12, LineWidth(PToStd(name), bold)}));
  EXPECT_NE(LineWidth(PToStd(name), bold), LineWidth(PToStd(name), normal)) << "it is bold";
  EXPECT_EQ(gFieldPictImports, 0);
}

TEST_F(FieldPictureFrame, ConsecutiveRecordsNamingOneFileImportItOnce) {
  auto frame = Make();
  frame->SetPrinter(1, 1, Point{});
  const struct {
    std::filesystem::path path;
    int imports;  // so far
    SInt16 side;
  } records[] = {{dir / "a.png", 1, 20},
                 {dir / "a.png", 1, 20},
                 {dir / "b.png", 2, 30},
                 {dir / "b.png", 2, 30},
                 {dir / "a.png", 3, 20}};
  for (const auto& r : records) {
    samples.Set(kFieldImagePath, r.path.string());
    frame->Draw(0);
    EXPECT_EQ(gFieldPictImports, r.imports) << r.path;
    EXPECT_EQ(Shown(*frame), (Rect{0, 0, r.side, r.side})) << r.path;
  }
  frame->SetPrinter(0, 0, Point{});
}

// In preview the placeholder line; on paper nothing inside the frame, unless the document
// prints placeholders. A pipe, a device or a folder opens nothing and is a missing file.
TEST_F(FieldPictureFrame, PathsThatNameNoPictureFileGiveThePlaceholder) {
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  const Rect placeholder{0, 0, 12, LineWidth(MissingPictureText(), bold)};
  ASSERT_FALSE(MissingPictureText().empty());
  for (const std::string& path : {std::string(), (dir / "none.png").string(), dir.path().string(),
                                 (dir / "pipe").string(), std::string("/dev/zero")}) {
    samples.Set(kFieldImagePath, path);
    auto frame = Make();
    frame->SetBasePreview(1);
    EXPECT_EQ(Shown(*frame), placeholder) << "'" << path << "'";
    frame->SetPrinter(1, 1, Point{});
    EXPECT_NE(frame->Load(0), 0) << path;
    EXPECT_EQ(frame->GetCurrentPicture(), nullptr) << path << ": nothing prints";
    document.printsPlaceholders = true;
    EXPECT_EQ(frame->Load(0), 0) << path;
    EXPECT_EQ(BoundsOf(frame->GetCurrentPicture()), placeholder) << path;
    document.printsPlaceholders = false;
    frame->SetPrinter(0, 0, Point{});
  }
  EXPECT_EQ(gFieldPictImports, 0);
}

TEST_F(FieldPictureFrame, PathsResolveAsLinuxOrClassicPathsFromTheFolder) {
  std::filesystem::create_directory(dir / "pics");
  WriteSquarePng(dir / "pics" / "c.png", 10);
  ASSERT_EQ(mkfifo((dir / "pics" / "pipe").c_str(), 0600), 0);
  FSSpec folder;
  ASSERT_EQ(FSMakeFSSpecFromPath(dir.path(), &folder), noErr);
  const SInt32 dirID = FolderIDForPath(dir.path());
  const struct {
    std::string path;
    short result;
    std::filesystem::path names;  // when found
  } cases[] = {
      {(dir / "pics" / "c.png").string(), noErr, dir / "pics" / "c.png"},  // absolute
      {"pics/c.png", noErr, dir / "pics" / "c.png"},                       // from the folder
      {":pics:c.png", noErr, dir / "pics" / "c.png"},                      // classic, partial
      {"pics", 1, {}},                                                     // a folder
      {"pics/", 1, {}},
      {"pics/pipe", fnfErr, {}},
      {"/dev/zero", fnfErr, {}},
      {":pics:none.png", fnfErr, {}},
  };
  for (const auto& c : cases) {
    Str255 path;
    StdToP(c.path, path);
    FSSpec spec;
    EXPECT_EQ(CFFieldPict::PathToFSSpec(folder.vRefNum, dirID, path, &spec), c.result) << c.path;
    if (c.result == noErr) {
      EXPECT_EQ(FSSpecToPath(spec), c.names) << c.path;
    }
  }
}

}  // namespace
