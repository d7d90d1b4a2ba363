// Colour-table helpers for pixel maps.
#include "foundation/ColorTables.h"

#include "platform/Memory.h"

namespace {

constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kBlack{0, 0, 0};

}  // namespace

CTabHandle EmptCTab(long countMinusOne, short seed, short flags) {
  // The header-only table stores its seed as given; just the larger tables replace a seed of 0 or
  // less.
  if (countMinusOne == 0) {
    auto table = reinterpret_cast<CTabHandle>(NewHandleClear(kColorTableHeaderBytes));
    if (!table) return nullptr;
    (**table).ctSeed = seed;
    (**table).ctFlags = flags;
    (**table).ctSize = 0;
    return table;
  }
  if (countMinusOne != 1 && countMinusOne != 3 && countMinusOne != 15 && countMinusOne != 255)
    return nullptr;
  // For 255 this is 2064 bytes: the 8-byte header, 256 entries of 8 bytes, and 8 to spare. The
  // cleared memory is what makes the entries black.
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(Size(countMinusOne * 8 + 24)));
  if (!table) return nullptr;
  (**table).ctSeed = seed > 0 ? seed : GetCTSeed();
  (**table).ctFlags = flags;
  (**table).ctSize = int16_t(countMinusOne);
  for (int i = 0; i <= countMinusOne; ++i) (**table).ctTable[i].value = int16_t(i);
  return table;
}

CTabHandle MakeBiCTab() {
  CTabHandle table = EmptCTab(1, 0, 0);
  if (!table) return nullptr;
  RGBColor fore;
  // The colour comes from the current port, so it must be set before the call.
  GetForeColor(&fore);
  (**table).ctTable[0].rgb = kWhite;
  (**table).ctTable[1].rgb = fore == kWhite ? RGBColor{0xFF00, 0xFFFF, 0xFF00} : fore;
  return table;
}

CTabHandle MakeCTabCopy(CTabHandle table) {
  if (!table) return nullptr;
  // HandToHand replaces the handle it is given with the copy's, so it works on a local variable.
  Handle copy = reinterpret_cast<Handle>(table);
  return HandToHand(&copy) == noErr ? reinterpret_cast<CTabHandle>(copy) : nullptr;
}

CTabHandle UpgradeCTab(CTabHandle source) {
  if (!source) return nullptr;
  CTabHandle table = EmptCTab(255, 0, 0);
  if (!table) return nullptr;
  (**table).ctTable[0].rgb = kWhite;
  int n = CTabEntryCount(source), next = 1;
  // Entry 0 is white, so at most 255 source colours fit.
  for (int i = 0; i < n && next < 256; ++i) {
    RGBColor c = (**source).ctTable[i].rgb;
    // White, red, black, blue gives red entry 1 and blue entry 2. A colour that occurs twice takes
    // two entries.
    if (c == kWhite || c == kBlack) continue;
    (**table).ctTable[next].rgb = c;
    (**table).ctTable[next].value = next < n ? (**source).ctTable[next].value : int16_t(next);
    ++next;
  }
  return table;
}
