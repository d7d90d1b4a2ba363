// The arrow tool's commands on a real page in a headless window: the attribute setters on
// several frames with one undo, position and size typed in, and the common attributes that
// GetFrameInfo gathers for the inspectors with their mask.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "database/FieldCatalogue.h"
#include "document/CClipboard.h"
#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CGTxtMng.h"
#include "document/CTFileMng.h"
#include "document/CTesseView.h"
#include "document/DocFileCheck.h"
#include "document/DocumentPalettes.h"
#include "document/HostedDocumentFixture.h"
#include "document/TDocHeader.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Scrap.h"
#include "tools/CFrameTool.h"
#include "tools/ToolFactory.h"

namespace {

// Drives the arrow tool on a real document. A test places frames with PlaceFrame and selects them
// with Choose. It then calls the tool through Arrow or sends the document a command, and reads the
// result back from the frames with InfoOf and BoundsOf. Command 11 undoes the last change, and
// sent again it redoes it; UndoText tells which of the two comes next. Choose must come before the
// command under test, as it replaces the selection and brings the window up to date.
class ArrowCommands : public HostedDocument {
 protected:
  // The factory is installed once for the whole suite and taken out again at its end, so the tests
  // here share it while suites that run later do not find it.
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    // Answers left over from another test would otherwise be used up by an alert raised here. With
    // none queued, an alert takes its first button.
    HeadlessAlerts().answers.clear();
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
  }
  // The cast is unchecked, so it holds only as long as the tool under kArrowTool is a CFrameTool.
  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  // Selects the frames as a program does, and shows the page with their handles.
  void Choose(const std::vector<CFUndef*>& frames) {
    // The old selection goes first, so the frames given are the whole new one. Their order
    // matters: the first becomes the anchor that alignment can use.
    Arrow().Unselect(1);
    for (CFUndef* frame : frames) Arrow().SetSelected(frame, 0);
    Arrow().Select();
    doc->UpdateInvalidFrame(0, 0, 0);
    host->GetWindow()->UpdatePort();
  }
  static FrameInfo InfoOf(CFUndef* frame) {
    FrameInfo info;
    frame->GetFrameInfo(info);
    return info;
  }
  // Edits a frame directly, without the tool, so a test can prepare a state that is not itself the
  // command to undo. The whole FrameInfo is read, edited and written back, which leaves the
  // attributes that the edit does not touch as they were.
  static void Change(CFUndef* frame, const std::function<void(FrameInfo&)>& edit) {
    FrameInfo info = InfoOf(frame);
    edit(info);
    frame->SetFrameInfo(info);
    frame->ScaleFRI(1);
  }
  // The result is in document units, the same as the rectangles given to PlaceFrame. A Rect lists
  // top, left, bottom, right: {10, 20, 40, 60} is 30 high and 40 wide.
  static Rect BoundsOf(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r;
  }
  // The global point of a document point on the view.
  Point GlobalOfDocument(Point where) {
    // The point is scaled in place before the scroll position is taken off, because the scroll
    // position counts in the view's scaled units and not in the document's.
    doc->ScalePoint(&where);
    const SPoint32 scroll = view->GetScrollPosition();
    return GlobalOf(view, SInt16(where.h - scroll.h), SInt16(where.v - scroll.v));
  }
  // An empty result means that the tool offers nothing to undo. The name is a Pascal string: its
  // length is in byte 0, the characters start at byte 1, and no terminator is relied on.
  std::string UndoText() {
    Str255 name;
    if (!Arrow().GetMenuStatus(name)) return "";
    return std::string(reinterpret_cast<char*>(name + 1), name[0]);
  }

  CTesseView* view = nullptr;
};

TEST_F(ArrowCommands, EachSetterChangesEverySelectedFrameAndOneUndoRestoresThemAll) {
  // One setter with the check of its result. The check sees only the state after the call, so a
  // new case needs a value that a freshly placed frame does not already have.
  struct Case {
    const char* name;
    std::function<void(CFrameTool&)> set;
    std::function<bool(const FrameInfo&)> changed;
  };
  // The last argument of SetColor picks the part that is coloured: 0 the border, 1 the fill, 2 the
  // fill's background, 3 the text. SetShade and SetPattern use the same numbers for fill and
  // border.
  const std::vector<Case> cases = {
      {"border colour", [](CFrameTool& t) { t.SetColor(5, 0); },
       [](const FrameInfo& i) { return i.borderColor == 5; }},
      {"fill colour", [](CFrameTool& t) { t.SetColor(7, 1); },
       [](const FrameInfo& i) { return i.fillColor == 7; }},
      {"background colour", [](CFrameTool& t) { t.SetColor(4, 2); },
       [](const FrameInfo& i) { return i.fillBackColor == 4; }},
      {"text colour", [](CFrameTool& t) { t.SetColor(3, 3); },
       [](const FrameInfo& i) { return i.textColor == 3; }},
      {"fill shade", [](CFrameTool& t) { t.SetShade(50, 1); },
       [](const FrameInfo& i) { return i.fillShade == 50; }},
      {"border pattern", [](CFrameTool& t) { t.SetPattern(3, 0); },
       [](const FrameInfo& i) { return i.borderPattern == 3; }},
      {"line style", [](CFrameTool& t) { t.SetStyle(4); },
       [](const FrameInfo& i) { return i.geometry.lineStyle == 4; }},
      {"pen width", [](CFrameTool& t) { t.SetWidth(3); },
       [](const FrameInfo& i) { return i.geometry.penWidth == 3; }},
      {"font", [](CFrameTool& t) { t.SetFont(22); },
       [](const FrameInfo& i) { return i.font == 22; }},
      {"size", [](CFrameTool& t) { t.SetSize(14); },
       [](const FrameInfo& i) { return i.size == 14; }},
      {"face", [](CFrameTool& t) { t.SetFontStyle(1, 0, 1); },
       [](const FrameInfo& i) { return i.face == 1; }},
  };
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameOval, Rect{10, 80, 40, 130});
  CFUndef* c = PlaceFrame(kFrameRect, Rect{50, 10, 80, 60});
  CFUndef* left = PlaceFrame(kFrameRect, Rect{50, 80, 80, 130});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Choose({a, b, c});
    // Whole FrameInfo records are kept, not just the attribute under test, so the comparisons
    // after the undo also catch a setter that disturbs something else.
    const std::vector<FrameInfo> before = {InfoOf(a), InfoOf(b), InfoOf(c), InfoOf(left)};
    test.set(Arrow());
    for (CFUndef* frame : {a, b, c}) EXPECT_TRUE(test.changed(InfoOf(frame)));
    EXPECT_EQ(InfoOf(left), before[3]) << "an unselected frame keeps its attributes";
    EXPECT_EQ(UndoText(), "Undo Change");
    EXPECT_TRUE(ScreenIsClean(test.name));
    // Undoing here also gives the next case the original frames. The record stays and turns into a
    // redo, which the menu text below confirms.
    doc->ObeyCommand(11, nullptr);
    EXPECT_EQ(InfoOf(a), before[0]);
    EXPECT_EQ(InfoOf(b), before[1]);
    EXPECT_EQ(InfoOf(c), before[2]);
    EXPECT_EQ(UndoText(), "Redo Change");
    EXPECT_TRUE(ScreenIsClean(std::string(test.name) + " undone"));
  }
}

