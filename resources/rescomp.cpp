// rescomp -o OUTPUT SOURCE.r...: compiles resource sources into one resource file.
// A source error is reported as FILE:LINE: message, and no output is written. Resources are
// written in order of type and id, so the file does not change when sources are split or renamed.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/FileIO.h"
#include "resources/ResourceCompiler.h"
#include "resources/ResourceSource.h"

int main(int argc, char** argv) {
  std::string output;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc)
      output = argv[++i];
    else
      sources.push_back(arg);
  }
  if (output.empty()) {
    std::cerr << "usage: rescomp -o OUTPUT SOURCE.r...\n";
    return 2;
  }
  rescomp::ResourceCompiler compiler;
  try {
    for (const auto& source : sources) {
      std::ifstream in(source, std::ios::binary);
      if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
      }
      std::stringstream text;
      text << in.rdbuf();
      compiler.AddSource(source, text.str());
    }
  } catch (const rescomp::SourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::vector<ResourceRecord> resources = compiler.resources();
  std::stable_sort(resources.begin(), resources.end(), [](const auto& a, const auto& b) {
    return a.type != b.type ? a.type < b.type : a.id < b.id;
  });
  std::vector<uint8_t> bytes;
  if (EncodeResourceFork(resources, &bytes) != noErr) {
    std::cerr << output << ": the resources do not fit in one resource file\n";
    return 1;
  }
  if (fileio::WriteWholeFileSafely(output, bytes) != noErr) {
    std::cerr << output << ": cannot be written\n";
    return 1;
  }
  return 0;
}
