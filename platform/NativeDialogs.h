// The few dialogs the platform draws itself: choosing a file to open or to save, picking a
// colour, and a message with buttons. The headless one (in force until another is installed)
// answers from a script.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/QuickDraw.h"

enum : UInt16 { kNoteAlert = 0, kCautionAlert = 1, kStopAlert = 2 };

struct FileChoice {
  bool good = false;  // false: the user cancelled
  std::filesystem::path path;
  bool replacing = false;  // a save dialog's file existed when the user confirmed
};

// What the handlers of a file chooser's extra area may do while it runs. Items are numbered
// from 1 in the order the dialog was given them.
class FileDialogArea {
 public:
  virtual ~FileDialogArea() = default;
  virtual int Value(int item) = 0;  // 0 or 1
  virtual void SetValue(int item, int value) = 0;
  virtual void SetEnabled(int item, bool enabled) = 0;
  virtual void SetVisible(int item, bool visible) = 0;
  // The name field of a save dialog (Mac Roman).
  virtual std::string CurrentName() = 0;
  virtual void SetCurrentName(const std::string& name) = 0;
};

struct FileDialogItem {
  enum Kind { radio, checkbox } kind = radio;
  std::string text;  // Mac Roman; "_" marks the letter that Alt chooses it with
};

// One file chooser: a message as its title, where it starts, what it lists and previews, and
// an extra area of radio buttons and check boxes under it.
struct FileDialogSpec {
  enum Kind { open, choose, save } kind = open;
  std::string message;           // Mac Roman
  std::string action;            // the accept button's text; empty: the kind's own
  std::filesystem::path folder;  // empty: the chooser's own choice
  std::string defaultName;       // a save dialog's proposed name (Mac Roman)
  // Whether a file is listed; folders always are. Null: every file.
  std::function<bool(const std::filesystem::path&)> filter;
  // Draws the file's preview in the current port inside the rectangle; false: none.
  std::function<bool(const std::filesystem::path&, const Rect&)> preview;
  // A save dialog's name as the file will be named (Mac Roman); null: as typed. The user is
  // asked before a file of the final name is replaced.
  std::function<std::string(const std::string&)> finalName;
  std::vector<FileDialogItem> items;
  std::function<void(FileDialogArea&)> onStart;  // once the area is shown
  std::function<void(FileDialogArea&, int item)> onClick;
};

class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;
  // Prompts are Mac Roman; name endings such as ".lbl" limit what is offered (none: any file).
  virtual FileChoice ChooseFileToOpen(const std::string& prompt,
                                      const std::vector<std::string>& nameEndings) = 0;
  virtual FileChoice ChooseFileToSave(const std::string& prompt,
                                      const std::string& defaultName) = 0;
  virtual FileChoice RunFileDialog(const FileDialogSpec& spec) = 0;
  // The colour chosen, or nothing when the user cancelled.
  virtual std::optional<RGBColor> ChooseColor(const std::string& prompt,
                                              const RGBColor& initial) = 0;
  // A message of a kind (kNoteAlert, kCautionAlert, kStopAlert) with its buttons, item 1 the
  // default; the item chosen.
  virtual short ShowMessage(UInt16 kind, const std::string& text,
                            const std::vector<std::string>& buttons) = 0;
};

// A scripted file chooser: the items clicked in turn, then the answer. A save dialog answered
// with a folder saves under the name its name field ends with.
struct ScriptedFileDialog {
  std::vector<int> clicks;
  FileChoice answer;
};

class HeadlessNativeDialogs : public NativeDialogs, private FileDialogArea {
 public:
  FileChoice ChooseFileToOpen(const std::string& prompt,
                              const std::vector<std::string>& nameEndings) override;
  FileChoice ChooseFileToSave(const std::string& prompt, const std::string& defaultName) override;
  FileChoice RunFileDialog(const FileDialogSpec& spec) override;
  std::optional<RGBColor> ChooseColor(const std::string& prompt, const RGBColor& initial) override;
  short ShowMessage(UInt16 kind, const std::string& text,
                    const std::vector<std::string>& buttons) override;  // item 1

  // Answers taken in turn; a cancel when none is left.
  std::deque<FileChoice> openAnswers;
  std::deque<FileChoice> saveAnswers;
  std::deque<std::optional<RGBColor>> colorAnswers;
  std::deque<ScriptedFileDialog> fileDialogAnswers;
  std::vector<std::string> prompts;         // every dialog's prompt or message, in order
  std::vector<FileDialogSpec> fileDialogs;  // every file chooser run
  // The last file chooser's extra area and name field as it ended.
  std::vector<int> itemValues;
  std::vector<bool> itemsEnabled, itemsVisible;
  std::string currentName;

 private:
  int Value(int item) override;
  void SetValue(int item, int value) override;
  void SetEnabled(int item, bool enabled) override;
  void SetVisible(int item, bool visible) override;
  std::string CurrentName() override { return currentName; }
  void SetCurrentName(const std::string& name) override { currentName = name; }
  bool HasItem(int item) const { return item >= 1 && size_t(item) <= itemValues.size(); }
};

NativeDialogs& CurrentNativeDialogs();
void UseNativeDialogs(std::unique_ptr<NativeDialogs> dialogs);  // null: the headless ones
HeadlessNativeDialogs& HeadlessDialogs();
