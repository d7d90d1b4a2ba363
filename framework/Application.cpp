#include "framework/Application.h"

#include <exception>

#include "framework/AlertPresenter.h"
#include "framework/EventLoop.h"
#include "platform/Cursors.h"
#include "platform/GtkWindowSystem.h"
#include "platform/Menus.h"

Application::Application() : Commander(nullptr) {}

void Application::Run() {
  try {
    MakeMenuBar();
    Initialize();
  } catch (const std::exception&) {
    return;
  }
  SwitchTarget(this);
  InitCursor();
  UpdateMenus();
  if (state_ == State::Quitting) return;
  StartUp();
  if (state_ == State::Quitting) return;
  // The first turn lets the window system show the windows made so far: drawn now, their first
  // frame holds what they show instead of a white page and a second frame a turn later.
  DrawStaleWindows();
  state_ = State::ProcessingEvents;
  while (state_ == State::ProcessingEvents) {
    try {
      ProcessNextEvent();
    } catch (const std::exception&) {
      // A failed turn is dropped; the next one follows.
    }
  }
}

void Application::ProcessNextEvent() { ProcessOneEvent(sleepTime_); }

void Application::AttemptQuit() {
  // Ctrl+Q in a modal window (a question of this quit among them) would close documents under
  // their dialog.
  if (IsModalRunning()) return;
  if (CloseDocumentsForQuit()) DoQuit();
}

Boolean Application::ObeyCommand(CommandT command, void* param) {
  if (command == cmd_Quit) {
    AttemptQuit();
    return true;
  }
  return Commander::ObeyCommand(command, param);
}

void Application::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                    UInt16& outMark, Str255 outName) {
  if (command == cmd_Quit) {
    outEnabled = true;
    return;
  }
  Commander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

bool StartScreen() {
  static NativeAlertPresenter presenter;
  if (!StartGtk()) return false;
  SetAlertPresenter(&presenter);
  return true;
}
