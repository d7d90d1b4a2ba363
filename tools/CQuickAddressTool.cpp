#include "tools/CQuickAddressTool.h"

#include <array>

#include "document/CCurrPage.h"
#include "document/CTesseDoc.h"
#include "foundation/AppCursors.h"
#include "foundation/RectUtils.h"
#include "frames/CFQuickAddress.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "tools/CUndefTask.h"

namespace {

// The record's bytes: close-up and skip-empty, the ten shown flags, the ten new-line flags
// (Salutation, Title, Company, Street, City and State start lines) and the postal barcode.
TQuickAddress AddressTemplate() {
  constexpr std::array<uint8_t, 24> kBytes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                              1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0};
  return ReadQuickAddress(kBytes).value_or(TQuickAddress{});
}

// Sizes the format bar offers.
constexpr SInt16 kSmallestSize = 6, kLargestSize = 400;
// A drag smaller than this either way is taken for a click.
constexpr short kClickSlop = 4;

// The least move that brings `inner` inside `outer`, its top-left first when it is larger.
Point MoveInside(const Rect& inner, const Rect& outer) {
  Point move{0, 0};
  if (inner.right > outer.right) move.h = SInt16(outer.right - inner.right);
  if (inner.left + move.h < outer.left) move.h = SInt16(outer.left - inner.left);
  if (inner.bottom > outer.bottom) move.v = SInt16(outer.bottom - inner.bottom);
  if (inner.top + move.v < outer.top) move.v = SInt16(outer.top - inner.top);
  return move;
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

CUndefTask* CQuickAddressTool::NewTask(SInt16 kind) {
  auto* task = new CUndefTask(this, kind, 1);
  task->SetShapeKind(GetFrameType());
  return task;
}

bool CQuickAddressTool::TestFrame(Rect*) { return itsDoc->IsLimitFrame(); }

CFUndef* CQuickAddressTool::NewFrame(Rect* viewRect) {
  const bool clicked = IsTooSmall(*viewRect, kClickSlop, kClickSlop, false);
  Rect box = *viewRect;
  RightRect(&box);
  CFUndef* frame = CBarCodeTool::NewFrame(viewRect);
  auto* block = dynamic_cast<CFQuickAddress*>(frame);
  if (!block) return frame;
  if (clicked) {
    FitInsideLabel(*block);
  } else {
    block->UnscaleRect(&box);
    const Point room{SInt16(box.bottom - box.top), SInt16(box.right - box.left)};
    block->SetSize(block->LargestSizeWithin(room, kSmallestSize, kLargestSize));
  }
  block->Invalid(0, 0);
  return frame;
}

void CQuickAddressTool::FitInsideLabel(CFQuickAddress& block) {
  CCurrPage* page = itsDoc->GetCurrPage();
  if (!page) return;
  Rect placed;
  block.GetRect(&placed, 0, 0);
  const Rect* label = nullptr;
  for (SInt16 slot = 0; slot < 2 && !label; ++slot) {
    const Rect& r = page->GetPageRect(slot);
    if (page->GetSlotPageId(slot) != -1 && placed.left >= r.left && placed.left < r.right &&
        placed.top >= r.top && placed.top < r.bottom)
      label = &r;
  }
  // Placed on the pasteboard, the block keeps its default size where it was put.
  if (!label) return;
  FrameInfo info;
  block.GetFrameInfo(info);
  const Point room{SInt16(label->bottom - label->top), SInt16(label->right - label->left)};
  const SInt16 size = block.LargestSizeWithin(room, kSmallestSize, info.size);
  if (size != info.size) block.SetSize(size);
  block.GetRect(&placed, 0, 0);
  const Point move = MoveInside(placed, *label);
  if (move.h) block.SetFrameXYWH(0, SInt16(placed.left + move.h));
  if (move.v) block.SetFrameXYWH(1, SInt16(placed.top + move.v));
}

const Cursor* CQuickAddressTool::GetCurrCursor(Point) { return ToolCursor(gQuickAddressCurs); }
