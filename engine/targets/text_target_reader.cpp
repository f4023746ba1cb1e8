#include "engine/targets/text_target_reader.h"

#include <array>
#include <optional>

#include "engine/io/text_encoding.h"
#include "engine/targets/embl_reader.h"
#include "engine/targets/fasta_reader.h"
#include "engine/targets/gcg_reader.h"
#include "engine/targets/genbank_reader.h"

namespace quillon {
namespace {

using FormatReader = std::optional<TargetReading> (*)(std::string_view text, bool fileIsUtf8);

// The order matters: a GenBank or EMBL feature table holds "1..5028" at line ends, which
// the GCG rule would take for its dividing line.
constexpr std::array<FormatReader, 4> kFormatReaders = {readFasta, readGenBank, readEmbl, readGcg};

}  // namespace

TargetReading LoadTarget(std::string_view bytes, std::string_view fileName) {
  // Most files have LF line ends already: copying a chromosome only to find nothing to
  // change would double the memory its reading needs.
  std::string_view text = withoutByteOrderMark(bytes);
  std::string normalised;
  if (text.find('\r') != std::string_view::npos) {
    normalised = normaliseLineEnds(text);
    text = normalised;
  }
  const bool fileIsUtf8 = isValidUtf8(text);
  for (const FormatReader read : kFormatReaders) {
    if (auto reading = read(text, fileIsUtf8)) return std::move(*reading);
  }
  TargetReading rough = acceptedTarget(TargetFormat::Rough, {}, text, fileIsUtf8);
  rough.name = std::string(fileName);
  return rough;
}

}  // namespace quillon
