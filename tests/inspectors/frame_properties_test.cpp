// The frame-properties dialog opened from its layouts on real selections and driven by clicks,
// keys and menu choices: which panel the selection gets, what OK applies to the frames (only
// what was changed; untouched and mixed values stay on every frame), and that Cancel and an
// untouched OK change nothing.
#include <algorithm>
#include <cmath>

#include "FramePrFixture.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentTool.h"
#include "foundation/Numbers.h"
#include "frames/CFPict.h"
#include "frames/FrameKinds.h"
#include "framework/AlertPresenter.h"
#include "inspectors/CDFillInfo.h"
#include "inspectors/CDFrameInfo.h"
#include "inspectors/CDGraphicsInfo.h"
#include "inspectors/CDGroupInfo.h"
#include "inspectors/CDLineInfo.h"
#include "inspectors/CDObjectInfo.h"
#include "inspectors/CDTextAround.h"
#include "inspectors/CDTextBoxInfo.h"
#include "inspectors/CPickerTable.h"
#include "inspectors/CVLPopup.h"
#include "inspectors/FramePrBeginEnd.h"
#include "foundation/ThemeControls.h"
#include "platform/QuickDraw.h"

namespace {

std::string FieldText(Pane* field) {
  Str255 text;
  if (!field) return "<none>";
  field->GetDescriptor(text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

using FramePropertiesDialog = FramePrTest;

TEST_F(FramePropertiesDialog, TheSelectionsKindChoosesTheFirstPanel) {
  // Each row gives the kinds selected together, the layout expected for the first panel, and
  // whether the border tab and its side boxes can be used.
  const struct {
    std::vector<SInt16> kinds;
    ResIDT layout;
    bool borderTab;
    bool sides;
  } cases[] = {
      // Mixed kinds: no size fields; an oval has no sides.
      {{kFrameRect, kFrameOval}, 6119, true, false},
      {{kFrameRect}, 6118, true, true},
      {{kFrameRect, kFrameRect}, 6118, true, true},
      {{kFrameOval}, 6118, true, false},
      {{kFrameText}, 6117, true, true},
      {{kFramePict}, 6113, true, true},
      {{kFrameBarCode}, 6118, true, true},
  };
  for (const auto& c : cases) {
    std::vector<CFUndef*> frames;
    for (SInt16 kind : c.kinds) {
      // Frames are stacked 50 points apart and are 40 high, so tops of 20 and 70 leave a gap of 10
      // and none overlap.
      const SInt16 top = SInt16(20 + 50 * frames.size());
      frames.push_back(Add(kind, Rect{top, 20, SInt16(top + 40), 100}));
    }
    Select(frames);
    ASSERT_TRUE(Open()) << c.layout;
    EXPECT_EQ(dialog->GetPanels()->GetPanelLayout(CDFramePr::kKindTab), c.layout);
    EXPECT_EQ(dialog->GetPanels()->GetCurrentPanel(),
              dialog->GetPanels()->GetPanel(CDFramePr::kKindTab));
    EXPECT_EQ(dialog->IsBorderTabEnabled(), c.borderTab) << c.layout;
    Pane* top = PanelPane(CDFramePr::kBorderTab, CDFrameInfo::kTop);
    ASSERT_TRUE(top);
    EXPECT_EQ(bool(top->IsEnabled()), c.sides) << c.layout;
    auto* styles = PanelPane<CPickerTable>(CDFramePr::kBorderTab, CDFrameInfo::kStyles);
    ASSERT_TRUE(styles);
    TableIndexT rows = 0, cols = 0;
    styles->GetTableSize(rows, cols);
    // The side boxes and the longer style list go together: a rectangle gets 9 rows, while an
    // oval, or a selection holding one, gets 6.
    EXPECT_EQ(rows, c.sides ? 9u : 6u) << "styles 7 to 9 only for rectangular frames";
    Close();
    // The frames are removed so that the next row starts without them.
    Remove(frames);
  }
}

TEST_F(FramePropertiesDialog, ABarcodeFrameGetsNoSizeFields) {
  Select({Add(kFrameBarCode)});
  ASSERT_TRUE(Open());
  // A barcode shares layout 6118 with the rectangle, so its size fields exist but are disabled;
  // its position can still be typed.
  for (PaneIDT id : {CDGraphicsInfo::kHeight, CDGraphicsInfo::kWidth})
    EXPECT_FALSE(PanelPane(CDFramePr::kKindTab, id)->IsEnabled()) << id;
  EXPECT_TRUE(PanelPane(CDFramePr::kKindTab, CDGraphicsInfo::kX)->IsEnabled());
}

TEST_F(FramePropertiesDialog, NothingSelectedShowsNothing) {
  Add(kFrameRect);
  // A frame exists but is not selected, so the selection alone decides: Open gives no dialog, and
  // Run reports a cancel.
  Arrow().ClearSelection();
  EXPECT_EQ(Open(), nullptr);
  EXPECT_EQ(Run(), msg_Cancel);
}

// Typed positions are in the unit shown, measured from the zero point and truncated toward
// zero; the angle is kept modulo 360.
TEST_F(FramePropertiesDialog, TypedGeometryReachesTheFrame) {
  // Each row changes one field of a frame that starts 20 points right of and below the zero point,
  // 40 high and 80 wide. The other expected columns repeat those starting values, so a side effect
  // on another field fails too.
  const struct {
    SInt16 unitItem;  // of menu 411: 1 inch, 2 point, 3 centimetre, 4 pica
    PaneIDT field;
    const char* typed;
    SInt16 h, v, height, width;  // expected, h and v from the zero point
    float angle;
  } cases[] = {
      {1, CDGraphicsInfo::kX, "1.5", 108, 20, 40, 80, 0},      // 1.5 x 72
      {3, CDGraphicsInfo::kX, "-0.5", -14, 20, 40, 80, 0},     // -0.5 x 28.3168 = -14.16
      {2, CDGraphicsInfo::kY, "33.9", 20, 33, 40, 80, 0},      // truncated
      {4, CDGraphicsInfo::kWidth, "10", 20, 20, 40, 120, 0},   // 10 picas
      {1, CDGraphicsInfo::kAngle, "370", 20, 20, 40, 80, 10},  // modulo 360
  };
  for (const auto& c : cases) {
    CFUndef* frame =
        Add(kFrameRect, Rect{SInt16(20 + doc->GetZeroV()), SInt16(20 + doc->GetZeroH()),
                             SInt16(60 + doc->GetZeroV()), SInt16(100 + doc->GetZeroH())});
    Select({frame});
    // The unit has to be chosen before the typing, because the text is read in the unit shown:
    // "1.5" is 108 points in inches but only 1 in points.
    Choose(CDFramePr::kKindTab, CDGraphicsInfo::kUnits, 411, c.unitItem);
    TypeInto(CDFramePr::kKindTab, c.field, c.typed);
    PressOK();
    ASSERT_EQ(Run(), msg_OK) << c.typed;
    const RectInfo g = Geometry(frame);
    EXPECT_EQ(g.origin.h - doc->GetZeroH(), c.h) << c.typed;
    EXPECT_EQ(g.origin.v - doc->GetZeroV(), c.v) << c.typed;
    EXPECT_EQ(g.size.v, c.height) << c.typed;
    EXPECT_EQ(g.size.h, c.width) << c.typed;
    EXPECT_EQ(g.angle, c.angle) << c.typed;
    // The low four bits of units hold the number of the menu item chosen.
    EXPECT_EQ(Info(frame).units & 0x0F, c.unitItem) << "the unit chosen is kept";
    Remove({frame});
  }
}

TEST_F(FramePropertiesDialog, AFrameThatCannotRotateKeepsItsAngle) {
  CFUndef* frame = Add(kFrameRect);
  // The typed angle is dropped for this frame rather than refused, so OK still closes the dialog.
  frame->GetPlace().rotatable = 0;
  Select({frame});
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kAngle, "45");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Geometry(frame).angle, 0.0f);
}

// A typed position far beyond 16 bits is limited before it is made a coordinate: the frame
// goes as far right as it may, never round to the left.
TEST_F(FramePropertiesDialog, AHugeTypedPositionDoesNotWrapRound) {
  CFUndef* frame = Add(kFrameRect);
  // 500 inches are 36000 points, and cut to 16 bits that would be 36000 - 65536 = -29536, far to
  // the left. Comparing with the old position catches this without fixing how far right the frame
  // may go.
  const SInt16 before = Geometry(frame).origin.h;
  Select({frame});
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kX, "500");  // inches: 36000 points
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_GE(Geometry(frame).origin.h, before);
  EXPECT_EQ(WholePoints(36000.0 + doc->GetZeroH()), 32767);
  EXPECT_EQ(WholePoints(-1e9), -32768);
}

