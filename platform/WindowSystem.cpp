/*
 * Holds the installed window system, the hooks and the drawn callback as process-wide state,
 * falling back to the headless system when none is installed.
 */
#include "platform/WindowSystem.h"

#include <filesystem>
#include <system_error>

#include "platform/HeadlessWindowSystem.h"
#include "platform/Sound.h"

namespace {

std::unique_ptr<WindowSystem> gInstalled;
WindowHooks gHooks;
WindowDrawnHook gDrawnHook = nullptr;

// Looks the system up at each beep, so it follows a later replacement.
void BeepThroughWindowSystem(short) { CurrentWindowSystem().Beep(); }

}  // namespace

HeadlessWindowSystem& Headless() {
  static HeadlessWindowSystem headless;
  return headless;
}

WindowSystem& CurrentWindowSystem() {
  if (gInstalled) return *gInstalled;
  SetBeepHandler(BeepThroughWindowSystem);
  return Headless();
}

void UseWindowSystem(std::unique_ptr<WindowSystem> system) {
  // Destroys the previous system, so references from CurrentWindowSystem to it must not be kept.
  gInstalled = std::move(system);
  SetBeepHandler(BeepThroughWindowSystem);
}

void SetWindowHooks(const WindowHooks& hooks) { gHooks = hooks; }

const WindowHooks& GetWindowHooks() { return gHooks; }

void SetWindowDrawnHook(WindowDrawnHook hook) { gDrawnHook = hook; }

void NotifyWindowDrawn(UInt32 serial) {
  if (gDrawnHook) gDrawnHook(serial);
}

std::vector<std::string> RegularFilesOnly(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code error;
    // With the error argument, a missing or unreadable path gives false instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) files.push_back(path);
  }
  return files;
}
