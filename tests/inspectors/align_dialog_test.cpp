// The alignment dialog on real selections: the page and the outlines in its preview, the
// offsets its choices give, and OK moving the frames where the preview showed them.
#include <gtest/gtest.h>

#include "InspectorDocumentFixture.h"
#include "document/DocumentTool.h"
#include "frames/FrameKinds.h"
#include "inspectors/CDAlign.h"
#include "platform/QuickDraw.h"
#include "platform/Sound.h"
#include "support/DocumentPageModel.h"

namespace {

using inspectortest::InspectorDocument;

class AlignDialog : public InspectorDocument {
 protected:
  CDAlign* Open() {
    EXPECT_TRUE(doc->ProcessCommand(13114, nullptr));
    auto* dialog = dynamic_cast<CDAlign*>(Window::FrontWindow());
    if (dialog) dialog->UpdatePort();
    return dialog;
  }
  static void Confirm() {
    PressReturn();
    RunInput();
  }
  static bool IsOpen(Window* dialog) {
    for (Window* w : Window::GetWindowList())
      if (w == dialog) return true;
    return false;
  }
  // The dialog's pixel at a point of its preview's coordinates.
  static RGBColor PreviewPixel(CDAlign* dialog, SInt16 h, SInt16 v) {
    GrafPtr saved;
    GetPort(&saved);
    SetPort(dialog->GetWindowPort());
    SetOrigin(0, 0);
    RGBColor c;
    GetCPixel(h, v, &c);
    SetPort(saved);
    return c;
  }
  // A frame at a rectangle of the page (the working area has the page at its slot).
  CFUndef* AddOnPage(SInt16 kind, Rect r) {
    const Rect& slot = doc->GetState().pageSlot[0];
    OffsetRect(&r, slot.left, slot.top);
    return AddFrame(kind, r);
  }
  Rect PageRect(CFUndef* frame) {
    Rect r;
    frame->GetRect(&r, 0, 0);
    const Rect& slot = doc->GetState().pageSlot[0];
    OffsetRect(&r, SInt16(-slot.left), SInt16(-slot.top));
    return r;
  }
};

TEST_F(AlignDialog, OffsetsFollowTheChoicesAndTheAnchorStaysGreenAndStill) {
  // Page 200 x 100 in a 112 x 78 area: x * 112 / 200, y * 78 / 100, truncated. The selection
  // lists the frames in page order; b, selected first, is the anchor.
  CFUndef* a = AddOnPage(kFrameRect, Rect{20, 30, 50, 90});   // preview 15 16 39 50
  CFUndef* b = AddOnPage(kFrameOval, Rect{60, 10, 90, 45});   // preview 46 5 70 25
  CFUndef* c = AddOnPage(kFrameRect, Rect{5, 120, 25, 181});  // preview 3 67 19 101
  Arrow().Unselect(0);
  Select({b, a, c});
  CDAlign* dialog = Open();
  ASSERT_TRUE(dialog);
  const auto& preview = dialog->GetPreview();
  ASSERT_EQ(preview.size(), 3u);
  EXPECT_EQ(preview[0].rect, (Rect{15, 16, 39, 50}));
  EXPECT_EQ(preview[1].rect, (Rect{46, 5, 70, 25}));
  EXPECT_EQ(preview[2].rect, (Rect{3, 67, 19, 101}));

  dialog->ListenToMessage(-5064, nullptr);  // horizontal centres, to the leftmost frame (b)
  dialog->ListenToMessage(-5069, nullptr);  // bottoms, to the topmost frame (c)
  const struct {
    size_t index;
    SInt16 h, v;
    const char* why;
  } centred[] = {
      {0, 15 - 16 - 34 / 2, 19 - 39, "a: b's centre 5 + 20 / 2 = 15, less 16 + 17; c's bottom"},
      {1, 0, 19 - 70, "b is the leftmost"},
      {2, 15 - 67 - 34 / 2, 0, "c is the topmost"},
  };
  for (const auto& e : centred) {
    EXPECT_EQ(preview[e.index].offsetH, e.h) << e.why;
    EXPECT_EQ(preview[e.index].offsetV, e.v) << e.why;
  }

  dialog->FindPaneByID(CDAlign::kAnchorBox)->SetValue(1);  // everything to the anchor
  const size_t k = size_t(dialog->GetAnchor());
  ASSERT_LT(k, 3u);
  CFUndef* frames[] = {a, b, c};
  const Rect anchorRect = PageRect(frames[k]);
  const Rect& anchorPreview = preview[k].rect;
  for (size_t i = 0; i < 3; ++i) {
    const Rect& r = preview[i].rect;
    const SInt16 h = i == k ? 0
                            : SInt16(anchorPreview.left + (anchorPreview.right - anchorPreview.left) / 2 -
                                     r.left - (r.right - r.left) / 2);
    EXPECT_EQ(preview[i].offsetH, h) << i << ": centres, halves truncated";
    EXPECT_EQ(preview[i].offsetV, i == k ? 0 : anchorPreview.bottom - r.bottom) << i;
  }
  const Rect& area = dialog->GetPageArea();
  // The anchor's outline, 2 pixels wide, at the middle of its left side.
  int green = 0;
  for (SInt16 dh = -1; dh <= 3; ++dh) {
    const RGBColor pixel =
        PreviewPixel(dialog, SInt16(area.left + anchorPreview.left + dh),
                     SInt16(area.top + (anchorPreview.top + anchorPreview.bottom) / 2));
    green += pixel.green > 0x8000 && pixel.red < 0x4000 && pixel.blue < 0x4000;
  }
  EXPECT_GT(green, 0) << "the anchor is drawn green";

  // OK moves the frames where the preview showed them, in page points.
  Confirm();
  EXPECT_FALSE(IsOpen(dialog));
  const SInt16 centre = SInt16(anchorRect.left + (anchorRect.right - anchorRect.left) / 2);
  for (size_t i = 0; i < 3; ++i) {
    const Rect moved = PageRect(frames[i]);
    if (i == k) {
      EXPECT_EQ(moved, anchorRect) << "the anchor stays";
      continue;
    }
    EXPECT_EQ(moved.bottom, anchorRect.bottom) << i;
    EXPECT_EQ(moved.left + (moved.right - moved.left) / 2, centre) << i;
  }
  EXPECT_EQ(doc->GetUndoOwner(), doc->GetTool(kArrowTool));
}

TEST_F(AlignDialog, AGroupIsOneCheckeredOutline) {
  CFUndef* a = AddOnPage(kFrameRect, Rect{20, 30, 50, 90});
  CFUndef* b = AddOnPage(kFrameRect, Rect{60, 40, 80, 70});
  CFUndef* c = AddOnPage(kFrameOval, Rect{10, 120, 40, 160});
  Select({a, b});
  doc->Group();  // the group stays selected: both its frames
  Select({c});
  CDAlign* dialog = Open();
  ASSERT_TRUE(dialog);
  const auto& preview = dialog->GetPreview();
  ASSERT_EQ(preview.size(), 3u);
  int drawnGroups = 0, hidden = 0;
  for (const auto& f : preview) {
    drawnGroups += f.kind == kFrameGroup;
    hidden += f.kind == -1;
  }
  EXPECT_EQ(drawnGroups, 1);
  EXPECT_EQ(hidden, 1);
  dialog->DoClose();
}

TEST_F(AlignDialog, OkWithoutTheSelectionKeepsTheUndoAndTheWindow) {
  CFUndef* a = AddOnPage(kFrameRect, Rect{20, 30, 50, 90});
  CFUndef* b = AddOnPage(kFrameRect, Rect{60, 10, 90, 45});
  Select({a, b});
  CDAlign* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ListenToMessage(-5063, nullptr);
  DocumentTool* owner = doc->GetUndoOwner();
  doc->SetCurrTool(kTextTool, 0);  // the arrow tool's selection goes with it
  const long beeps = SysBeepCount();
  Confirm();
  EXPECT_TRUE(IsOpen(dialog));
  EXPECT_EQ(SysBeepCount(), beeps + 1);
  EXPECT_EQ(doc->GetUndoOwner(), owner);
  EXPECT_EQ(PageRect(a).left, 30);
  // The end, sent by whoever, applies nothing either.
  TAlign record{1, 1, 0};
  doc->ProcessCommand(kAlignLayout, &record);
  EXPECT_EQ(PageRect(a).left, 30);
  EXPECT_EQ(doc->GetUndoOwner(), owner);
  dialog->DoClose();
}

TEST_F(AlignDialog, ThePreviewInsetsThePageByItsOrientation) {
  const struct {
    double width, height;
    SInt16 dh, dv;
  } cases[] = {{200, 100, 10, 27}, {100, 200, 17, 10}};
  for (const auto& c : cases) {
    doc.reset();
    doc = std::make_unique<CTesseDoc>(host.get());
    const TLabel label = testsupport::DocumentPageModel::PlainFormat(c.width, c.height);
    doc->DocSetup(&label, false);
    CDAlign* dialog = Open();
    ASSERT_TRUE(dialog);
    Rect pane;
    dialog->FindPaneByID(CDAlign::kPreview)->CalcLocalFrameRect(pane);
    const Rect& area = dialog->GetPageArea();
    EXPECT_EQ(area.left - pane.left, c.dh) << c.width;
    EXPECT_EQ(pane.bottom - area.bottom, c.dv) << c.width;
    EXPECT_TRUE(dialog->GetPreview().empty()) << "nothing selected: the page alone";
    dialog->DoClose();
  }
}

}  // namespace
