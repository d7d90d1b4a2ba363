// What the two rulers of the document pane share: the document, the ruler's zero offset from
// the page's corner (points), two mouse marks drawn in exclusive-or, the thickness, and the drag
// that makes a guide. The ruler's image scrolls with the page view along its length, so its
// local coordinates along the ruler are the page view's image coordinates.
// CHorizRule and CVertRule give the direction.
#pragma once
#include <array>

#include "framework/View.h"

class CTesseDoc;

// A mark position that only removes the mark.
constexpr SInt16 kNoHair = -20000;

class CRuler : public View {
 public:
  CRuler(LayoutStream& stream, bool horizontal);

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  SInt16 GetOffset() const { return itsOffset; }
  void SetOffset(SInt16 offset) { itsOffset = offset; }
  // Moves mark `slot` (0 or 1) to `position` along the ruler; kNoHair only removes it.
  void DrawHair(SInt16 position, SInt16 slot);
  SInt16 GetHair(SInt16 slot) const { return itsMarks[size_t(slot & 1)]; }
  bool IsHairShown(SInt16 slot) const { return itsMarkShown[size_t(slot & 1)] != 0; }
  // Follows the mouse with a line across the page view until the button is released, as a
  // guide being dragged out of the ruler: the release point in the working area's points
  // (unscaled image coordinates); false without a page view to draw in.
  bool TrackGuide(Point& released);

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  // A line across the ruler at a position along it, in the pen set.
  void DrawMarkLine(SInt16 position);
  // A line across the page view at a position along the ruler's length, the view focused.
  void DrawDragLine(const Rect& viewFrame, SInt16 position);
  SInt16 Along(Point p) const { return itsHorizontal ? p.v : p.h; }

  CTesseDoc* itsDocument = nullptr;
  SInt16 itsOffset = 0;
  std::array<SInt16, 2> itsMarks{kNoHair, kNoHair};
  std::array<UInt8, 2> itsMarkShown{};
  SInt16 itsThickness;
  bool itsHorizontal;
};
