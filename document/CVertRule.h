// The vertical ruler left of the page view ('MvVw'): the scale of the document's unit from its
// zero, the mouse's v as a mark, and a drag out of it adds a vertical guide.
#pragma once
#include "document/CRuler.h"

constexpr PaneIDT kVertRuleID = FourCC("MvVw");

class CVertRule : public CRuler {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CVertRule;
  explicit CVertRule(LayoutStream& stream) : CRuler(stream, false) {}
};
