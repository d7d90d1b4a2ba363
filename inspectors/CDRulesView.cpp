/*
 * Loads and reads a panel's two ruler-unit pop-ups through helpers shared with CDRules.
 */
#include "inspectors/CDRulesView.h"

#include "inspectors/CDRules.h"

void CDRulesView::SetDData(const TRules& record) {
  record_ = record;
  ShowRulerUnits(*this, record_);
}

void CDRulesView::SetInternalStructure() { ReadRulerUnits(*this, &record_); }
