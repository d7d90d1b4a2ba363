#include "framework/AlertPresenter.h"

#include "platform/BigEndian.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

std::array<std::string, 4> gParams;
AlertPresenter* gPresenter = nullptr;

std::string ReadPString(be::Reader& r) {
  uint8_t len = r.U8();
  std::string s(len, '\0');
  r.Bytes(s.data(), len);
  return s;
}

}  // namespace

bool DecodeAlertTemplate(std::span<const uint8_t> bytes, AlertTemplate* alert) {
  be::Reader r(bytes);
  AlertTemplate a;
  a.kind = r.U16();
  a.message = ReadPString(r);
  uint16_t count = r.U16();
  if (!r.ok() || a.kind > kStopAlert || count == 0 || count > r.remaining()) return false;
  for (uint16_t i = 0; i < count; ++i) a.buttons.push_back(ReadPString(r));
  if (!r.ok()) return false;
  *alert = std::move(a);
  return true;
}

short HeadlessAlertPresenter::Present(const AlertRequest& request) {
  shown.push_back(request);
  if (answers.empty()) return 1;
  short item = answers.front();
  answers.pop_front();
  return item;
}

short NativeAlertPresenter::Present(const AlertRequest& request) {
  return CurrentNativeDialogs().ShowMessage(request.alert.kind, request.text,
                                            request.alert.buttons);
}

void SetAlertPresenter(AlertPresenter* presenter) { gPresenter = presenter; }

bool CanAskUser() { return gPresenter != nullptr; }

HeadlessAlertPresenter& HeadlessAlerts() {
  static HeadlessAlertPresenter headless;
  return headless;
}

void ParamText(ConstStr255Param p0, ConstStr255Param p1, ConstStr255Param p2, ConstStr255Param p3) {
  gParams = {PToStd(p0), PToStd(p1), PToStd(p2), PToStd(p3)};
}

std::string FillAlertText(const std::string& message) {
  std::string out;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '^' && i + 1 < message.size() && message[i + 1] >= '0' &&
        message[i + 1] <= '3') {
      out += gParams[size_t(message[++i] - '0')];
    } else {
      out += message[i];
    }
  }
  return out;
}

short ShowAlert(SInt16 alertId) {
  Handle h = GetResource(FourCC("ALRT"), alertId);
  if (!h) return -1;
  AlertRequest request;
  request.alertId = alertId;
  if (!DecodeAlertTemplate({reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))},
                           &request.alert)) {
    return -1;
  }
  request.text = FillAlertText(request.alert.message);
  AlertPresenter& presenter = gPresenter ? *gPresenter : HeadlessAlerts();
  return presenter.Present(request);
}
