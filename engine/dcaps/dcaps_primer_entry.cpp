/*
 * Turns the suggested primers of marker result rows into primer store entries. Each row that holds
 * a primer becomes one new store row with the suggested sequence, a name filled from the row's
 * cells and the target's name, and a details comment made of the designed-primer line plus that
 * name.
 */
#include "engine/dcaps/dcaps_primer_entry.h"

#include "engine/primers/primer_comment.h"
#include "engine/texts/placeholders.h"

namespace quillon {

std::string dCAPSPrimerName(const dCAPSRow& row, std::string_view targetName,
                            const LocalizedTexts& texts) {
  // Each placeholder takes a row cell as it stands, so the version cell brings its trailing space
  // ("WT " or "MUT ") into the name.
  return replacePlaceholders(texts.Mulltilinguisme("SCapsResultAmoce"),
                             {{"@TARGETNAME@", targetName},
                              {"@CAPS@", row[kdCAPSAnalysisColumn]},
                              {"@STRAND@", row[kdCAPSStrandColumn]},
                              {"@MUT@", row[kdCAPSVersionColumn]},
                              {"@RE@", row[kdCAPSNameColumn]},
                              {"@SITE@", row[kdCAPSSiteColumn]}});
}

std::string dCAPSPrimerComment(std::string_view date, std::string_view primerName,
                               std::string_view targetName, std::string_view version,
                               const LocalizedTexts& texts) {
  std::string comment = DesignedPrimerComment(date, version, targetName, texts);
  comment += '\n';
  comment += primerName;
  return comment;
}

std::vector<std::int64_t> addSuggesteddCAPSPrimers(PrimerStore& store,
                                                   std::span<const dCAPSRow> rows,
                                                   std::string_view targetName,
                                                   std::string_view date, const PrimerRater& rate,
                                                   std::string_view version,
                                                   const LocalizedTexts& texts) {
  std::vector<std::int64_t> added;
  for (const dCAPSRow& row : rows) {
    // CAPS rows and rows whose primer scored too low have an empty primer cell and add nothing.
    if (row[kdCAPSPrimerColumn].empty()) continue;
    const std::int64_t storeRow = store.NewPrimerMethod();
    PrimerRecord& primer = store.row(storeRow);
    // The sequence is stored before rating, so the rater sees the primer it rates.
    primer[kSequenceColumn] = row[kdCAPSPrimerColumn];
    if (rate) rate(primer);
    // The name is set after rating, so it replaces any name the rater may have written.
    primer[kNameColumn] = dCAPSPrimerName(row, targetName, texts);
    // The comment is built from the name just stored and is added to whatever the details cell
    // holds after rating.
    primer[kDetailsColumn] = DetailsWithComment(
        primer[kDetailsColumn],
        dCAPSPrimerComment(date, primer[kNameColumn], targetName, version, texts));
    // Store rows are returned in the order of `rows`, one per added primer.
    added.push_back(storeRow);
  }
  return added;
}

}  // namespace quillon
