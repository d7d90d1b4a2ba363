/*
 * Carries numbers and switches between a panel's record and its controls, using the rows the
 * derived class supplies. Lengths are kept in points, and factor_ is the number of points in the
 * unit shown. Load shows the values, messages mark switches and units as changed, and
 * SetInternalStructure takes in typed numbers.
 */
#include "inspectors/CDGeometryPanel.h"

#include <cstdio>
#include <string>

#include "foundation/Numbers.h"
#include "foundation/NumericFields.h"
#include "framework/Control.h"
#include "tools/FBITS.h"

void CDGeometryPanel::FinishCreateSelf() {
  for (const CheckRow& row : Checks()) Listen(row.pane);
  Listen(unitsPane_);
}

void CDGeometryPanel::Load(bool fromRecord) {
  if (fromRecord) {
    common_ = Mask();
    Mask() = 0;
    SetQuietly(Find<Control>(unitsPane_), Units());
  } else {
    // Reads the fields while factor_ is still the old unit's, though Units() already becomes the
    // new one. With an old factor of 72 and a new one of 1, a typed 2 is stored as 144 points and
    // then shown as 144.
    SetInternalStructure();
    // A number just typed counts as common, otherwise it would be shown empty again.
    common_ |= Mask();
  }
  factor_ = GetUnitsConst(Units());
  for (const NumberRow& row : Numbers())
    ShowFloat(Find<CFloatField>(row.pane), *row.value, row.length ? factor_ : 1, IsCommon(row.bit));
  for (const CheckRow& row : Checks()) SetQuietly(Find<Control>(row.pane), *row.value);
  AfterLoad();
}

void CDGeometryPanel::SetInternalStructure() {
  for (const NumberRow& row : Numbers()) {
    auto* field = Find<CFloatField>(row.pane);
    // Skipping unedited fields keeps one left empty for differing values from overwriting the
    // record.
    if (!Edited(field)) continue;
    *row.value = field->GetFloat(row.length ? factor_ : 1);
    Mask() |= row.bit;
  }
  for (const CheckRow& row : Checks())
    *row.value = UInt8(ControlValue(Find<Pane>(row.pane), *row.value));
  Units() = SInt16(ControlValue(Find<Pane>(unitsPane_), Units()));
}

namespace {

// "1 to 32767 points", and the same in the unit shown when that is not points.
std::string SideRange(double low, double high, SInt16 unit) {
  constexpr const char* kNames[] = {"", "inches", "points", "cm", "picas"};
  std::string text = "between " + std::to_string(SInt32(low)) + " and " +
                     std::to_string(SInt32(high)) + " points";
  // Points are already in the text, and a unit outside 1 to 4 has no name to look up. With a
  // factor of 72 the addition reads "(0.01 to 455.10 inches)".
  if (unit < 1 || unit > 4 || unit == 2) return text;
  char shown[64];
  const double factor = GetUnitsConst(unit);
  std::snprintf(shown, sizeof shown, " (%.2f to %.2f %s)", low / factor, high / factor,
                kNames[unit]);
  return text + shown;
}

}  // namespace

PaneIDT CDGeometryPanel::FindBadSize(std::string* why) {
  // A frame's sides are 16-bit points: past that they wrap round, at 0 the frame is gone.
  constexpr double kMaxSide = 32767;
  for (const NumberRow& row : Numbers()) {
    if (row.bit != kFBitWidth && row.bit != kFBitHeight) continue;
    auto* field = Find<CFloatField>(row.pane);
    if (!Edited(field)) continue;
    // Read from the text: GetFloat would clear the edit mark that OK still needs.
    Str255 text;
    // Starts at 0, which is under the 1-point minimum, so an emptied field is refused.
    double typed = 0;
    StringToDouble(field->GetDescriptor(text), &typed);
    const double points = typed * factor_;
    if (points >= 1 && points <= kMaxSide) continue;
    *why = std::string(row.bit == kFBitWidth ? "The width" : "The height") +
           " must be " + SideRange(1, kMaxSide, Units()) + ".";
    return row.pane;
  }
  return 0;
}

void CDGeometryPanel::ListenToMessage(MessageT message, void*) {
  for (const CheckRow& row : Checks()) {
    if (message != row.message) continue;
    Mask() |= row.bit;
    *row.value = UInt8(ControlValue(Find<Pane>(row.pane), *row.value));
    CheckChanged(row);
    return;
  }
  if (message == unitsMessage_) {
    Load(false);
    // Choosing a unit is a change in itself, even when no value was edited.
    Mask() |= kFBitUnits;
  }
}