// The first argument of SetFrameXYWH picks the value typed: 0 the horizontal position, 1 the
// vertical position, 2 the width, 4 the angle. With several frames a position moves the selection
// as a whole, while a size is given to each frame.
TEST_F(ArrowCommands, TypedPositionsMoveTheSelectionsBoundsAndSizesGoToEveryFrame) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 20, 40, 60});
  CFUndef* b = PlaceFrame(kFrameRect, Rect{30, 70, 50, 130});
  Change(b, [](FrameInfo& i) { i.locked = 1; });
  Choose({a, b});
  // The bounds start at h 20: typing 50 moves both, the locked one too, by 30.
  Arrow().SetFrameXYWH(0, 50, 1, 1);
  EXPECT_EQ(BoundsOf(a), (Rect{10, 50, 40, 90}));
  EXPECT_EQ(BoundsOf(b), (Rect{30, 100, 50, 160}));
  // The selection's top is 10, from A, so typing 15 moves the frames down by 5 and A goes from
  // 10..40 to 15..45.
  Arrow().SetFrameXYWH(1, 15, 1, 1);
  EXPECT_EQ(BoundsOf(a), (Rect{15, 50, 45, 90}));
  // The widths were 40 and 60. Both become 25, and B's lock does not prevent it.
  Arrow().SetFrameXYWH(2, 25, 1, 1);
  EXPECT_EQ(InfoOf(a).geometry.size.h, 25);
  EXPECT_EQ(InfoOf(b).geometry.size.h, 25);
  EXPECT_EQ(UndoText(), "Undo Change");
  EXPECT_TRUE(ScreenIsClean("typed"));
  // A's width before the last typed value was 90 - 50 = 40.
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(InfoOf(a).geometry.size.h, 40) << "the last typed value is undone";
  // One frame: its own origin takes the value.
  Choose({a});
  Arrow().SetFrameXYWH(0, 5, 1, 1);
  EXPECT_EQ(InfoOf(a).geometry.origin.h, 5);
  Arrow().SetFrameXYWH(4, 450, 1, 1);
  EXPECT_FLOAT_EQ(InfoOf(a).geometry.angle, 90.0f) << "450 modulo 360";
}