TEST_F(FramePropertiesDialog, ChangingTheUnitsKeepsWhatWasTyped) {
  CFUndef* frame = Add(kFrameRect);
  Select({frame});
  Choose(CDFramePr::kKindTab, CDGraphicsInfo::kUnits, 411, 2);  // points
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kX, "144");
  // Switching the unit must convert the pending edit, 144 points to 2 inches. Reading the old text
  // in the new unit would give 144 x 72 = 10368 points, and dropping the edit would leave the
  // frame where it was.
  Choose(CDFramePr::kKindTab, CDGraphicsInfo::kUnits, 411, 1);  // inches: shows 2
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Geometry(frame).origin.h - doc->GetZeroH(), 144);
}

TEST_F(FramePropertiesDialog, TwoRectanglesOfDifferentWidthsShowNoWidthAndKeepThem) {
  // The widths are 80 and 140 but both heights are 40, so the height has a common value to show
  // and the width has none.
  CFUndef* a = Add(kFrameRect, Rect{20, 20, 60, 100});
  CFUndef* b = Add(kFrameRect, Rect{80, 20, 120, 160});
  Select({a, b});
  ASSERT_TRUE(Open());
  EXPECT_EQ(FieldText(PanelPane(1, CDGraphicsInfo::kWidth)), "");
  EXPECT_NE(FieldText(PanelPane(1, CDGraphicsInfo::kHeight)), "");
  Close();
  // No unit is chosen here, so the 1 is read as one inch and both heights become 72. The width
  // field stays empty and untouched, which must mean "leave alone" and not zero.
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kHeight, "1");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Geometry(a).size.v, 72);
  EXPECT_EQ(Geometry(b).size.v, 72);
  EXPECT_EQ(Geometry(a).size.h, 80) << "the width left alone stays on every frame";
  EXPECT_EQ(Geometry(b).size.h, 140);
}

