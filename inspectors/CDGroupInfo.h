// The group panel of selections of mixed kinds: position and angle in a chosen unit with the
// visible, locked and printable switches; no size.
#pragma once
#include "inspectors/CDGeometryPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDGroupInfoLayout = 6119;

class CDGroupInfo : public CDGeometryPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDGroupInfo;
  enum : PaneIDT {
    kX = 3,
    kY = 4,
    kAngle = 5,
    kPrintable = 6,
    kLocked = 7,
    kVisible = 8,
    kUnits = 9
  };
  explicit CDGroupInfo(LayoutStream& stream);

  // Loads a record; null shows the values again in the unit now chosen.
  void SetDData(const TGroupInfo* record);
  TGroupInfo& GetData() { return data_; }

 protected:
  std::vector<NumberRow> Numbers() override;
  std::vector<CheckRow> Checks() override;
  SInt16& Units() override { return data_.units; }
  UInt32& Mask() override { return data_.mask; }

 private:
  TGroupInfo data_;
};
