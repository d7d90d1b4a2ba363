/*
 * Describes the panel to CDGeometryPanel as tables that tie panes to fields of data_ and their
 * change bits. A null record leaves data_ as it is and calls Load with false.
 */
#include "inspectors/CDGroupInfo.h"

CDGroupInfo::CDGroupInfo(LayoutStream& stream) : CDGeometryPanel(stream, kUnits, -5065) {}

void CDGroupInfo::SetDData(const TGroupInfo* record) {
  if (record) data_ = *record;
  Load(record != nullptr);
}

std::vector<CDGeometryPanel::NumberRow> CDGroupInfo::Numbers() {
  return {{kX, &data_.x, kFBitH, true},
          {kY, &data_.y, kFBitV, true},
          {kAngle, &data_.angle, kFBitAngle, false}};
}

std::vector<CDGeometryPanel::CheckRow> CDGroupInfo::Checks() {
  return {{kPrintable, &data_.printable, kFBitPrintable, -5062},
          {kLocked, &data_.locked, kFBitLocked, -5063},
          {kVisible, &data_.visible, kFBitVisible, -5064}};
}
