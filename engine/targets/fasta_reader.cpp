#include "engine/targets/fasta_reader.h"

namespace quillon {

std::optional<TargetReading> readFasta(std::string_view text, bool fileIsUtf8) {
  if (text.empty() || text.front() != '>') {
    const std::size_t firstVisible = text.find_first_not_of(" \t\n");
    if (firstVisible != std::string_view::npos && text[firstVisible] == '>') {
      return refusedTarget(TargetRefusal::FastaHeaderNotFirst);
    }
    return std::nullopt;
  }
  const std::size_t headerEnd = text.find('\n');
  // A header alone, without a line end, holds neither a name nor bases that could be
  // told apart from each other.
  if (headerEnd == std::string_view::npos) return acceptedTarget(TargetFormat::Fasta, {}, {}, true);
  const std::string_view name = text.substr(1, headerEnd - 1);
  const std::string_view records = text.substr(headerEnd + 1);
  return acceptedTarget(TargetFormat::Fasta, name, records.substr(0, records.find('>')),
                        fileIsUtf8);
}

}  // namespace quillon
