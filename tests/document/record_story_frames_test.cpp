// The frames that make their story again from a record or the playlist, in a label document:
// the memo text shows the whole note and the playlist frame the playlist's tracks, laid out by
// the document's text store.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SwapTestSupport.h"
#include "database/MusicTrackSource.h"
#include "database/BaseTestSupport.h"
#include "document/CTesseDoc.h"
#include "foundation/DrawingCanvas.h"
#include "foundation/UText.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "platform/Memory.h"
#include "platform/Sound.h"
#include "support/DocumentPageModel.h"
#include "support/FakeFrameDocument.h"
#include "support/StandInPlaylist.h"
#include "support/TestSupport.h"
#include "text/CLTxtMng.h"

namespace {

using testsupport::StandInPlaylist;

// Ink of the page at the document's zoom inside a rectangle of the page (points).
int PageInkWithin(CTesseDoc& doc, Rect area) {
  const TDocState& s = doc.GetState();
  DrawingCanvas canvas(SInt16(doc.ScaleHor(s.workingWidth) + 1),
                       SInt16(doc.ScaleVert(s.workingHeight) + 1));
  doc.DrawPage();
  OffsetRect(&area, s.pageSlot[0].left, s.pageSlot[0].top);
  doc.ScaleRect(&area);
  int ink = 0;
  for (int v = area.top; v < area.bottom; ++v)
    for (int h = area.left; h < area.right; ++h) ink += canvas.Ink(h, v);
  return ink;
}

CFUndef* PageFrameOfKind(CTesseDoc& doc, SInt16 kind) {
  CCurrPage& page = *doc.GetCurrPage();
  for (SInt16 i = 0; i < page.GetFrameCount(); ++i)
    if (page.GetFrame(i)->GetFrameType() == kind) return page.GetFrame(i);
  return nullptr;
}

std::vector<std::string> StoryOf(CTesseDoc& doc, CFUndef& frame) {
  return testsupport::StoryTextsIn(*doc.GetTextBlocks(), UInt16(frame.GetPlace().textNumber));
}

class RecordStoryFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPreferenceResources(&prefs);
    SetMusicTrackSource(&playlist);
  }
  void TearDown() override {
    SetMusicTrackSource(nullptr);
    SetPreferenceResources(nullptr);
  }

  std::unique_ptr<CTesseDoc> Build(const std::string& description) {
    std::string error;
    std::unique_ptr<CTesseDoc> doc = testsupport::BuildDocument(description, &error);
    EXPECT_TRUE(doc) << error;
    return doc;
  }

  ScopedRuntimeDir runtime;
  DrawingCanvas focused{1, 1};  // frames measure their text in the current port
  basetest::MemoryPreferences prefs;  // the sample note is text 128
  StandInPlaylist playlist;
};

// Designed, the memo shows only its bracketed name; in preview the note's lines fill the frame
// below it. Each draw makes the story again and deletes the old one.
TEST_F(RecordStoryFrames, MemoTextShowsTheWholeNoteInTheDocument) {
  const std::string note = "Ring twice\rLeave the parcel with the neighbour at number seven";
  prefs.store[{FourCC("TEXT"), 128}] = std::vector<UInt8>(note.begin(), note.end());
  std::unique_ptr<CTesseDoc> doc = Build("size 300 150\nframe 20 10 10 140 170 pt=12");
  ASSERT_TRUE(doc);
  CFUndef* memo = PageFrameOfKind(*doc, kFrameMemoText);
  ASSERT_TRUE(memo);
  const Rect belowFirstLine{32, 12, 138, 168};
  EXPECT_GT(PageInkWithin(*doc, Rect{10, 10, 30, 170}), 20) << "the bracketed name";
  EXPECT_EQ(PageInkWithin(*doc, belowFirstLine), 0);
  EXPECT_EQ(StoryOf(*doc, *memo), std::vector<std::string>{""}) << "designed, an empty story";

  memo->SetBasePreview(1);
  EXPECT_GT(PageInkWithin(*doc, belowFirstLine), 100) << "the note wraps onto further lines";
  EXPECT_EQ(StoryOf(*doc, *memo),
            (std::vector<std::string>{
                "Ring twice", "Leave the parcel with the neighbour at number seven", ""}));
  const SInt32 stories = doc->GetTextBlocks()->GetCount();
  PageInkWithin(*doc, belowFirstLine);
  PageInkWithin(*doc, belowFirstLine);
  EXPECT_EQ(doc->GetTextBlocks()->GetCount(), stories) << "each draw replaces the story";
  EXPECT_EQ(StoryOf(*doc, *memo).size(), 3u);

  prefs.store.clear();  // no sample note: an empty story, nothing drawn
  EXPECT_EQ(PageInkWithin(*doc, Rect{12, 12, 138, 168}), 0);

  ASSERT_EQ(doc->GetCurrPage()->DeleteFrame(memo), 1);
  ASSERT_EQ(doc->GetFrames()->DeleteFrame(memo), 1);
  EXPECT_EQ(doc->GetTextBlocks()->GetCount(), stories - 1) << "its story goes with the frame";
}

