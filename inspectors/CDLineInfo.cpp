/*
 * Shows the attributes of selected lines and records which of them the user changes. SetDData
 * loads data_, moves its mask to common_ and restarts the mask at zero. From then on each edit
 * sets its bit through ListenToMessage, ValuePicked or SetInternalStructure. Some values are
 * stored as the message arrives, while others are only marked and read from their control later,
 * so SetInternalStructure must run before the record is used.
 */
#include "inspectors/CDLineInfo.h"

#include <algorithm>

#include "foundation/CPopButtons.h"
#include "foundation/EditFields.h"
#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "framework/Control.h"
#include "inspectors/CPickerTable.h"
#include "inspectors/CVLPopup.h"
#include "inspectors/FramePrSamples.h"

// The far end has no bits of its own: its x goes under the width bit and its y under the height
// bit.
const CDLineInfo::EndRow CDLineInfo::kEnds[4] = {{kStartX, &TLineInfo::startX, kFBitH},
                                                 {kStartY, &TLineInfo::startY, kFBitV},
                                                 {kEndX, &TLineInfo::endX, kFBitWidth},
                                                 {kEndY, &TLineInfo::endY, kFBitHeight}};

const CDLineInfo::CheckRow CDLineInfo::kChecks[3] = {
    {kPrintable, &TLineInfo::printable, kFBitPrintable, msg_LinePrintable},
    {kLocked, &TLineInfo::locked, kFBitLocked, msg_LineLocked},
    {kVisible, &TLineInfo::visible, kFBitVisible, msg_LineVisible}};

void CDLineInfo::FinishCreateSelf() {
  for (PaneIDT id : {kShade, kWidth}) {
    Listen(id);
    if (auto* field = Find<CIntField>(id)) field->SetSign(false);
  }
  for (PaneIDT id : {PaneIDT(kColor), PaneIDT(kUnits), PaneIDT(kPrintable), PaneIDT(kLocked),
                     PaneIDT(kVisible), PaneIDT(kShadeArrows), PaneIDT(kWidthArrows)})
    Listen(id);
  // The tables and shape pop-ups are given the panel itself, not listened to by message. Their
  // choices are handled in ValuePicked.
  for (PaneIDT id : {kStyles, kPatterns})
    if (auto* table = Find<CPickerTable>(id)) table->SetPanel(this);
  for (PaneIDT id : {kStartShape, kEndShape})
    if (auto* popup = Find<CVLPopup>(id)) popup->SetPanel(this);
}

void CDLineInfo::SetDData(const TLineInfo* record) {
  if (record) {
    data_ = *record;
    SetQuietly(Find<Control>(kUnits), data_.units);
    // The far end can be edited only for a single line.
    EnablePane(FindPaneByID(kEndX), data_.count <= 1);
    EnablePane(FindPaneByID(kEndY), data_.count <= 1);
    common_ = data_.mask;
    data_.mask = 0;
  } else {
    SetInternalStructure();
    // What the user has edited counts as known from here on, so an end just typed is shown again
    // in the new unit.
    common_ |= data_.mask;
  }
  // Must follow the reading above, which still needs the factor of the unit the text was typed in.
  factor_ = GetUnitsConst(data_.units);
  for (const EndRow& end : kEnds)
    ShowFloat(Find<CFloatField>(end.pane), data_.*end.value, factor_, common_ & end.bit);
  // Shade and pen width do not depend on the unit, so a change of unit leaves their fields alone.
  if (record) {
    ShowWhole(Find<CIntField>(kShade), data_.shade, common_ & kFBitBorderShade);
    ShowWhole(Find<CIntField>(kWidth), data_.penWidth, common_ & kFBitPenWidth);
  }
  if (auto* popup = Find<CVPanePopup>(kColor)) popup->SetPaneValue(data_.color);
  SetQuietly(Find<Control>(kUnits), data_.units);
  for (const CheckRow& check : kChecks) SetQuietly(Find<Control>(check.pane), data_.*check.value);
  if (auto* popup = Find<CVLPopup>(kStartShape)) popup->SetItem(data_.startShape);
  if (auto* popup = Find<CVLPopup>(kEndShape)) popup->SetItem(data_.endShape);
  if (auto* table = Find<CPickerTable>(kStyles)) table->SelectRow(data_.lineStyle);
  if (auto* table = Find<CPickerTable>(kPatterns)) table->SelectRow(data_.pattern);
}

