// The column chooser's rows: the fields offered at first and the choice read from them.
#include "engine/primers/column_chooser_rows.h"

#include <gtest/gtest.h>

#include "engine/primers/primer_record.h"

namespace quillon {
namespace {

// Sequence and ID come first and are the only ticked rows, followed by every other file field; the
// headings come from the LocalizedTexts given.
TEST(ColumnChooserRows, OpensWithSequenceAndIDTickedAndEveryFileFieldOffered) {
  const auto rows = initialColumnChooserRows(LocalizedTexts{});
  std::vector<int> columns;
  for (const ColumnChooserRow& row : rows) columns.push_back(row.column);
  EXPECT_EQ(columns,
            (std::vector<int>{kSequenceColumn, kIDColumn, kNameColumn, kOwnerColumn, kTMColumn,
                              kQualityColumn, kLengthColumn, kFamilyColumn, kDetailsColumn}));
  const ColumnChoice choice = chosenColumns(rows);
  EXPECT_EQ(choice.ChoosenColumn, (std::vector<int>{kSequenceColumn, kIDColumn}));
  EXPECT_EQ(choice.ChoosenHeadings, (std::vector<std::string>{"Sequence", "Primer ID"}));
}

// The choice keeps the rows' order, not the columns' numeric order, so Owner precedes ID, and the
// unticked Sequence row is left out with its heading.
TEST(ColumnChooserRows, TheChoiceFollowsTheRowsOrderAndLeavesUntickedRows) {
  const std::vector<ColumnChooserRow> rows{{"Owner", kOwnerColumn, true},
                                           {"Sequence", kSequenceColumn, false},
                                           {"Primer ID", kIDColumn, true}};
  const ColumnChoice choice = chosenColumns(rows);
  EXPECT_EQ(choice.ChoosenColumn, (std::vector<int>{kOwnerColumn, kIDColumn}));
  EXPECT_EQ(choice.ChoosenHeadings, (std::vector<std::string>{"Owner", "Primer ID"}));
}

}  // namespace
}  // namespace quillon
