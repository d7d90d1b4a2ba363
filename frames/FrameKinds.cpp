/*
 * Answers questions about a frame kind from one constant table and makes new frames through it.
 * FindFrameKind turns a kind number into a row by way of a small index built at compile time, and
 * the maker and the queries after it all go through that lookup. For a number without a row the
 * lookup and the maker give null, while the queries give a plain default. Table and index are
 * constants, so calls need no set-up and no order.
 */
#include "frames/FrameKinds.h"

#include <array>

#include "frames/CFArc.h"
#include "frames/CFBarCode.h"
#include "frames/CFBezier.h"
#include "frames/CFCounter.h"
#include "frames/CFField.h"
#include "frames/CFFieldPict.h"
#include "frames/CFGroup.h"
#include "frames/CFLine.h"
#include "frames/CFMemoPict.h"
#include "frames/CFMemoText.h"
#include "frames/CFOval.h"
#include "frames/CFPict.h"
#include "frames/CFQuickAddress.h"
#include "frames/CFRRect.h"
#include "frames/CFRect.h"
#include "frames/CFText.h"
#include "frames/CFUndef.h"
#include "frames/CFiTunes.h"
#include "frames/CFiTunesList.h"

namespace {

// Each instance has the same signature whatever class it builds, so one function pointer type fits
// the whole table. `Frame` must derive from CFUndef and be constructible without arguments; the
// object comes from plain `new`.
template <class Frame>
CFUndef* Make() {
  return new Frame;
}

// Showing a picture does not imply accepting one: CFFieldPict has only this set and the data
// traits, while CFPict and CFMemoPict add kTraitTakesPicture in their rows.
constexpr UInt32 kPictureTraits = kTraitPicture | kTraitRectangular;
constexpr UInt32 kDataTraits = kTraitRectangular | kTraitRecordValues | kTraitViewToolValue;
// Shares kTraitRectangular with kDataTraits; rows that OR both sets, such as CFField, are
// unaffected by the repeated bit.
constexpr UInt32 kOneLineTraits = kTraitRectangular | kTraitBarcodeLike;

// Every row names its type because std::array deduces its element type from them. Members left off
// the end of a row take the defaults of FrameKind: CFRect stops after its traits and so gets a
// rectangular outline, the graphics panel and 0 text panes. A record size is the common base plus
// the tail of that kind, so it must change together with what the class stores.
constexpr std::array kKinds{
    // Kind 0 is also the common kind of a mixed selection.
    FrameKind{kFrameUndef, "CFUndef", kFrameRecordBaseSize, &Make<CFUndef>, kTraitPlainLineStyles,
              FrameOutline::kRect, FramePanel::kGroup},
    FrameKind{kFrameRect, "CFRect", kFrameRecordBaseSize, &Make<CFRect>,
              kTraitRectangular | kTraitPathText | kTraitSides},
    FrameKind{kFrameRRect, "CFRRect", kFrameRecordBaseSize, &Make<CFRRect>, kTraitPlainLineStyles,
              FrameOutline::kRoundRect},
    FrameKind{kFrameOval, "CFOval", kFrameRecordBaseSize, &Make<CFOval>,
              kTraitPathText | kTraitPlainLineStyles, FrameOutline::kOval},
    FrameKind{
        kFrameLine, "CFLine", kFrameRecordBaseSize, &Make<CFLine>,
        kTraitSeeThrough | kTraitPathText | kTraitLine | kTraitFillColoursBorder | kTraitSides,
        FrameOutline::kLine, FramePanel::kLine},
    FrameKind{kFrameText, "CFText", kFrameRecordBaseSize, &Make<CFText>,
              kDataTraits | kTraitTextBox | kTraitChainedText | kTraitWrappedText,
              FrameOutline::kRect, FramePanel::kTextBox, 1},
    FrameKind{kFrameArc, "CFArc", kFrameRecordBaseSize, &Make<CFArc>,
              kTraitSeeThrough | kTraitPlainLineStyles | kTraitFillColoursBorder,
              FrameOutline::kArc},
    FrameKind{kFramePict, "CFPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize), &Make<CFPict>,
              kPictureTraits | kTraitTakesPicture | kTraitImportsPicture, FrameOutline::kRect,
              FramePanel::kPicture},
    FrameKind{kFrameGroup, "CFGroup", kFrameRecordBaseSize, &Make<CFGroup>, kTraitGroup},
    FrameKind{kFrameBarCode, "CFBarCode", kFrameRecordBaseSize + SInt32(kBarInfoSize),
              &Make<CFBarCode>, kOneLineTraits | kTraitRecordValues, FrameOutline::kRect,
              FramePanel::kGraphics, 2},
    FrameKind{kFrameCounter, "CFCounter",
              kFrameRecordBaseSize + SInt32(kBarInfoSize + kCounterSize), &Make<CFCounter>,
              kOneLineTraits | kTraitViewToolValue | kTraitCountsCopies, FrameOutline::kRect,
              FramePanel::kGraphics, 2},
    FrameKind{kFrameField, "CFField", kFrameRecordBaseSize + SInt32(kBarInfoSize) + 4,
              &Make<CFField>, kDataTraits | kOneLineTraits | kTraitOwnAlignment | kTraitMergeField,
              FrameOutline::kRect, FramePanel::kGraphics, 3},
    // Without a curve the tail is its length, 0.
    FrameKind{kFrameBezier, "CFBezier", kFrameRecordBaseSize + 4, &Make<CFBezier>,
              kTraitSeeThrough | kTraitPathText | kTraitPlainLineStyles | kTraitCurve},
    // New rows go at the end: a fuzz input names its kind by its row.
    FrameKind{kFrameQuickAddress, "CFQuickAddress",
              kFrameRecordBaseSize + SInt32(kBarInfoSize + kQuickAddressSize),
              &Make<CFQuickAddress>, kDataTraits | kOneLineTraits, FrameOutline::kRect,
              FramePanel::kGraphics, 2},
    FrameKind{kFrameFieldPict, "CFFieldPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize),
              &Make<CFFieldPict>, kDataTraits | kPictureTraits, FrameOutline::kRect,
              FramePanel::kPicture},
    FrameKind{kFrameiTunes, "CFiTunes", kFrameRecordBaseSize + SInt32(CFiTunes::kTailSize),
              &Make<CFiTunes>, kDataTraits, FrameOutline::kRect, FramePanel::kGraphics, 2},
    FrameKind{kFrameiTunesList, "CFiTunesList",
              kFrameRecordBaseSize + CFiTunesList::kRecordSize + 2, &Make<CFiTunesList>,
              kTraitRectangular | kTraitRecordValues | kTraitChainedText | kTraitWrappedText |
                  kTraitOwnAlignment,
              FrameOutline::kRect, FramePanel::kGraphics, 3},
    FrameKind{kFrameMemoPict, "CFMemoPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize),
              &Make<CFMemoPict>, kDataTraits | kPictureTraits | kTraitTakesPicture | kTraitMemo,
              FrameOutline::kRect, FramePanel::kPicture},
    FrameKind{kFrameMemoText, "CFMemoText", kFrameRecordBaseSize + SInt32(kBarInfoSize) + 4,
              &Make<CFMemoText>, kDataTraits | kTraitWrappedText | kTraitMemo},
};

// Where each kind number's entry is, -1 for none: a page's redraw asks a kind's traits for
// every pair of its frames.
constexpr auto kKindIndex = [] {
  // Covers kind numbers 0 to 31. A row with a higher number would index past the end during
  // constant evaluation and fail to compile; raise the size then.
  std::array<SInt8, 32> index{};
  // Empty slots need -1 because 0 is a real row, that of CFUndef.
  index.fill(-1);
  // Rows are not in kind order, so position and number differ: CFGroup is kind 9 in row 8, CFField
  // is kind 14 in row 11, and kind 8 keeps its -1. If two rows had the same number, the later one
  // would win.
  for (size_t i = 0; i < kKinds.size(); ++i) index[size_t(kKinds[i].kind)] = SInt8(i);
  return index;
}();

}  // namespace