// In the mask a set bit means that the selected frames agree on an attribute, and a cleared bit
// that they differ. The returned kind is the common one, or 0 when the kinds differ. A value that
// differs is in most cases replaced by a marker, and the marker depends on the attribute.
TEST_F(ArrowCommands, GetFrameInfoMarksWhatTheSelectedFramesDoNotShare) {
  // Two frames are placed with the given kinds and only the second is edited. The other members
  // are what GetFrameInfo must then give: the kind, the bits missing from the full mask, and the
  // values shown.
  struct Case {
    const char* name;
    SInt16 kinds[2];
    std::function<void(FrameInfo&)> second;  // how the second frame differs
    SInt16 kind;
    FBITS cleared;
    std::function<bool(const FrameInfo&)> shown;
  };
  // Both frames start 30 high and 50 wide, so in the first case only the kind differs: the result
  // is 0, yet no bit is cleared and the common size is still shown.
  const std::vector<Case> cases = {
      {"a rectangle and an oval of one size", {kFrameRect, kFrameOval}, [](FrameInfo&) {}, 0, 0,
       [](const FrameInfo& i) { return i.geometry.size.v == 30 && i.geometry.size.h == 50; }},
      {"pen widths", {kFrameRect, kFrameRect}, [](FrameInfo& i) { i.geometry.penWidth = 4; },
       kFrameRect, kFBitPenWidth, [](const FrameInfo& i) { return i.geometry.penWidth == -1; }},
      {"heights", {kFrameRect, kFrameRect}, [](FrameInfo& i) { i.geometry.size.v = 12; },
       kFrameRect, kFBitHeight, [](const FrameInfo& i) { return i.geometry.size.v == -1111; }},
      {"angles of rectangles", {kFrameRect, kFrameRect}, [](FrameInfo& i) { i.geometry.angle = 30; },
       kFrameRect, kFBitAngle, [](const FrameInfo& i) { return i.geometry.angle == -1.0f; }},
      {"angles and lengths of lines", {kFrameLine, kFrameLine},
       [](FrameInfo& i) {
         // Lines mark a mixed angle with -1111, where rectangles use -1. An inspector has to know
         // the kind before it can read the marker.
         i.geometry.angle = 30;
         i.geometry.length = 99;
       },
       kFrameLine, kFBitAngle | kFBitLength,
       [](const FrameInfo& i) {
         return i.geometry.angle == -1111.0f && i.geometry.length == -1111.0f;
       }},
      {"sides", {kFrameRect, kFrameRect}, [](FrameInfo& i) { i.geometry.sides = 3; }, kFrameRect,
       kFBitSides, [](const FrameInfo& i) { return i.geometry.sides == 0; }},
      {"colours and patterns", {kFrameRect, kFrameRect},
       [](FrameInfo& i) {
         // The fill colour is left alone, so the check that it is not 255 shows that the marker
         // goes only to the attributes that differ.
         i.borderColor = 3;
         i.fillShade = 40;
         i.fillPattern = 5;
       },
       kFrameRect, kFBitBorderColor | kFBitFillShade | kFBitFillPattern,
       [](const FrameInfo& i) {
         return i.borderColor == 255 && i.fillShade == 255 && i.fillPattern == 255 &&
                i.fillColor != 255;
       }},
      {"locked and printable", {kFrameRect, kFrameRect},
       [](FrameInfo& i) {
         // Flags have no marker value. Both come out as 1 although just one of the two frames has
         // each flag set, so only the cleared bits tell that the frames disagree.
         i.locked = 1;
         i.printable = 0;
       },
       kFrameRect, kFBitLocked | kFBitPrintable,
       [](const FrameInfo& i) { return i.locked == 1 && i.printable == 1; }},
      {"text attributes have no bits", {kFrameRect, kFrameRect},
       [](FrameInfo& i) {
         // For these attributes the mask stays full even when they differ. The value -1111 is the
         // only sign, so a caller that looks at the bits alone would miss it.
         i.font = 3;
         i.textShade = 20;
       },
       kFrameRect, 0,
       [](const FrameInfo& i) { return i.font == -1111 && i.textShade == -1111; }},
      {"units show the ruler's", {kFrameRect, kFrameRect}, [](FrameInfo& i) { i.units = 3; },
       kFrameRect, 0, [](const FrameInfo& i) { return i.units == 2; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The last case depends on this: the second frame has units 3, and the result must be the
    // ruler's 2 and neither a frame's own value nor a marker.
    doc->GetPrefs().rulerUnit = 2;
    CFUndef* first = PlaceFrame(test.kinds[0], Rect{10, 20, 40, 70});
    CFUndef* second = PlaceFrame(test.kinds[1], Rect{60, 60, 90, 110});
    Change(second, test.second);
    Choose({first, second});
    FrameInfo info;
    FBITS bits = 0;
    EXPECT_EQ(Arrow().GetFrameInfo(info, bits), test.kind);
    EXPECT_EQ(bits, kFBitsAll & ~test.cleared);
    EXPECT_TRUE(test.shown(info));
    // The bounds begin at the smaller top and left of the two frames: 10 out of 10 and 60, 20 out
    // of 20 and 60. Lines are left out of this check.
    if (test.kinds[0] != kFrameLine) {
      EXPECT_EQ(info.geometry.origin, (Point{10, 20})) << "the selection's bounds begin here";
    }
    // The tool holds pointers to the selected frames, so they are unselected before the document
    // deletes them. The next case then starts on an empty page.
    Arrow().Unselect(1);
    doc->DeleteFrame(first);
    doc->DeleteFrame(second);
  }
}

// The three differing values lie outside FrameInfo's edit path used elsewhere: the margin is in
// the frame's place record, and the scale and print flag are in the picture block. They are
// written directly, and exactly their three bits must be cleared.
TEST_F(ArrowCommands, GetFrameInfoComparesFieldsBeyondTheBlock) {
  CFUndef* a = PlaceFrame(kFramePict, Rect{10, 20, 40, 70});
  CFUndef* b = PlaceFrame(kFramePict, Rect{60, 30, 90, 80});
  b->GetPlace().textMargin = 4;
  // The cast relies on PlaceFrame having made a CFPict for kFramePict.
  static_cast<CFPict*>(b)->GetPictureBlock().scaleH = 50.0f;
  static_cast<CFPict*>(b)->GetPictureBlock().print = 0;
  Choose({a, b});
  FrameInfo info;
  FBITS bits = 0;
  EXPECT_EQ(Arrow().GetFrameInfo(info, bits), kFramePict);
  EXPECT_EQ(bits, kFBitsAll & ~(kFBitTextInset | kFBitScaleH | kFBitPrintPict));
}

// With a single frame nothing can differ, so its own attributes come back unmarked. With no frame
// the tool's defaults are shown and the kind is 0. Mixed kinds also give 0, so that value alone
// does not mean an empty selection.
TEST_F(ArrowCommands, OneFrameOrNoneShowsItsOwnAttributesWithEveryBitSet) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 20, 40, 70});
  Choose({a});
  FrameInfo info;
  FBITS bits = 0;
  EXPECT_EQ(Arrow().GetFrameInfo(info, bits), kFrameRect);
  EXPECT_EQ(info, InfoOf(a));
  EXPECT_EQ(bits, kFBitsAll);
  Arrow().Unselect(1);
  EXPECT_EQ(Arrow().GetFrameInfo(info, bits), 0);
  EXPECT_EQ(info, Arrow().GetDefaults());
  EXPECT_EQ(bits, kFBitsAll);
}

// For a line the status reuses its size fields: w carries the length and h the angle, and
// geometryKind 1 says so.
TEST_F(ArrowCommands, ThePalettesStatusShowsALinesLengthAndAngleAndMixedColours) {
  CFUndef* a = PlaceFrame(kFrameLine, Rect{10, 20, 40, 70});
  CFUndef* b = PlaceFrame(kFrameLine, Rect{60, 30, 90, 80});
  Change(a, [](FrameInfo& i) {
    // These values fit the frame's box within rounding: 50 wide and 30 high gives a diagonal of
    // about 58.3 at about 31 degrees.
    i.geometry.length = 58;
    i.geometry.angle = 31;
  });
  Change(b, [](FrameInfo& i) {
    // B gets the same length and angle as A, so of the values checked below only the border colour
    // is mixed. It shows 255 while the common length is still 58.
    i.geometry.length = 58;
    i.geometry.angle = 31;
    i.borderColor = 9;
  });
  Choose({a});
  StatusTool1 status;
  Arrow().GetStatusTool1(status);
  EXPECT_EQ(status.geometryKind, 1);
  EXPECT_FLOAT_EQ(status.w, 58.0f);
  EXPECT_FLOAT_EQ(status.h, 31.0f);
  EXPECT_EQ(status.fieldItem, -1) << "no field";
  Choose({a, b});
  Arrow().GetStatusTool1(status);
  EXPECT_EQ(status.borderColor, 255);
  EXPECT_FLOAT_EQ(status.w, 58.0f);
}