TEST_F(FramePropertiesDialog, CancelChangesNothing) {
  CFUndef* a = Add(kFrameRect);
  Select({a});
  const FrameInfo before = Info(a);
  // Edits are made on three panels before the cancel, because every panel holds back its changes
  // until OK.
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kX, "3");
  ClickTab(CDFramePr::kBorderTab);
  TypeInto(CDFramePr::kBorderTab, CDFrameInfo::kWidth, "9");
  ClickTab(CDFramePr::kWrapTab);
  Click(CDFramePr::kWrapTab, CDTextAround::kNoneRadio);
  PressCancel();
  ASSERT_EQ(Run(), msg_Cancel);
  EXPECT_EQ(Info(a), before);
  // The wrap settings are kept in the frame's place and not read through Info, so they need a
  // check of their own. Mode 1 is what the frame started with.
  EXPECT_EQ(a->GetPlace().wrapMode, 1);
}

// A size a frame cannot take is refused with an alert naming the range, and the dialog stays
// open with the frame as it was; a size that fits is then taken.
TEST_F(FramePropertiesDialog, ASizeNoFrameCanTakeIsRefusedAndTheDialogStays) {
  const struct {
    SInt16 unitItem;  // of menu 411: 1 inch, 2 point
    PaneIDT field;
    const char* typed;
    const char* word;
  } cases[] = {
      {2, CDGraphicsInfo::kWidth, "99999", "width"},  // past 16 bits: it would wrap to a sliver
      {1, CDGraphicsInfo::kWidth, "500", "width"},    // 500 x 72 = 36000 points
      {2, CDGraphicsInfo::kHeight, "", "height"},     // emptied: the frame would vanish
      {2, CDGraphicsInfo::kHeight, "0", "height"},
  };
  for (const auto& c : cases) {
    // The list of alerts outlasts a dialog, so it is emptied for each row; otherwise the count of
    // one below would include earlier refusals.
    HeadlessAlerts().shown.clear();
    CFUndef* frame = Add(kFrameRect);
    Select({frame});
    const FrameInfo before = Info(frame);
    Choose(CDFramePr::kKindTab, CDGraphicsInfo::kUnits, 411, c.unitItem);
    TypeInto(CDFramePr::kKindTab, c.field, c.typed);
    PressOK();
    // The cancel is queued behind the OK. If the OK were accepted, Run would return msg_OK and
    // this press would never decide the result; getting msg_Cancel proves that the dialog stayed
    // open.
    PressCancel();
    ASSERT_EQ(Run(), msg_Cancel) << c.typed;
    EXPECT_EQ(Info(frame), before) << c.typed;
    ASSERT_EQ(HeadlessAlerts().shown.size(), 1u) << c.typed;
    const std::string& text = HeadlessAlerts().shown[0].text;
    EXPECT_NE(text.find(c.word), std::string::npos) << text;
    EXPECT_NE(text.find("between 1 and 32767 points"), std::string::npos) << text;
    Remove({frame});
  }
  CFUndef* frame = Add(kFrameRect);
  Select({frame});
  Choose(CDFramePr::kKindTab, CDGraphicsInfo::kUnits, 411, 2);
  // 32768 is one more than the largest size allowed. The first OK is refused, 300 is typed into
  // the same dialog, and the second OK then closes it.
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kWidth, "32768");
  PressOK();
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kWidth, "300");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Geometry(frame).size.h, 300);
}

// OK on an untouched dialog changes no frame and keeps the undo step the user had.
TEST_F(FramePropertiesDialog, AnUntouchedOKChangesNothingAndKeepsTheUndo) {
  CFUndef* a = Add(kFrameRect);
  CFUndef* b = Add(kFramePict, Rect{80, 20, 120, 100});
  // The first frame's wrap, mode 2 and distance 9, differs from the second's mode 1 and distance
  // 3, so copying one frame's settings to the other would be noticed below.
  a->GetPlace().wrapMode = 2;
  a->GetPlace().wrapDistance = 9;
  Select({a, b});
  // An undo step is made before the dialog opens. Its owner must be the same afterwards, since an
  // OK that changes nothing may not replace the user's last step.
  Arrow().MakeUndo(3);
  DocumentTool* owner = doc->GetUndoOwner();
  ASSERT_NE(owner, nullptr);
  const FrameInfo infoA = Info(a), infoB = Info(b);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Info(a), infoA);
  EXPECT_EQ(Info(b), infoB);
  EXPECT_EQ(b->GetPlace().wrapMode, 1) << "the first frame's wrap is not spread";
  EXPECT_EQ(b->GetPlace().wrapDistance, 3);
  EXPECT_EQ(doc->GetUndoOwner(), owner);
  // The frame was not even marked for redrawing, so it was not written again with equal values.
  EXPECT_FALSE(a->IsInvalid());
}

