#include "database/IndexFatal.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Alerts.h"

namespace {

void ShowAlertAndQuit(const IndexFailure& failure) {
  Str255 texts[4];
  for (int i = 0; i < 4; ++i) {
    std::string t = failure.Text(i);
    size_t n = std::min<size_t>(t.size(), 255);
    texts[i][0] = UInt8(n);
    std::copy_n(t.begin(), n, texts[i] + 1);
  }
  DoAlrtMessage(2062, texts[0], texts[1], texts[2], texts[3]);
  std::exit(EXIT_FAILURE);
}

IndexFatalHandler& Handler() {
  static IndexFatalHandler handler;
  return handler;
}

}  // namespace

std::string IndexFailure::Text(int n) const {
  switch (n) {
    case 0: return error != noErr ? message + " " + std::to_string(error) : message;
    case 1: return "  Record Number " + std::to_string(position);
    case 2: return "  File: " + fileName;
    default: return " Please remove index file";
  }
}

void SetIndexFatalHandler(IndexFatalHandler handler) { Handler() = std::move(handler); }

void IndexFatal(const IndexFailure& failure) {
  if (Handler())
    Handler()(failure);
  else
    ShowAlertAndQuit(failure);
  std::abort();  // a handler that returns leaves nothing safe to go on with
}
