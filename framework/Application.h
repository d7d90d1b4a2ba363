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
  // Ends the loop without asking anything.
  virtual void DoQuit() { state_ = State::Quitting; }
  // Quit by any route (the Quit command, the main window's close box, the desktop): the loop
  // ends only once every open document agreed to close (CloseDocumentsForQuit). Nothing
  // happens while a modal window runs.
  void AttemptQuit();
  // The desktop asks the program to end (a quit request event): as Quit by default.
  virtual void EndSession() { AttemptQuit(); }
  // The desktop asked while a modal window runs: EndSession follows once it has closed, and
  // the desktop may end the program before.
  virtual void EndSessionWaits() {}
  // The mouse wheel turned (a kWheelEvent): ignored by default.
  virtual void WheelTurned(const EventRecord& event) { (void)event; }
  // The program's windows lost the focus to another program (false) or got it back (true).
  virtual void SuspendResume(bool resume) { (void)resume; }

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
  // Asks each open document to close; false when one stays, and the program goes on.
  virtual bool CloseDocumentsForQuit() { return true; }

 private:
  State state_ = State::StartingUp;
  UInt32 sleepTime_ = 6;
};

// Puts the program on the screen: the GTK window system and its native dialogs, with alerts
// shown as its message dialogs; false (and everything stays headless) when there is no display.
bool StartScreen();