TEST_F(FramePropertiesDialog, WrapModeTwoOnAPictureClearsItsBackground) {
  CFUndef* picture = Add(kFramePict);
  CFUndef* rect = Add(kFrameRect, Rect{80, 20, 120, 100});
  // The rectangle is there for comparison: it takes the same wrap mode in the same OK but must
  // keep its background.
  Select({picture, rect});
  ClickTab(CDFramePr::kWrapTab);
  Click(CDFramePr::kWrapTab, CDTextAround::kShapeRadio);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(picture->GetPlace().wrapMode, 2);
  EXPECT_EQ(Info(picture).fillBackColor, kNoFillBack);
  EXPECT_EQ(Info(picture).fillPattern, kEmptyPattern);
  EXPECT_EQ(rect->GetPlace().wrapMode, 2);
  EXPECT_EQ(Info(rect).fillBackColor, 1) << "only pictures lose their background";
}

TEST_F(FramePropertiesDialog, NoWrapDisablesTheDistanceAndWritesIt) {
  CFUndef* rect = Add(kFrameRect);
  Select({rect});
  ClickTab(CDFramePr::kWrapTab);
  // The distance has to be typed before the radio button is clicked, because "no wrap" disables
  // the field. A value already typed is still written, so 12 arrives although mode 0 is set.
  TypeInto(CDFramePr::kWrapTab, CDTextAround::kDistance, "12");
  Click(CDFramePr::kWrapTab, CDTextAround::kNoneRadio);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(rect->GetPlace().wrapMode, 0);
  EXPECT_EQ(rect->GetPlace().wrapDistance, 12);
}

// Border panel: what each action does to the frames; values left alone stay as they were.
TEST_F(FramePropertiesDialog, BorderActionsReachEveryFrame) {
  CFUndef* a = Add(kFrameRect);
  CFUndef* b = Add(kFrameRect, Rect{80, 20, 120, 100});
  {
    FrameInfo info = Info(b);
    info.borderShade = 40;  // differs from a's 100
    b->SetFrameInfo(info);
  }
  Select({a, b});
  // The dialog is opened once only to look at the empty field and then closed. The clicks and keys
  // below are queued for the second dialog, which Run opens.
  ASSERT_TRUE(Open());
  EXPECT_EQ(FieldText(PanelPane(2, CDFrameInfo::kShade)), "") << "differing shades show empty";
  Close();
  ClickTab(CDFramePr::kBorderTab);
  TypeInto(CDFramePr::kBorderTab, CDFrameInfo::kWidth, "250");  // limited to 100
  // The top side was on in both frames, so one click switches it off.
  Click(CDFramePr::kBorderTab, CDFrameInfo::kTop);              // top switched off
  ClickRow(CDFramePr::kBorderTab, CDFrameInfo::kStyles, 2);
  ClickRow(CDFramePr::kBorderTab, CDFrameInfo::kPatterns, 3);
  Choose(CDFramePr::kBorderTab, CDFrameInfo::kColor, 206, 5);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  for (CFUndef* frame : {a, b}) {
    const FrameInfo info = Info(frame);
    EXPECT_EQ(info.geometry.penWidth, 100);
    // Bit 0 of sides is the top and bits 1 to 3 are the other sides: all four on is 0x0F, and
    // without the top 0x0E remains.
    EXPECT_EQ(info.geometry.sides & 1, 0) << "top off";
    EXPECT_EQ(info.geometry.sides & 0x0E, 0x0E) << "the other sides stay";
    EXPECT_EQ(info.geometry.lineStyle, 2);
    EXPECT_EQ(info.borderPattern, 3);
    EXPECT_EQ(info.borderColor, 5);
  }
  // The shade was mixed and never typed, so the empty field must leave 100 and 40 as they were.
  EXPECT_EQ(Info(a).borderShade, 100) << "the mixed shade stays on each frame";
  EXPECT_EQ(Info(b).borderShade, 40);
}

