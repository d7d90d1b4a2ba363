// The picture panel: position, size and angle, the picture's pan, own rotation, scales, fit to
// frame and its show and print switches. Fit to frame disables the values it overrides.
#pragma once
#include "inspectors/CDGeometryPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDObjectInfoLayout = 6113;

class CDObjectInfo : public CDGeometryPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDObjectInfo;
  enum : PaneIDT {
    kX = 6,
    kY = 8,
    kVScale = 10,
    kWidth = 12,
    kHeight = 14,
    kAngle = 16,
    kFit = 17,
    kPanH = 19,
    kPanV = 21,
    kPictAngle = 25,
    kHScale = 29,
    kUnits = 30,
    kPrintPict = 32,
    kPrintable = 33,
    kLocked = 34,
    kVisible = 35,
    kShowPict = 36
  };
  explicit CDObjectInfo(LayoutStream& stream);

  // Loads a record; null shows the values again in the unit now chosen.
  void SetDData(const TObjectInfo* record);
  TObjectInfo& GetData() { return data_; }

 protected:
  std::vector<NumberRow> Numbers() override;
  std::vector<CheckRow> Checks() override;
  SInt16& Units() override { return data_.units; }
  UInt32& Mask() override { return data_.mask; }
  void AfterLoad() override;
  void CheckChanged(const CheckRow& row) override;

 private:
  void EnableFitFields(bool enabled);

  TObjectInfo data_;
};
