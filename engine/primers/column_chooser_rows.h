#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/texts/localized_texts.h"

namespace quillon {

// One row of the column chooser shared by import and export: a primer field's caption, its
// record column, and whether it is ticked.
struct ColumnChooserRow {
  std::string caption;
  int column = 0;
  bool ticked = false;

  friend bool operator==(const ColumnChooserRow&, const ColumnChooserRow&) = default;
};

// The rows the chooser opens with, in their first order: the sequence and the primer ID
// ticked, as every delimited primer file holds at least those two.
std::vector<ColumnChooserRow> initialColumnChooserRows(const LocalizedTexts& texts);

// What the chooser gives: the columns and captions of the ticked rows, top first.
struct ColumnChoice {
  std::vector<int> ChoosenColumn;
  std::vector<std::string> ChoosenHeadings;
};
ColumnChoice chosenColumns(std::span<const ColumnChooserRow> rows);

}  // namespace quillon
