// The music-track frames: the track block's layout from the current track, the playlist frame's
// rebuilds through the document, its dialog, copies and both stored records.
#include <string>

#include <gtest/gtest.h>

#include "database/MusicFields.h"
#include "document/DocumentDialogs.h"
#include "document/MusicDialogHost.h"
#include "foundation/DrawingCanvas.h"
#include "foundation/UText.h"
#include "frames/CFiTunes.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameTestSupport.h"
#include "platform/Sound.h"
#include "support/StandInPlaylist.h"

namespace {

using frametest::ReadRecord;
using frametest::RecordOf;
using testsupport::FakeFrameDocument;
using testsupport::StandInPlaylist;

Point SizeOf(CFUndef& frame) {
  FrameInfo info;
  frame.GetFrameInfo(info);
  return info.geometry.size;
}

// The playlist dialog as the shell runs it: OK without a column beeps and answers Cancel.
MessageT ChooseSongAndTime(MusicDialogHost*, unsigned char* bytes) {
  const unsigned char chosen[CFiTunesList::kRecordSize] = {0, 1, 0, 0, 1, 0, 0};
  std::copy_n(chosen, CFiTunesList::kRecordSize, bytes);
  return msg_OK;
}
MessageT ChooseNothing(MusicDialogHost*, unsigned char*) {
  SysBeep(1);
  return msg_Cancel;
}

// The document as the playlist dialog sees it; the dialogs here ask it nothing.
class ListDialogHost : public MusicDialogHost {
 public:
  Commander* GetDialogCommander() override { return nullptr; }
  SInt16 GetCurrentTool() override { return kArrowTool; }
  void SetCurrentTool(SInt16) override {}
  SInt32 GetSelectedCount() override { return 0; }
  SInt16 GetSelectedFrameKind() override { return 0; }
  TiTunes GetSelectedTrackFlags(SInt32) override { return kDefaultTrackFlags; }
  void SetSelectedTrackFlags(SInt32, const TiTunes&) override {}
  TiTunes* GetTrackToolFlags() override { return nullptr; }
  void DrawSelectionMarks() override {}
  void RedrawChangedFrames() override {}
  void RecordUndo(SInt16) override {}
};

class MusicTrackFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    playlist.tracks = {{"Blue Moon", "Ella", "", "3:05"}, {"Summertime", "Louis", "Porgy", "4:58"}};
    SetMusicTrackSource(&playlist);
    document.merge = MergeContext(nullptr, &playlist, false);
  }
  void TearDown() override {
    SetMusicTrackSource(nullptr);
    DocumentDialogs::SetMusicDialogs(nullptr, nullptr);
  }
  template <class Frame>
  std::unique_ptr<Frame> Make(const std::string& description) {
    auto frame = frametest::Frame(description, document);
    return std::unique_ptr<Frame>(static_cast<Frame*>(frame.release()));
  }
  // The line height of font 21 at 12 points.
  static SInt16 LineHeight() {
    UText::Save();
    SetTextAttr(21, 12, 0, srcOr, nullptr, false);
    FontInfo m;
    GetFontInfo(&m);
    UText::Restore();
    return SInt16(m.ascent + m.descent + m.leading);
  }
  std::vector<std::string> Story(CFUndef& frame) {
    return document.StoryTexts(UInt16(frame.GetPlace().textNumber));
  }

  DrawingCanvas canvas{600, 400};
  FakeFrameDocument document;
  StandInPlaylist playlist;
  ListDialogHost host;
};

// Every field on its own line; the first track's Album is empty.
TEST_F(MusicTrackFrames, SkipEmptyLeavesNoLineForAnEmptyAlbum) {
  auto skipping = Make<CFiTunes>("17 x=10 y=10 tr=0,1,1111,1111");
  auto keeping = Make<CFiTunes>("17 x=10 y=10 tr=0,0,1111,1111");
  for (auto* frame : {skipping.get(), keeping.get()}) frame->SetBasePreview(1);
  EXPECT_EQ(SizeOf(*keeping).v - SizeOf(*skipping).v, LineHeight());
  playlist.GoToRecord(2);
  for (auto* frame : {skipping.get(), keeping.get()}) frame->SetBasePreview(1);
  EXPECT_EQ(SizeOf(*keeping).v, SizeOf(*skipping).v) << "an Album: four lines each";
}

TEST_F(MusicTrackFrames, TrackFrameFlagsUndoAndCopy) {
  auto frame = Make<CFiTunes>("17 x=10 y=10");
  const Point fourLines = SizeOf(*frame);
  TiTunes oneLine = kDefaultTrackFlags;
  std::fill(oneLine.flag + TiTunes::kNewLineSong, oneLine.flag + TiTunes::kFlagCount, 0);
  frame->SetITunesInfo(&oneLine);
  EXPECT_EQ(fourLines.v - SizeOf(*frame).v, 3 * LineHeight());
  EXPECT_GT(SizeOf(*frame).h, fourLines.h);
  CFiTunes copy;
  frame->CopyFrame(&copy);
  EXPECT_EQ(copy.GetITunesInfo().flag[TiTunes::kNewLineSong + 1], 0);
  frame->Undo();
  EXPECT_EQ(frame->GetITunesInfo().flag[TiTunes::kNewLineSong + 1], 1);
}

