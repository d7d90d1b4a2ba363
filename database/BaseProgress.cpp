#include "database/BaseProgress.h"

#include <cstring>

#include "foundation/Alerts.h"
#include "platform/Cursors.h"

namespace {

BaseWindows* gBaseWindows = nullptr;

void CopyText(unsigned char* dst, ConstStr255Param src) {
  dst[0] = src ? src[0] : 0;
  if (src) std::memcpy(dst + 1, src + 1, src[0]);
}

}  // namespace

void SetBaseWindows(BaseWindows* windows) { gBaseWindows = windows; }
BaseWindows* GetBaseWindows() { return gBaseWindows; }

bool BaseCommandPeriod() { return gBaseWindows && gBaseWindows->CommandPeriod(); }

CQWBaseProgress::CQWBaseProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total,
                                 SInt32 threshold)
    : total_(total), threshold_(threshold) {
  CopyText(title_, title);
  CopyText(message_, message);
  SetAutoWatchCursor();
}

CQWBaseProgress::~CQWBaseProgress() {
  SetArrowCursor();
  if (shown_ && gBaseWindows) gBaseWindows->CloseProgress();
}

void CQWBaseProgress::Show() {
  ++count_;
  if (count_ < threshold_) return;
  if (!shown_) {
    shown_ = true;
    if (gBaseWindows) gBaseWindows->OpenProgress(title_, message_, total_);
  }
  if (gBaseWindows) gBaseWindows->ShowProgressCount(count_);
}

CQWBaseWorking::CQWBaseWorking(short titleIndex, bool watch) : watch_(watch) {
  if (gBaseWindows) gBaseWindows->OpenBusy(titleIndex);
  if (watch_) SetAutoWatchCursor();
}

CQWBaseWorking::~CQWBaseWorking() {
  if (gBaseWindows) gBaseWindows->CloseBusy();
  if (watch_) SetArrowCursor();
}

short BaseAlrt(ConstStr255Param, short n) {
  InitCursor();
  if (n <= 0) return DoAlrtMessage(900, nullptr, nullptr, nullptr, nullptr);
  return DoAlrtMessage1(900, 900, n, nullptr, nullptr, nullptr);
}
