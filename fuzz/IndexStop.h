// Index file errors end the program by design; a harness ends the one input instead.
#pragma once
#include "database/IndexFatal.h"

namespace fuzzsupport {

struct IndexStopped {};

inline void StopAtIndexFailures() {
  SetIndexFatalHandler([](const IndexFailure&) { throw IndexStopped{}; });
}

}  // namespace fuzzsupport
