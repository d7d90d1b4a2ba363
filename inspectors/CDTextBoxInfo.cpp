/*
 * Describes the text-box panel to CDGeometryPanel as tables of rows, each tying a pane to a field
 * of data_ and a flag bit. The rows hold pointers into data_, so the base class can work on the
 * record itself.
 */
#include "inspectors/CDTextBoxInfo.h"

#include "foundation/EditFields.h"

CDTextBoxInfo::CDTextBoxInfo(LayoutStream& stream) : CDGeometryPanel(stream, kUnits, -5065) {}

void CDTextBoxInfo::SetDData(const TTextBoxInfo* record) {
  // The record is copied before Load, since the rows it works from point into data_. With null,
  // data_ keeps its present values.
  if (record) data_ = *record;
  Load(record != nullptr);
}

std::vector<CDGeometryPanel::NumberRow> CDTextBoxInfo::Numbers() {
  return {{kX, &data_.x, kFBitH, true},
          {kY, &data_.y, kFBitV, true},
          {kAngle, &data_.angle, kFBitAngle, false},
          {kHeight, &data_.height, kFBitHeight, true},
          {kWidth, &data_.width, kFBitWidth, true},
          {kInset, &data_.inset, kFBitTextInset, true}};
}

std::vector<CDGeometryPanel::CheckRow> CDTextBoxInfo::Checks() {
  return {{kPrintable, &data_.printable, kFBitPrintable, -5062},
          {kLocked, &data_.locked, kFBitLocked, -5063},
          {kVisible, &data_.visible, kFBitVisible, -5064},
          {kWrapAround, &data_.wrapAround, kFBitNoWrap, -5080}};
}

void CDTextBoxInfo::AfterLoad() {
  if (auto* x = Find<C3DEditField>(kX)) x->SelectAll();
}
