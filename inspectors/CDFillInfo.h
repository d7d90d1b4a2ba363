// The fill panel: fill colour and shade, the background colour or none (filled or transparent)
// and the fill pattern, with two swatches and a live sample.
#pragma once
#include "inspectors/CDPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDFillInfoLayout = 6115;

class CDFillInfo : public CDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDFillInfo;
  enum : PaneIDT {
    kColor = 3,
    kSwatch = 4,
    kShadeArrows = 5,
    kShade = 6,
    kBackColor = 7,
    kBackSwatch = 8,
    kFilled = 9,
    kTransparent = 10,
    kSample = 11,
    kPatterns = 12
  };
  enum : MessageT {
    msg_Filled = -5062,
    msg_Transparent = -5063,
    msg_FillColor = -5064,
    msg_BackColor = -5065,
    msg_FillShade = -5066
  };

  explicit CDFillInfo(LayoutStream& stream) : CDPanel(stream) {}

  void SetDData(const TFillInfo* record);
  void SetInternalStructure() override;
  void ListenToMessage(MessageT message, void* param) override;
  void ValuePicked(PaneIDT pane, SInt16 value) override;
  void Draw(RgnHandle region) override;
  TFillInfo& GetData() { return data_; }

 protected:
  void FinishCreateSelf() override;

 private:
  void DrawFColor();
  void DrawBColor();
  void DrawSample(SInt16 pattern);
  void SetFilled(bool filled);
  void Changed(UInt32 bit, PaneIDT swatch);

  TFillInfo data_;
};
