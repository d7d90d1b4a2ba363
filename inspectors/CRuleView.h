// The tabs dialog's ruler: the text area's width at the page's zoom with the first-line indent,
// the left indent and the right margin as markers and the tab stops as icons of their kind.
// Stops and markers are dragged, a click on an empty place adds a stop, and a stop dragged
// more than 10 pixels off the ruler is removed. Position 0 lies 50 points (at the zoom) right
// of the image's left end; the image reaches 50 points past the text width.
#pragma once
#include <vector>

#include "framework/View.h"

class CDTabs;

class CRuleView : public View {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CRuleView;
  explicit CRuleView(LayoutStream& stream);

  void SetDialog(CDTabs* dialog) { itsDialog = dialog; }
  SInt16 GetSelected() const { return itsSelected; }
  void SetSelected(SInt16 item) { itsSelected = item; }
  void SetCurrentKind(SInt16 kind) { itsCurKind = kind; }
  // Scrolls the image by `dh` pixels, kept within it.
  void ScrollBy(SInt32 dh);

  // The item at a position (points) and a height (view pixels): a stop 0 to 15, or
  // kRuleFirstIndent, kRuleLeftIndent, kRuleRightMargin, kRuleEmptyPlace.
  SInt16 CheckClick(SInt16 x, SInt16 y);
  // The view x of a position and back.
  SInt16 ViewX(SInt16 position);
  SInt16 PositionAt(SInt16 viewX);
  // Erases the strip above the scale and draws the markers and stops again.
  void RedrawUp();

  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  // One icon drawn by exclusive-or while the mouse is tracked.
  struct XorIcon {
    SInt16 kind;  // 0 to 2 a stop, 3 first-line, 4 left, 5 right
    SInt16 x;
    bool highlighted;
  };
  void Prepare();
  void DrawRuler();
  void DrawIcons();
  void DrawIcon(SInt16 kind, SInt16 x, bool inverted, bool exclusive);
  void DrawFLine();
  void DrawLMarg();
  void DrawRMarg();
  void DrawXor(const std::vector<XorIcon>& icons);
  // What is tracked: the grabbed stop or new stop at `x`, or the three markers.
  std::vector<XorIcon> DraggedIcons(SInt16 hit, SInt16 x, bool out);
  bool Usable(SInt16 hit, SInt16 h);
  void MoveMarker(SInt16 hit, SInt16 position);
  void Release(SInt16 hit, SInt16 position, bool out);
  void UpdateLoc(SInt16 position);

  CDTabs* itsDialog = nullptr;
  Rect itsFrame{};
  SInt16 itsSelected = 17;
  SInt16 itsCurKind = 0;
  // While tracking: the item whose icons are drawn by exclusive-or instead; 17 none.
  SInt16 itsDragged = 17;
  SInt16 itsDragKind = 0;
};
