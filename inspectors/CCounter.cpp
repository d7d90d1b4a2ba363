/*
 * Shows a TCounter in the dialog and writes back only the values that differ from those shown.
 * SetData keeps a copy of the record, and GetData compares each field with that copy, so one
 * dialog result can go to several frames without levelling their other settings. DialogCountSpecs
 * picks the source record, calls SetData, runs the modal loop and then calls GetData on the
 * template or on a copy of each frame's record. While code sets the controls, itsReady is false
 * and ListenToMessage drops what they send.
 */
#include "inspectors/CCounter.h"

#include <cstdlib>
#include <limits>
#include <tuple>

#include "document/CTesseDoc.h"
#include "document/DocumentTool.h"
#include "foundation/NumericFields.h"
#include "frames/CFCounter.h"
#include "frames/FrameKinds.h"
#include "framework/DialogHandler.h"
#include "framework/Layout.h"
#include "inspectors/FrameSettingsTarget.h"
#include "platform/MacRoman.h"

namespace {

constexpr ResIDT kCounterControls = 161;
enum : PaneIDT {
  kPrefixField = 1081,
  kSuffixField = 1082,
  kStartField = 1083,
  kStepField = 1084,
  kRepeatField = 1085,
  kWidthField = 1086,
  kNoPaddingButton = 1087,
  kZerosButton = 1088,
  kSpacesButton = 1089,
  kFirstCounterArrow = 1090,
  kLastCounterArrow = 1093,
};
constexpr MessageT kCounterArrowMessage = 1093;

void SetFieldText(Pane* pane, const unsigned char* text) {
  if (pane) pane->SetDescriptor(text);
}

}  // namespace

CCounter::CCounter(LayoutStream& stream) : CDialogBox(stream) {}

void CCounter::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  if (auto* repeat = FindPane<CIntField>(kRepeatField))
    repeat->SetMinMax(1, std::numeric_limits<SInt32>::max());
  if (auto* width = FindPane<CIntField>(kWidthField)) width->SetMinMax(0, 100);
  for (PaneIDT id = kFirstCounterArrow; id <= kLastCounterArrow; ++id)
    if (auto* arrow = FindPane<Broadcaster>(id)) arrow->AddListener(this);
  LinkListenerToControls(this, this, kCounterControls);
}

// Passes the value through the field's range test before handing it on; a missing field reads as
// 0.
SInt32 CCounter::LongOf(PaneIDT id) {
  auto* field = FindPane<CIntField>(id);
  if (!field) return 0;
  SInt32 value = field->GetValue();
  field->TestMinMax(value);
  return value;
}

std::string CCounter::TextOf(PaneIDT id) {
  Str255 text{0};
  if (Pane* pane = FindPaneByID(id)) pane->GetDescriptor(text);
  return PToStd(text);
}

void CCounter::SetData(const TCounter& counter) {
  // Setting the buttons below could send their messages back here and mark the padding as changed
  // by the user.
  itsReady = false;
  itsShown = counter;
  itsPaddingChanged = false;
  SetFieldText(FindPaneByID(kPrefixField), counter.prefix);
  SetFieldText(FindPaneByID(kSuffixField), counter.suffix);
  const std::pair<PaneIDT, SInt32> numbers[] = {
      {kStartField, counter.start}, {kStepField, counter.step}, {kRepeatField, counter.repeat},
      {kWidthField, counter.width}};
  for (const auto& [id, value] : numbers)
    if (auto* field = FindPane<CIntField>(id)) field->SetLong(value, 0);
  // The array is in the order of the padding values, so padding 2 turns on the spaces button and
  // turns the other two off.
  const PaneIDT buttons[] = {kNoPaddingButton, kZerosButton, kSpacesButton};
  for (SInt32 mode = 0; mode < 3; ++mode)
    if (Pane* button = FindPaneByID(buttons[mode])) button->SetValue(counter.padding == mode);
  if (counter.padding == 0) {
    if (Pane* width = FindPaneByID(kWidthField)) width->Disable();
    if (Pane* arrows = FindPaneByID(kLastCounterArrow)) arrows->Disable();
  }
  itsReady = true;
}

// Keeps the three buttons exclusive by hand and lets the width and its arrow be used only with
// padding. The flag is raised on each click, even on the button already on, and makes GetData
// write the padding.
void CCounter::ChoosePadding(PaneIDT button) {
  itsPaddingChanged = true;
  const bool padded = button != kNoPaddingButton;
  for (PaneIDT id : {kWidthField, kLastCounterArrow})
    if (Pane* pane = FindPaneByID(id)) padded ? pane->Enable() : pane->Disable();
  for (PaneIDT id : {kNoPaddingButton, kZerosButton, kSpacesButton})
    if (Pane* pane = FindPaneByID(id); pane && id != button) pane->SetValue(0);
  if (Pane* pane = FindPaneByID(button)) pane->SetValue(1);
}

