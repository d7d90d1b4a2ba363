// The palette colour editor (layout 5016): the document's 16 named colours as swatches 6 to 21.
// A picked colour's name is edited in field 22; a double click or the change button opens the
// colour chooser. RGB changes reach the document's table at once, names when another colour is
// picked or on done; revert undoes both, and the close box reverts every colour.
#pragma once
#include <array>

#include "document/CColor.h"
#include "foundation/DialogBoxes.h"

class CColorPane;
class CTesseDoc;

constexpr ResIDT kCreateColorLayout = 5016;

class CDCreateColor : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDCreateColor;
  enum : PaneIDT { kFirstPane = 6, kLastPane = 21, kNameField = 22 };
  static constexpr MessageT kDoneMessage = -5061;
  static constexpr MessageT kChangeMessage = -5062;
  static constexpr MessageT kRevertMessage = -5063;
  static constexpr MessageT kRevertAllMessage = -5064;
  static constexpr MessageT kPickedMessage = -5065;

  explicit CDCreateColor(LayoutStream& stream);

  // Shows the table, keeping a copy of its 16 entries to revert to.
  void SetDData(CColor* colors, CTesseDoc* document);
  // A swatch was clicked: it becomes the current colour; a pane id outside 6 to 21 is ignored.
  void PickColor(PaneIDT paneID, bool doubleClick);
  void SetColorDialogIcon(SInt16 index);
  void SetPushedColor(SInt16 index);
  SInt16 GetCurrent() const { return current_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;

 protected:
  void FinishCreateSelf() override;

 private:
  CColorPane* PaneOf(SInt16 index);
  void TakeName(SInt16 index);
  void ShowName();
  void ChangeColor();
  void Revert(SInt16 index);
  void RevertAll();
  void Done();

  CColor* colors_ = nullptr;
  CTesseDoc* document_ = nullptr;
  std::array<DocColor, kDocColorCount> saved_{};
  SInt16 current_ = 0;
  SInt16 previous_ = 0;
};

// Opens the editor on the document's colours; it stays open until done or closed.
MessageT DialogCreateColorRun(CTesseDoc* document);
