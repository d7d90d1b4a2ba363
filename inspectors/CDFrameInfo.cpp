/*
 * Edits data_, a copy of the border record, and notes in its mask which values the user changed.
 * SetDData fills the controls and ends with an empty mask; messages and table picks then set bits
 * and redraw the sample, and the swatch too when colour or shade changed. SetInternalStructure has
 * to run before the mask is read for applying, since it takes in the number fields' last edits.
 */
#include "inspectors/CDFrameInfo.h"

#include <algorithm>

#include "foundation/CPopButtons.h"
#include "foundation/EditFields.h"
#include "foundation/NumericFields.h"
#include "framework/Control.h"
#include "inspectors/CFrameTable.h"
#include "inspectors/CPatTable.h"
#include "inspectors/FramePrSamples.h"

// One row per side ties its pane to the record member, change bit and message; loading, reading
// back and listening all loop over these rows.
const CDFrameInfo::SideRow CDFrameInfo::kSides[4] = {
    {kTop, &TFrameInfo::top, kFBitTopSide, msg_TopSide},
    {kBottom, &TFrameInfo::bottom, kFBitBottomSide, msg_BottomSide},
    {kLeft, &TFrameInfo::left, kFBitLeftSide, msg_LeftSide},
    {kRight, &TFrameInfo::right, kFBitRightSide, msg_RightSide}};

void CDFrameInfo::FinishCreateSelf() {
  for (PaneIDT id : {kShade, kWidth}) {
    Listen(id);
    if (auto* field = Find<CIntField>(id)) field->SetSign(false);
  }
  if (auto* table = Find<CPickerTable>(kStyles)) table->SetPanel(this);
  if (auto* table = Find<CPickerTable>(kPatterns)) table->SetPanel(this);
}

void CDFrameInfo::SetDData(const TFrameInfo* record) {
  data_ = *record;
  ShowWhole(Find<CIntField>(kShade), data_.borderShade, data_.mask & kFBitBorderShade);
  ShowWhole(Find<CIntField>(kWidth), data_.penWidth, data_.mask & kFBitPenWidth);
  if (auto* popup = Find<CVPanePopup>(kColor)) popup->SetPaneValue(data_.borderColor);
  for (const SideRow& side : kSides) {
    SetQuietly(Find<Control>(side.pane), data_.*side.value);
    EnablePane(FindPaneByID(side.pane), data_.rectangular);
  }
  auto* styles = Find<CPickerTable>(kStyles);
  // Takes out three rows from style 7 on, that is 7, 8 and 9, before a row is selected in the
  // shortened list.
  if (styles && !data_.rectangular) styles->RemoveRows(3, kFirstRectangularStyle);
  if (styles) styles->SelectRow(data_.lineStyle);
  if (auto* patterns = Find<CPickerTable>(kPatterns)) patterns->SelectRow(data_.borderPattern);
  // Cleared last: up to here the mask decides how the numbers are shown, from now on it collects
  // changes, and bits set while the controls were being filled are dropped.
  data_.mask = 0;
}

SInt16 CDFrameInfo::FieldNumber(PaneIDT id, SInt16 otherwise) {
  auto* field = Find<CIntField>(id);
  // Clamped while still 32 bits wide: 70000 becomes 100, where narrowing first would make it 4464.
  // Without the field, the caller's value stands.
  return field ? SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100)) : otherwise;
}

void CDFrameInfo::SetInternalStructure() {
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.borderColor = popup->GetPaneValue();
  // Shades and widths stop at 100, as the frame's byte and the drawing expect.
  if (Edited(Find<CIntField>(kShade))) {
    data_.borderShade = FieldNumber(kShade, data_.borderShade);
    data_.mask |= kFBitBorderShade;
  }
  if (Edited(Find<CIntField>(kWidth))) {
    data_.penWidth = FieldNumber(kWidth, data_.penWidth);
    data_.mask |= kFBitPenWidth;
  }
  // No bits are set for the sides here; ListenToMessage sets them when a side's message arrives.
  for (const SideRow& side : kSides)
    data_.*side.value = UInt8(ControlValue(FindPaneByID(side.pane), data_.*side.value));
}

void CDFrameInfo::Changed(UInt32 bit, bool swatch) {
  data_.mask |= bit;
  if (swatch) RefreshPane(kSwatch);
  RefreshPane(kSample);
}

void CDFrameInfo::ListenToMessage(MessageT message, void* param) {
  if (message == msg_EditChanged && param) {
    const PaneIDT id = *static_cast<PaneIDT*>(param);
    // The shade is not read here because DrawColor fetches it on redraw; the width is, since
    // DrawSample draws from data_ alone.
    if (id == kShade) Changed(kFBitBorderShade, true);
    if (id == kWidth) {
      data_.penWidth = FieldNumber(kWidth, data_.penWidth);
      Changed(kFBitPenWidth, false);
    }
    return;
  }
  for (const SideRow& side : kSides)
    if (message == side.message) {
      data_.*side.value = UInt8(ControlValue(FindPaneByID(side.pane), data_.*side.value));
      Changed(side.bit, false);
      return;
    }
  if (message == msg_BorderColor) {
    Changed(kFBitBorderColor, true);
  } else if (message == msg_BorderWidth) {
    StepField(kWidth, param);
    data_.penWidth = FieldNumber(kWidth, data_.penWidth);
    Changed(kFBitPenWidth, false);
  } else if (message == msg_BorderShade) {
    StepField(kShade, param);
    data_.borderShade = FieldNumber(kShade, data_.borderShade);
    Changed(kFBitBorderShade, true);
  }
}

void CDFrameInfo::ValuePicked(PaneIDT pane, SInt16 value) {
  if (pane == kStyles) {
    data_.lineStyle = value;
    Changed(kFBitLineStyle, false);
  } else if (pane == kPatterns) {
    data_.borderPattern = value;
    Changed(kFBitBorderPattern, false);
  }
}

void CDFrameInfo::DrawColor() {
  if (auto* popup = Find<CVPanePopup>(kColor)) data_.borderColor = popup->GetPaneValue();
  if (auto* field = Find<CIntField>(kShade))
    data_.borderShade = SInt16(std::clamp<SInt32>(field->GetValue(), 0, 100));
  Rect swatch;
  if (PaneFrame(kSwatch, swatch))
    DrawColorSwatch(data_.document, data_.borderColor, data_.borderShade, swatch);
}

void CDFrameInfo::DrawSample() {
  Rect sample;
  if (PaneFrame(kSample, sample)) DrawBorderSample(data_, sample);
}

void CDFrameInfo::Draw(RgnHandle region) {
  CDPanel::Draw(region);
  if (!IsVisible() || !FocusDraw()) return;
  // Colour first: DrawColor also stores the pop-up's colour and the field's shade in data_, which
  // DrawSample then uses.
  DrawColor();
  DrawSample();
}
