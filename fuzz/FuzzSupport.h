// What the harnesses share: the entry point libFuzzer calls, and a private scratch folder for
// the readers that read files, which each input is written into afresh.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzzsupport {

// Made once a process, in memory where the system offers it; removed at exit.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / ("labels-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    static struct Remover {
      std::filesystem::path path;
      ~Remover() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    } remover{dir};
    return dir;
  }();
  return folder;
}

// The input as the file `name` of the scratch folder (its companion removed); its specification.
inline FSSpec WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path path = ScratchFolder() / name;
  std::error_code ec;
  std::filesystem::remove(ScratchFolder() / ("._" + name), ec);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  FSSpec spec;
  FSMakeFSSpecFromPath(path, &spec);
  return spec;
}

}  // namespace fuzzsupport
