// Timing shared by the benchmarks that compare our code with a reference on the same work: each
// iteration's seconds are measured by hand, and their mean per operation gives the closing
// "ratio OPERATION OURS_OVER_THEIRS" lines.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

namespace bench {

template <typename F>
double Time(F f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Mean seconds per operation, by side and operation ("ours append").
inline std::map<std::string, double>& Means() {
  static std::map<std::string, double> means;
  return means;
}

inline void Record(const std::string& key, benchmark::State& state, double seconds) {
  state.SetIterationTime(seconds);
  Means()[key] += seconds / double(state.max_iterations);
}

// One line for every operation measured on both sides ("ours OP" and "THEIRS OP").
inline void PrintRatios(std::initializer_list<const char*> operations, const std::string& theirs) {
  for (const char* op : operations) {
    auto ours = Means().find(std::string("ours ") + op), other = Means().find(theirs + " " + op);
    if (ours != Means().end() && other != Means().end() && other->second > 0)
      std::printf("ratio %s %.2f\n", op, ours->second / other->second);
  }
}

}  // namespace bench
