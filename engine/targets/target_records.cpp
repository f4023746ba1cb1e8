#include "engine/targets/target_records.h"

#include <cstring>
#include <system_error>

#include "engine/io/input_limits.h"
#include "engine/io/text_encoding.h"
#include "engine/targets/target_file_reader.h"
#include "engine/targets/target_reading.h"
#include "engine/targets/text_target_reader.h"
#include "engine/user_error.h"

namespace quillon {

std::string_view TargetRecord::id() const {
  const std::string_view whole = name;
  const auto first = whole.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::string_view rest = whole.substr(first);
  return rest.substr(0, rest.find_first_of(" \t"));
}

// The lines of the input with their numbers, taken from the stream as they are needed. One
// line may be put back, for the ">" that ends one record and begins the next.
class TargetRecordReader::Lines {
 public:
  explicit Lines(const std::filesystem::path& file) : input_(file) {}

  const std::string& name() const { return input_.displayName(); }
  InputStream& input() { return input_; }

  // The bytes not yet taken as lines, for a file read as a whole.
  std::string takeBuffered() {
    std::string rest = buffer_.substr(start_);
    buffer_.clear();
    start_ = 0;
    return rest;
  }

  // The first bytes, without taking them; at most `count`.
  std::string_view peek(std::size_t count) {
    while (buffer_.size() - start_ < count && fill()) {
    }
    return std::string_view(buffer_).substr(start_, count);
  }

  // The next line without its line end (LF, CR LF or CR), false at the end. A line holding
  // a NUL byte is refused: text never holds one, and binary data read as bases would make
  // a target of noise.
  bool next(std::string& line) {
    if (pushedBack_) {
      pushedBack_ = false;
      ++number_;
      line = std::move(pending_);
      return true;
    }
    line.clear();
    for (;;) {
      const std::size_t end = lineEnd();
      if (end != std::string::npos) {
        // A CR at the end of the buffer may be the first half of a CR LF.
        if (buffer_[end] == '\r' && end + 1 == buffer_.size() && fill()) continue;
        line.append(buffer_, start_, end - start_);
        start_ = end + 1;
        if (buffer_[end] == '\r' && start_ < buffer_.size() && buffer_[start_] == '\n') ++start_;
        return finished(line);
      }
      line.append(buffer_, start_, std::string::npos);
      start_ = buffer_.size();
      if (std::ssize(line) > kMaxTargetFileBytes) {
        throw UserError("a line is longer than a target file may be.", name(), number_ + 1);
      }
      if (!fill()) return !line.empty() && finished(line);
    }
  }

  void pushBack(std::string line) {
    pending_ = std::move(line);
    pushedBack_ = true;
    --number_;
  }

  std::int64_t number() const { return number_; }

 private:
  // Where the line from start_ ends (its first CR or LF), npos when the buffer holds no end.
  // Two byte searches rather than find_first_of, which tries both characters at every byte:
  // a genome's lines are read here, millions of them.
  std::size_t lineEnd() const {
    const char* from = buffer_.data() + start_;
    const std::size_t left = buffer_.size() - start_;
    const auto* lf = static_cast<const char*>(std::memchr(from, '\n', left));
    const std::size_t beforeLf = lf == nullptr ? left : static_cast<std::size_t>(lf - from);
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', beforeLf));
    if (cr != nullptr) return start_ + static_cast<std::size_t>(cr - from);
    return lf == nullptr ? std::string::npos : start_ + beforeLf;
  }

  bool finished(const std::string& line) {
    ++number_;
    if (line.find('\0') != std::string::npos) {
      throw UserError("binary data where text was expected: this is no sequence file.", name(),
                      number_);
    }
    return true;
  }

  // Reads more input into the buffer, dropping what was taken; false at the end.
  bool fill() {
    constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t had = buffer_.size();
    buffer_.resize(had + kPieceBytes);
    std::size_t got = 0;
    try {
      got = input_.read(buffer_.data() + had, kPieceBytes);
    } catch (const UserError& error) {
      // Where the data broke off tells how much of a long download arrived.
      throw UserError(error.message(), name(), number_ + 1);
    }
    buffer_.resize(had + got);
    return got > 0;
  }

  InputStream input_;
  std::string buffer_;
  std::size_t start_ = 0;
  std::int64_t number_ = 0;
  std::string pending_;
  bool pushedBack_ = false;
};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isEntryEnd(std::string_view line) { return startsWith(line, "//"); }

bool isBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

void requireWithinTextLimit(std::int64_t bytes, const std::string& file, std::int64_t line) {
  if (bytes > kMaxTargetFileBytes) {
    throw UserError("this record is longer than a target may be: a target file can hold at most " +
                        byteCountText(kMaxTargetFileBytes) + ".",
                    file, line);
  }
}

}  // namespace

TargetRecordReader::TargetRecordReader(const std::filesystem::path& file) : file_(file) {
  std::error_code error;
  // A document package is a folder: the window's reader knows its layout.
  if (!isStandardInput(file) && std::filesystem::is_directory(file, error)) {
    layout_ = Layout::Whole;
    return;
  }
  lines_ = std::make_unique<Lines>(file);
}

