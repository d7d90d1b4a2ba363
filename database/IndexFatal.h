// Input and output errors on the index file end the program: the error alert 2062, then quit.
// The handler is replaceable so that the path can run headless.
#pragma once
#include <functional>
#include <string>

#include "platform/MacTypes.h"

struct IndexFailure {
  std::string message;   // "Error while reading index file", ...
  OSErr error = noErr;   // system error, shown when non-zero
  SInt32 position = 0;   // file position being read or written
  std::string fileName;  // Mac Roman

  // The alert's four parameter texts ^0 to ^3, Mac Roman.
  std::string Text(int n) const;
};

// Shows the failure and ends the program; must not return. An empty handler restores the
// default (alert 2062, then exit).
using IndexFatalHandler = std::function<void(const IndexFailure&)>;
void SetIndexFatalHandler(IndexFatalHandler handler);

[[noreturn]] void IndexFatal(const IndexFailure& failure);

inline constexpr const char* kIndexOpenCloseError = "Error - cannot open/close index file";
inline constexpr const char* kIndexReadError = "Error while reading index file";
inline constexpr const char* kIndexWriteError = "Error while writing file";