TEST_F(ArrowCommands, DeletingOneFrameUndoesToItsPlaceAndRedoes) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameOval, Rect{20, 30, 60, 90});
  CFUndef* c = PlaceFrame(kFrameRect, Rect{50, 10, 80, 60});
  // The number is taken while the frame is still on the page, as the directory is asked for it
  // after the deletion.
  const UInt16 number = b->GetFrameNumber();
  Choose({b});
  Arrow().DeleteSelectedFrames();
  ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 2);
  EXPECT_EQ(doc->GetCurrPage()->FindFrame(number), -1);
  EXPECT_EQ(Arrow().GetSelectedCount(), 0);
  EXPECT_EQ(UndoText(), "Undo Delete");
  // The page no longer finds the frame, but its directory entry remains and is marked as deleted.
  // That is what lets Undo put the same frame back.
  TFrameAtr entry;
  doc->GetFrames()->GetFrameAtr(number, entry);
  EXPECT_EQ(entry.place, kPlaceDeleted) << "kept for undo";
  EXPECT_TRUE(ScreenIsClean("deleted"));
  // The second round shows that a redo leaves the record usable, so undo and redo can go on
  // alternating.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    doc->ObeyCommand(11, nullptr);
    ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 3);
    // The pointer is compared, not just the kind: Undo must return the same object at index 1, not
    // a copy and not on top of the page.
    EXPECT_EQ(doc->GetCurrPage()->GetFrame(1), b) << "back between A and C";
    EXPECT_EQ(Arrow().GetSelectedFrame(0), b);
    EXPECT_EQ(Arrow().GetSelectedCount(), 1);
    doc->GetFrames()->GetFrameAtr(number, entry);
    EXPECT_EQ(entry.place, kPlaceOnPage);
    EXPECT_EQ(UndoText(), "Redo Delete");
    EXPECT_TRUE(ScreenIsClean("undone"));
    doc->ObeyCommand(11, nullptr);
    EXPECT_EQ(doc->GetCurrPage()->GetFrameCount(), 2);
    EXPECT_EQ(UndoText(), "Undo Delete");
    EXPECT_TRUE(ScreenIsClean("redone"));
  }
  // A newer record makes the deletion final: the frame leaves the directory.
  Choose({a});
  Arrow().SetWidth(3);
  // From here b must not be used, since the directory has let the frame go. The lookup by number
  // gives null, the entry lookup a negative result, and C has index 1 for good.
  EXPECT_EQ(doc->GetFrames()->GetCFUndef(number), nullptr);
  EXPECT_LT(doc->GetFrames()->GetFrameAtr(number, entry), 0);
  EXPECT_EQ(doc->GetCurrPage()->GetFrame(1), c);
}

// Codes 1, 2 and 3 mean left, centre and right across, and top, middle and bottom down; 0 leaves
// that direction alone. Frames are moved, not resized.
TEST_F(ArrowCommands, AlignmentMovesEachFrameToItsReferenceAndUndoes) {
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameRect, Rect{30, 35, 50, 70});
  CFUndef* c = PlaceFrame(kFrameRect, Rect{5, 50, 26, 81});
  // The reference is the leftmost or topmost frame, or the first selected one when toFirst is set,
  // and its own edge or centre counts. For "right" that is A's 60 and not C's 81, the furthest
  // edge: B moves by 60 - 70 = -10 and C by 60 - 81 = -21.
  struct Case {
    const char* name;
    SInt16 horizontal, vertical;
    UInt8 toFirst;
    Rect a, b, c;
  };
  // The leftmost frame is A (left 10), the topmost C (top 5); the anchor is A.
  const Case cases[] = {
      {"left", 1, 0, 0, {10, 10, 40, 60}, {30, 10, 50, 45}, {5, 10, 26, 41}},
      // A's centre (10 + 60) / 2 = 35; B's (35 + 70) / 2 = 52, C's (50 + 81) / 2 = 65.
      {"centres", 2, 0, 0, {10, 10, 40, 60}, {30, 18, 50, 53}, {5, 20, 26, 51}},
      {"right", 3, 0, 0, {10, 10, 40, 60}, {30, 25, 50, 60}, {5, 29, 26, 60}},
      {"top", 0, 1, 0, {5, 10, 35, 60}, {5, 35, 25, 70}, {5, 50, 26, 81}},
      // C's middle (5 + 26) / 2 = 15; A's (10 + 40) / 2 = 25, B's 40.
      {"middles", 0, 2, 0, {0, 10, 30, 60}, {5, 35, 25, 70}, {5, 50, 26, 81}},
      {"bottom", 0, 3, 0, {-4, 10, 26, 60}, {6, 35, 26, 70}, {5, 50, 26, 81}},
      {"to the anchor", 1, 1, 1, {10, 10, 40, 60}, {10, 10, 30, 45}, {10, 10, 31, 41}},
      {"codes 0 and 4 leave all", 0, 4, 0, {10, 10, 40, 60}, {30, 35, 50, 70}, {5, 50, 26, 81}},
  };
  // Centres are halved as whole numbers and the difference is the shift. For "centres" B moves by
  // 35 - 52 = -17, from 35..70 to 18..53, and C by 35 - 65 = -30, from 50..81 to 20..51.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Choose({a, b, c});
    Arrow().AlignmentFrame(test.horizontal, test.vertical, test.toFirst);
    EXPECT_EQ(BoundsOf(a), test.a);
    EXPECT_EQ(BoundsOf(b), test.b);
    EXPECT_EQ(BoundsOf(c), test.c);
    EXPECT_TRUE(ScreenIsClean(test.name));
    // This holds for the codes that move nothing as well: the command still leaves an undo record.
    EXPECT_EQ(UndoText(), "Undo Move");
    // Undo also returns the frames to their first places, which the rectangles expected in the
    // next case are worked out from.
    doc->ObeyCommand(11, nullptr);
    EXPECT_EQ(BoundsOf(b), (Rect{30, 35, 50, 70}));
    EXPECT_EQ(BoundsOf(c), (Rect{5, 50, 26, 81}));
  }
  // Alignment passes over a locked frame, unlike a typed position, which moves the locked ones
  // along with the rest.
  Change(b, [](FrameInfo& i) { i.locked = 1; });
  Choose({a, b, c});
  Arrow().AlignmentFrame(1, 0, 0);
  EXPECT_EQ(BoundsOf(b), (Rect{30, 35, 50, 70})) << "a locked frame stays";
  EXPECT_EQ(BoundsOf(c), (Rect{5, 10, 26, 41}));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(InfoOf(b).locked, 1) << "its undo copy is the state before the alignment";
  EXPECT_EQ(BoundsOf(b), (Rect{30, 35, 50, 70}));
}

