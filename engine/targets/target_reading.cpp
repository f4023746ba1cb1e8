/*
 * Holds the steps every target reader ends with: format labels, the status line, refusal texts and
 * keys, and the building of refused and accepted readings. acceptedTarget is where a reader's raw
 * name and raw sequence become the stored target. The name loses stray UTF-8 continuation bytes
 * and control characters, is decoded from Mac Roman when the file is not UTF-8, and is trimmed.
 * The sequence goes through targetLetters.
 */
#include "engine/targets/target_reading.h"

#include "engine/io/text_encoding.h"
#include "engine/targets/target_letters.h"

namespace quillon {
namespace {

// Only spaces and tabs are trimmed, and an empty or all-blank text gives an empty view. For
// example, "  ab \t" has first 2 and last 3, so substr(2, 2) gives "ab".
std::string_view trimmedBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A name is one line in a text field: line ends and other control bytes cannot show.
std::string withoutControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above are kept, so multi-byte UTF-8 and Mac Roman characters survive until
    // decoding. A tab becomes a space so the words on either side stay apart. CR, LF and the other
    // control bytes are dropped.
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
    } else if (c == '\t') {
      out += ' ';
    }
  }
  return out;
}

}  // namespace

std::string_view formatLabel(TargetFormat format) {
  switch (format) {
    case TargetFormat::Fasta:
      return "Fasta format";
    case TargetFormat::GenBank:
      return "GenBank format";
    case TargetFormat::Embl:
      return "EMBL format";
    case TargetFormat::Gcg:
      return "GCG format";
    case TargetFormat::Rough:
      return "Rough format";
    case TargetFormat::Strider:
      return "DNA Strider format";
  }
  // Reached only for a value outside the enumerators, since the switch covers all six.
  return "Rough format";
}

std::string targetStatusLine(std::string_view fileName, TargetFormat format) {
  return "sequence imported from file : " + std::string(fileName) + " (parsed as " +
         std::string(formatLabel(format)) + ")";
}

std::string_view refusalTextKey(TargetRefusal refusal) {
  // Only the three Strider refusals have a key. Every other refusal returns empty, so the window
  // shows `message` for it.
  switch (refusal) {
    case TargetRefusal::StriderTooRecent:
      return "TformatStriderTropRecent";
    case TargetRefusal::StriderDegenerate:
      return "TStriderDegAlert";
    case TargetRefusal::StriderProtein:
      return "TStrioderProtFile";
    default:
      return {};
  }
}

std::string_view refusalDefaultText(TargetRefusal refusal) {
  switch (refusal) {
    // None has no text, since an accepted reading shows no refusal.
    case TargetRefusal::None:
      return {};
    case TargetRefusal::Unreadable:
      return "The file cannot be read.";
    case TargetRefusal::TooLong:
      return "This target holds more bases than a target can hold.";
    case TargetRefusal::NotText:
      return "This file is neither a text file nor a DNA Strider document.";
    case TargetRefusal::StriderTooRecent:
      return "This Strider File seems to be too much recent: Quillon can't open it. Please "
             "update your copy of Quillon or contact the author (Menu Help > Send feedback...)";
    case TargetRefusal::StriderDegenerate:
      return "Quillon can't open Strider files with degenerate nucleotides.";
    case TargetRefusal::StriderProtein:
      return "Quillon doesn't open protein sequences!";
    case TargetRefusal::StriderTruncated:
      return "This DNA Strider document is truncated: the file ends before its sequence does.";
    case TargetRefusal::StriderNegativeLength:
      return "This DNA Strider document is damaged: its sequence length is negative.";
    case TargetRefusal::FastaHeaderNotFirst:
      return "This FASTA file does not start with its \">\" header line: it begins with "
             "blank space, which must be removed.";
    case TargetRefusal::GenBankWithoutOrigin:
      return "This GenBank file has no ORIGIN line, so it holds no sequence.";
    case TargetRefusal::EmblWithoutSequence:
      return "This EMBL file has no SQ line, so it holds no sequence.";
  }
  return {};
}

TargetReading refusedTarget(TargetRefusal refusal) {
  // This overload is for refusals needing no detail. Messages carrying counts or file names go
  // through the two-argument form.
  return refusedTarget(refusal, std::string(refusalDefaultText(refusal)));
}

TargetReading refusedTarget(TargetRefusal refusal, std::string message) {
  // A refused reading keeps the default Rough format and an empty name and sequence.
  TargetReading reading;
  reading.refusal = refusal;
  reading.message = std::move(message);
  return reading;
}

TargetReading acceptedTarget(TargetFormat format, std::string_view rawName,
                             std::string_view rawSequence, bool fileIsUtf8) {
  TargetReading reading;
  reading.format = format;
  // A view lets leading bytes be dropped without copying the name.
  std::string_view name = rawName;
  // GenBank and EMBL names start at a fixed byte column, which may fall inside a multi-byte
  // character written before it; that character's leftover bytes are no part of the name.
  while (fileIsUtf8 && !name.empty() && (static_cast<unsigned char>(name.front()) & 0xC0) == 0x80) {
    // A continuation byte has 10 as its top two bits. For example, 0xA9 & 0xC0 = 0x80, so 0xA9
    // goes, while a lead byte such as 0xC3 gives 0xC0 and stops the loop. Files not in UTF-8 skip
    // this because their high bytes are whole characters.
    name.remove_prefix(1);
  }
  const std::string visible = withoutControlCharacters(name);
  // Control bytes are removed before decoding because they lie in the ASCII range, which is the
  // same in both encodings. Trimming comes last so that blanks left by removed bytes or turned
  // from tabs are also cut.
  const std::string decoded = fileIsUtf8 ? visible : macRomanToUtf8(visible);
  reading.name = std::string(trimmedBlanks(decoded));
  reading.sequence = targetLetters(rawSequence);
  return reading;
}

}  // namespace quillon
