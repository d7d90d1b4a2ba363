#include "frames/FrameKinds.h"

#include <algorithm>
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

template <class Frame>
CFUndef* Make() {
  return new Frame;
}

constexpr std::array kKinds{
    FrameKind{kFrameUndef, "CFUndef", kFrameRecordBaseSize, &Make<CFUndef>},
    FrameKind{kFrameRect, "CFRect", kFrameRecordBaseSize, &Make<CFRect>},
    FrameKind{kFrameRRect, "CFRRect", kFrameRecordBaseSize, &Make<CFRRect>},
    FrameKind{kFrameOval, "CFOval", kFrameRecordBaseSize, &Make<CFOval>},
    FrameKind{kFrameLine, "CFLine", kFrameRecordBaseSize, &Make<CFLine>},
    FrameKind{kFrameText, "CFText", kFrameRecordBaseSize, &Make<CFText>},
    FrameKind{kFrameArc, "CFArc", kFrameRecordBaseSize, &Make<CFArc>},
    FrameKind{kFramePict, "CFPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize), &Make<CFPict>},
    FrameKind{kFrameGroup, "CFGroup", kFrameRecordBaseSize, &Make<CFGroup>},
    FrameKind{kFrameBarCode, "CFBarCode", kFrameRecordBaseSize + SInt32(kBarInfoSize),
              &Make<CFBarCode>},
    FrameKind{kFrameCounter, "CFCounter",
              kFrameRecordBaseSize + SInt32(kBarInfoSize + kCounterSize), &Make<CFCounter>},
    FrameKind{kFrameField, "CFField", kFrameRecordBaseSize + SInt32(kBarInfoSize) + 4,
              &Make<CFField>},
    // Without a curve the tail is its length, 0.
    FrameKind{kFrameBezier, "CFBezier", kFrameRecordBaseSize + 4, &Make<CFBezier>},
    // New rows go at the end: a fuzz input names its kind by its row.
    FrameKind{kFrameQuickAddress, "CFQuickAddress",
              kFrameRecordBaseSize + SInt32(kBarInfoSize + kQuickAddressSize),
              &Make<CFQuickAddress>},
    FrameKind{kFrameFieldPict, "CFFieldPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize),
              &Make<CFFieldPict>},
    FrameKind{kFrameiTunes, "CFiTunes", kFrameRecordBaseSize + SInt32(CFiTunes::kTailSize),
              &Make<CFiTunes>},
    FrameKind{kFrameiTunesList, "CFiTunesList",
              kFrameRecordBaseSize + CFiTunesList::kRecordSize + 2, &Make<CFiTunesList>},
    FrameKind{kFrameMemoPict, "CFMemoPict",
              kFrameRecordBaseSize + SInt32(kPictureBlockSize + kRotationBlockSize),
              &Make<CFMemoPict>},
    FrameKind{kFrameMemoText, "CFMemoText", kFrameRecordBaseSize + SInt32(kBarInfoSize) + 4,
              &Make<CFMemoText>},
};

}  // namespace

std::span<const FrameKind> FrameKinds() { return kKinds; }

const FrameKind* FindFrameKind(SInt16 kind) {
  auto found = std::find_if(kKinds.begin(), kKinds.end(),
                            [kind](const FrameKind& k) { return k.kind == kind; });
  return found == kKinds.end() ? nullptr : &*found;
}

CFUndef* NewFrameOfKind(SInt16 kind) {
  const FrameKind* found = FindFrameKind(kind);
  return found ? found->make() : nullptr;
}
