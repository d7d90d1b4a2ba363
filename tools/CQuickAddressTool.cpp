#include "tools/CQuickAddressTool.h"

#include <array>

#include "foundation/AppCursors.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"

namespace {

// The record's bytes: close-up and skip-empty, the ten shown flags, the ten new-line flags
// (Salutation, Title, Company, Street, City and State start lines) and the postal barcode.
TQuickAddress AddressTemplate() {
  constexpr std::array<uint8_t, 24> kBytes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                              1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0};
  return ReadQuickAddress(kBytes).value_or(TQuickAddress{});
}

}  // namespace

CQuickAddressTool::CQuickAddressTool(CTesseDoc* document)
    : CBarCodeTool(document), itsAddress(AddressTemplate()) {}

SInt16 CQuickAddressTool::GetFrameType() { return kFrameQuickAddress; }

void CQuickAddressTool::SetFrame() {
  CBarCodeTool::SetFrame();
  if (!itsFrame) return;
  TQuickAddress copy = itsAddress;
  itsFrame->SetQuickAddressInfo(&copy);
  itsFrame->SetBarFlag(itsAddress.postal);
  itsFrame->ScaleFRI(1);
  itsFrame->Invalid(1, 0);
}

const Cursor* CQuickAddressTool::GetCurrCursor(Point) { return ToolCursor(gQuickAddressCurs); }
