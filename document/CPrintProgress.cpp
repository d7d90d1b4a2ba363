#include "document/CPrintProgress.h"

#include <string>

#include "framework/Commander.h"
#include "framework/EventLoop.h"
#include "framework/Window.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"

namespace {

constexpr ResIDT kProgressLayout = 5120;
constexpr PaneIDT kLabelItem = 2, kCancelButton = 1;
constexpr SInt16 kProgressStrings = 4010;
constexpr SInt16 kPrintingLabel = 9, kOfLabels = 10;

bool IsProgressCancelKey(const EventRecord& event) {
  if (event.what != keyDown && event.what != autoKey) return false;
  const UInt8 c = UInt8(event.message & charCodeMask);
  return c == kEscapeChar || (c == '.' && (event.modifiers & cmdKey));
}

std::string ProgressText(SInt16 index) {
  Str255 text;
  GetIndString(text, kProgressStrings, index);
  return PToStd(text);
}

}  // namespace

CPrintProgress::CPrintProgress(SInt32 total) : total_(total) {
  window_ = Window::CreateWindow(kProgressLayout, Commander::GetTarget());
  if (!window_) return;
  if (auto* cancel = window_->FindPane<Broadcaster>(kCancelButton)) cancel->AddListener(this);
  window_->Show();
  window_->Select();
  ShowLabel(0);
}

CPrintProgress::~CPrintProgress() {
  if (window_) window_->DoClose();
}

void CPrintProgress::ListenToMessage(MessageT message, void*) {
  if (message == msg_Cancel) cancelled_ = true;
}

bool CPrintProgress::ShowLabel(SInt32 n) {
  if (!window_) return !cancelled_;
  // Drawing and input at most once a tick: a label takes far less.
  static UInt32 lastTick = 0;
  if (n > 1 && n < total_ && TickCount() == lastTick) return !cancelled_;
  lastTick = TickCount();
  const std::string line = ProgressText(kPrintingLabel) + " " + std::to_string(n) + " " +
                           ProgressText(kOfLabels) + " " + std::to_string(total_);
  Str255 text;
  StdToP(line, text);
  if (Pane* item = window_->FindPaneByID(kLabelItem)) item->SetDescriptor(text);
  window_->UpdatePort();
  TakeInput();
  return !cancelled_;
}

void CPrintProgress::TakeInput() {
  CurrentWindowSystem().Pump();
  EventRecord event;
  while (!cancelled_ && WaitNextEvent(everyEvent, &event, 0, nullptr)) {
    if (event.what == updateEvt) {
      DispatchEvent(event);
    } else if (IsProgressCancelKey(event)) {
      cancelled_ = true;
    } else if ((event.what == mouseDown || event.what == mouseUp) &&
               Window::FindWindowAt(event.where) == window_) {
      DispatchEvent(event);
    }
  }
}
