/*
 * Ties each pane of the panel to a field of data_ and to its change bit, and leaves loading and
 * showing to CDGeometryPanel. The base gets the tables through Numbers and Checks, and AfterLoad
 * then settles the size fields.
 */
#include "inspectors/CDGraphicsInfo.h"

CDGraphicsInfo::CDGraphicsInfo(LayoutStream& stream) : CDGeometryPanel(stream, kUnits, -5065) {}

void CDGraphicsInfo::SetDData(const TGraphicsInfo* record) {
  if (record) data_ = *record;
  Load(record != nullptr);
}

std::vector<CDGeometryPanel::NumberRow> CDGraphicsInfo::Numbers() {
  // The rows point into data_ itself, and only the angle has false as its last value.
  return {{kX, &data_.x, kFBitH, true},
          {kY, &data_.y, kFBitV, true},
          {kAngle, &data_.angle, kFBitAngle, false},
          {kHeight, &data_.height, kFBitHeight, true},
          {kWidth, &data_.width, kFBitWidth, true}};
}

std::vector<CDGeometryPanel::CheckRow> CDGraphicsInfo::Checks() {
  return {{kPrintable, &data_.printable, kFBitPrintable, -5062},
          {kLocked, &data_.locked, kFBitLocked, -5063},
          {kVisible, &data_.visible, kFBitVisible, -5064}};
}

void CDGraphicsInfo::AfterLoad() {
  // Barcode-type frames size themselves.
  EnablePane(FindPaneByID(kHeight), !data_.hasBarcode);
  EnablePane(FindPaneByID(kWidth), !data_.hasBarcode);
}
