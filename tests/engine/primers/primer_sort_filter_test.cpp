/*
 * Tests ordering and filtering of the primer list. It covers the column comparers, SortPrimerRows,
 * which reorders view row indices by one column or by a MultiColumnSortorder, and PrimerArraySort,
 * which reorders the store itself. It also covers PrimerListHardSort, which renumbers UIDs, and
 * the filters FindinPrimerArray and MatchingPrimerRows. Row sorts go through idsInOrder, which
 * sorts indices 0 to n-1 and reads back IDs, so each order is checked as a list of IDs.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/primers/primer_comment.h"
#include "engine/primers/primer_filter.h"
#include "engine/primers/primer_sort.h"

namespace quillon {
namespace {

// Only ID, owner, length and family are set; every other cell stays empty.
PrimerRecord row(std::string id, std::string owner = "", std::string length = "",
                 std::string family = "") {
  PrimerRecord record;
  record[kIDColumn] = std::move(id);
  record[kOwnerColumn] = std::move(owner);
  record[kLengthColumn] = std::move(length);
  record[kFamilyColumn] = std::move(family);
  return record;
}

// SortPrimerRows permutes 0-based indices into records, which it receives as const and cannot
// reorder.
std::vector<std::string> idsInOrder(const std::vector<PrimerRecord>& records, int column,
                                    bool ascending, const MultiColumnSortorder& order = {}) {
  std::vector<std::int64_t> rows(records.size());
  std::iota(rows.begin(), rows.end(), 0);
  SortPrimerRows(rows, records, column, ascending, order);
  std::vector<std::string> ids;
  for (std::int64_t r : rows) ids.push_back(records[static_cast<std::size_t>(r)][kIDColumn]);
  return ids;
}

TEST(ColumnSort, NumbersAsNumbersAndTextsIgnoringCase) {
  // The comparers return -1, 0 or 1, and texts compare ignoring case.
  EXPECT_EQ(CompareColonnesNumeriques(9, 10), -1);
  EXPECT_EQ(CompareColonnesNumeriques(10, 9), 1);
  EXPECT_EQ(CompareColonnesNumeriques(3, 3), 0);
  EXPECT_EQ(CompareColonnesChaines("Abc", "abd"), -1);
  EXPECT_EQ(CompareColonnesChaines("ABC", "abc"), 0);
  EXPECT_EQ(CompareColonnesChaines("b", "A"), 1);

  const std::vector<PrimerRecord> records{row("x", "", "10"), row("y", "", "9"),
                                          row("z", "", "ND")};
  // Numeric comparison puts 9 before 10, which as text would sort after it; "ND" sorts before both
  // numbers.
  EXPECT_EQ(idsInOrder(records, kLengthColumn, true), (std::vector<std::string>{"z", "y", "x"}));
  EXPECT_EQ(idsInOrder(records, kIDColumn, false), (std::vector<std::string>{"z", "y", "x"}));
}

TEST(ColumnSort, FamilyColumnPutsPrimersWithoutFamilyFirst) {
  const std::vector<PrimerRecord> records{row("b", "", "", "2"), row("none"),
                                          row("a", "", "", "1")};
  // Sorting on the family colour column orders by family number, and the row without a family
  // comes first.
  EXPECT_EQ(idsInOrder(records, kFamilyColourColumn, true),
            (std::vector<std::string>{"none", "a", "b"}));
}

TEST(MultiCriteriaSort, OwnerAscendingThenLengthDescending) {
  const std::vector<PrimerRecord> records{row("p1", "bob", "18"), row("p2", "Ann", "20"),
                                          row("p3", "bob", "25"), row("p4", "ann", "22")};
  // Each criterion pairs a column with 1 for ascending or -1 for descending. Owners compare
  // ignoring case, so Ann and ann form one group sorted by length descending: p4 (22), then p2
  // (20). Next comes bob: p3 (25), then p1 (18).
  const MultiColumnSortorder order{{{kOwnerColumn, 1}, {kLengthColumn, -1}, {0, 0}}};
  EXPECT_EQ(idsInOrder(records, kUnusedColumn, true, order),
            (std::vector<std::string>{"p4", "p2", "p3", "p1"}));
  // A family criterion sorts by family, not by the empty painted cell.
  const std::vector<PrimerRecord> families{row("b", "", "", "2"), row("a", "", "", "1")};
  EXPECT_EQ(idsInOrder(families, kUnusedColumn, true, {{{kFamilyColourColumn, 1}}}),
            (std::vector<std::string>{"a", "b"}));
  // No criterion keeps the view's order.
  EXPECT_EQ(idsInOrder(records, kUnusedColumn, true),
            (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
}

PrimerStore storeWithUIDs(const std::vector<std::string>& uids) {
  std::vector<PrimerRecord> rows;
  for (std::size_t i = 0; i < uids.size(); ++i) {
    rows.push_back(row("r" + std::to_string(i + 1)));
    rows.back()[kUIDColumn] = uids[i];
  }
  PrimerStore store;
  store.replaceRows(std::move(rows));
  return store;
}

std::vector<std::string> ids(const PrimerStore& store) {
  std::vector<std::string> result;
  for (const PrimerRecord& record : store.primers()) result.push_back(record[kIDColumn]);
  return result;
}

TEST(PrimerArraySort, SortsTheStoreEqualKeysInStoreOrder) {
  // As numbers, "abc" sorts first, then 2, 9 and the two 10s, where r1 stays before r3 as in the
  // store. Progress counts one step per row.
  PrimerStore store = storeWithUIDs({"0000010", "0000002", "0000010", "9", "abc"});
  TaskProgress progress;
  PrimerArraySort(store, kUIDColumn, PrimerSortKeyType::Numeric, 1, &progress);
  EXPECT_EQ(ids(store), (std::vector<std::string>{"r5", "r2", "r4", "r1", "r3"}));
  EXPECT_EQ(progress.done(), 5);
  // Descending gives the ascending order exactly reversed, so the two 10s come out as r3, then r1.
  PrimerArraySort(store, kUIDColumn, PrimerSortKeyType::Numeric, -1);
  EXPECT_EQ(ids(store), (std::vector<std::string>{"r3", "r1", "r4", "r2", "r5"}));

  PrimerStore texts = storeWithUIDs({"b", "A", "a", "C"});
  PrimerArraySort(texts, kUIDColumn, PrimerSortKeyType::Text, 1);
  // Text keys ignore case, so A and a tie and keep their store order, r2 then r3.
  EXPECT_EQ(ids(texts), (std::vector<std::string>{"r2", "r3", "r1", "r4"}));
}

TEST(PermanentSort, RenumbersUIDsInViewOrderOnlyWhenEveryRowIsShown) {
  PrimerStore store = storeWithUIDs({"0000001", "0000002", "0000005"});
  store.setLastUID(5);
  // The view lists store rows counted from 1. A view that leaves out a row or repeats one is
  // refused: the call returns false and the store keeps its order.
  const std::vector<std::int64_t> filtered{3, 1};
  EXPECT_FALSE(PrimerListHardSort(store, filtered));
  EXPECT_EQ(ids(store), (std::vector<std::string>{"r1", "r2", "r3"}));
  const std::vector<std::int64_t> repeated{3, 1, 1};
  EXPECT_FALSE(PrimerListHardSort(store, repeated));

  const std::vector<std::int64_t> view{3, 1, 2};
  // With every row shown once, the store takes the view's order and UIDs are renumbered from
  // 0000001 in that order.
  EXPECT_TRUE(PrimerListHardSort(store, view));
  EXPECT_EQ(ids(store), (std::vector<std::string>{"r3", "r1", "r2"}));
  EXPECT_EQ(store.row(1)[kUIDColumn], "0000001");
  EXPECT_EQ(store.row(3)[kUIDColumn], "0000003");
  EXPECT_EQ(store.LastUID(), 5);  // new primers still come above the old numbers
  EXPECT_EQ(store.row(store.NewPrimerMethod())[kUIDColumn], "0000006");
}

TEST(PrimerFilter, MatchesTheChosenFieldIgnoringCase) {
  // Rows 0 and 1 hold pr1 in their IDs, row 2 in its name, and row 3 in its comment as "PR1".
  std::vector<PrimerRecord> rows{row("Pr10"), row("Pr100"), row("X1"), row("Y")};
  rows[2][kNameColumn] = "pr1 in the name";
  rows[3][kDetailsColumn] = DetailsWithComment("<GlobalNote>1</GlobalNote>", "Tm<60 & PR1");
  rows[3][kSequenceColumn] = "AAACCCGGG";
  rows[1][kOwnerColumn] = "Zoe";

  // FindinPrimerArray takes the text, whether the reverse complement is sought, the field and the
  // records, and returns 0-based indices.
  const auto find = [&rows](std::string_view text, PrimerSearchField field, bool rc = false) {
    return FindinPrimerArray(text, rc, field, rows);
  };
  using Rows = std::vector<std::int64_t>;
  // An empty text keeps every row.
  EXPECT_EQ(find("", PrimerSearchField::IDs), (Rows{0, 1, 2, 3}));
  EXPECT_EQ(find("pr1", PrimerSearchField::IDs), (Rows{0, 1}));
  EXPECT_EQ(find("pr1", PrimerSearchField::Everywhere), (Rows{0, 1, 2, 3}));
  EXPECT_EQ(find("tm<60", PrimerSearchField::Comments), (Rows{3}));
  // The tag text in the details cell is not searched, only the comment beside it.
  EXPECT_EQ(find("GLOBALNOTE", PrimerSearchField::Everywhere), (Rows{}));
  EXPECT_EQ(find("zoe", PrimerSearchField::Owners), (Rows{1}));
  EXPECT_EQ(find("pr1", PrimerSearchField::Names), (Rows{2}));
  EXPECT_EQ(find("cccggg", PrimerSearchField::Sequences), (Rows{3}));
  EXPECT_EQ(find("ggtt", PrimerSearchField::Sequences), (Rows{}));
  EXPECT_EQ(find("ggtt", PrimerSearchField::Sequences, true), (Rows{3}));  // AACC in AAACCC
  // Texts that are not nucleotide codes have no complement to look for.
  EXPECT_EQ(find("gg1tt", PrimerSearchField::Sequences, true), (Rows{}));
  EXPECT_EQ(find("gguu", PrimerSearchField::Sequences, true), (Rows{}));

  // Maps a field name to its field: "commentaires" also gives Comments, and an empty name gives
  // Everywhere.
  EXPECT_EQ(PrimerSearchFieldNamed("IDs"), PrimerSearchField::IDs);
  EXPECT_EQ(PrimerSearchFieldNamed("commentaires"), PrimerSearchField::Comments);
  EXPECT_EQ(PrimerSearchFieldNamed(""), PrimerSearchField::Everywhere);
}

TEST(PrimerFilter, MatchingPrimersAreTakenOnceAndDeletedOnesSkipped) {
  PrimerStore store = storeWithUIDs({"0000001", "0000002", "0000003"});
  store.PrimerArrayRemoveRow(2);  // primer 0000002 deleted after the run; 0000003 is row 2
  struct Case {
    std::vector<std::string> matched;
    std::vector<std::int64_t> rows;
  };
  // Matched UIDs give store rows, each once, in the order first met, so 3, 1, 3 gives rows 2 then
  // 1. Deleted and unknown UIDs are skipped.
  const Case cases[] = {
      {{}, {}},
      {{"0000003", "0000001", "0000003"}, {2, 1}},
      {{"0000002", "0000009", "0000001"}, {1}},
      {{"0000002"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchingPrimerRows(store, c.matched), c.rows) << c.matched.size();
}

TEST(ColumnSort, TmColumnReadsTheLeadingNumberOfATmWithAnAlternative) {
  std::vector<PrimerRecord> records{row("a"), row("b"), row("c"), row("d")};
  records[0][kTMColumn] = "58(64)";
  records[1][kTMColumn] = "9";
  records[2][kTMColumn] = "60";
  records[3][kTMColumn] = "58";
  // Tm is compared by its leading number, so "58(64)" ties with "58" and keeps its place before d.
  EXPECT_EQ(ComparePrimerRows(records[0], records[3], kTMColumn), 0);
  EXPECT_EQ(idsInOrder(records, kTMColumn, true), (std::vector<std::string>{"b", "a", "d", "c"}));
  // Descending by Tm gives 60, the two 58s in record order, then 9.
  EXPECT_EQ(idsInOrder(records, kUnusedColumn, true, {{{kTMColumn, -1}}}),
            (std::vector<std::string>{"c", "a", "d", "b"}));
}

}  // namespace
}  // namespace quillon
