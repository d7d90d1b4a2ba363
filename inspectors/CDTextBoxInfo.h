// The text-box panel: the graphics panel's values, the text inset and whether the text flows
// round other frames.
#pragma once
#include "inspectors/CDGeometryPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDTextBoxInfoLayout = 6117;

class CDTextBoxInfo : public CDGeometryPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDTextBoxInfo;
  enum : PaneIDT {
    kX = 3,
    kY = 4,
    kAngle = 5,
    kPrintable = 6,
    kLocked = 7,
    kVisible = 8,
    kUnits = 9,
    kHeight = 10,
    kWidth = 11,
    kInset = 14,
    kWrapAround = 40
  };
  explicit CDTextBoxInfo(LayoutStream& stream);

  // Loads a record; null shows the values again in the unit now chosen.
  void SetDData(const TTextBoxInfo* record);
  TTextBoxInfo& GetData() { return data_; }

 protected:
  std::vector<NumberRow> Numbers() override;
  std::vector<CheckRow> Checks() override;
  SInt16& Units() override { return data_.units; }
  UInt32& Mask() override { return data_.mask; }
  void AfterLoad() override;

 private:
  TTextBoxInfo data_;
};
