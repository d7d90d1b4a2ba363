// Numbers on the command lines of the test-support programs: a word that is not wholly a
// number in its range is refused with a message that names it.
#pragma once
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A whole decimal number from `low` to `high`; otherwise says so on standard error, naming
// `what`, and is false.
inline bool ParseWhole(const char* program, const char* what, const char* word, long low, long high,
                       long* out) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(word, &end, 10);
  if (end == word || *end != '\0' || errno != 0 || value < low || value > high) {
    std::fprintf(stderr, "%s: %s must be a whole number from %ld to %ld, not \"%s\"\n", program,
                 what, low, high, word);
    return false;
  }
  *out = value;
  return true;
}

// A decimal number from `low` to `high`, the same way.
inline bool ParseReal(const char* program, const char* what, const char* word, double low,
                      double high, double* out) {
  char* end = nullptr;
  double value = std::strtod(word, &end);
  if (end == word || *end != '\0' || !std::isfinite(value) || value < low || value > high) {
    std::fprintf(stderr, "%s: %s must be a number from %g to %g, not \"%s\"\n", program, what, low,
                 high, word);
    return false;
  }
  *out = value;
  return true;
}
