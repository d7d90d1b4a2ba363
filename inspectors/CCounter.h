// The counter settings dialog (layout 161): prefix, suffix, start, step, repeat count and
// padding of a TCounter. OK gives each frame (or the counter tool's template) the settings the
// user changed, keeps its own others and its current value, and restarts its repeat countdown.
#pragma once
#include <string>

#include "foundation/DialogBoxes.h"
#include "frames/TCounter.h"

class CTesseDoc;

constexpr ResIDT kCounterLayout = 161;

class CCounter : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CCounter;
  explicit CCounter(LayoutStream& stream);

  void SetData(const TCounter& counter);
  // Writes the settings the user changed into `counter` and sets its remaining repeats to 0.
  void GetData(TCounter* counter);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void ChoosePadding(PaneIDT button);
  void StepField(SInt32 signedID);
  SInt32 LongOf(PaneIDT id);
  std::string TextOf(PaneIDT id);

  TCounter itsShown;
  bool itsPaddingChanged = false;
  bool itsReady = false;
};

// Runs the dialog on the selected counter frames, or else on the counter tool's template;
// 900 (OK) or 901 (Cancel).
MessageT DialogCountSpecs(CTesseDoc* document);
