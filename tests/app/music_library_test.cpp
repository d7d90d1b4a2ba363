// The music library reader and the track browser's record source over libraries written by
// Python's plistlib (tests/data/music/make_library.py; expected values are that script's, in
// Mac Roman: é 0x8E, ü 0x9F, ë 0x91).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "MusicLibraryFixture.h"
#include "app/CTunesXMLSupport.h"
#include "app/CiTunesBrowser.h"
#include "database/MusicFields.h"
#include "database/MusicTrackSource.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "framework/Window.h"
#include "support/ImageCompare.h"
#include "support/LoopbackListener.h"

namespace {

// A track as plain strings, still in Mac Roman, with the time as the library's count of
// milliseconds and not yet as minutes and seconds. The defaulted comparison covers all four
// members, so one wrong field fails a test.
struct Track {
  std::string name, artist, album, time;
  bool operator==(const Track&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Track;
// without it a failed comparison would print raw bytes.
void PrintTo(const Track& t, std::ostream* os) {
  *os << "{" << t.name << " | " << t.artist << " | " << t.album << " | " << t.time << "}";
}

std::vector<Track> Tracks(const TrackList& list) {
  std::vector<Track> out;
  for (const TTrackInfo& t : list)
    out.push_back({PToStd(t.name), PToStd(t.artist), PToStd(t.album), PToStd(t.time)});
  return out;
}

const Track kBlue{"Blue in Green", "Miles Davis", "Kind of Blue", "337000"};
const Track kSoWhat{"So What", "Miles Davis", "Kind of Blue", "545000"};
// These texts are also key names in the library file, so a reader that searched for words and
// ignored the structure would be caught here. 3725000 ms is 3725 s, or 1 h 2 min 5 s.
const Track kPlaylists{"Playlists", "Name", "Artist", "3725000"};
const Track kCafe{
    "Caf\x8E M\x9F"
    "ller",
    "Zo\x91", "", "59999"};
const Track kTabs{"Tab\tName", "X", "Side\tA", "3600000"};
const Track kTokyo{"", "Ryuichi", "", "0"};         // name and album have no Mac Roman form
const Track kLong{"", "Long", "Long", "36000000"};  // the name is longer than 255 characters
const Track kNine{"Nine", "Ninth Artist", "Ninth Album", "185000"};

TEST_F(MusicLibraryTest, PlaylistsAreListedInFileOrderSkippingUnnamedAndUnconvertibleNames) {
  WriteLibrary();
  auto playlists = CTunesXMLSupport().GetPlaylists();
  // The reader was a temporary and is already gone, so the result has to stand on its own. The
  // assertion stops the test before an absent list is dereferenced.
  ASSERT_TRUE(playlists);
  EXPECT_EQ(*playlists, (PlaylistList{"Jazz", "jazz", "Jazz", "Empty", "Mixed", "Playlist Items",
                                      "Caf\x8E", "Snow", "Twelve"}));
}

TEST_F(MusicLibraryTest, PlaylistTracksComeInPlaylistOrder) {
  WriteLibrary();
  struct Case {
    const char* playlist;
    std::vector<Track> tracks;
  };
  const Case cases[] = {
      // the first of two playlists named Jazz; track 999 is not in the library
      {"Jazz", {kBlue, kSoWhat, kCafe, kPlaylists}},
      {"jazz", {kTabs}},  // names compare byte for byte
      {"Empty", {}},      // no items
      {"Caf\x8E", {}},    // an empty items array
      {"Nowhere", {}},    // no such playlist
      {"Mixed", {kTabs, kTokyo, kLong, kPlaylists, kBlue}},
      // a playlist named like the items key
      {"Playlist Items", {kSoWhat}},
      {"\x8A", {}},  // ä: no playlist has it
  };
  // One reader serves all the cases, so a lookup that left something behind would show in a later
  // case.
  CTunesXMLSupport library;
  for (const Case& c : cases) {
    auto tracks = library.GetPlaylistTracks(c.playlist);
    // A playlist that is empty or unknown still gives a list, with no tracks in it; no list at all
    // is the answer when there is no readable library.
    ASSERT_TRUE(tracks) << c.playlist;
    EXPECT_EQ(Tracks(*tracks), c.tracks) << c.playlist;
  }
}

TEST_F(MusicLibraryTest, TrackLookupByIdFillsOnlyTheKeysTheTrackHas) {
  WriteLibrary();
  CTunesXMLSupport library;
  struct Case {
    const char* id;
    bool found;
    Track track;
  };
  // The id \"10\" is the beginning of 101, 103 and 104 and must still find nothing: ids match
  // whole.
  const Case cases[] = {
      {"101", true, kBlue}, {"104", true, kCafe}, {"103", true, kPlaylists},
      {"999", false, {}},   {"", false, {}},      {"10", false, {}},
  };
  for (const Case& c : cases) {
    Str255 id;
    StdToP(c.id, id);
    TTrackInfo info;
    // The record has no initializer, so it is cleared first. A failed lookup must then leave it
    // equal to an empty Track, which the last check of the loop compares.
    CTunesXMLSupport::ClearTrackInfo(info);
    EXPECT_EQ(library.GetTrackInformation(id, info), c.found) << c.id;
    EXPECT_EQ(Tracks({info}).front(), c.track) << c.id;
  }
}

TEST_F(MusicLibraryTest, WithoutALibraryThereAreNoListsAndTheBrowserHasNoTracks) {
  const std::string broken[] = {"", "<plist><dict><key>Tracks</key>", "not xml"};
  for (const std::string& text : broken) {
    // The empty entry writes no file and so tests a missing library. It has to come first, because
    // a file written by a later turn stays in place.
    if (!text.empty()) WriteLibraryText(text);
    CTunesXMLSupport library;
    EXPECT_FALSE(library.HasTree()) << text;
    EXPECT_FALSE(library.GetPlaylists()) << text;
    EXPECT_FALSE(library.GetPlaylistTracks("Jazz")) << text;
    CiTunesBrowser browser(PaneInfo{}, nullptr);
    browser.SetData("Jazz");
    EXPECT_FALSE(browser.GoToRecord(1));
    EXPECT_EQ(browser.GetTrackCount(), 0);
    // A Pascal string of length 1 holding x, so that the zero length checked below proves that the
    // failed call emptied it.
    Str255 value = "\x01x";
    EXPECT_FALSE(browser.GetTrackInfo(kMusicFieldSong, value));
    EXPECT_EQ(value[0], 0);
    SInt16 widths[5];
    const unsigned char all[5] = {1, 1, 1, 1, 1};
    // With no tracks loaded the answer is a null handle even though all five columns are chosen.
    // The widths are not looked at here.
    EXPECT_EQ(browser.iTunes2TextHandle(widths, all), nullptr);
  }
}

TEST_F(MusicLibraryTest, ALinkInTheMusicFolderIsFollowed) {
  WriteLibrary(dir_ / "elsewhere" / "exported.xml");
  // The library itself was written elsewhere, so the music folder may not exist yet, and
  // create_symlink does not make missing parent folders.
  std::filesystem::create_directories(LibraryPath().parent_path());
  std::filesystem::create_symlink(dir_ / "elsewhere" / "exported.xml", LibraryPath());
  auto tracks = CTunesXMLSupport().GetPlaylistTracks("jazz");
  ASSERT_TRUE(tracks);
  EXPECT_EQ(Tracks(*tracks), std::vector<Track>{kTabs});
}

TEST_F(MusicLibraryTest, ALibraryIsReadAgainOnResume) {
  // A library with one playlist and no Tracks key, which is enough for listing names. Its only
  // name is absent from the library written next, so stale data cannot pass for new.
  WriteLibraryText(
      "<plist><dict><key>Playlists</key><array><dict><key>Name</key><string>Old</string>"
      "</dict></array></dict></plist>");
  CTunesXMLSupport library;
  EXPECT_EQ(*library.GetPlaylists(), PlaylistList{"Old"});
  WriteLibrary();
  // The same reader object must now show the new file: nine playlists in place of one, and the
  // tracks looked up from the new tree as well.
  library.Resume();
  EXPECT_EQ(library.GetPlaylists()->size(), 9u);
  EXPECT_EQ(Tracks(*library.GetPlaylistTracks("jazz")), std::vector<Track>{kTabs});
}

TEST_F(MusicLibraryTest, OutsideFilesAndServersNamedByTheLibraryAreNeverReached) {
  const std::string secret = "secret-of-the-local-file";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // a library refers to it.
  std::ofstream(dir_ / "secret.txt") << secret;
  testsupport::LoopbackListener server;
  const std::string url =
      "http://127.0.0.1:" + std::to_string(server.port()) + "/PropertyList-1.0.dtd";
  // The entity stands both in a track's name and in a playlist's name, so both ways of reading
  // text are covered.
  const std::string body =
      "<plist version=\"1.0\"><dict><key>Tracks</key><dict><key>1</key><dict><key>Name</key>"
      "<string>&xxe;</string></dict></dict><key>Playlists</key><array><dict><key>Name</key>"
      "<string>P &xxe;</string><key>Playlist Items</key><array><dict><key>Track ID</key>"
      "<integer>1</integer></dict></array></dict></array></dict></plist>";
  // The first library names a local file as the entity; the second names the listening server
  // twice, as its DTD and as the entity.
  const std::string libraries[] = {
      "<!DOCTYPE plist [<!ENTITY xxe SYSTEM \"file://" + (dir_ / "secret.txt").string() + "\">]>" +
          body,
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"" + url +
          "\" [<!ENTITY xxe SYSTEM \"" + url + "\">]>" + body,
  };
  for (const std::string& xml : libraries) {
    WriteLibraryText(xml);
    CTunesXMLSupport library;
    ASSERT_TRUE(library.HasTree()) << xml;
    // The reference stays in the name as the literal text &xxe;, and the playlist is then looked
    // up under that very text. Expansion would put the file's contents there instead.
    EXPECT_EQ(*library.GetPlaylists(), PlaylistList{"P &xxe;"});
    auto tracks = library.GetPlaylistTracks("P &xxe;");
    ASSERT_EQ(tracks->size(), 1u);
    EXPECT_EQ(PToStd((*tracks)[0].name), "&xxe;");
    EXPECT_FALSE(server.HasWaitingConnection());
  }
  // The counter-check: a connection made on purpose is seen, so the false answers in the loop mean
  // that nobody connected, not that the listener is deaf.
  ASSERT_TRUE(server.ConnectOnce());
  EXPECT_TRUE(server.HasWaitingConnection());
}

TEST(TrackTime, MillisecondsBecomeMinutesAndSecondsWithHoursFromOneHourOn) {
  struct Case {
    const char* milliseconds;
    const char* text;
  };
  // Parts of a second are cut off, not rounded: 59999 gives 0:59. Minutes take a leading zero only
  // after hours. Text that is not a plain number, and a negative one, count as zero. The 23-digit
  // value stops at the largest signed 64-bit number, 9223372036854775807 ms: that is
  // 9223372036854775 s, or 2562047788015 hours and 775 s, which is 12:55.
  const Case cases[] = {
      {"0", "0:00"},          {"59999", "0:59"},
      {"3599000", "59:59"},   {"3600000", "1:00:00"},
      {"3725000", "1:02:05"}, {"36000000", "10:00:00"},
      {"185000", "3:05"},     {"", "0:00"},
      {"12x", "0:00"},        {"-5000", "0:00"},
      {"600000", "10:00"},    {"99999999999999999999999", "2562047788015:12:55"},
  };
  for (const Case& c : cases) {
    Str255 ms, out;
    StdToP(c.milliseconds, ms);
    FormatTrackTime(ms, out);
    EXPECT_EQ(PToStd(out), c.text) << c.milliseconds;
  }
}

class TrackBrowserTest : public MusicLibraryTest {
 protected:
  void SetUp() override {
    // The base class goes first, since WriteLibrary writes into the folder that it prepares.
    MusicLibraryTest::SetUp();
    WriteLibrary();
  }
  void TearDown() override {
    // The browser a test installed was a local of the test body and is gone by now, so the source
    // is cleared before anything can read through the old pointer.
    SetMusicTrackSource(nullptr);
    MusicLibraryTest::TearDown();
  }
  // The values come from whatever SetMusicTrackSource installed, so a test must install its
  // browser before it calls this. They are the formatted texts, with the time as 5:37 and not
  // 337000.
  std::vector<std::string> Fields(CiTunesBrowser& browser) {
    std::vector<std::string> out;
    for (short id : {kMusicFieldSong, kMusicFieldArtist, kMusicFieldAlbum, kMusicFieldTime}) {
      Str255 value;
      iGetBaseOrPreviewField(id, value, 0);
      out.push_back(PToStd(value));
    }
    return out;
  }
  // A null handle becomes \"<null>\", so that it cannot be mistaken for an empty text. The
  // handle's size gives the length, as its bytes need no terminator, and the text is copied before
  // the handle, which is the caller's, is disposed of.
  std::string Text(CiTunesBrowser& browser, std::vector<unsigned char> flags, SInt16* widths) {
    Handle h = browser.iTunes2TextHandle(widths, flags.data());
    if (!h) return "<null>";
    std::string text(*h, size_t(GetHandleSize(h)));
    DisposeHandle(h);
    return text;
  }
};

TEST_F(TrackBrowserTest, TheCurrentTrackFeedsTheMusicFields) {
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  SetMusicTrackSource(&browser);  // as the application installs its window's browser
  browser.SetData("Mixed");
  ASSERT_EQ(browser.GetTrackCount(), 5);
  struct Case {
    SInt32 goTo;
    bool moves;
    SInt32 current;
    std::vector<std::string> fields;
  };
  // The cases are steps of one sequence and their order matters: the two refused moves expect
  // track 4 because the step before them went there.
  const Case cases[] = {
      {1, true, 1, {"Tab\tName", "X", "Side\tA", "1:00:00"}},
      {4, true, 4, {"Playlists", "Name", "Artist", "1:02:05"}},
      {6, false, 4, {"Playlists", "Name", "Artist", "1:02:05"}},  // 6 of 5: the track stays
      {0, false, 4, {"Playlists", "Name", "Artist", "1:02:05"}},
      {3, true, 3, {"", "Long", "Long", "10:00:00"}},
      {5, true, 5, {"Blue in Green", "Miles Davis", "Kind of Blue", "5:37"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(browser.GoToRecord(c.goTo), c.moves) << c.goTo;
    EXPECT_EQ(browser.GetCurrentTrack(), c.current);
    EXPECT_EQ(Fields(browser), c.fields) << c.goTo;
  }
  Str255 value;
  EXPECT_TRUE(browser.GetTrackInfo(204, value));  // another id: true and empty
  EXPECT_EQ(value[0], 0);

  // The current track survives a reload and is bounded by the new list.
  browser.SetData("jazz");
  // The playlist jazz has one track, so position 5 now lies past its end. The number is kept, but
  // lookups fail and the fields read empty until GoToRecord names a track that exists.
  EXPECT_EQ(browser.GetCurrentTrack(), 5);
  EXPECT_FALSE(browser.GetTrackInfo(kMusicFieldSong, value));
  EXPECT_EQ(Fields(browser), std::vector<std::string>(4, ""));
  EXPECT_TRUE(browser.GoToRecord(1));
  EXPECT_EQ(Fields(browser)[0], "Tab\tName");
}

TEST_F(TrackBrowserTest, PlaylistTextHasTheChosenColumnsOfEveryTrack) {
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  browser.SetData("Twelve");
  struct Case {
    std::vector<unsigned char> flags;  // number, name, artist, album, time
    std::string text;
  };
  const std::string cafe = "Caf\x8E M\x9Fller";
  // Numbers are padded to two places, tabs stand only between chosen columns, and every track ends
  // in a carriage return. An empty album keeps its place, which leaves two tabs in a row. With no
  // column chosen there is no handle at all.
  const Case cases[] = {
      {{1, 1, 1, 1, 1},
       " 1.\tBlue in Green\tMiles Davis\tKind of Blue\t5:37\r"
       " 2.\tSo What\tMiles Davis\tKind of Blue\t9:05\r"
       " 3.\t" +
           cafe +
           "\tZo\x91\t\t0:59\r"
           " 4.\tBlue in Green\tMiles Davis\tKind of Blue\t5:37\r"
           " 5.\tSo What\tMiles Davis\tKind of Blue\t9:05\r"
           " 6.\t" +
           cafe +
           "\tZo\x91\t\t0:59\r"
           " 7.\tBlue in Green\tMiles Davis\tKind of Blue\t5:37\r"
           " 8.\tSo What\tMiles Davis\tKind of Blue\t9:05\r"
           " 9.\tNine\tNinth Artist\tNinth Album\t3:05\r"
           "10.\tTab Name\tX\tSide A\t1:00:00\r"  // tabs inside texts become spaces
           "11.\tBlue in Green\tMiles Davis\tKind of Blue\t5:37\r"
           "12.\tSo What\tMiles Davis\tKind of Blue\t9:05\r"},
      {{0, 1, 0, 0, 0},
       "Blue in Green\rSo What\r" + cafe + "\rBlue in Green\rSo What\r" + cafe +
           "\rBlue in Green\rSo What\rNine\rTab Name\rBlue in Green\rSo What\r"},
      {{0, 1, 0, 0, 1},
       "Blue in Green\t5:37\rSo What\t9:05\r" + cafe +
           "\t0:59\rBlue in Green\t5:37\rSo What\t9:05\r" + cafe +
           "\t0:59\rBlue in Green\t5:37\rSo What\t9:05\rNine\t3:05\rTab Name\t1:00:00\r"
           "Blue in Green\t5:37\rSo What\t9:05\r"},
      {{1, 0, 0, 0, 0}, " 1.\r 2.\r 3.\r 4.\r 5.\r 6.\r 7.\r 8.\r 9.\r10.\r11.\r12.\r"},
      {{0, 0, 0, 0, 0}, "<null>"},
  };
  for (const Case& c : cases) {
    SInt16 widths[5];
    EXPECT_EQ(Text(browser, c.flags, widths), c.text);
  }
  // The loaded list is not changed by the text: its tabs stay.
  EXPECT_EQ(PToStd((*browser.GetTracks())[9].album), "Side\tA");
}

TEST_F(TrackBrowserTest, PlaylistTextWidthsAreTheWidestTextOfEachColumn) {
  GrafPtr port = NewImagePort(10, 10);
  // StringWidth measures in the current port's font, so the port, font and size must be set before
  // the table of cases below computes its expected widths. Nothing is drawn, so a tiny port will
  // do.
  SetPort(port);
  TextFont(21);
  TextSize(10);
  auto width = [](const std::string& s) {
    Str255 p;
    StdToP(s, p);
    return StringWidth(p);
  };
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  struct Case {
    const char* playlist;
    std::vector<unsigned char> flags;
    std::vector<short> widths;
  };
  // The number column is as wide as \"00.\" however many tracks there are, even for an empty
  // playlist. A column that is switched off has width 0.
  const Case cases[] = {
      {"Jazz",
       {1, 1, 1, 1, 1},
       {width("00."),
        std::max({width("Blue in Green"), width("So What"), width("Caf\x8E M\x9Fller"),
                  width("Playlists")}),
        std::max(width("Miles Davis"), width("Zo\x91")), width("Kind of Blue"), width("1:02:05")}},
      // empty texts still count one pixel; the time column has no such floor
      {"Snow", {1, 1, 1, 1, 1}, {width("00."), 1, width("Ryuichi"), 1, width("0:00")}},
      {"Snow", {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
      {"Empty", {1, 1, 1, 1, 1}, {width("00."), 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    browser.SetData(c.playlist);
    // No width can be -1, so a value left unwritten would show, also for columns that are off.
    SInt16 widths[5] = {-1, -1, -1, -1, -1};
    std::string text = Text(browser, c.flags, widths);
    EXPECT_EQ(std::vector<short>(widths, widths + 5), c.widths) << c.playlist;
    // An empty playlist with columns chosen gives a handle of size zero, not the null handle that
    // stands for no columns.
    if (std::string(c.playlist) == "Empty") {
      EXPECT_EQ(text, "");
    }
  }
  // The port is made not current before it is disposed of, so that no later drawing or measuring
  // call uses a dead port.
  SetPort(nullptr);
  DisposePort(port);
}

}  // namespace

namespace {

TEST_F(TrackBrowserTest, ColumnsSortByTextAndTimesByLengthAndLaterPlaylistsComeInThatOrder) {
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  browser.SetData("Mixed");
  EXPECT_EQ(browser.GetRows(), (std::vector<DataBrowserItemID>{1, 2, 3, 4, 5}));  // playlist order
  // Rows are item ids, and an id is the track's place in the playlist counted from 1, so sorting
  // rearranges ids without renumbering. By song, the two empty names 2 and 3 lead, followed by
  // Blue in Green, Playlists and Tab Name: 2, 3, 5, 4, 1.
  struct Case {
    DataBrowserPropertyID column;
    std::vector<DataBrowserItemID> rows;
  };
  // Mixed: Tab Name 1:00:00, (no name) 0:00, (too long) 10:00:00, Playlists 1:02:05,
  // Blue in Green 5:37.
  const Case cases[] = {
      {CiTunesBrowser::kSongColumn, {2, 3, 5, 4, 1}},  // equal texts keep their order
      {CiTunesBrowser::kArtistColumn, {3, 5, 4, 2, 1}},
      {CiTunesBrowser::kTimeColumn, {2, 5, 1, 4, 3}},  // as text 10:00:00 would come fourth
  };
  for (const Case& c : cases) {
    browser.SetSortProperty(c.column);
    EXPECT_EQ(browser.GetRows(), c.rows);
  }
  // A playlist loaded later comes in the chosen order, ascending or not.
  browser.SetSortProperty(CiTunesBrowser::kSongColumn);
  browser.SetData("Jazz");  // Blue in Green, So What, Caf\x8E M\x9Fller, Playlists
  EXPECT_EQ(browser.GetRows(), (std::vector<DataBrowserItemID>{1, 3, 4, 2}));
  // The direction is set before the load, to show that SetData applies it: 1, 3, 4, 2 becomes 2,
  // 4, 3, 1.
  browser.SetSortAscending(false);
  browser.SetData("Jazz");
  EXPECT_EQ(browser.GetRows(), (std::vector<DataBrowserItemID>{2, 4, 3, 1}));
  browser.SetData("jazz");
  EXPECT_EQ(browser.GetRows(), (std::vector<DataBrowserItemID>{1}));
  // An unknown playlist must clear the rows of the one before it.
  browser.SetData("Nowhere");
  EXPECT_EQ(browser.GetRowCount(), 0u);
}

TEST_F(TrackBrowserTest, ShowsTheTracksInFourColumns) {
  WindowInfo info;
  // The order is top, left, bottom, right, so the window is 420 wide and 120 high, just the size
  // of the pane.
  info.bounds = Rect{100, 100, 220, 520};
  Window window(info, nullptr);
  PaneInfo pane;
  pane.width = 420;
  pane.height = 120;
  pane.superView = &window;
  auto* browser = new CiTunesBrowser(pane, &window);
  browser->SetData("Mixed");
  // The selection comes after SetData, as item 4, the track named Playlists, exists only once the
  // list is loaded.
  browser->SetSelectedItems({4}, DataBrowserSetOption::Assign);
  window.Show();
  window.Select();
  // The picture is taken from the window's port, so the window has to be shown, made active and
  // drawn before it is written out.
  window.Draw(nullptr);
  const std::filesystem::path actual = dir_ / "track_browser.png";
  ASSERT_EQ(WritePortPNG(window.GetWindowPort(), actual.string()), noErr);
  EXPECT_TRUE(testsupport::PngMatchesGolden(
      actual, testsupport::TestData("golden/music/track_browser.png"), 24, 40));
}

}  // namespace
