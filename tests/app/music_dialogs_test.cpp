// The music-track dialog and its preview, and the playlist dialog, run headless against a fake
// document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppRegistration.h"
#include "app/CQIPane.h"
#include "app/CQuickiTunes.h"
#include "app/CiTunesPlayList.h"
#include "document/DocumentDialogs.h"
#include "document/MusicDialogHost.h"
#include "foundation/DialogsFixture.h"
#include "platform/PngIO.h"
#include "platform/Sound.h"
#include "support/ImageCompare.h"

namespace {

using Pieces = std::vector<TrackPreviewPiece>;

}  // namespace

// Defined outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, in the namespace of the type itself. With it, a failed comparison of pieces shows text
// and position, such as {Time  at 140,40}, not raw bytes.
void PrintTo(const TrackPreviewPiece& p, std::ostream* os) {
  *os << "{" << p.text << " at " << p.h << "," << p.v << "}";
}

namespace {

// Ten pixels a character: "Song " 50, "Artist " 70, "Album " 60, "Time " 50.
SInt16 TenEach(const std::string& text) { return SInt16(10 * text.size()); }

// The ten flags are, in order: close up gaps, close up lines, then show Song, Artist, Album, Time,
// then a new line for each of those four. The dialog tests below spell their flags in the same
// order.
TEST(TrackPreview, FieldNamesFollowTheShowNewLineAndCloseUpFlags) {
  const Rect area{10, 10, 200, 300};  // lines 15 apart; the first base line at 25
  struct Case {
    const char* what;
    TiTunes flags;
    Pieces pieces;
  };
  // With Album hidden inside a line, Time starts at 10 + 70 (Artist) + 60 (the blank for Album) =
  // 140. With gaps closed up the 60 is not added and it starts at 80. A hidden field that has its
  // own line still uses up 15 of height, so Time lands on 70, unless lines are closed up too.
  const Case cases[] = {
      {"every field on its own line",
       kDefaultTrackFlags,
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Album ", 10, 55}, {"Time ", 10, 70}}},
      {"Album hidden: its line stays, empty",
       {{0, 0, 1, 1, 0, 1, 1, 1, 1, 1}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 10, 70}}},
      {"Album hidden within a line: a blank of its width",
       {{0, 0, 1, 1, 0, 1, 1, 1, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 140, 40}}},
      {"the same with gaps closed up",
       {{1, 0, 1, 1, 0, 1, 1, 1, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 10, 40}, {"Time ", 80, 40}}},
      {"gaps and lines closed up, Song and Time shown: two lines, no blank",
       {{1, 1, 1, 0, 0, 1, 1, 1, 1, 1}},
       {{"Song ", 10, 25}, {"Time ", 10, 40}}},
      {"all on one line",
       {{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
       {{"Song ", 10, 25}, {"Artist ", 60, 25}, {"Album ", 130, 25}, {"Time ", 190, 25}}},
      {"a hidden Song starts no line of its own",
       {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0}},
       {{"Artist ", 10, 25}}},
      {"nothing shown", {{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayoutTrackPreview(c.flags, area, 15, TenEach), c.pieces) << c.what;
}

}  // namespace

namespace {

// A document with a tool, a selection of frames of one kind and the tool's flags; it logs what
// the dialog asks of it.
class FakeDocument : public MusicDialogHost {
 public:
  // The commander is borrowed: the tests pass the fixture's app, and nothing here deletes it.
  explicit FakeDocument(Commander* commander) : commander_(commander) {}

  Commander* GetDialogCommander() override { return commander_; }
  SInt16 GetCurrentTool() override { return tool; }
  void SetCurrentTool(SInt16 t) override {
    log.push_back("tool " + std::to_string(t));
    tool = t;
  }
  SInt32 GetSelectedCount() override { return SInt32(frames.size()); }
  // 0 is what an empty selection reports; a test also sets `kind` to 0 by hand to stand for frames
  // of mixed kinds.
  SInt16 GetSelectedFrameKind() override { return frames.empty() ? 0 : kind; }
  TiTunes GetSelectedTrackFlags(SInt32 n) override { return frames[size_t(n)]; }
  // The log entry carries the frame's index, so a test can check which frames were written and in
  // what order relative to the redraw and undo calls.
  void SetSelectedTrackFlags(SInt32 n, const TiTunes& flags) override {
    log.push_back("frame " + std::to_string(n));
    frames[size_t(n)] = flags;
  }
  // Hands out the member itself, so edits through the pointer land in `toolFlags` and leave no
  // entry in the log. The pointer is good only as long as this document lives.
  TiTunes* GetTrackToolFlags() override { return &toolFlags; }
  void DrawSelectionMarks() override { log.push_back("marks"); }
  void RedrawChangedFrames() override { log.push_back("redraw"); }
  void RecordUndo(SInt16 undoKind) override { log.push_back("undo " + std::to_string(undoKind)); }

  SInt16 tool = kArrowTool;
  SInt16 kind = kMusicTrackFrame;
  std::vector<TiTunes> frames;
  TiTunes toolFlags = kDefaultTrackFlags;
  // Calls that change or draw something are logged in the order they come; the plain getters are
  // not, so an expected log holds effects only.
  std::vector<std::string> log;

 private:
  Commander* commander_;
};

// Compares all kFlagCount entries, since TiTunes is a plain struct compared here without an
// operator==.
bool SameFlags(const TiTunes& a, const TiTunes& b) {
  return std::equal(a.flag, a.flag + TiTunes::kFlagCount, b.flag);
}

class MusicDialogsTest : public DialogsTest {
 protected:
  // Where a box of a layout lies on the desktop (left of its middle, on the box itself), from a
  // copy of the window made for the look.
  Point BoxPoint(ResIDT layoutID, PaneIDT id) {
    // The dialog functions under test open their window themselves and run it to the end, so the
    // click has to be worked out beforehand from a second window of the same layout. The point
    // holds because both windows open at the same place.
    Window* w = Window::CreateWindow(layoutID, app.get());
    EXPECT_TRUE(w) << LastLayoutError();
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so the null window needs its own way out.
    if (!w) return {};
    Point p = BoxPoint(w, id);
    delete w;
    return p;
  }
  static Point BoxPoint(Window* w, PaneIDT id) {
    Rect r;
    Pane* box = w->FindPaneByID(id);
    box->CalcPortFrameRect(r);
    // The offset counts from the box's centre: for a box 100 wide it is -50 + 8 = -42, a point 8
    // pixels inside the left edge, where the check mark is rather than its label.
    return GlobalCenter(box, SInt16(-(r.right - r.left) / 2 + 8), 0);
  }
  // Keys and clicks are queued before the dialog is called, because the call returns only once the
  // dialog has ended. Clicks must be posted before the key that closes it.
  static void PressReturn() { Headless().PostKey(kReturnChar, kVKReturn); }
  static void PressEscape() { Headless().PostKey(kEscapeChar, kVKEscape); }
};

// The second case hides Album yet keeps its new-line flag at 1: that flag must come back from
// GetData even though its box is disabled.
TEST_F(MusicDialogsTest, BoxesShowTheFlagsTheyAreGivenAndGiveThemBack) {
  const TiTunes cases[] = {
      kDefaultTrackFlags,
      {{1, 1, 1, 0, 0, 1, 1, 0, 1, 1}},
      {{0, 1, 0, 0, 0, 0, 1, 1, 1, 1}},
  };
  for (const TiTunes& flags : cases) {
    auto* dialog = dynamic_cast<CQuickiTunes*>(Open(kQuickiTunesLayout));
    ASSERT_TRUE(dialog);
    dialog->SetData(flags);
    TiTunes back{};
    dialog->GetData(&back);
    EXPECT_TRUE(SameFlags(back, flags));
    // Show flags and new-line flags run in the same field order, so one n picks both halves of a
    // pair: n = 2 is Album, with flags 4 and 8.
    for (short n = 0; n < kMusicFieldCount; ++n)  // a new-line box only while its field shows
      EXPECT_EQ(
          dialog->FindPaneByID(CQuickiTunes::kFirstBox + TiTunes::kNewLineSong + n)->IsEnabled(),
          flags.flag[TiTunes::kShowSong + n] != 0);
    auto* preview = FindPane<CQIPane>(dialog, CQuickiTunes::kPreviewPane);
    EXPECT_TRUE(SameFlags(preview->GetFlags(), flags));
    delete dialog;
  }
  const std::vector<unsigned char> bytes[] = {
      {1, 1, 1, 1, 1, 0, 0}, {0, 1, 0, 0, 1, 1, 0}, {1, 0, 0, 0, 0, 0, 1}};
  for (const auto& b : bytes) {
    auto* dialog = dynamic_cast<CiTunesPlayList*>(Open(kiTunesPlayListLayout));
    ASSERT_TRUE(dialog);
    dialog->SetData(b.data());
    // Filled with 9, a value no case uses, so a byte that GetData fails to write shows up in the
    // comparison.
    std::vector<unsigned char> back(CiTunesPlayList::kByteCount, 9);
    dialog->GetData(back.data());
    EXPECT_EQ(back, b);
    delete dialog;
  }
}

TEST_F(MusicDialogsTest, HidingAFieldDisablesItsNewLineBoxAndRedrawsThePreview) {
  auto* dialog = dynamic_cast<CQuickiTunes*>(Open(kQuickiTunesLayout));
  ASSERT_TRUE(dialog);
  dialog->SetData(kDefaultTrackFlags);
  auto* preview = FindPane<CQIPane>(dialog, CQuickiTunes::kPreviewPane);
  // Album starts shown, so the first click gives 0 and the second gives 1 again; the order of the
  // two values matters.
  for (int on : {0, 1}) {
    Headless().PostClick(BoxPoint(dialog, 6205));  // show Album
    RunScript(dialog);
    EXPECT_EQ(dialog->FindPaneByID(6209)->IsEnabled(), on == 1);
    EXPECT_EQ(preview->GetFlags().flag[4], on);
  }
}

// The preview pane's pixels, cut from the dialog's window.
void SavePreview(Window* dialog, const std::filesystem::path& path) {
  // The window has to be drawn first, as the PNG is written from the pixels in its port.
  dialog->Draw(nullptr);
  const std::string whole = path.string() + ".window.png";
  // A failed ASSERT returns from this helper only. The calling test goes on to its comparison with
  // the golden image.
  ASSERT_EQ(WritePortPNG(dialog->GetWindowPort(), whole), noErr);
  PixelImage window, pane;
  ASSERT_EQ(ReadPng(whole, &window), noErr);
  Rect r;
  dialog->FindPaneByID(CQuickiTunes::kPreviewPane)->CalcPortFrameRect(r);
  pane.width = r.right - r.left;
  pane.height = r.bottom - r.top;
  // Pixels are appended row by row, with right and bottom exclusive, which gives exactly width *
  // height of them.
  for (int v = r.top; v < r.bottom; ++v)
    for (int h = r.left; h < r.right; ++h) pane.pixels.push_back(window.at(h, v));
  ASSERT_EQ(WritePng(path.string(), pane), noErr);
}

TEST_F(MusicDialogsTest, ThePreviewMatchesTheGoldenImages) {
  const struct {
    const char* golden;
    TiTunes flags;
  } cases[] = {
      // Album hidden: its name drops out and its line stays empty
      {"album_hidden.png", {{0, 0, 1, 1, 0, 1, 1, 1, 1, 1}}},
      // gaps and lines closed up, only Song and Time shown: two lines, no blank
      {"song_and_time.png", {{1, 1, 1, 0, 0, 1, 1, 1, 1, 1}}},
  };
  for (const auto& c : cases) {
    auto* dialog = dynamic_cast<CQuickiTunes*>(Open(kQuickiTunesLayout));
    ASSERT_TRUE(dialog);
    dialog->SetData(c.flags);
    SavePreview(dialog, dir / c.golden);
    EXPECT_TRUE(testsupport::PngMatchesGolden(
        dir / c.golden, testsupport::TestData(std::string("golden/music/") + c.golden), 24, 20));
    delete dialog;
  }
}

TEST_F(MusicDialogsTest, WithoutASelectionTheToolTakesTheFlagsAndOkMakesItCurrent) {
  FakeDocument doc(app.get());
  // Worked out once and used for all three dialogs below, which open from the same layout.
  Point album = BoxPoint(kQuickiTunesLayout, 6205);
  Headless().PostClick(album);
  PressReturn();
  EXPECT_EQ(DialogQuickiTunes(&doc, nullptr), msg_OK);
  EXPECT_EQ(doc.tool, MusicDialogHost::kMusicTrackTool);
  // The single click turned flag 4, show Album, from 1 to 0; the other flags keep their defaults.
  EXPECT_TRUE(SameFlags(doc.toolFlags, TiTunes{{0, 0, 1, 1, 0, 1, 1, 1, 1, 1}}));

  // Cancel leaves the arrow tool and the flags; from the music-track tool it drops the tool.
  for (SInt16 tool : {MusicDialogHost::kArrowTool, MusicDialogHost::kMusicTrackTool}) {
    // A new document for each tool, so that flags or a tool left by one round cannot pass for the
    // result of the next.
    FakeDocument other(app.get());
    other.tool = tool;
    Headless().PostClick(album);
    PressEscape();
    EXPECT_EQ(DialogQuickiTunes(&other, nullptr), msg_Cancel);
    EXPECT_EQ(other.tool, MusicDialogHost::kArrowTool);
    EXPECT_TRUE(SameFlags(other.toolFlags, kDefaultTrackFlags));
  }
}

TEST_F(MusicDialogsTest, SelectedMusicTrackFramesAllTakeTheFlagsAsOneUndoStep) {
  FakeDocument doc(app.get());
  const TiTunes first{{0, 0, 1, 1, 1, 1, 0, 0, 0, 0}};
  // The frames start out different, which shows that the dialog is filled from the first one and
  // that its whole set of flags, not just the changed one, goes to both.
  doc.frames = {first, kDefaultTrackFlags};
  Headless().PostClick(BoxPoint(kQuickiTunesLayout, 6201));  // close up gaps
  PressReturn();
  EXPECT_EQ(DialogQuickiTunes(&doc, nullptr), msg_OK);
  const TiTunes expected{{1, 0, 1, 1, 1, 1, 0, 0, 0, 0}};  // the first frame's, changed
  EXPECT_TRUE(SameFlags(doc.frames[0], expected));
  EXPECT_TRUE(SameFlags(doc.frames[1], expected));
  // One undo entry covers both frames and comes after they are written and redrawn, with the
  // selection marks drawn before and after the change. No "tool" entry appears: editing a
  // selection leaves the current tool alone.
  EXPECT_EQ(doc.log,
            (std::vector<std::string>{"marks", "frame 0", "frame 1", "redraw", "undo 6", "marks"}));
  EXPECT_EQ(doc.tool, MusicDialogHost::kArrowTool);
  EXPECT_TRUE(SameFlags(doc.toolFlags, kDefaultTrackFlags));

  // Frames of mixed kinds, or another tool current: the tool's flags are edited instead.
  struct Case {
    SInt16 tool, kind;
  };
  // Each case breaks one condition only: the first has the arrow tool but no common kind, the
  // second has music-track frames but tool 5.
  for (const Case& c :
       {Case{MusicDialogHost::kArrowTool, 0}, Case{5, MusicDialogHost::kMusicTrackFrame}}) {
    FakeDocument other(app.get());
    other.frames = {first};
    other.tool = c.tool;
    other.kind = c.kind;
    Headless().PostClick(BoxPoint(kQuickiTunesLayout, 6201));
    PressReturn();
    EXPECT_EQ(DialogQuickiTunes(&other, nullptr), msg_OK);
    EXPECT_TRUE(SameFlags(other.frames[0], first));
    EXPECT_EQ(other.toolFlags.flag[TiTunes::kCloseUpGaps], 1);
    EXPECT_EQ(other.tool, MusicDialogHost::kMusicTrackTool);
  }
  // A record given is the one edited.
  FakeDocument third(app.get());
  // Box 6203 is show Song, flag 2, so the click turns that 0 into a 1 in the caller's own record.
  TiTunes given{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}};
  Headless().PostClick(BoxPoint(kQuickiTunesLayout, 6203));
  PressReturn();
  EXPECT_EQ(DialogQuickiTunes(&third, &given), msg_OK);
  EXPECT_TRUE(SameFlags(given, TiTunes{{0, 0, 1, 0, 0, 1, 0, 0, 0, 0}}));
  EXPECT_TRUE(SameFlags(third.toolFlags, kDefaultTrackFlags));
}

// Boxes 100 to 104 are the columns and match bytes 0 to 4; box 105 matches byte 5. In the first
// case the clicks turn byte 0 from 1 to 0 and byte 5 from 0 to 1, and four columns remain.
TEST_F(MusicDialogsTest, PlaylistDialogNeedsAColumnAndCancelDropsTheTool) {
  struct Case {
    std::vector<PaneIDT> clicks;
    bool cancel;
    MessageT result;
    std::vector<unsigned char> bytes;
    long beeps;
    SInt16 tool;
  };
  const std::vector<unsigned char> start = {1, 1, 1, 1, 1, 0, 1};
  const Case cases[] = {
      {{100, 105}, false, msg_OK, {0, 1, 1, 1, 1, 1, 1}, 0, MusicDialogHost::kPlaylistTool},
      // no column chosen: a beep, and the bytes stay
      {{100, 101, 102, 103, 104}, false, msg_Cancel, start, 1, MusicDialogHost::kPlaylistTool},
      {{101}, true, msg_Cancel, start, 0, MusicDialogHost::kArrowTool},
  };
  for (const Case& c : cases) {
    FakeDocument doc(app.get());
    doc.tool = MusicDialogHost::kPlaylistTool;
    std::vector<unsigned char> bytes = start;
    for (PaneIDT id : c.clicks) Headless().PostClick(BoxPoint(kiTunesPlayListLayout, id));
    if (c.cancel)
      PressEscape();
    else
      PressReturn();
    // The beep count runs on across cases, so only the difference over this one call is compared.
    const long beeps = SysBeepCount();
    EXPECT_EQ(DialogiTunesPlayList(&doc, bytes.data()), c.result);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(SysBeepCount() - beeps, c.beeps);
    EXPECT_EQ(doc.tool, c.tool);
  }
}

TEST_F(MusicDialogsTest, TheDocumentReachesTheDialogsOnceTheShellInstallsThem) {
  // The installed dialogs are static state shared by the whole test program, so they are cleared
  // here to start from a known point and again at the end for the tests that follow.
  DocumentDialogs::SetMusicDialogs(nullptr, nullptr);
  FakeDocument doc(app.get());
  unsigned char bytes[CiTunesPlayList::kByteCount] = {1, 1, 1, 1, 1, 0, 0};
  EXPECT_FALSE(DocumentDialogs::HasMusicDialogs());
  // No key is posted for this call: without dialogs installed nothing would take it, and it would
  // still be waiting for the next dialog.
  EXPECT_EQ(DocumentDialogs::DialogiTunesPlayList(&doc, bytes), msg_Cancel);
  EXPECT_TRUE(doc.log.empty());
  InstallAppDialogs();
  EXPECT_TRUE(DocumentDialogs::HasMusicDialogs());
  PressReturn();
  EXPECT_EQ(DocumentDialogs::DialogQuickiTunes(&doc, nullptr), msg_OK);
  EXPECT_EQ(doc.tool, MusicDialogHost::kMusicTrackTool);
  PressEscape();
  EXPECT_EQ(DocumentDialogs::DialogiTunesPlayList(&doc, bytes), msg_Cancel);
  // The tool was the music-track one, set by the OK above, so cancelling the playlist dialog drops
  // that tool as well and not just its own.
  EXPECT_EQ(doc.tool, MusicDialogHost::kArrowTool);
  DocumentDialogs::SetMusicDialogs(nullptr, nullptr);
}

}  // namespace
