/*
 * Edits a frame's fill: colour, shade, background colour, pattern, and filled or transparent.
 * SetDData shows a record, messages from the controls then mark what the user changed, and
 * SetInternalStructure collects the final values. The record's mask changes meaning on the way: on
 * entry its bits tell which values can be shown, afterwards which ones were changed. Drawing also
 * reads the colour and shade controls back into the record, so the swatches and the sample follow
 * them.
 */
#include "inspectors/CDFillInfo.h"

#include <algorithm>

#include "foundation/CPopButtons.h"
#include "foundation/EditFields.h"
#include "foundation/NumericFields.h"
#include "frames/FrameInfo.h"
#include "framework/Control.h"
#include "inspectors/CPatTable.h"
#include "inspectors/FramePrSamples.h"

void CDFillInfo::FinishCreateSelf() {
  if (auto* field = Find<CIntField>(kShade)) field->SetSign(false);
  if (auto* table = Find<CPickerTable>(kPatterns)) table->SetPanel(this);
}

void CDFillInfo::SetDData(const TFillInfo* record) {
  data_ = *record;
  ShowWhole(Find<CIntField>(kShade), data_.fillShade, data_.mask & kFBitFillShade);
  if (auto* popup = Find<CVPanePopup>(kColor)) popup->SetPaneValue(data_.fillColor);
  if (auto* popup = Find<CVPanePopup>(kBackColor)) popup->SetPaneValue(data_.backColor);
  SetQuietly(Find<Control>(kFilled), 0);
  SetQuietly(Find<Control>(kTransparent), 0);
  // Without this bit both buttons stay off, so neither state is claimed for the fill.
  if (data_.mask & kFBitVisible)
    SetQuietly(Find<Control>(data_.filled ? kFilled : kTransparent), 1);
  if (auto* patterns = Find<CPickerTable>(kPatterns)) patterns->SelectRow(data_.fillPattern);
  // Cleared last, because the shade and the buttons above still need the incoming bits; from here
  // on the mask collects changes.
  data_.mask = 0;
}

void CDFillInfo::SetInternalStructure() {
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.fillColor = popup->GetPaneValue();
  if (auto* popup = Find<CVPanePopup>(kBackColor)) data_.backColor = popup->GetPaneValue();
  // An untouched shade keeps its old value and sets no bit. An edited one is limited to 0 to 100,
  // so 150 is stored as 100.
  if (auto* field = Find<CIntField>(kShade); Edited(field)) {
    data_.fillShade = SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100));
    data_.mask |= kFBitFillShade;
  }
  data_.filled = UInt8(ControlValue(FindPaneByID(kFilled), data_.filled) ? 1 : 0);
}

// Pass 0 as the swatch when the change affects only the sample.
void CDFillInfo::Changed(UInt32 bit, PaneIDT swatch) {
  data_.mask |= bit;
  if (swatch) RefreshPane(swatch);
  RefreshPane(kSample);
}

void CDFillInfo::SetFilled(bool filled) {
  SetQuietly(Find<Control>(kFilled), filled);
  SetQuietly(Find<Control>(kTransparent), !filled);
  data_.filled = filled;
  Changed(kFBitVisible, 0);
}

void CDFillInfo::ListenToMessage(MessageT message, void* param) {
  const bool shadeEdited =
      message == msg_EditChanged && param && *static_cast<PaneIDT*>(param) == kShade;
  if (message == msg_FillShade) {
    StepField(kShade, param);
    if (auto* field = Find<CIntField>(kShade))
      data_.fillShade = SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100));
  }
  // A typed shade is only marked here; its value reaches the record when DrawFColor or
  // SetInternalStructure reads the field.
  if (shadeEdited || message == msg_FillShade) {
    Changed(kFBitFillShade, kSwatch);
  } else if (message == msg_FillColor) {
    Changed(kFBitFillColor, kSwatch);
  } else if (message == msg_BackColor) {
    Changed(kFBitBackColor, kBackSwatch);
  } else if (message == msg_Transparent) {
    // Transparent also means the empty pattern, so the table row, the record and the pattern bit
    // are set together before the visible bit. Choosing filled leaves the pattern as it is.
    if (auto* patterns = Find<CPickerTable>(kPatterns)) patterns->SelectRow(kEmptyPattern);
    data_.fillPattern = kEmptyPattern;
    data_.mask |= kFBitFillPattern;
    SetFilled(false);
  } else if (message == msg_Filled) {
    SetFilled(true);
  }
}

void CDFillInfo::ValuePicked(PaneIDT pane, SInt16 value) {
  if (pane != kPatterns) return;
  data_.fillPattern = value;
  Changed(kFBitFillPattern, 0);
}

void CDFillInfo::DrawFColor() {
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.fillColor = popup->GetPaneValue();
  if (auto* field = Find<CIntField>(kShade))
    data_.fillShade = SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100));
  Rect swatch;
  if (PaneFrame(kSwatch, swatch))
    DrawColorSwatch(data_.document, data_.fillColor, data_.fillShade, swatch);
}

// The background has no shade of its own here and is drawn at 100.
void CDFillInfo::DrawBColor() {
  if (auto* popup = Find<CVPanePopup>(kBackColor)) data_.backColor = popup->GetPaneValue();
  Rect swatch;
  if (PaneFrame(kBackSwatch, swatch)) DrawColorSwatch(data_.document, data_.backColor, 100, swatch);
}

void CDFillInfo::DrawSample(SInt16 pattern) {
  Rect sample;
  if (PaneFrame(kSample, sample)) DrawFillSample(data_, pattern, sample);
}

void CDFillInfo::Draw(RgnHandle region) {
  CDPanel::Draw(region);
  if (!IsVisible() || !FocusDraw()) return;
  // The two colour steps come first because they refresh the record that the sample is drawn from.
  DrawFColor();
  DrawBColor();
  DrawSample(data_.fillPattern);
}