// Fill panel: transparent, filled over differing backgrounds, colour, shade, pattern.
TEST_F(FramePropertiesDialog, FillActionsReachEveryFrame) {
  // Each row lists the action, the two backgrounds before it, and the values expected after it. A
  // background of 255 means that there is none. "Transparent" sets both backgrounds to 255 and the
  // pattern to 2; "filled" sets the pattern to 1 and replaces only a missing background.
  const struct {
    const char* name;
    PaneIDT radio;  // 0: none
    SInt16 row;     // pattern row clicked, 0: none
    const char* shade;
    UInt8 backA, backB;  // before
    UInt8 wantBackA, wantBackB, wantPattern, wantShade;
  } cases[] = {
      {"transparent", CDFillInfo::kTransparent, 0, nullptr, 1, 7, 255, 255, 2, 100},
      // Frames without a background get colour 1; the others keep theirs.
      {"filled", CDFillInfo::kFilled, 0, nullptr, 255, 7, 1, 7, 1, 100},
      {"pattern and shade", 0, 4, "250", 3, 7, 3, 7, 4, 100},
      {"shade", 0, 0, "30", 3, 255, 3, 255, 1, 30},
  };
  for (const auto& c : cases) {
    CFUndef* a = Add(kFrameRect);
    CFUndef* b = Add(kFrameOval, Rect{80, 20, 120, 100});
    // Backgrounds differ from frame to frame, so the panel starts with a mixed value. In the last
    // row 3 and 255 must both survive, since only the shade is typed.
    for (auto [frame, back] : {std::pair{a, c.backA}, {b, c.backB}}) {
      FrameInfo info = Info(frame);
      info.fillBackColor = back;
      frame->SetFrameInfo(info);
    }
    Select({a, b});
    ClickTab(CDFramePr::kFillTab);
    // A zero or null entry skips its action, so the panel sees only what the row names.
    if (c.radio) Click(CDFramePr::kFillTab, c.radio);
    if (c.row) ClickRow(CDFramePr::kFillTab, CDFillInfo::kPatterns, c.row);
    // Shades are limited to 100, which is why "250" is expected as 100 while "30" arrives
    // unchanged.
    if (c.shade) TypeInto(CDFramePr::kFillTab, CDFillInfo::kShade, c.shade);
    PressOK();
    ASSERT_EQ(Run(), msg_OK) << c.name;
    EXPECT_EQ(Info(a).fillBackColor, c.wantBackA) << c.name;
    EXPECT_EQ(Info(b).fillBackColor, c.wantBackB) << c.name;
    EXPECT_EQ(Info(a).fillPattern, c.wantPattern) << c.name;
    EXPECT_EQ(Info(b).fillPattern, c.wantPattern) << c.name;
    EXPECT_EQ(Info(a).fillShade, c.wantShade) << c.name;
    Remove({a, b});
  }
}

// The darkest red of the title of a tab, as the open dialog shows it: the text colour is
// 0x2E, the disabled one 0x92.
int DarkestTitleRed(Window& dialog, Pane& tabs, SInt16 tab) {
  Rect frame;
  tabs.CalcPortFrameRect(frame);
  // The four tabs share the width equally and are numbered from 1, so the second starts one width
  // in from the left.
  const SInt16 width = SInt16((frame.right - frame.left) / 4);
  const SInt16 left = SInt16(frame.left + width * (tab - 1));
  dialog.UpdatePort();
  // Reading pixels needs the dialog's port to be current. The caller's port is saved here and put
  // back before returning. The origin is set to 0, 0 so that the frame's port coordinates can be
  // used for the pixels directly.
  GrafPtr saved;
  GetPort(&saved);
  SetPort(dialog.GetWindowPort());
  SetOrigin(0, 0);
  // The search starts at the largest value a colour component can have, so the first pixel read
  // replaces it unless it is just as bright. The margins below leave out the strip at each side of
  // the tab.
  int darkest = 0xFFFF;
  for (SInt16 v = SInt16(frame.top + 4); v < frame.top + 19; ++v)
    for (SInt16 h = SInt16(left + 3); h < left + width - 3; ++h) {
      RGBColor c;
      GetCPixel(h, v, &c);
      darkest = std::min<int>(darkest, c.red);
    }
  SetPort(saved);
  return darkest;
}

// A line's border tab is drawn grey and a click on it leaves the line panel in front; a
// rectangle's border tab opens.
TEST_F(FramePropertiesDialog, TheBorderTabIsGreyedForALineOnly) {
  for (const bool line : {true, false}) {
    SCOPED_TRACE(line ? "line" : "rectangle");
    CFUndef* frame = line ? AddLine(20, 20, 120, 20) : Add(kFrameRect);
    Select({frame});
    ASSERT_TRUE(Open());
    dialog->Show();
    dialog->Select();
    auto* tabs = dialog->FindPane<C3DStdCDEFTabControl>(CDFramePr::kTabs);
    ASSERT_TRUE(tabs);
    // Colour components have 16 bits, so the shades named above form the high byte. Text at 0x2E
    // falls below 0x6000 and disabled text at 0x92 lies above 0x8000, which leaves a gap between
    // the two limits.
    EXPECT_LT(DarkestTitleRed(*dialog, *tabs, CDFramePr::kKindTab), 0x6000);
    const int border = DarkestTitleRed(*dialog, *tabs, CDFramePr::kBorderTab);
    EXPECT_EQ(border >= 0x8000, line) << std::hex << border;

    Rect frameRect;
    tabs->CalcPortFrameRect(frameRect);
    const SInt16 width = SInt16((frameRect.right - frameRect.left) / 4);
    // A point takes its vertical value first. Horizontally this is the middle of the second tab:
    // one whole width past the first, then half a width more.
    Point p{SInt16(frameRect.top + 10), SInt16(frameRect.left + width + width / 2)};
    dialog->PortToGlobalPoint(p);
    Headless().PostClick(p);
    while (Headless().PendingInput() > 0) handler->DoDialog();
    const SInt16 shown = line ? CDFramePr::kKindTab : CDFramePr::kBorderTab;
    EXPECT_EQ(tabs->GetValue(), shown);
    EXPECT_EQ(dialog->GetPanels()->GetCurrentIndex(), shown);
    // Both cases end on the fill tab by different ways: the line steps from tab 1 over the greyed
    // tab 2, while the rectangle steps there from tab 2.
    tabs->SetTabPanel(false);  // the next tab, as the keyboard steps: past a greyed one
    EXPECT_EQ(tabs->GetValue(), CDFramePr::kFillTab);
    Close();
    Remove({frame});
  }
}

