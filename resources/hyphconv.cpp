// hyphconv PATTERNS OUTPUT.r: turns a libhyphen pattern file into the resource source of the
// hyphenation tables 'MVH1' 128 and 'MVH2' 128. On a fault nothing is written and the exit
// status is 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/FileIO.h"
#include "resources/HyphenPatterns.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hyphconv PATTERNS OUTPUT.r\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    rescomp::HyphenTables tables = rescomp::ConvertHyphenPatterns(text.str());
    std::string source = rescomp::HyphenTablesSource(tables, argv[1]);
    if (fileio::WriteWholeFileSafely(argv[2], std::vector<uint8_t>(source.begin(), source.end())) !=
        noErr) {
      std::cerr << argv[2] << ": cannot be written\n";
      return 1;
    }
  } catch (const rescomp::PatternError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
