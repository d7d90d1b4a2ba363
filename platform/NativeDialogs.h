// The few dialogs the platform draws itself: choosing a file to open or to save, picking a
// colour, and a message with buttons. The headless one (in force until another is installed)
// answers from a script.
#pragma once
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/QuickDraw.h"

enum : UInt16 { kNoteAlert = 0, kCautionAlert = 1, kStopAlert = 2 };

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
  // A message of a kind (kNoteAlert, kCautionAlert, kStopAlert) with its buttons, item 1 the
  // default; the item chosen.
  virtual short ShowMessage(UInt16 kind, const std::string& text,
                            const std::vector<std::string>& buttons) = 0;
};

class HeadlessNativeDialogs : public NativeDialogs {
 public:
  FileChoice ChooseFileToOpen(const std::string& prompt,
                              const std::vector<std::string>& nameEndings) override;
  FileChoice ChooseFileToSave(const std::string& prompt, const std::string& defaultName) override;
  std::optional<RGBColor> ChooseColor(const std::string& prompt, const RGBColor& initial) override;
  short ShowMessage(UInt16 kind, const std::string& text,
                    const std::vector<std::string>& buttons) override;  // item 1

  // Answers taken in turn; a cancel when none is left.
  std::deque<FileChoice> openAnswers;
  std::deque<FileChoice> saveAnswers;
  std::deque<std::optional<RGBColor>> colorAnswers;
  std::vector<std::string> prompts;  // every dialog's prompt or message, in order
};

NativeDialogs& CurrentNativeDialogs();
void UseNativeDialogs(std::unique_ptr<NativeDialogs> dialogs);  // null: the headless ones
HeadlessNativeDialogs& HeadlessDialogs();