TEST_F(FramePropertiesDialog, TwoLinesMoveTogetherWithoutTheirEnds) {
  CFUndef* a = AddLine(20, 20, 120, 20);
  CFUndef* b = AddLine(20, 60, 120, 90);
  Select({a, b});
  ASSERT_TRUE(Open());
  EXPECT_FALSE(dialog->IsBorderTabEnabled());
  // Two lines have no single end point to show, so the end fields are disabled and only the common
  // start can be typed.
  EXPECT_FALSE(PanelPane(1, CDLineInfo::kEndX)->IsEnabled());
  EXPECT_FALSE(PanelPane(1, CDLineInfo::kEndY)->IsEnabled());
  Close();
  const RectInfo before[] = {Geometry(a), Geometry(b)};
  Choose(CDFramePr::kKindTab, CDLineInfo::kUnits, 411, 2);
  TypeInto(CDFramePr::kKindTab, CDLineInfo::kStartX, "50");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  // The typed start applies to the bounds of the whole selection, so those are worked out anew
  // after the move before they are compared.
  Arrow().MakeGroupRI();
  EXPECT_EQ(Arrow().GetGroupRI().origin.h, 50 + doc->GetZeroH()) << "the selection's bounds move";
  // The distance is taken from the first line and must not be zero. Without that check, two lines
  // that both stayed put would pass the comparison of their moves.
  const SInt16 moved = SInt16(Geometry(a).origin.h - before[0].origin.h);
  EXPECT_NE(moved, 0);
  EXPECT_EQ(Geometry(b).origin.h, before[1].origin.h + moved) << "both lines move together";
  EXPECT_EQ(Geometry(a).size, before[0].size) << "the ends move with the starts";
  EXPECT_EQ(Geometry(b).size, before[1].size);
}

// Line panel: shade and width limited to 100, shapes from menus 409 and 410, the colour into
// border and fill.
TEST_F(FramePropertiesDialog, LineActionsReachTheLine) {
  CFUndef* line = AddLine(20, 20, 120, 20);
  Select({line});
  TypeInto(CDFramePr::kKindTab, CDLineInfo::kShade, "240");
  TypeInto(CDFramePr::kKindTab, CDLineInfo::kWidth, "5000");
  Choose(CDFramePr::kKindTab, CDLineInfo::kStartShape, 409, 3);
  Choose(CDFramePr::kKindTab, CDLineInfo::kEndShape, 410, 6);
  Choose(CDFramePr::kKindTab, CDLineInfo::kColor, 206, 4);
  ClickRow(CDFramePr::kKindTab, CDLineInfo::kStyles, 2);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  const FrameInfo info = Info(line);
  EXPECT_EQ(info.borderShade, 100) << "a shade is a byte and a percentage";
  EXPECT_EQ(info.fillShade, 100);
  EXPECT_EQ(info.geometry.penWidth, 100);
  // Both end shapes share one byte, the start in the high four bits and the end in the low four.
  // The code is the menu item less one, so item 3 gives 2 and item 6 gives 5.
  EXPECT_EQ(info.geometry.sides >> 4, 2) << "third item of menu 409: code 2";
  EXPECT_EQ(info.geometry.sides & 0x0F, 5);
  EXPECT_EQ(info.borderColor, 4);
  EXPECT_EQ(info.fillColor, 4);
  EXPECT_EQ(info.geometry.lineStyle, 2);
}

