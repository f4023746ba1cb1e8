/*
 * Reads DNA Strider documents: a header of kStriderHeaderBytes whose first byte must be zero and
 * whose second gives the sequence kind, with a big-endian 32-bit length at kStriderLengthOffset,
 * then that many base bytes. LoadStriderFile refuses each bad header with its own reason, checking
 * the size before every read so a short file is never read past its end. looksLikeStriderDocument
 * applies the same header checks as a single yes or no, to recognise documents under other
 * extensions.
 */
#include "engine/targets/strider_reader.h"

namespace quillon {
namespace {

// The highest sequence kind a document is known to carry (4, protein).
constexpr unsigned char kHighestKnownKind = 4;

std::int64_t bigEndianInt32(std::string_view bytes, std::int64_t offset) {
  std::uint32_t value = 0;
  for (std::int64_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(offset + i)]);
  }
  // The cast turns the top bit into a sign, so the bytes FF FF FF FF read as -1, which both
  // callers refuse.
  return static_cast<std::int32_t>(value);
}

std::int64_t size(std::string_view bytes) { return static_cast<std::int64_t>(bytes.size()); }

unsigned char byteAt(std::string_view bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes[offset]);
}

}  // namespace

TargetReading LoadStriderFile(std::string_view bytes, std::string_view fileName) {
  if (bytes.empty()) return refusedTarget(TargetRefusal::StriderTruncated);
  // A nonzero first byte is refused as a newer format before the size is checked.
  if (byteAt(bytes, 0) != 0) return refusedTarget(TargetRefusal::StriderTooRecent);
  if (bytes.size() < 2) return refusedTarget(TargetRefusal::StriderTruncated);
  const unsigned char kind = byteAt(bytes, 1);
  if (kind == kStriderDegenerateKind) return refusedTarget(TargetRefusal::StriderDegenerate);
  if (kind == kStriderProteinKind) return refusedTarget(TargetRefusal::StriderProtein);
  // Only from here on is the file long enough for the length field to be read.
  if (size(bytes) < kStriderHeaderBytes) return refusedTarget(TargetRefusal::StriderTruncated);
  const std::int64_t length = bigEndianInt32(bytes, kStriderLengthOffset);
  if (length < 0) return refusedTarget(TargetRefusal::StriderNegativeLength);
  // Comparing against the size less the header avoids an overflowing sum; a length equal to the
  // bytes after the header passes, and bytes beyond the length are not read.
  if (length > size(bytes) - kStriderHeaderBytes) {
    return refusedTarget(TargetRefusal::StriderTruncated);
  }
  const std::string_view bases =
      bytes.substr(static_cast<std::size_t>(kStriderHeaderBytes), static_cast<std::size_t>(length));
  // The file name comes from the file system, which speaks UTF-8.
  return acceptedTarget(TargetFormat::Strider, fileName, bases, true);
}

bool looksLikeStriderDocument(std::string_view bytes) {
  if (size(bytes) < kStriderHeaderBytes) return false;
  // Any kind above 4 rejects the file, as does a nonzero first byte.
  if (byteAt(bytes, 0) != 0 || byteAt(bytes, 1) > kHighestKnownKind) return false;
  const std::int64_t length = bigEndianInt32(bytes, kStriderLengthOffset);
  return length >= 0 && length <= size(bytes) - kStriderHeaderBytes;
}

}  // namespace quillon
