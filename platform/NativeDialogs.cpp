/*
 * Stands in for drawn dialogs by recording what each one was asked and, except for messages,
 * popping the next scripted answer from a queue filled beforehand. The file chooser with extra
 * items also replays scripted clicks through the caller's handlers, which read and change the item
 * state kept here. CurrentNativeDialogs hands out the installed object, or one shared headless
 * instance when none is installed.
 */
#include "platform/NativeDialogs.h"

#include "platform/MacRoman.h"

namespace {

std::unique_ptr<NativeDialogs> gInstalled;

// An empty queue yields a default value, which reads as a cancel: a FileChoice with good false, an
// empty optional, or a script without clicks.
template <typename T>
T Take(std::deque<T>& answers) {
  if (answers.empty()) return T{};
  T answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

FileChoice HeadlessNativeDialogs::ChooseFileToOpen(const std::string& prompt,
                                                   const std::vector<std::string>&) {
  prompts.push_back(prompt);
  return Take(openAnswers);
}

FileChoice HeadlessNativeDialogs::ChooseFileToSave(const std::string& prompt, const std::string&) {
  prompts.push_back(prompt);
  return Take(saveAnswers);
}

FileChoice HeadlessNativeDialogs::RunFileDialog(const FileDialogSpec& spec) {
  prompts.push_back(spec.message);
  fileDialogs.push_back(spec);
  // The item state must be sized before onStart runs, because the setters ignore any item beyond
  // itemValues.
  size_t n = spec.items.size();
  itemValues.assign(n, 0);
  itemsEnabled.assign(n, true);
  itemsVisible.assign(n, true);
  currentName = spec.defaultName;
  ScriptedFileDialog script = Take(fileDialogAnswers);
  if (spec.onStart) spec.onStart(*this);
  // Tested anew for each click, since an earlier handler may have disabled or hidden the item.
  // Clearing the other radio buttons and toggling check boxes is left to onClick.
  for (int item : script.clicks) {
    if (!HasItem(item) || !itemsEnabled[size_t(item - 1)] || !itemsVisible[size_t(item - 1)])
      continue;
    if (spec.items[size_t(item - 1)].kind == FileDialogItem::radio) SetValue(item, 1);
    if (spec.onClick) spec.onClick(*this, item);
  }
  FileChoice choice = script.answer;
  if (!choice.good) return FileChoice{};
  if (spec.kind == FileDialogSpec::save) {
    std::error_code ec;
    // The name is read after the clicks, so a handler's renaming counts; finalName then works on
    // the joined path, and only that result is tested for replacing.
    if (std::filesystem::is_directory(choice.path, ec)) choice.path /= MacRomanToUtf8(currentName);
    if (spec.finalName)
      choice.path.replace_filename(
          MacRomanToUtf8(spec.finalName(Utf8ToMacRoman(choice.path.filename().string()))));
    choice.replacing = std::filesystem::exists(choice.path, ec);
  }
  return choice;
}

int HeadlessNativeDialogs::Value(int item) {
  return HasItem(item) ? itemValues[size_t(item - 1)] : 0;
}

void HeadlessNativeDialogs::SetValue(int item, int value) {
  if (HasItem(item)) itemValues[size_t(item - 1)] = value;
}

void HeadlessNativeDialogs::SetEnabled(int item, bool enabled) {
  if (HasItem(item)) itemsEnabled[size_t(item - 1)] = enabled;
}

void HeadlessNativeDialogs::SetVisible(int item, bool visible) {
  if (HasItem(item)) itemsVisible[size_t(item - 1)] = visible;
}

std::optional<RGBColor> HeadlessNativeDialogs::ChooseColor(const std::string& prompt,
                                                           const RGBColor&) {
  prompts.push_back(prompt);
  return Take(colorAnswers);
}

short HeadlessNativeDialogs::ShowMessage(UInt16, const std::string& text,
                                         const std::vector<std::string>&) {
  prompts.push_back(text);
  return 1;
}

HeadlessNativeDialogs& HeadlessDialogs() {
  static HeadlessNativeDialogs headless;
  return headless;
}

NativeDialogs& CurrentNativeDialogs() { return gInstalled ? *gInstalled : HeadlessDialogs(); }

void UseNativeDialogs(std::unique_ptr<NativeDialogs> dialogs) { gInstalled = std::move(dialogs); }
