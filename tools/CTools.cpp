/*
 * Keeps the bar's palettes in creation order and finds them by id, by exact flags or by index.
 * CreateToolPalette fills the list; the lookups copy an entry out, but its view pointer still
 * reaches the live palette. Status records and enabling reach visible palettes only, so
 * ShowHideTool has to come before them. The label document calls in through one static link object
 * that forwards to the same functions. The list owns no view, so it must be emptied before further
 * use once the window has deleted its palettes.
 */
#include "tools/CTools.h"

#include <cstring>
#include <span>
#include <string>

#include "document/CTesseDoc.h"
#include "document/DocumentPalettes.h"
#include "foundation/CPopButtons.h"
#include "framework/Layout.h"
#include "framework/Window.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "tools/CEditPalette.h"
#include "tools/CFindDBField.h"
#include "tools/CFontPalette.h"
#include "tools/CMenuFieldPalette.h"
#include "tools/CSimplePalette.h"
#include "tools/CSizePalette.h"
#include "tools/CToolPalette1.h"
#include "tools/CToolPalette2.h"
#include "tools/CToolPalette3.h"
#include "tools/StatusTools.h"

std::vector<TTools> CTools::itsArray;
Commander* CTools::itsToolTarget = nullptr;

namespace {

constexpr PaneIDT kPaletteBarID = FourCC("Vie3");
constexpr SInt16 kPaletteDrop = 4;  // a palette sits this far below the bar's top
constexpr SInt32 kUncountedFlags = 2;
constexpr SInt32 kDatabasePalette = 1;

// The span points into the handle's own block and copies nothing, so it is valid only while that
// block stays in place.
std::span<const uint8_t> BytesOf(Handle h) {
  return {reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))};
}

SInt16 FrameHeight(const CSimplePalette* view) {
  Rect frame;
  view->CalcPortFrameRect(frame);
  return SInt16(frame.bottom - frame.top + 1);
}

// The label document's view of the registry.
class PaletteRegistryLink : public DocumentPalettes {
 public:
  void ShowHideTool(SInt16 paletteID, bool show) override { CTools::ShowHideTool(paletteID, show); }
  void EnableDIsable(SInt16 showID, SInt16 mode) override {
    CTools::EnableDIsable(showID, UInt8(mode));
  }
  bool IsPaletteVisible(SInt16 paletteID) override {
    TTools tool;
    return CTools::FindToolFromID(paletteID, &tool) && tool.view && tool.view->IsVisible();
  }
  void SetToolTarget(CTesseDoc* document) override { CTools::SetToolTarget(document); }
  // Gives null when the target is unset or is a commander other than a CTesseDoc.
  CTesseDoc* GetToolTarget() override { return dynamic_cast<CTesseDoc*>(CTools::GetToolTarget()); }
  // Frame status goes to the database bar, text status to the text format bar.
  void ChangeStatusTool(const StatusTool1& status, bool force) override {
    CTools::ChangeStatusTool(kDatabasePalette, &status, force);
  }
  void ChangeStatusTool(const StatusTool2& status, bool force) override {
    CTools::ChangeStatusTool(kDrawingPalette, &status, force);
  }
  void EnableDIsableItems(CommandT command, bool enable) override {
    CTools::EnableDIsableItems(command, enable);
  }
};

}  // namespace

// The tool target survives this call; Forget clears it too.
void CTools::InitToolPalette() { itsArray.clear(); }

void CTools::Forget() {
  itsArray.clear();
  itsToolTarget = nullptr;
}

void CTools::InstallForDocuments() {
  // Static, because the document side keeps using the pointer after this function returns.
  static PaletteRegistryLink link;
  SetDocumentPalettes(&link);
}

void CTools::CreateToolPalette(SInt32 flags, SInt32 paletteID, ResIDT layoutID, Window* window) {
  if (!window || layoutID == 0) return;
  View* bar = window->FindPane<View>(kPaletteBarID);
  Handle layout = GetResource(kLayoutResType, layoutID);
  if (!bar || !layout) return;
  std::string error;
  Pane* root = BuildLayoutFromBytes(BytesOf(layout), window, &error);
  auto* view = dynamic_cast<CSimplePalette*>(root);
  // Covers both a root of another class and a null root; deleting null does nothing.
  if (!view) {
    delete root;
    return;
  }
  view->PutInside(bar);
  view->Hide();
  view->Disable();
  view->MoveBy(0, kPaletteDrop, false);
  bar->Refresh();
  TTools tool;
  tool.flags = flags;
  tool.paletteID = paletteID;
  tool.view = view;
  // A palette without this resource is still registered, with an empty title and no control
  // records.
  tool.resource = GetResource(kPaletteControlsResType, layoutID);
  if (tool.resource) {
    const std::span<const uint8_t> bytes = BytesOf(tool.resource);
    // The first byte is the title's length, so the copy takes at most 256 bytes, which fills a
    // Str255 exactly. A resource shorter than its title leaves the title empty.
    if (!bytes.empty() && bytes.size() >= size_t(bytes[0]) + 1)
      std::memcpy(tool.title, bytes.data(), size_t(bytes[0]) + 1);
  }
  itsArray.push_back(tool);
}

std::vector<TPaletteControl> CTools::ControlsOf(const TTools& tool) {
  std::vector<TPaletteControl> controls;
  if (!tool.resource) return controls;
  const std::span<const uint8_t> bytes = BytesOf(tool.resource);
  if (bytes.empty() || bytes.size() < size_t(bytes[0]) + 1) return controls;
  be::Reader r(bytes.subspan(size_t(bytes[0]) + 1));
  // Records are 8 bytes, pane id then command, and start right after the title: at byte 6 for a
  // 5-letter title. A shorter tail is ignored.
  while (r.remaining() >= 8) {
    const PaneIDT pane = r.U32();
    controls.push_back({pane, CommandT(r.U32())});
  }
  return controls;
}

