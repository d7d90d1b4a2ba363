// The wrap panel: how the text of other frames flows round the selected frames (not at all,
// round the bounds, round the shape) and at what distance. It notes whether the user typed a
// distance or chose a mode, so that an untouched panel changes no frame.
#pragma once
#include "inspectors/CDPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDTextAroundLayout = 6116;

class CDTextAround : public CDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDTextAround;
  enum : PaneIDT { kShapeRadio = 5, kBoundsRadio = 7, kNoneRadio = 8, kDistance = 10 };
  enum : MessageT { msg_WrapShape = -5060, msg_WrapBounds = -5061, msg_WrapNone = -5062 };

  explicit CDTextAround(LayoutStream& stream) : CDPanel(stream) {}

  void SetDData(const TTextAround* record);
  void SetInternalStructure() override;
  void ListenToMessage(MessageT message, void* param) override;
  TTextAround& GetData() { return data_; }
  // A distance typed or a mode chosen since loading.
  bool HasChanged() const { return changed_; }

 protected:
  void FinishCreateSelf() override;

 private:
  void ChooseMode(SInt16 mode);

  TTextAround data_;
  bool changed_ = false;
};