// Takes the menu commands through one clipboard: all frames are copied and pasted, the copies
// cleared, then one frame is cut, brought back by Undo and pasted once more.
TEST_F(ArrowCommands, TheEditMenuCopiesPastesCutsAndClearsTheSelection) {
  // Paste must begin disabled, so nothing may be left on the scrap from before.
  ClearCurrentScrap();
  // The file is declared before the clipboard that uses it and is therefore destroyed after it.
  CTFileMng swap;
  Str255 name = {5, 'C', 'l', 'i', 'p', 's'};
  ASSERT_EQ(swap.CreateTFile(name), CTFileMng::kReady);
  CClipboard clipboard(&swap);
  SetClipboard(&clipboard);
  // Declared after the clipboard, so its destructor runs first and the global pointer is cleared
  // while the clipboard still exists, even if an ASSERT leaves the test early.
  struct Uninstall {
    ~Uninstall() { SetClipboard(nullptr); }
  } uninstall;
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameOval, Rect{10, 80, 40, 130});
  CCurrPage& page = *doc->GetCurrPage();
  // Nothing is selected and the clipboard is empty, so there is nothing for these four to work on.
  // Select All needs neither.
  for (CommandT command : {cmd_Cut, cmd_Copy, cmd_Paste, cmd_Clear})
    EXPECT_FALSE(Arrow().GetEditMenuStatus(command)) << command;
  EXPECT_TRUE(Arrow().GetEditMenuStatus(cmd_SelectAll));

  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_EQ(Arrow().GetSelectedCount(), 2);
  doc->ObeyCommand(cmd_Copy, nullptr);
  EXPECT_TRUE(Arrow().GetEditMenuStatus(cmd_Paste));
  doc->ObeyCommand(cmd_Paste, nullptr);
  ASSERT_EQ(page.GetFrameCount(), 4);
  EXPECT_EQ(Arrow().GetSelectedCount(), 2);
  EXPECT_NE(Arrow().GetSelectedFrame(0), a) << "the copies are selected";
  // The copies keep the order of the originals, rectangle first and oval second.
  EXPECT_EQ(Arrow().GetSelectedFrame(1)->GetFrameType(), kFrameOval);
  EXPECT_TRUE(ScreenIsClean("paste"));

  doc->ObeyCommand(cmd_Clear, nullptr);  // two frames: the alert's first button
  EXPECT_EQ(page.GetFrameCount(), 2);
  Choose({b});
  doc->ObeyCommand(cmd_Cut, nullptr);
  ASSERT_EQ(page.GetFrameCount(), 1);
  EXPECT_EQ(page.GetFrame(0), a);
  EXPECT_TRUE(ScreenIsClean("cut"));
  // Undo restores the page but does not touch the clipboard, which is why the paste that follows
  // still has a frame to add to the two.
  doc->ObeyCommand(11, nullptr);
  ASSERT_EQ(page.GetFrameCount(), 2);
  EXPECT_EQ(page.GetFrame(1), b) << "the cut frame comes back on top";
  doc->ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(page.GetFrameCount(), 3) << "the cut frame is still on the clipboard";
}

TEST_F(ArrowCommands, SelectAllTakesEveryFrameOfAFullPage) {
  // Adds frames until the document refuses another one.
  while (doc->AddFrame(kFrameRect)) {}
  const SInt16 all = doc->GetCurrPage()->GetFrameCount();
  // Guards the meaning of the test: the page must hold enough frames to bring the selection to the
  // edge of its capacity, or the count below would prove little.
  ASSERT_GE(all, CFrameTool::kSelectionCapacity - 1);
  doc->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_EQ(Arrow().GetSelectedCount(), all);
  EXPECT_EQ(Arrow().GetSelectedFrame(0), doc->GetCurrPage()->GetFrame(0)) << "from the bottom";
}

// IsHasBarcode answers true only if no selected frame lacks the flag, so it is also true for an
// empty selection.
TEST_F(ArrowCommands, TheBarcodeSwitchFlipsEachFramesOwnFlag) {
  CFUndef* a = PlaceFrame(kFrameBarCode, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameBarCode, Rect{10, 80, 40, 130});
  a->SetBarFlag(1);
  b->SetBarFlag(0);
  EXPECT_TRUE(Arrow().IsHasBarcode()) << "nothing selected";
  Choose({a, b});
  EXPECT_FALSE(Arrow().IsHasBarcode());
  // Each flag is inverted on its own: 1 and 0 become 0 and 1. The frames are not brought to a
  // common state, and so a mixed selection stays mixed.
  doc->ObeyCommand(13118, nullptr);
  EXPECT_EQ(a->GetPlace().barcoded, 0);
  EXPECT_EQ(b->GetPlace().barcoded, 1);
  EXPECT_EQ(UndoText(), "Undo Change");
  EXPECT_TRUE(ScreenIsClean("barcode switch"));
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(a->GetPlace().barcoded, 1);
  EXPECT_EQ(b->GetPlace().barcoded, 0);
  b->SetBarFlag(1);
  EXPECT_TRUE(Arrow().IsHasBarcode());
}

