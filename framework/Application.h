// The application: the top commander, and the loop that runs until it quits.
#pragma once
#include "framework/Commander.h"

class Application : public Commander {
 public:
  enum class State { StartingUp, ProcessingEvents, Quitting };

  Application();

  // MakeMenuBar, Initialize, the application as the target, the arrow cursor, the menus'
  // status, StartUp, then ProcessNextEvent until the state is Quitting. A start-up step that
  // throws ends start-up and the loop is not entered; a turn that throws is dropped.
  void Run();
  virtual void ProcessNextEvent();
  State GetState() const { return state_; }
  void SetState(State state) { state_ = state; }
  virtual void DoQuit() { state_ = State::Quitting; }

  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;

  // Ticks WaitNextEvent may sleep when no event waits.
  UInt32 GetSleepTime() const { return sleepTime_; }
  void SetSleepTime(UInt32 ticks) { sleepTime_ = ticks; }

 protected:
  virtual void MakeMenuBar() {}
  virtual void Initialize() {}
  // After start-up, before the loop (not when start-up ended the program): the requests the
  // program was launched with.
  virtual void StartUp() {}

 private:
  State state_ = State::StartingUp;
  UInt32 sleepTime_ = 6;
};

// Puts the program on the screen: the GTK window system and its native dialogs, with alerts
// shown as its message dialogs; false (and everything stays headless) when there is no display.
bool StartScreen();
