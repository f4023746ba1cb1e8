#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzzers' inputs: the first byte chooses among a target's variants (a file name,
// the columns of an import), the rest is the file's bytes.
struct FuzzInput {
  std::uint8_t choice = 0;
  std::string_view bytes;
};

inline FuzzInput splitFuzzInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}