TargetRecordReader::~TargetRecordReader() = default;

const std::string& TargetRecordReader::displayName() const {
  if (lines_) return lines_->name();
  return file_.native();
}

void TargetRecordReader::chooseLayout() {
  std::string_view start = lines_->peek(64);
  if (startsWith(start, kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  if (startsWith(start, ">")) {
    layout_ = Layout::Fasta;
  } else if (startsWith(start, "LOCUS") || startsWith(start, "ID   ")) {
    layout_ = Layout::Entries;
  } else {
    layout_ = Layout::Whole;
  }
}

std::optional<TargetRecord> TargetRecordReader::next() {
  if (layout_ == Layout::Unknown) chooseLayout();
  std::optional<TargetRecord> record;
  switch (layout_) {
    case Layout::Fasta:
      record = nextFastaRecord();
      break;
    case Layout::Entries:
      record = nextEntry();
      break;
    case Layout::Whole:
      record = wholeFile();
      layout_ = Layout::Finished;
      break;
    case Layout::Unknown:
    case Layout::Finished:
      break;
  }
  if (record) {
    ++recordsRead_;
    return checked(std::move(*record));
  }
  if (recordsRead_ == 0) throw UserError("the file holds no target sequence.", displayName());
  layout_ = Layout::Finished;
  return std::nullopt;
}

TargetRecord TargetRecordReader::checked(TargetRecord record) const {
  if (record.sequence.empty()) {
    const std::string what =
        record.name.empty() ? "a record" : "the record \"" + record.name + "\"";
    throw UserError(what + " holds no bases.", displayName(), record.line);
  }
  if (std::ssize(record.sequence) > kMaxTargetBases) {
    throw UserError(
        "the record \"" + record.name + "\" holds " + groupedDigits(std::ssize(record.sequence)) +
            " bases: a target can hold at most " + groupedDigits(kMaxTargetBases) + " bases.",
        displayName(), record.line);
  }
  return record;
}

std::optional<TargetRecord> TargetRecordReader::nextFastaRecord() {
  std::string header;
  if (!lines_->next(header)) return std::nullopt;
  if (lines_->number() == 1 && startsWith(header, kByteOrderMark)) {
    header.erase(0, kByteOrderMark.size());
  }
  TargetRecord record;
  record.line = lines_->number();
  // Blank lines between records belong to neither.
  if (header.empty() || header.front() != '>') {
    if (isBlank(header)) return nextFastaRecord();
    throw UserError("a record must begin with a \">\" line.", displayName(), record.line);
  }
  std::string bases;
  std::string line;
  while (lines_->next(line)) {
    if (!line.empty() && line.front() == '>') {
      lines_->pushBack(std::move(line));
      break;
    }
    bases += line;
    requireWithinTextLimit(std::ssize(bases), displayName(), record.line);
  }
  const std::string_view name = std::string_view(header).substr(1);
  TargetReading reading = acceptedTarget(TargetFormat::Fasta, name, bases, isValidUtf8(name));
  record.name = std::move(reading.name);
  record.sequence = std::move(reading.sequence);
  return record;
}

std::optional<TargetRecord> TargetRecordReader::nextEntry() {
  std::string text;
  std::string line;
  std::int64_t firstLine = 0;
  while (lines_->next(line)) {
    if (firstLine == 0) {
      if (isBlank(line)) continue;
      firstLine = lines_->number();
    }
    text += line;
    text += '\n';
    requireWithinTextLimit(std::ssize(text), displayName(), firstLine);
    if (isEntryEnd(line)) break;
  }
  if (firstLine == 0) return std::nullopt;
  TargetReading reading = LoadTarget(text, displayName());
  if (!reading.accepted()) throw UserError(reading.message, displayName(), firstLine);
  return TargetRecord{std::move(reading.name), std::move(reading.sequence), firstLine};
}

std::optional<TargetRecord> TargetRecordReader::wholeFile() {
  TargetReading reading;
  if (!lines_) {
    reading = readTargetFile(file_);
  } else {
    std::string bytes = lines_->takeBuffered();
    char piece[1 << 16];
    while (const std::size_t got = lines_->input().read(piece, sizeof piece)) {
      bytes.append(piece, got);
      if (std::ssize(bytes) > kMaxTargetFileBytes) {
        throw UserError("this input is too large: a target file can hold at most " +
                            byteCountText(kMaxTargetFileBytes) + ".",
                        displayName());
      }
    }
    const std::string fileName = isStandardInput(file_) ? displayName() : file_.filename().string();
    reading = readTargetBytes(bytes, fileName);
  }
  if (reading.refusal == TargetRefusal::Unreadable) throw UserError(reading.message);
  if (!reading.accepted()) throw UserError(reading.message, displayName());
  if (reading.sequence.empty()) return std::nullopt;
  return TargetRecord{std::move(reading.name), std::move(reading.sequence), 0};
}

}  // namespace quillon
