// The horizontal ruler above the page view ('MhVw'): the scale of the document's unit from its
// zero, the mouse's h as a mark, and a drag out of it adds a horizontal guide.
#pragma once
#include "document/CRuler.h"

constexpr PaneIDT kHorizRuleID = FourCC("MhVw");

class CHorizRule : public CRuler {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CHorizRule;
  explicit CHorizRule(LayoutStream& stream) : CRuler(stream, true) {}
};
