// Stand-ins for the editing tools, until tools/ builds them: each records the document's calls
// as text ("SetSize 14"), and the arrow tool's selection is a list of frames that it moves,
// groups, deletes, copies and pastes through the frames' own operations and the clipboard.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentTool.h"

class CFUndef;
class CTesseDoc;

namespace testsupport {

class StandInTool : public DocumentTool {
 public:
  StandInTool(CTesseDoc* document, SInt16 number) : doc_(document), number_(number) {}

  void Activate(DocumentTool*, SInt32 parameter) override;
  void Deactivate() override { Record("Deactivate"); }
  void ActivatePage() override {}
  void DeactivatePage() override {}
  void DoClick(const EventRecord&) override {}
  const Cursor* GetCurrCursor(Point) override { return nullptr; }
  void ClearUndo() override { Record("ClearUndo"); }
  void ChangeZoom() override {}
  CFUndef* GetFrame() override;
  CFUndef* GetSelectedFrame(SInt16 index) override;

  void DoKeyDown(const EventRecord& event) override;
  bool GetEditMenuStatus(CommandT command) override;
  void DoEditMenu(CommandT command) override;
  bool GetMenuStatus(Str255 name) override;
  void DoUndo() override { Record("DoUndo"); }

  void SetColor(SInt16 color, SInt16 target) override { Record("SetColor", color, target); }
  void SetShade(SInt16 shade, SInt16 target) override { Record("SetShade", shade, target); }
  void SetPattern(SInt16 pattern, SInt16 target) override { Record("SetPattern", pattern, target); }
  void SetStyle(SInt16 style) override { Record("SetStyle", style); }
  void SetWidth(SInt16 width) override { Record("SetWidth", width); }
  void SetFont(SInt16 font) override { Record("SetFont", font); }
  void SetSize(SInt16 size) override { Record("SetSize", size); }
  void SetFontStyle(SInt16 style, UInt8 plain, SInt16 changed) override {
    Record("SetFontStyle", style, plain, changed);
  }
  void SetAligment(SInt16 alignment) override { Record("SetAligment", alignment); }
  void SetLeading(SInt16 leading) override { Record("SetLeading", leading); }
  void SetTracking(SInt16 tracking) override { Record("SetTracking", tracking); }
  void SetStepLeading(SInt16 step) override { Record("SetStepLeading", step); }
  void SetSmallCaps(SInt16 percent) override { Record("SetSmallCaps", percent); }
  void SetSubscript(SInt16 value) override { Record("SetSubscript", value); }
  void InsertField(SInt16 field) override { Record("InsertField", field); }
  void InsertFieldITunes(SInt16 field) override { Record("InsertFieldITunes", field); }

  SInt16 GetSelectedCount() override { return SInt16(selection.size()); }
  SInt16 GetFrameType() override;
  void DeleteSelectedFrames() override;
  bool IsMakeGroup() override { return selection.size() >= 2; }
  bool IsMakeUnGroup() override { return groupFrame != nullptr; }
  void SetGroup(UInt16 group) override;
  void UnGroup() override;
  CFUndef* GetSelectedGroupFrame() override { return groupFrame; }
  void SetSelected1GroupFrame(CFUndef* frame, UInt8) override { groupFrame = frame; }
  void Unselect(UInt8) override {}
  void DrawSelected(UInt8) override {}
  void ClearSelection() override;
  void SetSelected1Frame(CFUndef* frame, UInt8) override { selection.push_back(frame); }
  void CorrectMove(Point&, UInt8, UInt8) override {}
  void Move(Point& offset, UInt8, UInt8) override;
  void ScaleFRI(UInt8 withClip) override;
  void MakeNewGroupFrame() override;
  void MakeObjectBarcode() override { Record("MakeObjectBarcode"); }
  bool IsHasBarcode() override { return hasBarcode; }
  void PasteText(Handle text, bool styled) override;
  void InsertPage(SInt16 format) override { Record("InsertPage", format); }
  void SetColumns(const UInt8* columns) override;

  // Selects the page's frames by their place in the display list (from 0).
  void SelectPlaces(const std::vector<int>& places);

  std::vector<std::string> calls;
  std::vector<CFUndef*> selection;
  CFUndef* groupFrame = nullptr;
  CFUndef* frame = nullptr;  // the text tool's text frame, or another tool's current frame
  bool hasBarcode = false;
  bool undoEnabled = false;

 private:
  template <typename... Values>
  void Record(const std::string& name, Values... values) {
    std::string line = name;
    ((line += " " + std::to_string(values)), ...);
    calls.push_back(line);
  }

  CTesseDoc* doc_;
  SInt16 number_;
};

// The factory that fills a document's tool slots with stand-ins.
std::unique_ptr<DocumentTool> MakeStandInTool(CTesseDoc* document, SInt16 number);
// The stand-in in the document's slot n.
StandInTool& StandIn(CTesseDoc& document, SInt16 number);

}  // namespace testsupport
