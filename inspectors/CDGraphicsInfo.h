// The graphics panel: position, size and angle of single-kind selections in a chosen unit,
// with the visible, locked and printable switches; no size fields when a barcode-type frame is
// selected.
#pragma once
#include "inspectors/CDGeometryPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDGraphicsInfoLayout = 6118;

class CDGraphicsInfo : public CDGeometryPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDGraphicsInfo;
  enum : PaneIDT {
    kX = 3,
    kY = 4,
    kAngle = 5,
    kPrintable = 6,
    kLocked = 7,
    kVisible = 8,
    kUnits = 9,
    kHeight = 10,
    kWidth = 11
  };
  explicit CDGraphicsInfo(LayoutStream& stream);

  // Loads a record; null shows the values again in the unit now chosen.
  void SetDData(const TGraphicsInfo* record);
  TGraphicsInfo& GetData() { return data_; }

 protected:
  std::vector<NumberRow> Numbers() override;
  std::vector<CheckRow> Checks() override;
  SInt16& Units() override { return data_.units; }
  UInt32& Mask() override { return data_.mask; }
  void AfterLoad() override;

 private:
  TGraphicsInfo data_;
};
