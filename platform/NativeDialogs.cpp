#include "platform/NativeDialogs.h"

namespace {

std::unique_ptr<NativeDialogs> gInstalled;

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
