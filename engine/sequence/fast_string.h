#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// A text buffer that caches its lengths so that long targets and whole files are
// measured once and then searched and cut by position. Positions are 1-based and
// searches and cuts work on bytes, which equal characters for sequence text.
class QKFastString {
 public:
  QKFastString() = default;
  explicit QKFastString(std::string text);
  explicit QKFastString(std::string_view text) : QKFastString(std::string(text)) {}
  explicit QKFastString(const char* text) : QKFastString(std::string(text)) {}
  virtual ~QKFastString() = default;

  QKFastString(const QKFastString&) = default;
  QKFastString& operator=(const QKFastString&) = default;
  QKFastString(QKFastString&&) noexcept = default;
  QKFastString& operator=(QKFastString&&) noexcept = default;

  QKFastString& operator=(std::string text);
  void reset(std::string text);

  void AppendString(std::string_view text);
  void operator+=(std::string_view text) { AppendString(text); }

  const std::string& GetString() const { return mb_; }
  operator const std::string&() const { return mb_; }  // NOLINT: the buffer reads as its text

  // Number of characters (UTF-8 code points) and number of bytes of the content.
  std::int64_t Length() const { return length_; }
  std::int64_t TotalLength() const { return totalLength_; }

  // Byte-wise, case-sensitive position of `text` at or after byte `start`; 0 when absent.
  std::int64_t inStr(std::int64_t start, std::string_view text) const;

  // Number of positions whose byte occurs in `set` (case-sensitive).
  std::int64_t CharSetCount(std::string_view set) const;

  // Byte-wise, case-sensitive replacement of every occurrence of `from`.
  void ReplaceAll(std::string_view from, std::string_view to);

  // Keeps, in order, the bytes that occur in `set` and drops all others.
  void RestrictToCharSet(std::string_view set);

  // The part from max(start, 1) running `length` positions; a start before 1 eats into
  // the length. QKFastString counts bytes, QKFastDNA counts characters.
  virtual std::string mid(std::int64_t start, std::int64_t length) const;
  QKFastString midBuffer(std::int64_t start, std::int64_t length) const;

 protected:
  void recomputeLengths();
  bool isAscii() const { return length_ == totalLength_; }

  std::string mb_;
  std::int64_t length_ = 0;
  std::int64_t totalLength_ = 0;
};

// The fast copy of a DNA sequence; its cuts count characters.
class QKFastDNA : public QKFastString {
 public:
  using QKFastString::QKFastString;
  using QKFastString::operator=;

  std::string mid(std::int64_t start, std::int64_t length) const override;
  QKFastDNA midBuffer(std::int64_t start, std::int64_t length) const;
};

// Clamps a 1-based (start, length) cut to [1, size]; returns the 0-based offset and the
// count, count 0 for an empty range. Shared by every cut of the buffers.
struct CutRange {
  std::int64_t offset = 0;
  std::int64_t count = 0;
};
CutRange clampCut(std::int64_t start, std::int64_t length, std::int64_t size);

}  // namespace quillon
