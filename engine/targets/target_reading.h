#pragma once

#include <string>
#include <string_view>

namespace quillon {

// What a target file was read as; the label goes on the status line under the target.
enum class TargetFormat { Fasta, GenBank, Embl, Gcg, Rough, Strider };

// Why a file was not loaded. Each refusal leaves the current target untouched.
enum class TargetRefusal {
  None,
  Unreadable,         // missing, a folder, no permission, too large
  TooLong,            // more bases than a target can hold
  NotText,            // binary content that is no DNA Strider document
  StriderTooRecent,   // format version byte other than 0
  StriderDegenerate,  // sequence kind 2
  StriderProtein,     // sequence kind 4
  StriderTruncated,   // the file ends inside the header or the sequence
  StriderNegativeLength,
  FastaHeaderNotFirst,  // blank lines before the ">" line
  GenBankWithoutOrigin,
  EmblWithoutSequence,
};

// The outcome of reading a target file: either a target (name, cleaned sequence, format)
// or a refusal with its message in English. A window shows the localized text of
// `refusalTextKey(refusal)` when it has one, else `message`.
struct TargetReading {
  TargetRefusal refusal = TargetRefusal::None;
  std::string message;
  std::string name;
  // One letter per position: plain bases and IUPAC codes as written, N for any other letter.
  std::string sequence;
  TargetFormat format = TargetFormat::Rough;

  bool accepted() const { return refusal == TargetRefusal::None; }
};

// "Fasta format", "GenBank format", ...
std::string_view formatLabel(TargetFormat format);

// "sequence imported from file : " + file name + " (parsed as " + label + ")".
std::string targetStatusLine(std::string_view fileName, TargetFormat format);

// The key of the refusal's text in the localized text table; empty for refusals that have
// no entry there yet (their English text is the only one).
std::string_view refusalTextKey(TargetRefusal refusal);

// The English text of a refusal.
std::string_view refusalDefaultText(TargetRefusal refusal);

TargetReading refusedTarget(TargetRefusal refusal);
TargetReading refusedTarget(TargetRefusal refusal, std::string message);

// Builds the accepted target the way every reader ends: the name is decoded (Mac Roman
// when the file is not UTF-8), stripped of control characters and surrounding blanks;
// the sequence keeps one letter per position of the file (targetLetters).
TargetReading acceptedTarget(TargetFormat format, std::string_view rawName,
                             std::string_view rawSequence, bool fileIsUtf8);

}  // namespace quillon