// The stand-in document builds the story the way the label document does: one paragraph a
// track, the chosen columns parted by tabs.
TEST_F(MusicTrackFrames, ListOfSongAndTimeHasTwoColumnsWithoutALeadingTab) {
  auto list = Make<CFiTunesList>("18 x=10 y=10 w=200 h=80 cols=0100100");
  EXPECT_EQ(Story(*list), (std::vector<std::string>{"Blue Moon\t3:05", "Summertime\t4:58"}));
  auto all = Make<CFiTunesList>("18 x=10 y=10 w=200 h=80 cols=1111100");
  EXPECT_EQ(Story(*all)[1], "02.\tSummertime\tLouis\tPorgy\t4:58");
}

TEST_F(MusicTrackFrames, ShadeChangeResizesTheListAndColourChangeDoesNot) {
  auto list = Make<CFiTunesList>("18 x=10 y=10 cols=0100100");
  list->SetFrameXYWH(2, 300);
  list->SetFrameXYWH(3, 300);
  document.listRebuilds.clear();
  list->SetColor(5, 0);
  EXPECT_EQ(SizeOf(*list), (Point{300, 300})) << "a colour change keeps the size";
  list->SetShade(50, 0);
  EXPECT_NE(SizeOf(*list), (Point{300, 300})) << "a shade change fits the frame to the list";
  list->SetShade(70, 1);  // the fill's shade: no rebuild
  list->SetSize(10);
  list->SetAligment(3);
  const std::vector<std::pair<UInt16, UInt8>> expected = {{list->GetFrameNumber(), 0},
                                                          {list->GetFrameNumber(), 1},
                                                          {list->GetFrameNumber(), 1},
                                                          {list->GetFrameNumber(), 0}};
  EXPECT_EQ(document.listRebuilds, expected);
  EXPECT_EQ(list->GetAlignment(), 3);
}

TEST_F(MusicTrackFrames, PlaylistDialogRebuildsOnOkOnlyWhileTheBrowserIsShown) {
  auto list = Make<CFiTunesList>("18 x=10 y=10 w=200 h=80 cols=1111100");
  document.listRebuilds.clear();
  DocumentDialogs::SetMusicDialogs(nullptr, &ChooseSongAndTime);
  EXPECT_EQ(list->FrameDialog(nullptr), 0) << "no dialog without the document's host";
  document.musicHost = &host;
  DocumentDialogs::SetMusicDialogs(nullptr, &ChooseNothing);
  const long beeps = SysBeepCount();
  EXPECT_EQ(list->FrameDialog(nullptr), msg_Cancel);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_TRUE(document.listRebuilds.empty()) << "no column chosen rebuilds nothing";

  playlist.shown = false;
  DocumentDialogs::SetMusicDialogs(nullptr, &ChooseSongAndTime);
  EXPECT_EQ(list->FrameDialog(nullptr), 0) << "a hidden browser opens no dialog";
  EXPECT_EQ(list->GetListRecord()[0], 1);

  playlist.shown = true;
  EXPECT_EQ(list->FrameDialog(nullptr), msg_OK);
  EXPECT_EQ(document.listRebuilds,
            (std::vector<std::pair<UInt16, UInt8>>{{list->GetFrameNumber(), 1}}));
  EXPECT_EQ(Story(*list), (std::vector<std::string>{"Blue Moon\t3:05", "Summertime\t4:58"}));
}

// A copy used to lose both, so its next rebuild showed the default columns.
TEST_F(MusicTrackFrames, CopiedListKeepsItsRecordAndAlignment) {
  auto list = Make<CFiTunesList>("18 x=10 y=10 w=200 h=80 cols=0100100");
  list->SetAligment(2);
  auto copy = Make<CFiTunesList>("18 x=40 y=40 w=200 h=80");
  list->CopyFrame(copy.get());
  EXPECT_TRUE(std::equal(copy->GetListRecord(), copy->GetListRecord() + 7, list->GetListRecord()));
  EXPECT_EQ(copy->GetAlignment(), 2);
  copy->UpdateList(0);
  EXPECT_EQ(Story(*copy), (std::vector<std::string>{"Blue Moon\t3:05", "Summertime\t4:58"}));
}

TEST_F(MusicTrackFrames, RecordsKeepTheFlagsAndThePlaylistRecord) {
  auto track = Make<CFiTunes>("17 x=10 y=10 tr=1,0,1011,0110");
  std::vector<uint8_t> record = RecordOf(*track);
  ASSERT_EQ(record.size(), size_t(kFrameRecordBaseSize) + 10);
  EXPECT_EQ(std::vector<uint8_t>(record.end() - 10, record.end()),
            (std::vector<uint8_t>{1, 0, 1, 0, 1, 1, 0, 1, 1, 0}));
  CFiTunes readTrack;
  ASSERT_EQ(ReadRecord(readTrack, record), noErr);
  EXPECT_EQ(RecordOf(readTrack), record);
  record.pop_back();
  EXPECT_EQ(ReadRecord(readTrack, record), eofErr);

  auto list = Make<CFiTunesList>("18 x=10 y=10 w=200 h=80 cols=0100110");
  list->SetAligment(-2);
  record = RecordOf(*list);
  ASSERT_EQ(record.size(), size_t(kFrameRecordBaseSize) + 9);
  EXPECT_EQ(std::vector<uint8_t>(record.end() - 9, record.end()),
            (std::vector<uint8_t>{0, 1, 0, 0, 1, 1, 0, 0xFF, 0xFE}));
  CFiTunesList readList;
  ASSERT_EQ(ReadRecord(readList, record), noErr);
  EXPECT_EQ(readList.GetAlignment(), -2);
  EXPECT_EQ(RecordOf(readList), record);
  record.resize(record.size() - 2);
  EXPECT_EQ(ReadRecord(readList, record), eofErr);
  EXPECT_EQ(readList.GetAlignment(), -2) << "a short record changes nothing";
}

}  // namespace
