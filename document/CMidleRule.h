// The corner box where the rulers meet ('MmPn'). It shows the ruler unit's name after an
// Option-click, which moves both rulers to the next unit (inch, pixel, centimetre, pica, inch);
// a drag from it sets the rulers' zero where the button is released, and a release inside it
// puts the zero back on the page's corner.
#pragma once
#include "framework/Pane.h"

class CTesseDoc;

constexpr PaneIDT kMidleRuleID = FourCC("MmPn");

class CMidleRule : public Pane {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CMidleRule;
  explicit CMidleRule(LayoutStream& stream);

  void SetDocument(CTesseDoc* document) { itsDocument = document; }
  // The unit's name as the box shows it ("" for a code that is no unit).
  static const char* UnitName(SInt16 unit);
  // The unit's name in the box.
  void DrawUnits();
  // What the box showed when it was last drawn: 0 the crossed box, else the unit it named.
  SInt16 GetUnitShown() const { return itsUnitShown; }

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void AdjustMouseSelf(Point portPt, const EventRecord& event) override;

 private:
  void DrawBox();
  // Follows the mouse with a cross over the page view; the release point in the view's
  // local coordinates.
  Point TrackZero();

  CTesseDoc* itsDocument = nullptr;
  UInt8 itsShowUnit = 0;
  SInt16 itsUnitShown = 0;
};
