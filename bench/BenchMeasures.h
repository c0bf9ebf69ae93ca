#pragma once

// Measures the benchmarks share: wall time of a piece of work and the
// process's resident set.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

namespace quarn::bench {

// The resident set now, after the allocator has given back what it holds free.
inline double ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0;
}

inline double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of a few rounds: the run least disturbed by the rest of the machine.
inline double BestSeconds(const std::function<void()>& work, int rounds) {
  double best = Seconds(work);
  for (int round = 1; round < rounds; ++round) best = std::min(best, Seconds(work));
  return best;
}

}  // namespace quarn::bench
