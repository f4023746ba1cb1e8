#pragma once

#include <cstdint>
#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// DNA Strider documents: a 112-byte header (big-endian integers) followed by the bases.
inline constexpr std::int64_t kStriderHeaderBytes = 112;
inline constexpr std::int64_t kStriderLengthOffset = 28;
inline constexpr unsigned char kStriderDegenerateKind = 2;
inline constexpr unsigned char kStriderProteinKind = 4;

// Reads a DNA Strider document. Refuses a format version other than 0 (before anything
// else is looked at), the degenerate-DNA and protein kinds, a negative length and a file
// that ends inside its header or its sequence. The bases are cleaned like those of every
// other reader; the name is the file name. Accepts any bytes.
TargetReading LoadStriderFile(std::string_view bytes, std::string_view fileName);

// Whether bytes handed over under a foreign extension are a DNA Strider document. Text
// never begins with a NUL byte, so a zero version byte, a known sequence kind and a length
// that the file holds identify the document.
bool looksLikeStriderDocument(std::string_view bytes);

}  // namespace quillon
