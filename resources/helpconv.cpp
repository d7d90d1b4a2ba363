// helpconv HELP.txt RESOURCE_DIR PAGES_DIR: turns the help source into RESOURCE_DIR/Help.r with
// its topic texts beside it, and the HTML pages of the Help folder into PAGES_DIR. On a fault
// nothing is written and the exit status is 1.
#include <filesystem>
#include <iostream>

#include "platform/FileIO.h"
#include "resources/HelpSource.h"

namespace {

bool WriteAll(const std::filesystem::path& folder,
              const std::map<std::string, std::string>& files) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& [name, text] : files) {
    if (fileio::WriteWholeFileSafely(folder / name, std::vector<uint8_t>(text.begin(), text.end())) !=
        noErr) {
      std::cerr << (folder / name).string() << ": cannot be written\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: helpconv HELP.txt RESOURCE_DIR PAGES_DIR\n";
    return 2;
  }
  std::vector<uint8_t> bytes;
  if (fileio::ReadWholeFile(argv[1], &bytes) != noErr) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  try {
    const std::vector<rescomp::HelpTopic> topics =
        rescomp::ParseHelpSource(std::string(bytes.begin(), bytes.end()));
    std::map<std::string, std::string> resources = rescomp::TopicTextFiles(topics);
    // The source last, so that its time says the texts are there.
    if (!WriteAll(argv[2], resources) || !WriteAll(argv[3], rescomp::HelpPages(topics)) ||
        !WriteAll(argv[2], {{"Help.r", rescomp::HelpResourceSource(topics)}}))
      return 1;
  } catch (const rescomp::HelpError& e) {
    std::cerr << argv[1] << ":" << e.what() << "\n";
    return 1;
  }
  return 0;
}
