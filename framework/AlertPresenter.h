// Alerts by resource id: the 'ALRT' resource gives the alert's kind, message template and
// buttons; ParamText sets the texts that replace ^0 to ^3. A presenter shows the alert and
// answers the item hit. The headless presenter (the default) records every alert and answers
// scripted items; the native one shows the window system's message dialog.
#pragma once
#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "platform/MacTypes.h"
#include "platform/NativeDialogs.h"

// The stored 'ALRT' record: kind (16 bits), message template (length-prefixed), button count
// (16 bits), button titles (length-prefixed), item 1 first. Texts are Mac Roman.
struct AlertTemplate {
  UInt16 kind = kNoteAlert;
  std::string message;
  std::vector<std::string> buttons;
};
bool DecodeAlertTemplate(std::span<const uint8_t> bytes, AlertTemplate* alert);

// One alert as shown: its id, template and message with the parameters filled in.
struct AlertRequest {
  SInt16 alertId = 0;
  AlertTemplate alert;
  std::string text;
};

class AlertPresenter {
 public:
  virtual ~AlertPresenter() = default;
  // Shows the alert until the user chooses a button; the item hit (1 for the first button).
  virtual short Present(const AlertRequest& request) = 0;
};

class HeadlessAlertPresenter : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override;
  std::vector<AlertRequest> shown;
  std::deque<short> answers;  // taken in turn; item 1 when empty
};

class NativeAlertPresenter : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override;
};

// The presenter alerts go to; null restores the headless one.
void SetAlertPresenter(AlertPresenter* presenter);
// A person can answer: a presenter other than the headless one is installed.
bool CanAskUser();
HeadlessAlertPresenter& HeadlessAlerts();

// The texts that replace ^0 to ^3 (null for empty).
void ParamText(ConstStr255Param p0, ConstStr255Param p1, ConstStr255Param p2, ConstStr255Param p3);
// The message with ^0 to ^3 replaced by the current parameter texts.
std::string FillAlertText(const std::string& message);
// Shows alert `alertId`; the item hit, or -1 when the alert resource is missing or damaged.
short ShowAlert(SInt16 alertId);