// The little arrows beside the shade and width fields of the border and line panels step the
// field by one within 0 to 100, and what they leave reaches the frames.
TEST_F(FramePropertiesDialog, TheArrowsBesideShadeAndWidthStepThem) {
  constexpr SInt16 kUp = 6, kDown = 22;  // points from the arrows' top
  // Each row sets pen and shade, clicks one pair of arrows and expects the other value to stay.
  // Two rows click past a limit: a shade of 99 stops at 100 and a width of 1 stops at 0 on the
  // second click.
  const struct {
    const char* name;
    bool line;
    PaneIDT arrows, field;
    std::vector<SInt16> clicks;
    SInt16 pen, shade;  // before
    SInt16 wantPen, wantShade;
  } cases[] = {
      {"border width up twice", false, CDFrameInfo::kWidthArrows, CDFrameInfo::kWidth,
       {kUp, kUp}, 3, 60, 5, 60},
      {"border shade down", false, CDFrameInfo::kShadeArrows, CDFrameInfo::kShade, {kDown}, 3,
       60, 3, 59},
      {"border shade stops at 100", false, CDFrameInfo::kShadeArrows, CDFrameInfo::kShade,
       {kUp, kUp}, 3, 99, 3, 100},
      {"border width stops at 0", false, CDFrameInfo::kWidthArrows, CDFrameInfo::kWidth,
       {kDown, kDown}, 1, 60, 0, 60},
      {"line shade down", true, CDLineInfo::kShadeArrows, CDLineInfo::kShade, {kDown, kDown}, 2,
       50, 2, 48},
      {"line width up", true, CDLineInfo::kWidthArrows, CDLineInfo::kWidth, {kUp}, 2, 50, 3, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CFUndef* frame = c.line ? AddLine(20, 20, 120, 20) : Add(kFrameRect);
    FrameInfo info = Info(frame);
    info.geometry.penWidth = c.pen;
    info.borderShade = UInt8(c.shade);
    frame->SetFrameInfo(info);
    Select({frame});
    const SInt16 tab = c.line ? CDFramePr::kKindTab : CDFramePr::kBorderTab;
    ASSERT_TRUE(Open());
    auto* arrows = PanelPane<Control>(tab, c.arrows);
    ASSERT_TRUE(arrows) << "the arrows are in the panel's layout";
    const MessageT shadeMessage =
        c.line ? MessageT(CDLineInfo::msg_LineShade) : MessageT(CDFrameInfo::msg_BorderShade);
    const bool isShade = c.field == (c.line ? PaneIDT(CDLineInfo::kShade) : PaneIDT(CDFrameInfo::kShade));
    // The arrows must carry the message that belongs to their field. Shade and width arrows with
    // exchanged messages would otherwise step the wrong value.
    EXPECT_EQ(arrows->GetValueMessage(),
              isShade ? shadeMessage
                      : (c.line ? MessageT(CDLineInfo::msg_LineWidth)
                                : MessageT(CDFrameInfo::msg_BorderWidth)));
    Close();
    // The line's arrows are on the kind panel, which is in front when the dialog opens, so only
    // the border case has to change tabs first.
    if (!c.line) ClickTab(tab);
    for (SInt16 dv : c.clicks) Headless().PostClick(Spot(tab, c.arrows, dv));
    PressOK();
    ASSERT_EQ(Run(), msg_OK);
    EXPECT_EQ(Info(frame).geometry.penWidth, c.wantPen);
    EXPECT_EQ(Info(frame).borderShade, c.wantShade);
    Remove({frame});
  }
  // The fill panel's shade has arrows of its own.
  CFUndef* filled = Add(kFrameRect);
  FrameInfo info = Info(filled);
  info.fillShade = 40;
  filled->SetFrameInfo(info);
  Select({filled});
  ClickTab(CDFramePr::kFillTab);
  // Three clicks upwards take the shade from 40 to 43.
  for (int i = 0; i < 3; ++i) Headless().PostClick(Spot(CDFramePr::kFillTab, CDFillInfo::kShadeArrows, kUp));
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Info(filled).fillShade, 43);
}

TEST_F(FramePropertiesDialog, OneLinesEndsAreTypedInTheUnitShown) {
  CFUndef* line = AddLine(SInt16(20 + doc->GetZeroH()), SInt16(20 + doc->GetZeroV()),
                          SInt16(120 + doc->GetZeroH()), SInt16(20 + doc->GetZeroV()));
  Select({line});
  Choose(CDFramePr::kKindTab, CDLineInfo::kUnits, 411, 2);
  TypeInto(CDFramePr::kKindTab, CDLineInfo::kEndX, "144");
  // The end typed as 144 points is shown as 2 inches after this switch and must come back as 144
  // on OK.
  Choose(CDFramePr::kKindTab, CDLineInfo::kUnits, 411, 1);  // the edit survives the switch
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  LineInfo li;
  // The frame stores an origin, a size and an angle, so the end points are worked out from these.
  // The start has to stay at 20: typing an end stretches the line and does not move it.
  RI2LI(Geometry(line), li);
  EXPECT_EQ(li.end.h - doc->GetZeroH(), 144);
  EXPECT_EQ(li.start.h - doc->GetZeroH(), 20);
}

TEST_F(FramePropertiesDialog, FitToFrameDisablesWhatItOverrides) {
  CFUndef* picture = Add(kFramePict);
  Select({picture});
  ASSERT_TRUE(Open());
  handler->GetDialog()->Show();
  const PaneIDT fitFields[] = {CDObjectInfo::kPictAngle, CDObjectInfo::kHScale,
                               CDObjectInfo::kVScale, CDObjectInfo::kPanH, CDObjectInfo::kPanV};
  for (PaneIDT id : fitFields) EXPECT_TRUE(PanelPane(1, id)->IsEnabled()) << id;
  // Unlike the tests that queue everything for Run, this one keeps the dialog open and feeds it
  // one click at a time, so the fields can be examined between clicks. The click lands 8 points
  // from the box's left edge, at half its height.
  auto clickFit = [&] {
    Rect frame;
    PanelPane(1, CDObjectInfo::kFit)->CalcPortFrameRect(frame);
    Point p{SInt16((frame.top + frame.bottom) / 2), SInt16(frame.left + 8)};
    dialog->PortToGlobalPoint(p);
    Headless().PostClick(p);
    while (Headless().PendingInput() > 0) handler->DoDialog();
  };
  clickFit();
  for (PaneIDT id : fitFields) EXPECT_FALSE(PanelPane(1, id)->IsEnabled()) << id;
  // The second click switches fit off again, and every field it had disabled must come back.
  clickFit();
  for (PaneIDT id : fitFields) EXPECT_TRUE(PanelPane(1, id)->IsEnabled()) << id;
}

