/*
 * Builds the column chooser's opening rows with localized captions, and turns a list of rows into
 * the columns and captions of the ticked ones, kept in the rows' order.
 */
#include "engine/primers/column_chooser_rows.h"

#include "engine/primers/primer_record.h"

namespace quillon {

std::vector<ColumnChooserRow> initialColumnChooserRows(const LocalizedTexts& texts) {
  // Looks up a localized caption by key. "TM" is used as it stands, and the ID caption is prefixed
  // with "Primer ".
  const auto t = [&texts](const char* key) { return texts.Mulltilinguisme(key); };
  return {
      {t("TSequence"), kSequenceColumn, true},
      {"Primer " + t("TID"), kIDColumn, true},
      {t("TName"), kNameColumn, false},
      {t("Towner"), kOwnerColumn, false},
      {"TM", kTMColumn, false},
      {t("TQuality"), kQualityColumn, false},
      {t("TLen"), kLengthColumn, false},
      {t("TLabel"), kFamilyColumn, false},
      {t("TComments"), kDetailsColumn, false},
  };
}

ColumnChoice chosenColumns(std::span<const ColumnChooserRow> rows) {
  ColumnChoice choice;
  for (const ColumnChooserRow& row : rows) {
    if (!row.ticked) continue;
    // Both vectors grow together, so the i-th column always pairs with the i-th heading. No ticked
    // rows gives two empty vectors.
    choice.ChoosenColumn.push_back(row.column);
    choice.ChoosenHeadings.push_back(row.caption);
  }
  return choice;
}

}  // namespace quillon
