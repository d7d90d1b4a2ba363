// The few dialogs the platform draws itself: choosing a file to open or to save, and picking
// a colour. The headless one (in force until another is installed) answers from a script.
#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/QuickDraw.h"

struct FileChoice {
  bool good = false;  // false: the user cancelled
  std::filesystem::path path;
};

class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;
  // Prompts are Mac Roman; name endings such as ".lbl" limit what is offered (none: any file).
  virtual FileChoice ChooseFileToOpen(const std::string& prompt,
                                      const std::vector<std::string>& nameEndings) = 0;
  virtual FileChoice ChooseFileToSave(const std::string& prompt,
                                      const std::string& defaultName) = 0;
  // The colour chosen, or nothing when the user cancelled.
  virtual std::optional<RGBColor> ChooseColor(const std::string& prompt,
                                              const RGBColor& initial) = 0;
};

class HeadlessNativeDialogs : public NativeDialogs {
 public:
  FileChoice ChooseFileToOpen(const std::string& prompt,
                              const std::vector<std::string>& nameEndings) override;
  FileChoice ChooseFileToSave(const std::string& prompt, const std::string& defaultName) override;
  std::optional<RGBColor> ChooseColor(const std::string& prompt, const RGBColor& initial) override;

  // Answers taken in turn; a cancel when none is left.
  std::deque<FileChoice> openAnswers;
  std::deque<FileChoice> saveAnswers;
  std::deque<std::optional<RGBColor>> colorAnswers;
  std::vector<std::string> prompts;  // every dialog's prompt, in order
};

NativeDialogs& CurrentNativeDialogs();
void UseNativeDialogs(std::unique_ptr<NativeDialogs> dialogs);  // null: the headless ones
HeadlessNativeDialogs& HeadlessDialogs();