// The playlist frame's story becomes the playlist, one paragraph per track in the chosen
// columns; with resize the frame takes the list's width and height.
TEST_F(RecordStoryFrames, PlaylistFrameShowsTheTracksInTheDocument) {
  playlist.tracks = {StandInPlaylist::ParseTrack("Blue Train|Coltrane|Blue Train|10:43"),
                     StandInPlaylist::ParseTrack("So What|Davis|Kind of Blue|9:22"),
                     StandInPlaylist::ParseTrack("Naima|Coltrane|Giant Steps|4:21")};
  std::unique_ptr<CTesseDoc> doc =
      Build("size 300 150\nframe 18 10 10 140 290 pt=10 cols=1100100 story=old text");
  ASSERT_TRUE(doc);
  auto* list = dynamic_cast<CFiTunesList*>(PageFrameOfKind(*doc, kFrameiTunesList));
  ASSERT_TRUE(list);
  const SInt32 stories = doc->GetTextBlocks()->GetCount();
  const long beeps = SysBeepCount();
  list->SetAligment(3);  // right; rebuilds without resizing
  list->UpdateList(1);
  EXPECT_EQ(SysBeepCount(), beeps);
  EXPECT_EQ(StoryOf(*doc, *list), (std::vector<std::string>{" 1.\tBlue Train\t10:43",
                                                            " 2.\tSo What\t9:22",
                                                            " 3.\tNaima\t4:21"}))
      << "the old paragraph is replaced";
  EXPECT_EQ(doc->GetTextBlocks()->GetCount(), stories);

  // Every paragraph: left stops after the number and Song columns (each width + 10), space
  // filled, the frame's alignment, and the frame's style over all its characters.
  CLTxtMng& story = doc->GetTextBlocks()->GetLTxtMng();
  ASSERT_EQ(doc->GetTextBlocks()->LoadData(UInt16(list->GetPlace().textNumber), 0), 0);
  UText::TextAttr(21, 10, 0, false);
  const auto widest = [](std::initializer_list<const char*> texts) {
    SInt16 w = 0;
    for (const char* t : texts) w = std::max(w, TextWidth(t, 0, SInt16(std::strlen(t))));
    return w;
  };
  const SInt16 numberStop = SInt16(widest({" 1.", " 2.", " 3."}) + 10);
  const SInt16 songStop = SInt16(numberStop + widest({"Blue Train", "So What", "Naima"}) + 10);
  for (SInt32 p = 0; p < story.GetCount(); ++p) {
    ASSERT_FALSE(story.LoadParag(p));
    ASSERT_NE(story.GetTabOffset(), 0) << "paragraph " << p;
    const TTabSheet tabs = ReadTTabSheet(story.GetParagBlock() + story.GetTabOffset());
    EXPECT_EQ(tabs.tabsSet, 1);
    EXPECT_EQ(tabs.stops[0], (TTabStop{numberStop, 0, ' '}));
    EXPECT_EQ(tabs.stops[1], (TTabStop{songStop, 0, ' '}));
    EXPECT_EQ(tabs.stops[2].position, -1);
    TParagraph parag;
    ASSERT_TRUE(story.SetParStruct(parag, 0));
    EXPECT_EQ(parag.alignment, 3);
    ASSERT_TRUE(story.GetStyleAt(0));
    EXPECT_EQ(story.GetCurrStyle().font, 21);
    EXPECT_EQ(story.GetCurrStyle().size, 10);
  }

  FrameInfo info;
  list->GetFrameInfo(info);
  const Point size = info.geometry.size;
  EXPECT_EQ(size.h, songStop + widest({"10:43", "9:22", "4:21"}) + 25)
      << "the stops, the widest time and 25";
  EXPECT_LT(size.v, 150) << "the text's height, not the page's";
  EXPECT_GT(size.v, 3 * 10) << "three lines of 10 points";
  const Rect listArea{10, 10, SInt16(10 + size.v), SInt16(10 + size.h)};
  EXPECT_GT(PageInkWithin(*doc, listArea), 300);
  EXPECT_EQ(PageInkWithin(*doc, Rect{SInt16(listArea.bottom + 2), 10, 148, 290}), 0);

  // No playlist: a beep, and the story stays.
  SetMusicTrackSource(nullptr);
  list->UpdateList(1);
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(StoryOf(*doc, *list).size(), 3u);
}

}  // namespace
