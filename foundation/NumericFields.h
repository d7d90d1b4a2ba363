// Numeric edit fields: whole numbers (CIntField) and decimals (CFloatField) with sign
// control, limits applied while typing, and key filters (foundation/NumericKeys.h). The
// N variants read their settings from the layout after the edit field's data.
#pragma once
#include "foundation/EditFields.h"
#include "foundation/NumericKeys.h"

class CIntField : public C3DEditField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CIntField;
  explicit CIntField(LayoutStream& stream);

  void SetSign(bool allowed) { sign_ = allowed; }
  // Limits count only while the minimum lies below the maximum.
  void SetMinMax(SInt32 minimum, SInt32 maximum);
  SInt32 GetMinimum() const { return min_; }
  SInt32 GetMaximum() const { return max_; }

  virtual KeyClass InputFilter(const EventRecord& keyEvent);
  // Shows the value, kept within the limits.
  virtual void SetLong(SInt32 value, SInt16 mode);
  // The shown number within the limits; clears the changed flag.
  virtual SInt32 GetLong();
  // Clamps to active limits; whether the value changed.
  virtual Boolean TestMinMax(SInt32& value) const;
  virtual Boolean TestMinMax(double& value) const;
  // Puts the shown number back within the limits; whether it changed.
  virtual Boolean TestKey();

  // The number the text holds (digits, signs and point kept); 0 for an empty text.
  SInt32 GetValue() const override;
  void SpendTime(const EventRecord& event) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  Boolean ObeyCommand(CommandT command, void* param) override;

  // The tick of the last keystroke that changed a numeric field.
  static UInt32 itsStartTicks;

 protected:
  void DontBeTarget() override;
  // After a paste: a text that is not a number of this field's kind becomes the number read
  // from it, so a field never keeps what its keys would not let the user type.
  virtual void NormalizeText();
  bool LimitsActive() const { return min_ < max_; }
  bool sign_ = true;

 private:
  void NoteKeystroke();
  SInt32 min_ = 0;
  SInt32 max_ = 0;
};

class CFloatField : public CIntField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFloatField;
  explicit CFloatField(LayoutStream& stream) : CIntField(stream) {}

  void SetPrecision(SInt16 decimals) { precision_ = decimals; }
  SInt16 GetPrecision() const { return precision_; }
  // Limits the value as given, then shows value / scale.
  virtual void SetFloat(double value, double scale, SInt16 mode);
  // The shown number, limited, times the scale; clears the changed flag.
  virtual double GetFloat(double scale);

  KeyClass InputFilter(const EventRecord& keyEvent) override;
  Boolean TestKey() override;

 protected:
  void NormalizeText() override;

 private:
  SInt16 precision_ = 3;
};

class CIntFieldN : public CIntField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CIntFieldN;
  explicit CIntFieldN(LayoutStream& stream);  // then sign (8), minimum, maximum (32 each)
};

class CFloatFieldN : public CFloatField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CFloatFieldN;
  explicit CFloatFieldN(LayoutStream& stream);  // then sign, minimum, maximum, precision (16)
};