// Palettes that remember which 'SHOW' lists were switched, and how.
class ShowListRecorder : public DocumentPalettes {
 public:
  void ShowHideTool(SInt16, bool) override {}
  // The calls are kept in order, because a test looks at the last one for the state that remains.
  void EnableDIsable(SInt16 showID, SInt16 mode) override { calls.push_back({showID, mode}); }
  bool IsPaletteVisible(SInt16) override { return false; }
  void SetToolTarget(CTesseDoc*) override {}
  CTesseDoc* GetToolTarget() override { return nullptr; }
  std::vector<std::pair<SInt16, SInt16>> calls;
};

// List 131 gets a mode that depends on the selected frame: 3 for fields and iTunes lists, 2 for
// barcodes, counters and quick addresses, 1 for text, and 0, which turns the panes off, for plain
// shapes and pictures.
TEST_F(ArrowCommands, TheTextBarsPanesFollowTheSelectedKindAndGoOffWithTheTool) {
  ShowListRecorder palettes;
  // Remembers the palettes in use when it is made, so it has to be made before the recorder is
  // installed. It puts them back before the recorder, declared earlier, is destroyed.
  struct Restore {
    DocumentPalettes* before = GetDocumentPalettes();
    ~Restore() { SetDocumentPalettes(before); }
  } restore;
  SetDocumentPalettes(&palettes);
  CFUndef* path = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  const char kText[] = "Along";
  // The handle holds just the five characters; the terminator of kText is not copied, so the
  // handle's size is the text's length.
  path->GetBezTextInfo().text = NewHandle(5);
  BlockMoveData(kText, *path->GetBezTextInfo().text, 5);
  struct Case {
    SInt16 kind;
    SInt16 mode;
  };
  const Case cases[] = {{kFrameField, 3}, {kFrameiTunesList, 3}, {kFrameBarCode, 2},
                        {kFrameCounter, 2}, {kFrameQuickAddress, 2}, {kFrameOval, 0},
                        {kFrameText, 1} /* formatted whole */, {kFramePict, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    CFUndef* frame = PlaceFrame(test.kind, Rect{50, 10, 80, 60});
    Choose({frame});
    // Cleared after Choose, so that only what GetStatusTool2 itself switches is looked at.
    palettes.calls.clear();
    StatusTool2 status;
    Arrow().GetStatusTool2(status);
    // This has to stop the test, as back() on an empty vector is undefined.
    ASSERT_FALSE(palettes.calls.empty());
    EXPECT_EQ(palettes.calls.back(), (std::pair<SInt16, SInt16>{131, test.mode}));
    Arrow().Unselect(1);
    doc->DeleteFrame(frame);
  }
  Choose({path});
  palettes.calls.clear();
  StatusTool2 status;
  Arrow().GetStatusTool2(status);
  EXPECT_EQ(palettes.calls.back().second, 1) << "a shape with text along its outline";
  palettes.calls.clear();
  Arrow().Deactivate();
  EXPECT_EQ(palettes.calls, (std::vector<std::pair<SInt16, SInt16>>{{131, 0}}))
      << "the arrow's going turns them off";
}

TEST_F(ArrowCommands, MergeFieldsTakeTheAlignmentAndTheFieldOfTheMenu) {
  CFUndef* a = PlaceFrame(kFrameField, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameField, Rect{10, 80, 40, 130});
  Choose({a, b});
  Arrow().SetAligment(3);
  StatusTool2 status;
  Arrow().GetStatusTool2(status);
  EXPECT_EQ(status.alignment, 3);
  Arrow().InsertField(4);
  // The menu's item number is not a field number, so the expected value goes through the same
  // mapping. What is checked is that both frames receive it, not the mapping.
  const SInt16 field = SInt16(MenuItem2FieldID(4, 0, kViewMerge));
  EXPECT_EQ(InfoOf(a).fieldID, field);
  EXPECT_EQ(InfoOf(b).fieldID, field);
  EXPECT_TRUE(ScreenIsClean("field"));
}

TEST_F(ArrowCommands, APressHeldStillOnAGuideDragsItAndAQuickDragDoesNot) {
  // Zoom and scroll are settled first, since GlobalOfDocument uses both to work out where the
  // mouse goes.
  doc->SetViewScaleMode(kZoom100, false);
  view->ScrollImageTo(0, 0, true);
  host->GetWindow()->UpdatePort();
  const Rect slot = doc->GetState().pageSlot[0];
  struct Case {
    const char* name;
    UInt32 still;  // ticks the button is held before the mouse moves
    SInt16 after;
  };
  // The guide stands at 60 and the press lands at 61, one unit beside it. After 40 ticks of
  // holding still the guide follows the mouse to 90, the release point, and not to 60 + 29 = 89.
  // After 2 ticks it stays at 60.
  const Case cases[] = {{"held", 40, 90}, {"moved at once", 2, 60}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    doc->GetCurrPage()->GuideSetting(0, 0);
    ASSERT_TRUE(doc->GetCurrPage()->AddGuideLine(
        kGuideVertical, Point{SInt16(slot.top + 10), SInt16(slot.left + 60)}));
    const Point from = GlobalOfDocument(Point{SInt16(slot.top + 50), SInt16(slot.left + 61)});
    const Point to = GlobalOfDocument(Point{SInt16(slot.top + 50), SInt16(slot.left + 90)});
    // The press is timed later than the double-click interval from now, so it cannot be paired
    // with an earlier press.
    UInt32 at = TickCount() + GetDblTime() + 1;
    Headless().PostMouseDown(from, 0, at);
    // The addition also advances the time for the release, which comes 3 ticks after the move.
    Headless().PostMouseMove(to, at += test.still);
    Headless().PostMouseUp(to, 0, at + 3);
    RunInput();
    clock_testing::AdvanceTicks(100);
    EXPECT_EQ(doc->GetCurrPage()->GetGuide(0, 0).position, test.after);
  }
}

// A text frame of a linked chain leaves the chain when it is deleted and comes back into it at
// its old place with Undo, whether it led the chain or lay within it.
TEST_F(ArrowCommands, AnUndoneDeletionPutsATextFrameBackInItsChain) {
  CFrames& frames = *doc->GetFrames();
  // Reads a frame's neighbours in its chain from the directory as {previous, next}, where 0 means
  // that there is none. It also works for a deleted frame, whose entry is kept while Undo is
  // possible.
  auto links = [&](CFUndef* frame) {
    TFrameAtr entry;
    frames.GetFrameAtr(frame->GetFrameNumber(), entry);
    return std::vector<UInt16>{entry.previous, entry.next};
  };
  for (int deleted : {1, 0}) {
    SCOPED_TRACE(deleted == 0 ? "the first" : "the middle one");
    std::vector<CFUndef*> chain;
    for (SInt16 i = 0; i < 3; ++i)
      chain.push_back(PlaceFrame(kFrameText, Rect{SInt16(10 + 40 * i), 10, SInt16(40 + 40 * i), 90}));
    const UInt16 n[3] = {chain[0]->GetFrameNumber(), chain[1]->GetFrameNumber(),
                         chain[2]->GetFrameNumber()};
    // A result of 0 means that the two frames were linked. The second call extends the same chain,
    // giving 0, 1, 2.
    ASSERT_EQ(frames.CorrectLinkTextInsertFrame1(n[0], n[1]), 0);
    ASSERT_EQ(frames.CorrectLinkTextInsertFrame1(n[1], n[2]), 0);
    const std::vector<std::vector<UInt16>> whole = {{0, n[1]}, {n[0], n[2]}, {n[1], 0}};
    Choose({chain[size_t(deleted)]});
    doc->ObeyCommand(cmd_Clear, nullptr);
    EXPECT_EQ(links(chain[size_t(deleted)]), (std::vector<UInt16>{0, 0}));
    // The frame after the deleted one now points back past the gap: to the first frame if the
    // middle one went, or to none if the first one went.
    EXPECT_EQ(links(chain[size_t(deleted) + 1])[0], deleted == 0 ? 0 : n[0]) << "joined";
    for (int round = 0; round < 2; ++round) {
      doc->ObeyCommand(11, nullptr);
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(links(chain[i]), whole[i]) << i;
      doc->ObeyCommand(11, nullptr);
      EXPECT_EQ(links(chain[size_t(deleted)]), (std::vector<UInt16>{0, 0})) << "redone";
    }
    // The rounds end on a redo, with the frame deleted. One more undo makes the chain whole, so
    // that all three frames can be selected and cleared for the next pass.
    doc->ObeyCommand(11, nullptr);
    EXPECT_TRUE(ScreenIsClean("chain"));
    Choose(chain);
    doc->ObeyCommand(cmd_Clear, nullptr);
    ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 0);
  }
}

