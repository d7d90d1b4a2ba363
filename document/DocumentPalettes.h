// What the label document asks of the palette bar (tools/ implements it): which palette shows,
// which palette panes are enabled, and which document the palettes work for. Without palettes
// installed these calls do nothing.
#pragma once
#include "platform/Commands.h"
#include "platform/MacTypes.h"

class CTesseDoc;
struct StatusTool1;
struct StatusTool2;

enum : SInt16 { kDrawingPalette = 2, kPrintViewPalette = 3 };

class DocumentPalettes {
 public:
  virtual ~DocumentPalettes() = default;
  // With `show` shows and activates that palette and hides the others; else hides them all.
  virtual void ShowHideTool(SInt16 paletteID, bool show) = 0;
  // Enables or disables the panes a 'SHOW' resource lists.
  virtual void EnableDIsable(SInt16 showID, SInt16 mode) = 0;
  virtual bool IsPaletteVisible(SInt16 paletteID) = 0;
  // The document whose palettes are active; null for none.
  virtual void SetToolTarget(CTesseDoc* document) = 0;
  virtual CTesseDoc* GetToolTarget() = 0;
  // The palettes show a tool's frame or text status.
  virtual void ChangeStatusTool(const StatusTool1&, bool) {}
  virtual void ChangeStatusTool(const StatusTool2&, bool) {}
  // The palettes' items that send the command (Cut, Copy, Paste) follow its menu item.
  virtual void EnableDIsableItems(CommandT, bool) {}
};

void SetDocumentPalettes(DocumentPalettes* palettes);
DocumentPalettes* GetDocumentPalettes();
