#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace quillon {

// The bytes of 16-bit words as a picture file writes them, high byte first.
inline std::string words(std::initializer_list<std::uint16_t> values) {
  std::string bytes;
  for (const std::uint16_t value : values) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
  }
  return bytes;
}

}  // namespace quillon