// Keeps a typed number within 0 to 100, so 250 becomes 100. Without the field the value passed in
// is returned.
SInt16 CDLineInfo::Limited(PaneIDT id, SInt16 otherwise) {
  auto* field = Find<CIntField>(id);
  return field ? SInt16(std::clamp<SInt32>(field->GetValue(), 0, kMostShadeOrWidth)) : otherwise;
}

void CDLineInfo::SetInternalStructure() {
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.color = popup->GetPaneValue();
  data_.units = SInt16(ControlValue(FindPaneByID(kUnits), data_.units));
  // A shade is one byte in the frame and a pen beyond 100 points draws nothing sensible.
  if (Edited(Find<CIntField>(kShade)) || (data_.mask & kFBitBorderShade)) {
    data_.shade = Limited(kShade, data_.shade);
    data_.mask |= kFBitBorderShade;
  }
  // The bit alone is enough to read the field, because a width message only marks the change and
  // leaves the number for this step.
  if (Edited(Find<CIntField>(kWidth)) || (data_.mask & kFBitPenWidth)) {
    data_.penWidth = Limited(kWidth, data_.penWidth);
    data_.mask |= kFBitPenWidth;
  }
  for (const EndRow& end : kEnds) {
    auto* field = Find<CFloatField>(end.pane);
    if (!Edited(field)) continue;
    data_.*end.value = field->GetFloat(factor_);
    data_.mask |= end.bit;
  }
}

// Marks a value as changed and, where the change can be seen, has the swatch and sample drawn
// again.
void CDLineInfo::Changed(UInt32 bit, bool redraw) {
  data_.mask |= bit;
  if (!redraw) return;
  RefreshPane(kSwatch);
  RefreshPane(kSample);
}

void CDLineInfo::ListenToMessage(MessageT message, void* param) {
  // An edit message carries the pane's ID in param. For other messages the ID is 0, which none of
  // the panel's panes has.
  const PaneIDT edited =
      message == msg_EditChanged && param ? *static_cast<PaneIDT*>(param) : PaneIDT(0);
  // The arrows step the field first, so that the code below reads the new number.
  if (message == msg_LineShade) StepField(kShade, param);
  if (message == msg_LineWidth) StepField(kWidth, param);
  if (edited == kShade || message == msg_LineShade) {
    data_.shade = Limited(kShade, data_.shade);
    Changed(kFBitBorderShade, true);
  } else if (edited == kWidth || message == msg_LineWidth) {
    Changed(kFBitPenWidth, false);
  } else if (message == msg_LineColor) {
    Changed(kFBitBorderColor, true);
  } else if (message == msg_LineUnits) {
    SetDData(nullptr);
    Changed(kFBitUnits, false);
  }
  for (const CheckRow& check : kChecks)
    if (message == check.message) {
      data_.*check.value = UInt8(ControlValue(FindPaneByID(check.pane), data_.*check.value));
      Changed(check.bit, false);
    }
}

void CDLineInfo::ValuePicked(PaneIDT pane, SInt16 value) {
  if (pane == kStyles) {
    data_.lineStyle = value;
    Changed(kFBitLineStyle, true);
  } else if (pane == kPatterns) {
    data_.pattern = value;
    Changed(kFBitBorderPattern, true);
  } else if (pane == kStartShape) {
    data_.startShape = value;
    Changed(kFBitLeftSide, true);
  } else if (pane == kEndShape) {
    data_.endShape = value;
    Changed(kFBitRightSide, true);
  }
}

void CDLineInfo::DrawColor() {
  // A colour message only marks the change. The colour itself is fetched here, before the swatch
  // and then the sample use it.
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.color = popup->GetPaneValue();
  Rect swatch;
  if (PaneFrame(kSwatch, swatch)) DrawColorSwatch(data_.document, data_.color, data_.shade, swatch);
}

void CDLineInfo::DrawSample() {
  Rect sample;
  if (PaneFrame(kSample, sample)) DrawLineSample(data_, sample);
  // Drawn after the sample so that it lies on top.
  if (Pane* over = FindPaneByID(kRedrawn)) over->Draw(nullptr);
}

void CDLineInfo::Draw(RgnHandle region) {
  CDPanel::Draw(region);
  if (!IsVisible() || !FocusDraw()) return;
  // Must come before DrawSample, since it brings data_.color up to date.
  DrawColor();
  DrawSample();
}
