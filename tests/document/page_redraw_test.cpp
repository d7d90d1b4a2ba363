#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LabelDocumentFixture.h"
#include "foundation/DrawingCanvas.h"
#include "frames/CFRect.h"
#include "frames/FrameKinds.h"
#include "platform/Regions.h"

namespace {

using doctest::LabelDocumentTest;

// A rectangle that answers as another kind (a text or merge frame) and counts re-flows.
class KindFrame : public CFRect {
 public:
  explicit KindFrame(SInt16 kind) : kind_(kind) {}
  SInt16 GetFrameType() override { return kind_; }
  void InvalidText(UInt8 reflow) override {
    ++reflows;
    CFRect::InvalidText(reflow);
  }
  int reflows = 0;

 private:
  SInt16 kind_;
};

class PageRedraw : public LabelDocumentTest {
 protected:
  CCurrPage& page() { return doc->currPage; }
  template <class Frame = CFRect, class... Args>
  Frame* Add(Rect r, Args... args) {
    auto frame = std::make_unique<Frame>(args...);
    frame->SetDocument(&doc->frameDoc);
    frame->SetFrameNumber(UInt16(owned.size() + 1));
    frame->SetRect(&r);
    frame->Invalid(0, 0);
    Frame* raw = frame.get();
    owned.push_back(std::move(frame));
    page().AddFrame(raw);
    return raw;
  }
  void Settle() {
    page().SetRedrawAllFrame(1);
    page().SetRedrawAllFrame(0);
    doc->invalidated.clear();
  }
  void TearDown() override {
    while (page().GetFrameCount()) page().DeleteFrame(page().GetFrame(0));
  }

