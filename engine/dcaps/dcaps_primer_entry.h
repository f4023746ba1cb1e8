#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcaps/dcaps_rows.h"
#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// The name of a suggested primer added to the primer list: the localized SCapsResultAmoce
// text ("@CAPS@ primer designed against  @TARGETNAME@ @STRAND@ @MUT@ Restriction Enz. @RE@
// (@SITE@)") filled from the result row and the target's name.
std::string dCAPSPrimerName(const dCAPSRow& row, std::string_view targetName,
                            const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

// Its comment: `date` (today, in the platform's abbreviated form) + ": Primer designed with
// Quillon version " + `version` + " against " + the target's name, a line break, then the
// primer's name.
std::string dCAPSPrimerComment(std::string_view date, std::string_view primerName,
                               std::string_view targetName, std::string_view version,
                               const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

// Appends to the store, in the rows' order, one new primer per row with a suggested primer
// (CAPS rows and rows whose primer scored too low are skipped): the suggested sequence,
// rated by `rate` when given, named and commented as above. Returns the new store rows; the
// caller ticks them in the list view and marks the list changed.
std::vector<std::int64_t> addSuggesteddCAPSPrimers(
    PrimerStore& store, std::span<const dCAPSRow> rows, std::string_view targetName,
    std::string_view date, const PrimerRater& rate, std::string_view version,
    const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

}  // namespace quillon
