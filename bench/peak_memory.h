#pragma once

#include <fstream>
#include <string>

namespace quillon::bench {

// The peak resident memory of this process counts from now: the kernel forgets the earlier
// peak, so that a benchmark run after a bigger one reports its own.
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The resident memory of this process now, in megabytes.
inline double memoryMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;  // in kB
  }
  return 0.0;
}

// The peak resident memory of this process since the last reset (or its start), in megabytes.
inline double peakMemoryMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;  // in kB
  }
  return 0.0;
}

}  // namespace quillon::bench
