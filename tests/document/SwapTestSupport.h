// A swap file in a runtime folder of the test's own, on a volume whose free space the test
// sets, and helpers to look at its free list.
#pragma once
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/CTFileMng.h"
#include "framework/AlertPresenter.h"
#include "support/TestSupport.h"

// How many alerts shown since the last call carry `text` (the headless presenter records them).
inline int AlertsSaying(const std::string& text) {
  int n = 0;
  for (const AlertRequest& shown : HeadlessAlerts().shown)
    if (shown.text.find(text) != std::string::npos) ++n;
  HeadlessAlerts().shown.clear();
  return n;
}

class TestSwapFile : public CTFileMng {
 public:
  int64_t freeBytes = std::numeric_limits<int64_t>::max();

 protected:
  int64_t VolumeFreeBytes() override { return freeBytes; }
};

using FreeList = std::vector<std::pair<SInt32, SInt32>>;

inline FreeList FreeBlocks(CTFileMng& swap) {
  FreeList blocks;
  for (SInt32 i = 0; i < swap.GetCount(); ++i) {
    CTFileMng::FreeBlock b = swap.GetFreeBlockAt(i);
    blocks.emplace_back(b.offset, b.length);
  }
  return blocks;
}

// Points XDG_RUNTIME_DIR at a fresh folder for the test's lifetime.
class ScopedRuntimeDir {
 public:
  ScopedRuntimeDir() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
  }
  ~ScopedRuntimeDir() {
    if (old_)
      setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  std::filesystem::path SwapFolder() const { return dir_.path() / "moravella-labels"; }

 private:
  testsupport::TempDir dir_;
  std::optional<std::string> old_;
};

class SwapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(swap.CreateTFile(reinterpret_cast<const unsigned char*>("\x03"
                                                                      "Doc")),
              0);
  }

  ScopedRuntimeDir runtime;
  TestSwapFile swap;
};
