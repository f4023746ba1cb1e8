/*
 * Keeps a text with its byte and character counts cached, so positional searches and cuts on long
 * sequences need not measure the text again. Each method here that changes the text ends by
 * calling recomputeLengths, directly or through reset. Cuts share clampCut: the base class cuts by
 * byte, while QKFastDNA maps character positions to byte offsets when the text holds multibyte
 * characters.
 */
#include "engine/sequence/fast_string.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character, and that
// is how characters are counted here.
bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Byte offset of the character at 0-based character index `index`.
std::int64_t byteOffsetOfCharacter(const std::string& text, std::int64_t index) {
  // Starting at -1 makes the first lead byte character 0. An index past the last character gives
  // the text's size, which serves as the end of a cut that reaches the last character.
  std::int64_t seen = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isUtf8Continuation(static_cast<unsigned char>(text[i])) && ++seen == index) {
      return static_cast<std::int64_t>(i);
    }
  }
  return static_cast<std::int64_t>(text.size());
}

std::array<bool, 256> membership(std::string_view set) {
  // A 256-entry table turns each membership test into one lookup. Bytes are compared as they are,
  // so letter case matters.
  std::array<bool, 256> in{};
  for (unsigned char c : set) in[c] = true;
  return in;
}

}  // namespace

CutRange clampCut(std::int64_t start, std::int64_t length, std::int64_t size) {
  // A start before 1 consumes length: start -1 with length 5 on size 10 becomes start 1 with
  // length 3, giving offset 0 and count 3.
  if (start < 1) {
    length = std::max<std::int64_t>(0, length - (1 - start));
    start = 1;
  }
  if (length <= 0 || start > size) return {};
  // The end is clipped to size: start 8 with length 5 on size 10 gives offset 7 and count 3.
  const std::int64_t last = std::min(size, start + length - 1);
  return {start - 1, last - start + 1};
}

QKFastString::QKFastString(std::string text) : mb_(std::move(text)) { recomputeLengths(); }

QKFastString& QKFastString::operator=(std::string text) {
  reset(std::move(text));
  return *this;
}

void QKFastString::reset(std::string text) {
  mb_ = std::move(text);
  recomputeLengths();
}

void QKFastString::AppendString(std::string_view text) {
  mb_.append(text);
  recomputeLengths();
}

void QKFastString::recomputeLengths() {
  totalLength_ = static_cast<std::int64_t>(mb_.size());
  // length_ counts lead bytes; for ASCII text it equals totalLength_, which is what isAscii tests.
  length_ = static_cast<std::int64_t>(std::count_if(mb_.begin(), mb_.end(), [](char c) {
    return !isUtf8Continuation(static_cast<unsigned char>(c));
  }));
}

std::int64_t QKFastString::inStr(std::int64_t start, std::string_view text) const {
  if (text.empty()) return 0;
  // A start below 1 searches from the beginning, and the offset found is returned 1-based.
  const std::int64_t from = std::max<std::int64_t>(start, 1) - 1;
  if (from >= totalLength_) return 0;
  const auto found = std::string_view(mb_).find(text, static_cast<std::size_t>(from));
  return found == std::string_view::npos ? 0 : static_cast<std::int64_t>(found) + 1;
}

std::int64_t QKFastString::CharSetCount(std::string_view set) const {
  const auto in = membership(set);
  return std::count_if(mb_.begin(), mb_.end(),
                       [&](char c) { return in[static_cast<unsigned char>(c)]; });
}

void QKFastString::ReplaceAll(std::string_view from, std::string_view to) {
  // An empty pattern would match everywhere, so it leaves the text unchanged.
  if (from.empty()) return;
  std::string out;
  out.reserve(mb_.size());
  std::size_t pos = 0;
  // The search resumes after each match in the old text, so inserted text is never searched again:
  // replacing a by aa in aa gives aaaa.
  for (std::size_t hit; (hit = mb_.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(mb_, pos, hit - pos);
    out.append(to);
  }
  out.append(mb_, pos, std::string::npos);
  reset(std::move(out));
}

void QKFastString::RestrictToCharSet(std::string_view set) {
  const auto in = membership(set);
  // erase_if works on the text directly rather than through reset, so the cached lengths are
  // recomputed here.
  std::erase_if(mb_, [&](char c) { return !in[static_cast<unsigned char>(c)]; });
  recomputeLengths();
}

std::string QKFastString::mid(std::int64_t start, std::int64_t length) const {
  const CutRange cut = clampCut(start, length, totalLength_);
  return mb_.substr(static_cast<std::size_t>(cut.offset), static_cast<std::size_t>(cut.count));
}

QKFastString QKFastString::midBuffer(std::int64_t start, std::int64_t length) const {
  return QKFastString(mid(start, length));
}

std::string QKFastDNA::mid(std::int64_t start, std::int64_t length) const {
  // When every byte is a character, the byte cut already counts characters.
  if (isAscii()) return QKFastString::mid(start, length);
  const CutRange cut = clampCut(start, length, length_);
  if (cut.count == 0) return {};
  // Character positions are clamped against length_ and then mapped to byte offsets, so a
  // multibyte character is never split.
  const std::int64_t first = byteOffsetOfCharacter(mb_, cut.offset);
  const std::int64_t end = byteOffsetOfCharacter(mb_, cut.offset + cut.count);
  return mb_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
}

QKFastDNA QKFastDNA::midBuffer(std::int64_t start, std::int64_t length) const {
  return QKFastDNA(mid(start, length));
}

}  // namespace quillon
