// The database bar's find field: every typed key sends the text as command 30026 (fast find),
// Return or Enter sends it as 30023 (search onward for the next record holding it); its pop-up
// (menu 432) chooses find (13809), query (13812) or show all records (13813).
#pragma once
#include "framework/CommandNumbers.h"
#include "tools/CMenuFieldPalette.h"

class CFindDBField : public CMenuFieldPalette {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFindDBField;
  static constexpr CommandT kFastFind = kCmdFieldSearchText;
  static constexpr CommandT kSearchOn = kCmdSearchText;
  explicit CFindDBField(LayoutStream& stream) : CMenuFieldPalette(stream, 432, 0) {}

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // Typing and leaving the field forgets the chosen action; the text is not committed.
  void TakeOffDuty() override;

 protected:
  void ClickSelf(const MouseDownEvent& event) override { CEditPalette::ClickSelf(event); }
  void SendChoice() override;
};