TEST_F(FramePropertiesDialog, PictureValuesReachThePicture) {
  auto* picture = dynamic_cast<CFPict*>(Add(kFramePict));
  ASSERT_TRUE(picture);
  // The picture starts with an angle of its own, so the 0 expected below can only come from
  // switching fit on.
  picture->GetPictureBlock().angle = 30;
  Select({picture});
  Choose(CDFramePr::kKindTab, CDObjectInfo::kUnits, 411, 2);
  TypeInto(CDFramePr::kKindTab, CDObjectInfo::kPanH, "12.7");
  // The pan and the scale must be typed before fit is clicked, because fit disables both fields.
  // What was typed earlier is still written.
  TypeInto(CDFramePr::kKindTab, CDObjectInfo::kHScale, "50");
  Click(CDFramePr::kKindTab, CDObjectInfo::kFit);  // switching fit on clears the own angle
  Click(CDFramePr::kKindTab, CDObjectInfo::kShowPict);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  const PictureBlock& block = picture->GetPictureBlock();
  // Offsets are cut to whole points, not rounded: 12.7 becomes 12.
  EXPECT_EQ(block.pan.h, 12);
  EXPECT_EQ(block.scaleH, 50.0f);
  // Only the horizontal scale was typed, so the vertical one stays at 100.
  EXPECT_EQ(block.scaleV, 100.0f);
  EXPECT_EQ(block.fit, 1);
  EXPECT_EQ(block.angle, 0);
  EXPECT_EQ(block.show, 0);
  EXPECT_EQ(block.print, 1);
}

TEST_F(FramePropertiesDialog, TextBoxInsetAndWrapReachTheFrame) {
  CFUndef* text = Add(kFrameText);
  Select({text});
  Choose(CDFramePr::kKindTab, CDTextBoxInfo::kUnits, 411, 2);
  TypeInto(CDFramePr::kKindTab, CDTextBoxInfo::kInset, "6");
  Click(CDFramePr::kKindTab, CDTextBoxInfo::kWrapAround);
  Click(CDFramePr::kKindTab, CDTextBoxInfo::kLocked);
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(text->GetPlace().textMargin, 6);
  EXPECT_EQ(text->GetPlace().ignoreWrap, 1);
  EXPECT_EQ(Info(text).locked, 1);
  // Locking the frame must leave its visibility alone.
  EXPECT_EQ(Info(text).visible, 1);
}

TEST_F(FramePropertiesDialog, AMixedSelectionTurnsWhatMayTurn) {
  CFUndef* rect = Add(kFrameRect);
  CFUndef* oval = Add(kFrameOval, Rect{80, 20, 120, 100});
  // Only the rectangle may turn. The angle is applied frame by frame, so the oval keeps 0 and does
  // not stop the rectangle from reaching 30.
  oval->GetPlace().rotatable = 0;
  Select({rect, oval});
  TypeInto(CDFramePr::kKindTab, CDGroupInfo::kAngle, "30");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  EXPECT_EQ(Geometry(rect).angle, 30.0f);
  EXPECT_EQ(Geometry(oval).angle, 0.0f);
}

TEST_F(FramePropertiesDialog, TheArrowToolsCommandOpensTheDialog) {
  Select({Add(kFrameRect)});
  // The cancel is queued first because Start runs the dialog to its end. Start returns true
  // because the command was handled; how the dialog ended comes back only in result.
  PressCancel();
  MessageT result = 0;
  ASSERT_TRUE(DocumentDialogs::Start(kFramePrCommand, doc.get(), &result));
  EXPECT_EQ(result, msg_Cancel);
}

}  // namespace

namespace {

// What OK changed is one undo step: Undo puts every frame back.
TEST_F(FramePropertiesDialog, OneUndoTakesBackWhatOKChanged) {
  CFUndef* a = Add(kFrameRect);
  CFUndef* b = Add(kFrameRect, Rect{80, 20, 120, 100});
  Select({a, b});
  const FrameInfo infoA = Info(a), infoB = Info(b);
  // The changes come from two panels, a width of 2 inches (144 points) and a border of 7, so one
  // undo step has to cover both.
  TypeInto(CDFramePr::kKindTab, CDGraphicsInfo::kWidth, "2");
  ClickTab(CDFramePr::kBorderTab);
  TypeInto(CDFramePr::kBorderTab, CDFrameInfo::kWidth, "7");
  PressOK();
  ASSERT_EQ(Run(), msg_OK);
  // The changes are confirmed before the undo; if OK had done nothing, the comparisons after it
  // would pass without proving anything.
  ASSERT_EQ(Geometry(a).size.h, 144);
  ASSERT_EQ(Geometry(b).penWidth, 7);
  ASSERT_EQ(doc->GetUndoOwner(), &Arrow());
  Arrow().DoUndo();
  EXPECT_EQ(Info(a), infoA);
  EXPECT_EQ(Info(b), infoB);
}

}  // namespace
