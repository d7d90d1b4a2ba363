// The registry of the palettes in the main window's palette bar (pane 'Vie3'): it makes them
// from their layouts, shows one at a time, routes status records to them, enables their
// controls from 'TLLL' and 'SHOW' resources and reports the bar's height. All static; the
// label document reaches it through DocumentPalettes once InstallForDocuments ran.
#pragma once
#include <vector>

#include "framework/FrameworkTypes.h"
#include "platform/MacTypes.h"

class CSimplePalette;
class Commander;
class Window;

constexpr ResType kPaletteControlsResType = FourCC("TLLL");
constexpr ResType kPaletteShowResType = FourCC("SHOW");

// One palette of the bar.
struct TTools {
  SInt32 flags = 0;  // its position bit in the bar (2, 4, 8...); 2 does not count toward the height
  SInt32 paletteID = 0;
  Str255 title = {0};
  CSimplePalette* view = nullptr;
  Handle resource = nullptr;  // its 'TLLL', kept for the program's life
};

// One control record of a 'TLLL': the control's pane id and the command it stands for.
struct TPaletteControl {
  PaneIDT paneID;
  CommandT command;
};

class CTools {
 public:
  // Empties the registry (the palette classes are registered with the core classes).
  static void InitToolPalette();
  // Builds the palette of `layoutID` inside the window's 'Vie3', hidden and 4 pixels down.
  static void CreateToolPalette(SInt32 flags, SInt32 paletteID, ResIDT layoutID, Window* window);
  // Shows and enables the palette of that id when `show`, hiding and disabling every other.
  static void ShowHideTool(SInt32 paletteID, Boolean show);
  // A status record for the palette of that id; ignored while it is hidden.
  static void ChangeStatusTool(SInt32 paletteID, const void* status, Boolean force);
  // The status the palette last showed, visible or not; false without such a palette.
  static bool GetStatusTool(SInt32 paletteID, void* status);
  // Enables (or disables) every control of the visible palettes bound to `command` (0: all).
  static void EnableDIsableItems(CommandT command, Boolean enable);
  // Sets the controls a 'SHOW' resource lists: mode 0 disables, 1 enables, 2 disables the last
  // four and enables the others, 3 disables the last and enables the others.
  static void EnableDIsable(SInt16 showID, UInt8 mode);
  // flags < 0: the visible palettes that count; otherwise that palette, or with `stacked` the
  // palettes stacked above its position.
  static SInt16 GetToolHeight(SInt32 flags, Boolean stacked);
  // The lowest position bit from 4 to 256 set in the flags; 0 for none.
  static SInt32 GetOnlyPos(SInt32 flags);
  static bool FindToolFromID(SInt32 paletteID, TTools* out);
  static bool FindToolFromFlag(SInt32 flags, TTools* out);
  // False outside 0 to count - 1.
  static bool FindToolFromIndex(SInt32 index, TTools* out);
  static SInt32 CountTools() { return SInt32(itsArray.size()); }
  // The control records behind a palette's 'TLLL' title; none when it is missing or too short.
  static std::vector<TPaletteControl> ControlsOf(const TTools& tool);

  // The commander palette controls send to; null: the current target.
  static void SetToolTarget(Commander* target) { itsToolTarget = target; }
  static Commander* GetToolTarget() { return itsToolTarget; }

  // Makes this registry the label document's DocumentPalettes.
  static void InstallForDocuments();
  // Deletes nothing: the palettes belong to their window; forgets them (tests, shutdown).
  static void Forget();

 private:
  static std::vector<TTools> itsArray;
  static Commander* itsToolTarget;
};
