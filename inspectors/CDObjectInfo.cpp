/*
 * Describes the picture panel to its base class as two tables, one of number fields and one of
 * check boxes, each row tying a pane to a member of data_ and its mask bit. The code here adds the
 * fit rule: the picture's own angle, scales and pan are disabled while fit is on.
 */
#include "inspectors/CDObjectInfo.h"

CDObjectInfo::CDObjectInfo(LayoutStream& stream) : CDGeometryPanel(stream, kUnits, -1007) {}

void CDObjectInfo::SetDData(const TObjectInfo* record) {
  if (record) data_ = *record;
  Load(record != nullptr);
}

std::vector<CDGeometryPanel::NumberRow> CDObjectInfo::Numbers() {
  // The rows point into data_ itself, so they hold no values of their own and must not outlive the
  // panel.
  return {{kX, &data_.x, kFBitH, true},
          {kY, &data_.y, kFBitV, true},
          {kWidth, &data_.width, kFBitWidth, true},
          {kHeight, &data_.height, kFBitHeight, true},
          {kAngle, &data_.angle, kFBitAngle, false},
          {kPanH, &data_.panH, kFBitPanH, true},
          {kPanV, &data_.panV, kFBitPanV, true},
          {kPictAngle, &data_.pictAngle, kFBitPictAngle, false},
          {kHScale, &data_.scaleH, kFBitScaleH, false},
          {kVScale, &data_.scaleV, kFBitScaleV, false}};
}

std::vector<CDGeometryPanel::CheckRow> CDObjectInfo::Checks() {
  return {{kPrintable, &data_.printable, kFBitPrintable, -1001},
          {kLocked, &data_.locked, kFBitLocked, -1002},
          {kVisible, &data_.visible, kFBitVisible, -1003},
          {kFit, &data_.fit, kFBitFit, -1004},
          {kShowPict, &data_.show, kFBitShowPict, -1005},
          {kPrintPict, &data_.print, kFBitPrintPict, -1006}};
}

void CDObjectInfo::EnableFitFields(bool enabled) {
  for (PaneIDT id : {kPictAngle, kHScale, kVScale, kPanH, kPanV})
    EnablePane(FindPaneByID(id), enabled);
}

void CDObjectInfo::AfterLoad() {
  // Fit that is off, or not common, leaves the fields as Load set them.
  if (IsCommon(kFBitFit) && data_.fit) EnableFitFields(false);
}

void CDObjectInfo::CheckChanged(const CheckRow& row) {
  // Reads data_.fit and not the box, so the new value must be in data_ before this call.
  if (row.pane == kFit) EnableFitFields(!data_.fit);
}