// The sign of the ID is the direction and its magnitude the field: 1084 adds one to the step
// field, -1084 takes one away.
void CCounter::StepField(SInt32 signedID) {
  auto* field = FindPane<CIntField>(PaneIDT(std::abs(signedID)));
  if (!field) return;
  // The sum is made in 64 bits, so one more than the largest SInt32 is seen as out of range and
  // the step is dropped, where a 32-bit sum would overflow.
  SInt64 value = SInt64(field->GetValue()) + (signedID < 0 ? -1 : 1);
  if (value > std::numeric_limits<SInt32>::max() || value < std::numeric_limits<SInt32>::min())
    return;
  SInt32 stepped = SInt32(value);
  field->TestMinMax(stepped);
  field->SetLong(stepped, kDescriptorRefresh);
}

void CCounter::ListenToMessage(MessageT message, void* param) {
  if (!itsReady) return;
  switch (message) {
    case kNoPaddingButton:
    case kZerosButton:
    case kSpacesButton:
      itsReady = false;
      ChoosePadding(PaneIDT(message));
      itsReady = true;
      return;
    case kCounterArrowMessage:
      if (param) StepField(*static_cast<SInt32*>(param));
      return;
    default: CDialogBox::ListenToMessage(message, param);
  }
}

// Compares with the values shown, not with those in `counter`. If the dialog showed step 1 and the
// user typed 5, each frame gets 5; if it still says 1, a frame whose own step is 3 keeps 3.
void CCounter::GetData(TCounter* counter) {
  const std::pair<PaneIDT, unsigned char*> texts[] = {{kPrefixField, counter->prefix},
                                                      {kSuffixField, counter->suffix}};
  const std::pair<PaneIDT, const unsigned char*> shownTexts[] = {{kPrefixField, itsShown.prefix},
                                                                 {kSuffixField, itsShown.suffix}};
  for (size_t i = 0; i < 2; ++i) {
    const std::string text = TextOf(texts[i].first);
    if (text != PToStd(shownTexts[i].second)) StdToP(text, texts[i].second);
  }
  const std::tuple<PaneIDT, SInt32 TCounter::*> numbers[] = {
      {kStartField, &TCounter::start}, {kStepField, &TCounter::step}, {kRepeatField, &TCounter::repeat},
      {kWidthField, &TCounter::width}};
  for (const auto& [id, member] : numbers) {
    const SInt32 value = LongOf(id);
    if (value != itsShown.*member) counter->*member = value;
  }
  if (itsPaddingChanged) {
    Pane* zeros = FindPaneByID(kZerosButton);
    Pane* spaces = FindPaneByID(kSpacesButton);
    // Zeros on gives 1, spaces on gives 2 and neither gives 0, the same numbering SetData uses for
    // the buttons.
    counter->padding = (zeros ? zeros->GetValue() : 0) + 2 * (spaces ? spaces->GetValue() : 0);
  }
  // Unlike the other settings this one is reset on each call, even when the user changed nothing.
  counter->countdown = 0;
}

MessageT DialogCountSpecs(CTesseDoc* document) {
  if (!document) return msg_Cancel;
  FrameSettingsTarget target(document, kCounterTool, {kFrameCounter});
  DocumentTool* tool = document->GetTool(kCounterTool);
  TCounter* templ = tool ? tool->GetCounterTemplate() : nullptr;
  // The first selected frame fills the dialog for the whole selection; the template does so only
  // when that gives no counter frame.
  auto* frame = target.FromSelection() ? dynamic_cast<CFCounter*>(target.Frames().front()) : nullptr;
  if (!frame && !templ) return msg_Cancel;
  DialogHandler handler(kCounterLayout, document);
  auto* dialog = dynamic_cast<CCounter*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(frame ? frame->GetCounter() : *templ);
  if (handler.RunModal() != msg_OK) {
    target.Cancel();
    return msg_Cancel;
  }
  if (!frame) dialog->GetData(templ);
  target.Apply([dialog](CFUndef* each) {
    auto* counter = dynamic_cast<CFCounter*>(each);
    if (!counter) return false;
    // Starting from the frame's own record is what preserves the settings the user left alone.
    TCounter record = counter->GetCounter();
    dialog->GetData(&record);
    counter->SetCounterInfo(&record);
    return true;
  });
  return msg_OK;
}
