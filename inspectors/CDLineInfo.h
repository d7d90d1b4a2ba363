// The line panel, the first tab when only lines are selected: the ends' coordinates in a chosen
// unit (only for a single line), style, pattern, colour, shade and pen width, the end shapes and
// the visible, locked and printable switches, with a colour swatch and a live sample.
#pragma once
#include "inspectors/CDPanel.h"
#include "inspectors/FramePrRecords.h"

constexpr ResIDT kCDLineInfoLayout = 6120;

class CDLineInfo : public CDPanel {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDLineInfo;
  enum : PaneIDT {
    kStyles = 3,
    kSample = 5,
    kStartShape = 6,
    kEndShape = 7,
    kColor = 8,
    kSwatch = 9,
    kShadeArrows = 10,
    kShade = 11,
    kWidthArrows = 12,
    kWidth = 13,
    kStartX = 14,
    kStartY = 15,
    kEndX = 16,
    kEndY = 17,
    kPrintable = 18,
    kLocked = 19,
    kVisible = 20,
    kUnits = 21,
    kPatterns = 30,
    kRedrawn = 41
  };
  enum : MessageT {
    msg_LineColor = -5064,
    msg_LineShade = -5065,
    msg_LineWidth = -5066,
    msg_LineUnits = -5067,
    msg_LinePrintable = -5068,
    msg_LineLocked = -5069,
    msg_LineVisible = -5070
  };
  static constexpr SInt16 kMostShadeOrWidth = 100;

  explicit CDLineInfo(LayoutStream& stream) : CDPanel(stream) {}

  // Loads a record; null reads the controls back and shows the ends again in the unit chosen.
  void SetDData(const TLineInfo* record);
  void SetInternalStructure() override;
  void ListenToMessage(MessageT message, void* param) override;
  void ValuePicked(PaneIDT pane, SInt16 value) override;
  void Draw(RgnHandle region) override;
  TLineInfo& GetData() { return data_; }

 protected:
  void FinishCreateSelf() override;

 private:
  struct EndRow {
    PaneIDT pane;
    double TLineInfo::*value;
    UInt32 bit;
  };
  struct CheckRow {
    PaneIDT pane;
    UInt8 TLineInfo::*value;
    UInt32 bit;
    MessageT message;
  };
  static const EndRow kEnds[4];
  static const CheckRow kChecks[3];

  // A shade or width typed: whole, 0 to 100.
  SInt16 Limited(PaneIDT id, SInt16 otherwise);
  void DrawColor();
  void DrawSample();
  void Changed(UInt32 bit, bool redraw);

  TLineInfo data_;
  UInt32 common_ = 0;
  double factor_ = 1;
};
