// The only user interface of the engine's long loops: the progress window (layout 555) that
// counts steps, the busy window (layout 556), the message alert of the engine, and the
// Command-period test the loops poll between steps. The windows are drawn by the
// implementation of BaseWindows installed (database/BaseProgressWindows.h); without one
// nothing is shown.
#pragma once
#include <string>

#include "platform/MacTypes.h"

class BaseWindows {
 public:
  virtual ~BaseWindows() = default;
  // Opens the progress window: item 2 the title, 4 the message, 6 the total.
  virtual void OpenProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total) = 0;
  virtual void ShowProgressCount(SInt32 count) = 0;  // item 8
  virtual void CloseProgress() = 0;
  // Opens the busy window titled with item `titleIndex` of STR# 950.
  virtual void OpenBusy(short titleIndex) = 0;
  virtual void CloseBusy() = 0;
  // True when the user asks the loop to stop: Command and period held down (or Escape, or the
  // progress window's Cancel button, where the windows offer them).
  virtual bool CommandPeriod() = 0;
};

// The window system in use (null: none). Not owned.
void SetBaseWindows(BaseWindows* windows);
BaseWindows* GetBaseWindows();
// The loops' poll for Command-period; false without a window system.
bool BaseCommandPeriod();

// STR# 950 items: titles and messages of the engine's windows.
enum : short {
  kBaseTextRebuilding = 3,
  kBaseTextClosing = 5,
  kBaseTextFinding = 8,
  kBaseTextSetting = 11,
  kBaseTextClearing = 12,
  kBaseTextInverting = 13,
  kBaseTextPresort1 = 18,
  kBaseTextPresort2 = 19,
};

// The step count at which the loops over every record open their progress window.
constexpr SInt32 kProgressThreshold = 500;

// Counts the steps of a loop; the window opens at the step where the count reaches the
// threshold (at once for a threshold of 0 or -1), so short loops show only the busy cursor.
class CQWBaseProgress {
 public:
  CQWBaseProgress(ConstStr255Param title, ConstStr255Param message, SInt32 total, SInt32 threshold);
  ~CQWBaseProgress();
  CQWBaseProgress(const CQWBaseProgress&) = delete;
  CQWBaseProgress& operator=(const CQWBaseProgress&) = delete;

  void Show();
  // Counts a step without drawing it: a loop of many quick steps shows every so many.
  void Skip() { ++count_; }
  SInt32 Count() const { return count_; }
  bool IsShown() const { return shown_; }

 private:
  Str255 title_;
  Str255 message_;
  SInt32 total_;
  SInt32 threshold_;
  SInt32 count_ = 0;
  bool shown_ = false;
};

// The busy window, open for the object's lifetime.
class CQWBaseWorking {
 public:
  CQWBaseWorking(short titleIndex, bool watch);
  ~CQWBaseWorking();
  CQWBaseWorking(const CQWBaseWorking&) = delete;
  CQWBaseWorking& operator=(const CQWBaseWorking&) = delete;

  void Woking() {}  // called once per step; the window needs no redrawing

 private:
  bool watch_;
};

// Alert 900 with item n of STR# 900 as its text (empty for n <= 0), shown with the arrow
// cursor; the item hit. The first argument plays no part.
short BaseAlrt(ConstStr255Param text, short n);
