// The arrow tool's commands on a real page in a headless window: the attribute setters on
// several frames with one undo, position and size typed in, and the common attributes that
// GetFrameInfo gathers for the inspectors with their mask.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/CCurrPage.h"
#include "document/CFrames.h"
#include "document/CTesseView.h"
#include "document/HostedDocumentFixture.h"
#include "framework/Window.h"
#include "frames/CFPict.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CFrameTool.h"
#include "tools/ToolFactory.h"

namespace {

class ArrowCommands : public HostedDocument {
 protected:
  static void SetUpTestSuite() { ToolFactory::Install(); }
  static void TearDownTestSuite() { SetDocumentToolFactory(nullptr); }
  void SetUp() override {
    HostedDocument::SetUp();
    view = doc->GetPageView();
    ASSERT_NE(view, nullptr);
    view->ScrollImageTo(0, 0, true);
  }
  CFrameTool& Arrow() { return *static_cast<CFrameTool*>(doc->GetTool(kArrowTool)); }
  CFUndef* Shape(SInt16 kind, Rect pageRect) {
    CFUndef* frame = doc->AddFrame(kind);
    frame->SetRect(&pageRect);
    frame->ScaleFRI(1);
    frame->Invalid(0, 0);
    return frame;
  }
  // Selects the frames as a program does, and shows the page with their handles.
  void Choose(const std::vector<CFUndef*>& frames) {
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
  static void Change(CFUndef* frame, const std::function<void(FrameInfo&)>& edit) {
    FrameInfo info = InfoOf(frame);
    edit(info);
    frame->SetFrameInfo(info);
    frame->ScaleFRI(1);
  }
  static Rect BoundsOf(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    return r;
  }
  std::string UndoText() {
    Str255 name;
    if (!Arrow().GetMenuStatus(name)) return "";
    return std::string(reinterpret_cast<char*>(name + 1), name[0]);
  }
  // The window as it stands, then after a redraw of the whole view from the page.
  void ExpectCleanWindow(const std::string& step) {
    host->GetWindow()->UpdatePort();
    const std::vector<RGBColor> now = PanePixels(view);
    view->Refresh();
    host->GetWindow()->UpdatePort();
    EXPECT_TRUE(now == PanePixels(view)) << step << ": the window differs from a fresh redraw";
  }

  CTesseView* view = nullptr;
};

TEST_F(ArrowCommands, EachSetterChangesEverySelectedFrameAndOneUndoRestoresThemAll) {
  struct Case {
    const char* name;
    std::function<void(CFrameTool&)> set;
    std::function<bool(const FrameInfo&)> changed;
  };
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
  CFUndef* a = Shape(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = Shape(kFrameOval, Rect{10, 80, 40, 130});
  CFUndef* c = Shape(kFrameRect, Rect{50, 10, 80, 60});
  CFUndef* left = Shape(kFrameRect, Rect{50, 80, 80, 130});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Choose({a, b, c});
    const std::vector<FrameInfo> before = {InfoOf(a), InfoOf(b), InfoOf(c), InfoOf(left)};
    test.set(Arrow());
    for (CFUndef* frame : {a, b, c}) EXPECT_TRUE(test.changed(InfoOf(frame)));
    EXPECT_EQ(InfoOf(left), before[3]) << "an unselected frame keeps its attributes";
    EXPECT_EQ(UndoText(), "Undo Change");
    ExpectCleanWindow(test.name);
    doc->ObeyCommand(11, nullptr);
    EXPECT_EQ(InfoOf(a), before[0]);
    EXPECT_EQ(InfoOf(b), before[1]);
    EXPECT_EQ(InfoOf(c), before[2]);
    EXPECT_EQ(UndoText(), "Redo Change");
    ExpectCleanWindow(std::string(test.name) + " undone");
  }
}

TEST_F(ArrowCommands, TypedPositionsMoveTheSelectionsBoundsAndSizesGoToEveryFrame) {
  CFUndef* a = Shape(kFrameRect, Rect{10, 20, 40, 60});
  CFUndef* b = Shape(kFrameRect, Rect{30, 70, 50, 130});
  Change(b, [](FrameInfo& i) { i.locked = 1; });
  Choose({a, b});
  // The bounds start at h 20: typing 50 moves both, the locked one too, by 30.
  Arrow().SetFrameXYWH(0, 50, 1, 1);
  EXPECT_EQ(BoundsOf(a), (Rect{10, 50, 40, 90}));
  EXPECT_EQ(BoundsOf(b), (Rect{30, 100, 50, 160}));
  Arrow().SetFrameXYWH(1, 15, 1, 1);
  EXPECT_EQ(BoundsOf(a), (Rect{15, 50, 45, 90}));
  Arrow().SetFrameXYWH(2, 25, 1, 1);
  EXPECT_EQ(InfoOf(a).geometry.size.h, 25);
  EXPECT_EQ(InfoOf(b).geometry.size.h, 25);
  EXPECT_EQ(UndoText(), "Undo Change");
  ExpectCleanWindow("typed");
  doc->ObeyCommand(11, nullptr);
  EXPECT_EQ(InfoOf(a).geometry.size.h, 40) << "the last typed value is undone";
  // One frame: its own origin takes the value.
  Choose({a});
  Arrow().SetFrameXYWH(0, 5, 1, 1);
  EXPECT_EQ(InfoOf(a).geometry.origin.h, 5);
  Arrow().SetFrameXYWH(4, 450, 1, 1);
  EXPECT_FLOAT_EQ(InfoOf(a).geometry.angle, 90.0f) << "450 modulo 360";
}

TEST_F(ArrowCommands, GetFrameInfoMarksWhatTheSelectedFramesDoNotShare) {
  struct Case {
    const char* name;
    SInt16 kinds[2];
    std::function<void(FrameInfo&)> second;  // how the second frame differs
    SInt16 kind;
    FBITS cleared;
    std::function<bool(const FrameInfo&)> shown;
  };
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
         i.locked = 1;
         i.printable = 0;
       },
       kFrameRect, kFBitLocked | kFBitPrintable,
       [](const FrameInfo& i) { return i.locked == 1 && i.printable == 1; }},
      {"text attributes have no bits", {kFrameRect, kFrameRect},
       [](FrameInfo& i) {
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
    doc->GetPrefs().rulerUnit = 2;
    CFUndef* first = Shape(test.kinds[0], Rect{10, 20, 40, 70});
    CFUndef* second = Shape(test.kinds[1], Rect{60, 60, 90, 110});
    Change(second, test.second);
    Choose({first, second});
    FrameInfo info;
    FBITS bits = 0;
    EXPECT_EQ(Arrow().GetFrameInfo(info, bits), test.kind);
    EXPECT_EQ(bits, kFBitsAll & ~test.cleared);
    EXPECT_TRUE(test.shown(info));
    if (test.kinds[0] != kFrameLine) {
      EXPECT_EQ(info.geometry.origin, (Point{10, 20})) << "the selection's bounds begin here";
    }
    Arrow().Unselect(1);
    doc->DeleteFrame(first);
    doc->DeleteFrame(second);
  }
}

TEST_F(ArrowCommands, GetFrameInfoComparesFieldsBeyondTheBlock) {
  CFUndef* a = Shape(kFramePict, Rect{10, 20, 40, 70});
  CFUndef* b = Shape(kFramePict, Rect{60, 30, 90, 80});
  b->GetPlace().textMargin = 4;
  static_cast<CFPict*>(b)->GetPictureBlock().scaleH = 50.0f;
  static_cast<CFPict*>(b)->GetPictureBlock().print = 0;
  Choose({a, b});
  FrameInfo info;
  FBITS bits = 0;
  EXPECT_EQ(Arrow().GetFrameInfo(info, bits), kFramePict);
  EXPECT_EQ(bits, kFBitsAll & ~(kFBitTextInset | kFBitScaleH | kFBitPrintPict));
}

TEST_F(ArrowCommands, OneFrameOrNoneShowsItsOwnAttributesWithEveryBitSet) {
  CFUndef* a = Shape(kFrameRect, Rect{10, 20, 40, 70});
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

TEST_F(ArrowCommands, ThePalettesStatusShowsALinesLengthAndAngleAndMixedColours) {
  CFUndef* a = Shape(kFrameLine, Rect{10, 20, 40, 70});
  CFUndef* b = Shape(kFrameLine, Rect{60, 30, 90, 80});
  Change(a, [](FrameInfo& i) {
    i.geometry.length = 58;
    i.geometry.angle = 31;
  });
  Change(b, [](FrameInfo& i) {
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
  CFUndef* a = Shape(kFrameRect, Rect{10, 10, 40, 60});
  CFUndef* b = Shape(kFrameOval, Rect{20, 30, 60, 90});
  CFUndef* c = Shape(kFrameRect, Rect{50, 10, 80, 60});
  const UInt16 number = b->GetFrameNumber();
  Choose({b});
  Arrow().DeleteSelectedFrames();
  ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 2);
  EXPECT_EQ(doc->GetCurrPage()->FindFrame(number), -1);
  EXPECT_EQ(Arrow().GetSelectedCount(), 0);
  EXPECT_EQ(UndoText(), "Undo Delete");
  TFrameAtr entry;
  doc->GetFrames()->GetFrameAtr(number, entry);
  EXPECT_EQ(entry.place, kPlaceDeleted) << "kept for undo";
  ExpectCleanWindow("deleted");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    doc->ObeyCommand(11, nullptr);
    ASSERT_EQ(doc->GetCurrPage()->GetFrameCount(), 3);
    EXPECT_EQ(doc->GetCurrPage()->GetFrame(1), b) << "back between A and C";
    EXPECT_EQ(Arrow().GetSelectedFrame(0), b);
    EXPECT_EQ(Arrow().GetSelectedCount(), 1);
    doc->GetFrames()->GetFrameAtr(number, entry);
    EXPECT_EQ(entry.place, kPlaceOnPage);
    EXPECT_EQ(UndoText(), "Redo Delete");
    ExpectCleanWindow("undone");
    doc->ObeyCommand(11, nullptr);
    EXPECT_EQ(doc->GetCurrPage()->GetFrameCount(), 2);
    EXPECT_EQ(UndoText(), "Undo Delete");
    ExpectCleanWindow("redone");
  }
  // A newer record makes the deletion final: the frame leaves the directory.
  Choose({a});
  Arrow().SetWidth(3);
  EXPECT_EQ(doc->GetFrames()->GetCFUndef(number), nullptr);
  EXPECT_LT(doc->GetFrames()->GetFrameAtr(number, entry), 0);
  EXPECT_EQ(doc->GetCurrPage()->GetFrame(1), c);
}

}  // namespace