  DrawingCanvas canvas{200, 200};  // the port that records regions
  std::vector<std::unique_ptr<CFUndef>> owned;
};

// Moving an opaque rectangle over a text frame re-flows the text for the old and the new
// place when the rectangle wraps text; otherwise, or when the text ignores wrap, the text
// frame is only redrawn.
TEST_F(PageRedraw, MovingAFrameOverTextReflowsOnlyWhereWrapAsks) {
  struct Case {
    UInt8 wrap, ignore;
    int reflows;
  } cases[] = {{1, 0, 2}, {0, 0, 0}, {1, 1, 0}, {2, 0, 2}};
  for (const Case& c : cases) {
    auto* text = Add<KindFrame>(Rect{0, 0, 100, 100}, SInt16(kFrameText));
    text->GetPlace().ignoreWrap = c.ignore;
    CFUndef* over = Add(Rect{10, 10, 30, 30});
    over->GetPlace().wrapMode = c.wrap;
    Settle();
    Point by{50, 50};
    over->Move(by, 0, 0);
    page().UpdateInvalidFrame(0, 0, 0);
    EXPECT_EQ(text->reflows, c.reflows) << int(c.wrap) << int(c.ignore);
    EXPECT_EQ(text->GetRedrawState(), 2);
    EXPECT_FALSE(over->IsInvalid());
    EXPECT_TRUE(page().IsRedrawPending());
    TearDown();
  }
}

// Under a wrapping frame that moves, the texts its old or new place meets re-flow, once for each
// place, and the frames below those places are drawn again; a text and a rectangle lying apart
// from both are left alone.
TEST_F(PageRedraw, AMoveReflowsAndRedrawsOnlyTheFramesBelowItsPlaces) {
  auto* oldPlace = Add<KindFrame>(Rect{0, 0, 40, 40}, SInt16(kFrameText));
  auto* apart = Add<KindFrame>(Rect{150, 150, 190, 190}, SInt16(kFrameText));
  auto* newPlace = Add<KindFrame>(Rect{60, 60, 120, 120}, SInt16(kFrameText));
  CFUndef* shape = Add(Rect{100, 0, 140, 40});
  CFUndef* over = Add(Rect{10, 10, 30, 30});
  over->GetPlace().wrapMode = 1;
  Settle();
  Point by{60, 60};
  over->Move(by, 0, 0);
  page().UpdateInvalidFrame(0, 0, 0);
  EXPECT_EQ(oldPlace->reflows, 1);
  EXPECT_EQ(newPlace->reflows, 1);
  EXPECT_EQ(apart->reflows, 0);
  EXPECT_EQ(oldPlace->GetRedrawState(), 2);
  EXPECT_EQ(newPlace->GetRedrawState(), 2);
  EXPECT_EQ(apart->GetRedrawState(), 0);
  EXPECT_EQ(shape->GetRedrawState(), 0);
}

// With compare, a change of contents only (same geometry) is handled once, as mode 8: the
// frame's area is redrawn and an opaque frame leaves the frame below it alone.
TEST_F(PageRedraw, ComparingAContentsChangeRedrawsTheAreaOnce) {
  for (UInt8 compare : {1, 0}) {
    CFUndef* below = Add(Rect{0, 0, 50, 50});
    CFUndef* changed = Add(Rect{10, 10, 40, 40});
    Settle();
    changed->Invalid(1, 0);
    page().UpdateInvalidFrame(0, 0, compare);
    Rect area{9, 9, 41, 41};
    for (const Rect& r : doc->invalidated) EXPECT_TRUE(EqualRect(&r, &area)) << int(compare);
    EXPECT_EQ(below->GetRedrawState(), compare ? 0 : 2);
    EXPECT_EQ(doc->invalidated.size(), 2u);
    TearDown();
  }
}

TEST_F(PageRedraw, TheClipOfAFrameLosesOnlyOpaqueFramesAbove) {
  CFUndef* bottom = Add(Rect{0, 0, 40, 40});
  CFUndef* seeThrough = Add(Rect{0, 0, 20, 20});
  FrameInfo info;
  seeThrough->GetFrameInfo(info);
  info.fillBackColor = kNoFillBack;
  seeThrough->SetFrameInfo(info);
  CFUndef* top = Add(Rect{30, 30, 60, 60});

  RgnHandle clip = nullptr;
  ASSERT_EQ(page().MakeFrameClipRgn(top, clip, 0), 1);
  RgnHandle own = top->GetRgn(1);
  EXPECT_TRUE(EqualRgn(clip, own));
  DisposeRgn(own);
  DisposeRgn(clip);

  ASSERT_EQ(page().MakeFrameClipRgn(bottom, clip, 0), 1);
  EXPECT_TRUE(PtInRgn(Point{5, 5}, clip));     // under the see-through frame only
  EXPECT_FALSE(PtInRgn(Point{35, 35}, clip));  // under the opaque top frame
  DisposeRgn(clip);
  EXPECT_EQ(page().MakeFrameClipRgn(nullptr, clip, 0), 0);
  EXPECT_EQ(clip, nullptr);
}

TEST_F(PageRedraw, AlignmentMovesAgainstBothReferences) {
  CFUndef* reference = Add(Rect{0, 0, 100, 100});
  CFUndef* centred = Add(Rect{10, 10, 30, 30});
  CFUndef* half = Add(Rect{10, 10, 30, 30});
  const UInt16 ref = reference->GetFrameNumber();
  centred->SetAlignAttr(ref, ref, 2, 2);
  half->SetAlignAttr(ref, 0, 2, 0);  // one reference: never moved

  EXPECT_TRUE(page().AlignAllFrame());
  Rect r;
  centred->GetRect(&r, 0, 0);
  EXPECT_EQ(r.left, 40);  // 50 - 20
  EXPECT_EQ(r.top, 40);
  half->GetRect(&r, 0, 0);
  EXPECT_EQ(r.left, 10);
  EXPECT_FALSE(page().AlignAllFrame());  // nothing left to move

  struct Case {
    SInt16 mode;
    SInt16 left;
  } cases[] = {{1, 0}, {3, 80}, {0, 10}, {7, 10}};
  for (const Case& c : cases) {
    CFUndef* frame = Add(Rect{10, 10, 30, 30});
    page().MoveAligmentFrame(reference, frame, 1, c.mode);
    frame->GetRect(&r, 0, 0);
    EXPECT_EQ(r.left, c.left) << c.mode;
    EXPECT_EQ(r.top, 10) << c.mode;
  }
  page().ResetAlignAllFrame(ref, 0);
  UInt16 f1 = 9, f2 = 9;
  SInt16 m1 = 9, m2 = 9;
  centred->GetAlignAttr(f1, f2, m1, m2);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(m1, 0);
}

// Showing another record redraws the frames that show data values without marking the
// document changed.
TEST_F(PageRedraw, ANewRecordLeavesTheDocumentUnmodified) {
  auto* field = Add<KindFrame>(Rect{0, 0, 20, 80}, SInt16(kFrameField));
  field->GetPlace().showBaseValues = 1;
  auto* quiet = Add<KindFrame>(Rect{30, 0, 50, 80}, SInt16(kFrameField));
  Settle();
  doc->modified = false;
  page().SetInvalidNewFrame();
  EXPECT_FALSE(doc->modified);
  EXPECT_EQ(field->reflows, 1);
  EXPECT_EQ(quiet->reflows, 0);
  EXPECT_FALSE(doc->invalidated.empty());
  doc->modified = true;
  page().SetInvalidNewFrame();
  EXPECT_TRUE(doc->modified);
}

TEST_F(PageRedraw, WrapObstaclesAreTheFramesAboveThatMeetTheText) {
  auto* text = Add<KindFrame>(Rect{0, 0, 100, 100}, SInt16(kFrameText));
  CFUndef* inside = Add(Rect{10, 10, 30, 30});
  Add(Rect{200, 200, 230, 230});
  CFUndef* edge = Add(Rect{90, 90, 120, 120});
  page().Frame2TextLayout(text);
  ASSERT_EQ(page().GetCountFrameTextLayout(), 2);
  EXPECT_EQ(page().GetTextLayoutFrame(0), inside);
  EXPECT_EQ(page().GetTextLayoutFrame(1), edge);
  EXPECT_EQ(page().GetLayoutFrameNumber(), text->GetFrameNumber());
  for (int i = 0; i < CCurrPage::kTextLayoutCapacity + 5; ++i) Add(Rect{0, 0, 10, 10});
  page().Frame2TextLayout(text);
  EXPECT_EQ(page().GetCountFrameTextLayout(), CCurrPage::kTextLayoutCapacity);
}

}  // namespace