// The document closes while a deleted frame waits for its undo: the frame goes with it (the
// sanitizer build checks that it is freed once).
TEST_F(ArrowCommands, ADocumentClosesWithAFrameKeptForUndo) {
  PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* kept = PlaceFrame(kFrameText, Rect{10, 80, 40, 130});
  Choose({kept});
  doc->ObeyCommand(cmd_Cut, nullptr);
  // Makes sure that the tool does hold a deleted frame when the document goes.
  ASSERT_EQ(UndoText(), "Undo Delete");
  // The view, the tool and the frames must not be touched after this.
  doc.reset();
}

// The frame entries a saved file holds, after its header and the validator's verdict.
std::vector<TFrameAtr> ArrowSavedEntries(const std::vector<uint8_t>& bytes, std::string* fault) {
  TDocHeader h;
  be::Reader r(bytes.data(), bytes.size());
  if (!ReadTDocHeader(r, &h)) {
    *fault = "no header";
    return {};
  }
  // CheckDocFile gives null for a valid file and a message otherwise. With a message the loop
  // below does not run, so a damaged file yields an empty list and a non-empty fault.
  const char* check = CheckDocFile(bytes, h);
  *fault = check ? check : "";
  std::vector<TFrameAtr> entries;
  for (SInt32 i = 0; !check && i < h.frameCount; ++i)
    entries.push_back(GetFrameAtrFromStream(bytes.data() + h.frameArrayOffset + i * kFrameAtrSize));
  return entries;
}

// Keeps the order of the entries, so a comparison checks the saved order as well as which frames
// are there.
std::vector<UInt16> ArrowNumbersOf(const std::vector<TFrameAtr>& entries) {
  std::vector<UInt16> numbers;
  for (const TFrameAtr& entry : entries) numbers.push_back(entry.mem.number);
  return numbers;
}

