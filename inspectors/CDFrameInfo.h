// The border panel: border colour and shade, pen width, the four sides of rectangular frames,
// the line style and the border pattern, with a colour swatch and a live sample. Styles 7 to 9
// are offered only for rectangular selections.
#pragma once
#include "inspectors/CDPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDFrameInfoLayout = 6114;

class CDFrameInfo : public CDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDFrameInfo;
  enum : PaneIDT {
    kColor = 3,
    kSwatch = 4,
    kShadeArrows = 5,
    kShade = 6,
    kWidthArrows = 7,
    kWidth = 8,
    kTop = 9,
    kBottom = 10,
    kSample = 11,
    kStyles = 12,
    kLeft = 14,
    kRight = 15,
    kPatterns = 20
  };
  enum : MessageT {
    msg_BorderColor = -5064,
    msg_BorderWidth = -5065,
    msg_BorderShade = -5066,
    msg_TopSide = -5067,
    msg_BottomSide = -5068,
    msg_LeftSide = -5069,
    msg_RightSide = -5070
  };
  static constexpr SInt16 kFirstRectangularStyle = 7;

  explicit CDFrameInfo(LayoutStream& stream) : CDPanel(stream) {}

  void SetDData(const TFrameInfo* record);
  void SetInternalStructure() override;
  void ListenToMessage(MessageT message, void* param) override;
  void ValuePicked(PaneIDT pane, SInt16 value) override;
  void Draw(RgnHandle region) override;
  TFrameInfo& GetData() { return data_; }

 protected:
  void FinishCreateSelf() override;

 private:
  struct SideRow {
    PaneIDT pane;
    UInt8 TFrameInfo::*value;
    UInt32 bit;
    MessageT message;
  };
  static const SideRow kSides[4];

  // The colour from its pop-up and the shade from its field, then the swatch.
  void DrawColor();
  void DrawSample();
  void Changed(UInt32 bit, bool swatch);
  SInt16 FieldNumber(PaneIDT id, SInt16 otherwise);

  TFrameInfo data_;
};
