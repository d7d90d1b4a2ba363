/*
 * Edit fields that hold a number as text and read it back from there when needed. A key press is
 * classed by InputFilter, edits the text and stamps the time; SpendTime then pulls the number
 * within the limits after a pause, and leaving the field does so at once. Pasted text skips the
 * filter, so it is normalized first and limited after. CFloatField replaces the filter, the limit
 * check and the normalizing, and inherits the rest of this flow. The time stamp is static and
 * shared by the fields.
 */
#include "foundation/NumericFields.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Numbers.h"
#include "platform/Clock.h"
#include "platform/MacRoman.h"
#include "platform/Sound.h"

UInt32 CIntField::itsStartTicks = 0;

namespace {

// The pause lets a number pass through values outside the limits while it is typed: with a minimum
// of 10, the "1" of "15" is not raised to 10 at once.
constexpr UInt32 kCorrectionTicks = 30;

// An empty text or a lone sign passes too, as no characters are left to test.
bool IsWholeNumber(const std::string& text, bool signAllowed) {
  size_t digits = signAllowed && !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return std::all_of(text.begin() + long(digits), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- CIntField ----

CIntField::CIntField(LayoutStream& stream) : C3DEditField(stream) {}

void CIntField::SetMinMax(SInt32 minimum, SInt32 maximum) {
  min_ = minimum;
  max_ = maximum;
}

// The check for active limits also guards std::clamp, which needs a minimum no greater than the
// maximum. With the initial 0 and 0 nothing is limited.
Boolean CIntField::TestMinMax(SInt32& value) const {
  if (!LimitsActive()) return false;
  SInt32 limited = std::clamp(value, min_, max_);
  bool changed = limited != value;
  value = limited;
  return changed;
}

Boolean CIntField::TestMinMax(double& value) const {
  if (!LimitsActive()) return false;
  double limited = std::clamp(value, double(min_), double(max_));
  bool changed = limited != value;
  value = limited;
  return changed;
}

// Other characters are dropped before reading, so "1,250" gives 1250; a point is kept and ends the
// number, so "12.7" gives 12.
SInt32 CIntField::GetValue() const {
  Str255 text, numeric;
  GetOnlyNumeric2(GetDescriptor(text), numeric, -1);
  SInt32 value = 0;
  ZorStringToNum(numeric, &value);
  return value;
}

// A number within the limits leaves the text as typed, so "007" stays. An empty text counts as 0
// and turns into "1" when the minimum is 1.
Boolean CIntField::TestKey() {
  SInt32 value = GetValue();
  if (!TestMinMax(value)) return false;
  Str255 text;
  StdToP(std::to_string(value), text);
  ParamSetDescriptor(text, kDescriptorDrawNow);
  return true;
}

void CIntField::SetLong(SInt32 value, SInt16 mode) {
  TestMinMax(value);
  Str255 text;
  StdToP(std::to_string(value), text);
  ParamSetDescriptor(text, mode);
}

// Limits the returned number but does not rewrite the text.
SInt32 CIntField::GetLong() {
  SInt32 value = GetValue();
  TestMinMax(value);
  ClearChanged();
  return value;
}

KeyClass CIntField::InputFilter(const EventRecord& keyEvent) {
  return IntFieldKeyClass(keyEvent, FieldText{GetText(), GetSelStart(), GetSelEnd()}, sign_);
}

void CIntField::NoteKeystroke() { itsStartTicks = TickCount(); }

Boolean CIntField::HandleKeyPress(const EventRecord& keyEvent) {
  // Command-key combinations skip the filter, which would otherwise judge them as typed
  // characters.
  if (keyEvent.modifiers & cmdKey) return C3DEditField::HandleKeyPress(keyEvent);
  UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  switch (InputFilter(keyEvent)) {
    case KeyClass::Input:
      if (GetText().size() >= size_t(GetMaxChars())) {
        SysBeep(1);
      } else {
        TextField::HandleKeyPress(keyEvent);
        NoteKeystroke();
      }
      break;
    case KeyClass::Delete:
      TextField::HandleKeyPress(keyEvent);
      NoteKeystroke();
      break;
    case KeyClass::Cursor: TextField::HandleKeyPress(keyEvent); break;
    case KeyClass::ExtraEdit:
      if (ch == kHomeChar) {
        MoveCaret(0, false);
      } else if (ch == kEndChar) {
        MoveCaret(SInt16(GetText().size()), false);
      } else if (ch == kDeleteChar) {
        DeleteForward();
        NoteKeystroke();
      } else {
        // Page Up, Page Down and Clear end up here and go on to the commander chain.
        return Commander::HandleKeyPress(keyEvent);
      }
      break;
    case KeyClass::Ignore: break;
    case KeyClass::Reject: SysBeep(1); break;
    // A key passed up may close the window and the field with it: nothing here is touched after.
    case KeyClass::PassUp: return Commander::HandleKeyPress(keyEvent);
  }
  ForceDraw();
  return true;
}

void CIntField::SpendTime(const EventRecord& event) {
  C3DEditField::SpendTime(event);
  if (!LimitsActive()) return;
  // Caret moves do not stamp the time, so they do not prolong the pause.
  if (TickCount() - itsStartTicks > kCorrectionTicks) {
    TestKey();
    // Restarting the count spaces the checks out instead of running one on each idle call.
    itsStartTicks = TickCount();
  }
}

void CIntField::DontBeTarget() {
  // Needed because the user may leave before the pause is over.
  TestKey();
  C3DEditField::DontBeTarget();
}

Boolean CIntField::ObeyCommand(CommandT command, void* param) {
  Boolean handled = C3DEditField::ObeyCommand(command, param);
  if (command == cmd_Paste) {
    // Must follow the base call, which handles the paste, and precede TestKey, which may rewrite
    // the text from the number it reads.
    NormalizeText();
    TestKey();
  }
  return handled;
}

void CIntField::NormalizeText() {
  if (IsWholeNumber(GetText(), sign_)) return;
  Str255 numeric;
  // One buffer serves as source and result, which GetOnlyNumeric allows. The digits just tell
  // whether there is a number at all: "abc" becomes an empty text, while "$-12" becomes "-12", or
  // "12" without sign.
  GetOnlyNumeric(GetDescriptor(numeric), numeric, -1);
  std::string text;
  if (numeric[0] > 0) {
    SInt32 value = GetValue();
    text = std::to_string(sign_ ? value : std::abs(value));
  }
  Str255 shown;
  StdToP(text, shown);
  ParamSetDescriptor(shown, kDescriptorDrawNow);
}

// ---- CFloatField ----

KeyClass CFloatField::InputFilter(const EventRecord& keyEvent) {
  return FloatFieldKeyClass(keyEvent, FieldText{GetText(), GetSelStart(), GetSelEnd()}, sign_);
}

// Reads the text as a decimal itself, because the inherited version goes through GetValue and
// would lose the fraction.
Boolean CFloatField::TestKey() {
  Str255 text;
  double value = 0;
  StringToDouble(GetDescriptor(text), &value);
  if (!TestMinMax(value)) return false;
  DoubleToString(value, text, precision_);
  ParamSetDescriptor(text, kDescriptorDrawNow);
  return true;
}

void CFloatField::SetFloat(double value, double scale, SInt16 mode) {
  TestMinMax(value);
  Str255 text;
  // A scale of 0 shows the value undivided. With scale 72, a value of 36 is shown as 0.5, and
  // GetFloat(72) returns 36 again.
  DoubleToString(scale != 0 ? value / scale : value, text, precision_);
  ParamSetDescriptor(text, mode);
}

double CFloatField::GetFloat(double scale) {
  Str255 text;
  double value = 0;
  StringToDouble(GetDescriptor(text), &value);
  ClearChanged();
  TestMinMax(value);
  return value * scale;
}

void CFloatField::NormalizeText() {
  Str255 text;
  double value = 0;
  StringToDouble(GetDescriptor(text), &value);
  Str255 shown;
  DoubleToString(sign_ ? value : std::abs(value), shown, precision_);
  // A text that reads back as itself stays as the user gave it.
  Str255 numeric;
  GetOnlyNumeric2(text, numeric, -1);
  // "-2.5" is rewritten as "2.5" when no sign is allowed. A text without digits reads as 0 and is
  // shown as "0", unlike the whole-number field, which empties it.
  if (PToStd(numeric) == PToStd(text) && (sign_ || value >= 0)) return;
  ParamSetDescriptor(shown, kDescriptorDrawNow);
}

// ---- Variants from the layout ----

CIntFieldN::CIntFieldN(LayoutStream& stream) : CIntField(stream) {
  SetSign(stream.ReadBool());
  // Read in a statement of its own, since C++ does not fix the order in which two reads in one
  // argument list would run.
  SInt32 minimum = stream.ReadS32();
  SetMinMax(minimum, stream.ReadS32());
}

CFloatFieldN::CFloatFieldN(LayoutStream& stream) : CFloatField(stream) {
  SetSign(stream.ReadBool());
  SInt32 minimum = stream.ReadS32();
  SetMinMax(minimum, stream.ReadS32());
  SetPrecision(stream.ReadS16());
}
