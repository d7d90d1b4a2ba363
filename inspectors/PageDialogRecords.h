// The records of the page, guide and ruler-unit dialogs, given to the document as the command
// of their dialog's layout number (the go-to-page record is the document's, TGotoPage.h).
#pragma once
#include "platform/MacTypes.h"

constexpr ResIDT kInsPageLayout = 5006;
constexpr ResIDT kDelPageLayout = 5034;
constexpr ResIDT kGotoPageLayout = 5007;
constexpr ResIDT kGuideSetupLayout = 5024;
constexpr ResIDT kRulesLayout = 5070;

enum : SInt16 { kInsertBefore = 1, kInsertAfter = 2, kInsertAtEnd = 3 };

struct TInsPage {
  SInt32 count = 0;
  SInt32 page = 0;  // the page the position refers to
  SInt16 position = kInsertAfter;
};

struct TDelPage {
  SInt32 first = 0;
  SInt32 last = 0;
};

struct TGuideSetup {
  double horizontal = 0;  // points between the vertical guides
  double vertical = 0;    // points between the horizontal guides
  UInt8 show = 0;
  UInt8 snap = 0;
  SInt16 units = 1;  // 1 inch, 2 point, 3 centimetre, 4 pica
  UInt8 changed = 0;  // a spacing was edited
};

struct TRules {
  SInt16 vertical = 1;
  SInt16 horizontal = 1;  // also the tab ruler's
};
