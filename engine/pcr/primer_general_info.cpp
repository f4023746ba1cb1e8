#include <string>

#include "engine/pcr/match_queue.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// Columns line up by letters, not bytes: IDs and labels may hold accented letters.
std::int64_t letterCount(std::string_view text) {
  std::int64_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// A label padded with spaces, or cut, to exactly `width` letters.
std::string fixedWidth(std::string_view label, std::int64_t width) {
  std::string result;
  std::int64_t letters = 0;
  for (std::size_t i = 0; i < label.size(); ++i) {
    const bool startsLetter = (static_cast<unsigned char>(label[i]) & 0xC0) != 0x80;
    if (startsLetter && letters == width) break;
    if (startsLetter) ++letters;
    result += label[i];
  }
  result.append(static_cast<std::size_t>(width - letters), ' ');
  return result;
}

std::string spaces(std::int64_t count) { return std::string(static_cast<std::size_t>(count), ' '); }

constexpr std::int64_t kLabelWidth = 10;
constexpr std::int64_t kAlignmentIndent = 16;
constexpr std::string_view kLineEnd = "\n";

}  // namespace

void PrimerMatchQueueElement::ConstructPrimerGeneralInfo(const MatchQueueTexts& texts) {
  const std::string length = std::to_string(letterCount(sequence));
  const std::string position = std::to_string(targetStartMatch);
  std::string head;
  std::int64_t indent = 0;  // letters before the primer's first letter on line 1
  std::string tail;
  if (direction == kBackward) {
    head = PrimerID + "[compl.] ";
    indent = letterCount(head) + std::ssize(length);
    tail = "(" + length + ") 3' " + complement(sequence) + " 5' (1)";
  } else {
    head = PrimerID + " ";
    indent = letterCount(head) + 1;
    tail = "(1) 5' " + sequence + " 3' (" + length + ")";
  }
  // Whichever of the primer line and the target line has the shorter head is shifted so
  // that the primer, the alignment line and the site start in the same column.
  const std::int64_t shift = indent - std::ssize(position);
  const std::string padTarget = shift >= 1 ? spaces(shift) : std::string();
  const std::string padPrimer = shift >= 1 ? std::string() : spaces(-shift);
  const std::int64_t lastPosition = letterCount(sequence) + targetStartMatch - 1;

  std::string info;
  info += fixedWidth(texts.TShortLabelPrimer, kLabelWidth) + " " + head + padPrimer + tail;
  info += kLineEnd;
  info += spaces(kAlignmentIndent) + " " + spaces(indent) + padPrimer + matchScore.identitySequence;
  info += kLineEnd;
  info += fixedWidth(texts.TShortTarget, kLabelWidth) + " " + padTarget + "(" + position + ") 5' " +
          targetSequence + " 3' (" + std::to_string(lastPosition) + ")";
  info += kLineEnd;
  info += "Score" + texts.TColon + std::to_string(matchScore.ANS);
  info += kLineEnd;
  info += "TM" + texts.TColon + GetTMasString();
  info += kLineEnd;
  info += kLineEnd;
  PrimerGeneralInfo = std::move(info);
}

}  // namespace quillon