// Saved while its deletion can still be undone, a frame is saved as deleted: the file holds
// neither it nor its record, and still validates; the open document keeps its Undo.
TEST_F(ArrowCommands, ASaveLeavesOutAFrameKeptForUndo) {
  testsupport::TempDir dir;
  FSSpec spec;
  FSMakeFSSpecFromPath(dir / "Kept.lbl", &spec);
  CFUndef* a = PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = PlaceFrame(kFrameText, Rect{20, 30, 60, 90});
  // B gets a text block of its own, so the test can also follow what happens to the story of a
  // deleted frame.
  doc->SetTextNumber(b->GetFrameNumber(), doc->GetTextBlocks()->AddData(0));
  CFUndef* c = PlaceFrame(kFrameOval, Rect{50, 10, 80, 60});
  const std::vector<UInt16> kept = {a->GetFrameNumber(), c->GetFrameNumber()};
  TFrameAtr story;
  // Read before the deletion, because the text number is needed later to search the saved file for
  // it.
  doc->GetFrames()->GetFrameAtr(b->GetFrameNumber(), story);
  ASSERT_NE(story.textNumber, 0);
  const SInt32 texts = doc->GetTextBlocks()->GetCount();
  Choose({b});
  doc->ObeyCommand(cmd_Clear, nullptr);
  ASSERT_EQ(UndoText(), "Undo Delete");
  doc->DoAESave(spec, kLabelDocMagic);
  // An unmodified document shows that the save went through.
  ASSERT_FALSE(doc->IsModified());

  const auto bytes = testsupport::ReadFileBytes(dir / "Kept.lbl");
  std::string fault;
  const std::vector<TFrameAtr> entries = ArrowSavedEntries(bytes, &fault);
  EXPECT_EQ(fault, "");
  EXPECT_EQ(ArrowNumbersOf(entries), kept);
  TDocHeader h;
  be::Reader r(bytes.data(), bytes.size());
  ASSERT_TRUE(ReadTDocHeader(r, &h));
  EXPECT_EQ(h.textCount, texts - 1) << "its story left out too";
  // The count alone could be right with the wrong story dropped, so the records are searched for
  // B's text number too.
  for (SInt32 i = 0; i < h.textCount; ++i)
    EXPECT_NE(GetTMemFromStream(bytes.data() + h.textArrayOffset + i * kTMemSize).number,
              story.textNumber);
  {
    // A copy, as the saved file stays open in its document.
    FSSpec copy;
    testsupport::WriteFileBytes(dir / "Copy.lbl", bytes);
    FSMakeFSSpecFromPath(dir / "Copy.lbl", &copy);
    CTesseDoc reopened(nullptr);
    ASSERT_TRUE(reopened.OpenFile(copy, true));
    EXPECT_EQ(reopened.GetFrames()->GetCount(), 2);
    TFrameAtr entry;
    // A negative result means that the reopened document has no entry for the number, not even one
    // marked as deleted.
    EXPECT_LT(reopened.GetFrames()->GetFrameAtr(b->GetFrameNumber(), entry), 0);
    EXPECT_EQ(reopened.GetCurrPage()->GetFrameCount(), 2);
  }

  // Undo still brings the frame back, and the next save holds it again.
  doc->ObeyCommand(11, nullptr);
  ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 3);
  EXPECT_EQ(doc->GetCurrPage()->GetFrame(1), b);
  EXPECT_TRUE(ScreenIsClean("undone after the save"));
  // Written over the same file. It must now hold three frames again and the full number of
  // stories.
  doc->DoAESave(spec, kLabelDocMagic);
  const auto again = testsupport::ReadFileBytes(dir / "Kept.lbl");
  EXPECT_EQ(ArrowSavedEntries(again, &fault).size(), 3u);
  EXPECT_EQ(fault, "");
  be::Reader r2(again.data(), again.size());
  ASSERT_TRUE(ReadTDocHeader(r2, &h));
  EXPECT_EQ(h.textCount, texts);
}

// A file that holds a deleted frame (as an earlier save could write) opens without it; one whose
// deleted frame still lies in a linked-text chain is damaged.
TEST_F(ArrowCommands, AFileOpensWithoutItsDeletedFrames) {
  testsupport::TempDir dir;
  const auto path = dir / "Old.lbl";
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  PlaceFrame(kFrameRect, Rect{10, 10, 40, 60});
  // Only the number is kept. The oval is placed second, so its entry is expected second in the
  // file, which is checked before the entry is changed.
  const UInt16 deleted = PlaceFrame(kFrameOval, Rect{50, 10, 80, 60})->GetFrameNumber();
  doc->DoAESave(spec, kLabelDocMagic);
  const auto saved = testsupport::ReadFileBytes(path);
  TDocHeader h;
  be::Reader r(saved.data(), saved.size());
  ASSERT_TRUE(ReadTDocHeader(r, &h));
  ASSERT_EQ(h.frameCount, 2);
  const struct {
    const char* name;
    bool linked;
    bool opens;
  } cases[] = {{"unlinked", false, true}, {"in a chain", true, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case patches its own copy of the saved bytes, so the changes of one do not reach the
    // next.
    auto bytes = saved;
    uint8_t* first = bytes.data() + h.frameArrayOffset;
    TFrameAtr head = GetFrameAtrFromStream(first);
    TFrameAtr entry = GetFrameAtrFromStream(first + kFrameAtrSize);
    ASSERT_EQ(entry.mem.number, deleted);
    entry.place = kPlaceDeleted;
    if (test.linked) {
      // The link is written in both directions, the head's next and the deleted frame's previous,
      // so the chain agrees with itself and only the deleted member makes it damaged.
      head.next = deleted;
      entry.previous = head.mem.number;
    }
    // The entries go back over the bytes they came from. They have a fixed size, so the offsets in
    // the header stay right.
    PutFrameAtrForStream(first, head);
    PutFrameAtrForStream(first + kFrameAtrSize, entry);
    const auto old = dir / (std::string(test.name) + ".lbl");
    testsupport::WriteFileBytes(old, bytes);
    FSSpec oldSpec;
    FSMakeFSSpecFromPath(old, &oldSpec);
    CTesseDoc reopened(nullptr);
    ASSERT_EQ(reopened.OpenFile(oldSpec, true), test.opens);
    if (!test.opens) continue;
    // The file still lists two entries; the one marked as deleted is dropped on opening, from the
    // directory and from the page.
    EXPECT_EQ(reopened.GetFrames()->GetCount(), 1);
    EXPECT_LT(reopened.GetFrames()->GetFrameAtr(deleted, entry), 0);
    EXPECT_EQ(reopened.GetCurrPage()->GetFrameCount(), 1);
  }
}

}  // namespace
