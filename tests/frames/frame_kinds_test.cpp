#include <memory>

#include <gtest/gtest.h>

#include "frames/CFBarCode.h"
#include "frames/CFBezier.h"
#include "frames/CFPict.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"

namespace {

using Outline = FrameOutline;
using Panel = FramePanel;

struct KindRow {
  SInt16 kind;
  UInt32 traits;
  FrameOutline outline;
  FramePanel panel;
  SInt8 textPanes;
};

// The answers the program gave before the table held them, one row per kind in the table's
// order (a fuzz input names its kind by its row): which frames redraw for another record, which
// the view tool reads, which hide nothing, which panel the properties dialog opens, ...
constexpr UInt32 kData = kTraitRectangular | kTraitRecordValues | kTraitViewToolValue;
constexpr UInt32 kOneLine = kTraitRectangular | kTraitBarcodeLike;
constexpr UInt32 kPictureKind = kTraitPicture | kTraitRectangular;
constexpr KindRow kRows[] = {
    {kFrameUndef, kTraitPlainLineStyles, Outline::kRect, Panel::kGroup, 0},
    {kFrameRect, kTraitRectangular | kTraitPathText | kTraitSides, Outline::kRect, Panel::kGraphics,
     0},
    {kFrameRRect, kTraitPlainLineStyles, Outline::kRoundRect, Panel::kGraphics, 0},
    {kFrameOval, kTraitPathText | kTraitPlainLineStyles, Outline::kOval, Panel::kGraphics, 0},
    {kFrameLine,
     kTraitSeeThrough | kTraitPathText | kTraitLine | kTraitFillColoursBorder | kTraitSides,
     Outline::kLine, Panel::kLine, 0},
    {kFrameText, kData | kTraitTextBox | kTraitChainedText | kTraitWrappedText, Outline::kRect,
     Panel::kTextBox, 1},
    {kFrameArc, kTraitSeeThrough | kTraitPlainLineStyles | kTraitFillColoursBorder, Outline::kArc,
     Panel::kGraphics, 0},
    {kFramePict, kPictureKind | kTraitTakesPicture | kTraitImportsPicture, Outline::kRect,
     Panel::kPicture, 0},
    {kFrameGroup, kTraitGroup, Outline::kRect, Panel::kGraphics, 0},
    {kFrameBarCode, kOneLine | kTraitRecordValues, Outline::kRect, Panel::kGraphics, 2},
    // A counter numbers copies; it shows no record, yet the view tool reads it.
    {kFrameCounter, kOneLine | kTraitViewToolValue | kTraitCountsCopies, Outline::kRect,
     Panel::kGraphics, 2},
    {kFrameField, kData | kOneLine | kTraitOwnAlignment | kTraitMergeField, Outline::kRect,
     Panel::kGraphics, 3},
    {kFrameBezier, kTraitSeeThrough | kTraitPathText | kTraitPlainLineStyles | kTraitCurve,
     Outline::kRect, Panel::kGraphics, 0},
    {kFrameQuickAddress, kData | kOneLine, Outline::kRect, Panel::kGraphics, 2},
    {kFrameFieldPict, kData | kPictureKind, Outline::kRect, Panel::kPicture, 0},
    {kFrameiTunes, kData, Outline::kRect, Panel::kGraphics, 2},
    // The playlist shows records but the view tool passes it by.
    {kFrameiTunesList,
     kTraitRectangular | kTraitRecordValues | kTraitChainedText | kTraitWrappedText |
         kTraitOwnAlignment,
     Outline::kRect, Panel::kGraphics, 3},
    {kFrameMemoPict, kData | kPictureKind | kTraitTakesPicture | kTraitMemo, Outline::kRect,
     Panel::kPicture, 0},
    {kFrameMemoText, kData | kTraitWrappedText | kTraitMemo, Outline::kRect, Panel::kGraphics, 0},
};

TEST(FrameKindTable, EveryRowAnswersWhatItsCallersAsk) {
  const auto kinds = FrameKinds();
  ASSERT_EQ(kinds.size(), std::size(kRows));
  for (size_t i = 0; i < kinds.size(); ++i) {
    const KindRow& want = kRows[i];
    const FrameKind& row = kinds[i];
    SCOPED_TRACE(row.className);
    EXPECT_EQ(row.kind, want.kind);
    EXPECT_EQ(row.traits, want.traits);
    EXPECT_EQ(row.outline, want.outline);
    EXPECT_EQ(row.panel, want.panel);
    EXPECT_EQ(row.textPanes, want.textPanes);
    EXPECT_EQ(FrameKindHas(row.kind, want.traits), want.traits != 0);
    EXPECT_EQ(FrameKindOutline(row.kind), want.outline);
    EXPECT_EQ(FrameKindPanel(row.kind), want.panel);
    EXPECT_EQ(FrameKindTextPanes(row.kind), want.textPanes);
  }
}

// A new kind whose class derives from a picture, text or curve frame must say so in its row.
TEST(FrameKindTable, TraitsAgreeWithTheClasses) {
  for (const FrameKind& row : FrameKinds()) {
    SCOPED_TRACE(row.className);
    std::unique_ptr<CFUndef> frame(row.make());
    const bool picture = dynamic_cast<CFPict*>(frame.get()) != nullptr;
    EXPECT_EQ(FrameKindHas(row.kind, kTraitPicture), picture);
    EXPECT_EQ(FrameKindHas(row.kind, kTraitCurve), dynamic_cast<CFBezier*>(frame.get()) != nullptr);
    if (FrameKindHas(row.kind, kTraitChainedText | kTraitTextBox | kTraitWrappedText)) {
      EXPECT_NE(dynamic_cast<CFText*>(frame.get()), nullptr);
    }
    if (FrameKindHas(row.kind, kTraitBarcodeLike)) {
      EXPECT_NE(dynamic_cast<CFBarCode*>(frame.get()), nullptr);
    }
  }
}

TEST(FrameKindTable, UnknownKindsHaveNoTraitsAndThePlainAnswers) {
  for (SInt16 unknown : {8, 10, 21, -1, 255}) {
    SCOPED_TRACE(unknown);
    EXPECT_FALSE(FrameKindHas(unknown, ~UInt32(0)));
    EXPECT_EQ(FrameKindOutline(unknown), Outline::kRect);
    EXPECT_EQ(FrameKindPanel(unknown), Panel::kGraphics);
    EXPECT_EQ(FrameKindTextPanes(unknown), 0);
  }
}

}  // namespace