std::span<const FrameKind> FrameKinds() { return kKinds; }

const FrameKind* FindFrameKind(SInt16 kind) {
  // The sign test comes first, since a negative number cast to size_t says nothing useful about
  // the kind; the bound must hold before the index is read.
  if (kind < 0 || size_t(kind) >= kKindIndex.size() || kKindIndex[size_t(kind)] < 0)
    return nullptr;
  return &kKinds[size_t(kKindIndex[size_t(kind)])];
}

// The lookup comes before the allocation, so an unused number such as 10 creates nothing. The
// caller receives the new object and has to look after it.
CFUndef* NewFrameOfKind(SInt16 kind) {
  const FrameKind* found = FindFrameKind(kind);
  return found ? found->make() : nullptr;
}

// One shared bit is enough: asking kFrameText for kTraitTextBox | kTraitMemo gives true although
// it has no memo trait. Test for several traits together with separate calls. A `traits` of 0
// always gives false.
bool FrameKindHas(SInt16 kind, UInt32 traits) {
  const FrameKind* found = FindFrameKind(kind);
  return found && (found->traits & traits) != 0;
}

FrameOutline FrameKindOutline(SInt16 kind) {
  const FrameKind* found = FindFrameKind(kind);
  return found ? found->outline : FrameOutline::kRect;
}

// The fallback differs from kind 0, which has a row of its own and gives the group panel for a
// mixed selection.
FramePanel FrameKindPanel(SInt16 kind) {
  const FrameKind* found = FindFrameKind(kind);
  return found ? found->panel : FramePanel::kGraphics;
}

// A result of 0 can mean an unknown kind or a known one without text panes, such as CFRect.
SInt8 FrameKindTextPanes(SInt16 kind) {
  const FrameKind* found = FindFrameKind(kind);
  return found ? found->textPanes : 0;
}