void CTools::ShowHideTool(SInt32 paletteID, Boolean show) {
  for (const TTools& tool : itsArray) {
    if (!tool.view) continue;
    // With `show` false no palette passes this test, so the whole bar is hidden whatever the id.
    if (tool.paletteID == paletteID && show) {
      tool.view->Show();
      tool.view->Enable();
    } else {
      tool.view->Hide();
      tool.view->Disable();
    }
  }
  // Any palette's superview would do, since each was put inside the window's bar; one refresh
  // after the loop covers all the changes.
  if (!itsArray.empty() && itsArray.back().view && itsArray.back().view->GetSuperView())
    itsArray.back().view->GetSuperView()->Refresh();
}

void CTools::ChangeStatusTool(SInt32 paletteID, const void* status, Boolean force) {
  TTools tool;
  if (FindToolFromID(paletteID, &tool) && tool.view && tool.view->IsVisible())
    tool.view->ChangeStatusTool(status, force);
}

bool CTools::GetStatusTool(SInt32 paletteID, void* status) {
  TTools tool;
  if (!FindToolFromID(paletteID, &tool) || !tool.view) return false;
  tool.view->GetStatusTool(status);
  return true;
}

void CTools::EnableDIsableItems(CommandT command, Boolean enable) {
  for (const TTools& tool : itsArray) {
    if (!tool.view || !tool.view->IsVisible()) continue;
    for (const TPaletteControl& control : ControlsOf(tool)) {
      if (command != 0 && control.command != command) continue;
      Pane* pane = tool.view->FindPaneByID(control.paneID);
      // Both sides become bool first, because a Boolean may hold a nonzero value other than 1.
      if (!pane || bool(pane->IsEnabled()) == bool(enable)) continue;
      enable ? pane->Enable() : pane->Disable();
    }
  }
}

void CTools::EnableDIsable(SInt16 showID, UInt8 mode) {
  Handle list = GetResource(kPaletteShowResType, showID);
  if (!list) return;
  be::Reader r(BytesOf(list));
  const SInt32 count = SInt32(r.remaining() / 6);
  for (SInt32 i = 0; i < count; ++i) {
    // Both fields of the 6-byte record are read before any skip, so the reader stays aligned with
    // the next record.
    const SInt32 paletteID = SInt32(r.U32());
    const PaneIDT paneID = PaneIDT(SInt16(r.U16()));
    TTools tool;
    if (!FindToolFromID(paletteID, &tool) || !tool.view || !tool.view->IsVisible()) continue;
    Pane* pane = tool.view->FindPaneByID(paneID);
    if (!pane) continue;
    bool enable;
    switch (mode) {
      case 0:
        if (pane->IsEnabled()) pane->Disable();
        // This continues the record loop, passing over the shared enable step below the switch.
        continue;
      case 1:
        if (!pane->IsEnabled()) pane->Enable();
        continue;
      // Positions count the whole list, including records skipped above: of 10 records, 0 to 5 are
      // enabled and 6 to 9 disabled. With four or fewer, all are disabled.
      case 2: enable = i < count - 4; break;
      case 3: enable = i != count - 1; break;
      default: continue;
    }
    enable ? pane->Enable() : pane->Disable();
  }
}

SInt16 CTools::GetToolHeight(SInt32 flags, Boolean stacked) {
  SInt32 height = 0;
  if (flags < 0) {
    for (const TTools& tool : itsArray)
      if (!(tool.flags & kUncountedFlags) && tool.view && tool.view->IsVisible())
        height += FrameHeight(tool.view);
    return SInt16(height);
  }
  TTools tool;
  if (!stacked) {
    if (!FindToolFromFlag(flags, &tool) || !tool.view || !tool.view->IsVisible()) return 0;
    return FrameHeight(tool.view);
  }
  SInt32 position = GetOnlyPos(flags);
  if (position > 4 && position <= 256) position /= 2;
  // Flags 16 start at 8 and go on to 4, adding the heights of both palettes if visible. A hidden
  // palette adds nothing but the walk goes on; a position with no registered palette ends it.
  while (position >= 4 && position <= 256 && FindToolFromFlag(position, &tool)) {
    if (tool.view && tool.view->IsVisible()) height += FrameHeight(tool.view);
    position /= 2;
  }
  return SInt16(height);
}

SInt32 CTools::GetOnlyPos(SInt32 flags) {
  // Flags 24 (16 + 8) give 8; flags 2 give 0, as that bit lies below the range.
  for (SInt32 bit = 4; bit <= 256; bit *= 2)
    if (flags & bit) return bit;
  return 0;
}

bool CTools::FindToolFromID(SInt32 paletteID, TTools* out) {
  for (const TTools& tool : itsArray)
    if (tool.paletteID == paletteID) {
      *out = tool;
      return true;
    }
  return false;
}

bool CTools::FindToolFromFlag(SInt32 flags, TTools* out) {
  for (const TTools& tool : itsArray)
    if (tool.flags == flags) {
      *out = tool;
      return true;
    }
  return false;
}

bool CTools::FindToolFromIndex(SInt32 index, TTools* out) {
  // On failure `out` is left untouched, as in the two lookups above.
  if (index < 0 || index >= CountTools()) return false;
  *out = itsArray[size_t(index)];
  return true;
}
