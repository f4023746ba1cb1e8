/*
 * Tests PrimerStore and the free helpers NextID, UpdateIndex and ColorText2Value. Store rows are
 * counted from 1. NewPrimerMethod appends a primer with the next UID and ID and returns its row.
 * replaceRows loads whole rows, and PrimerArrayFindUID gives a row or -1.
 * PrimerListCell2PrimerArray copies an edited view row back to the store row with the same UID.
 */
#include "engine/primers/primer_store.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

PrimerRecord primer(std::string uid, std::string id, std::string sequence = "") {
  PrimerRecord record;
  record[kUIDColumn] = std::move(uid);
  record[kIDColumn] = std::move(id);
  record[kSequenceColumn] = std::move(sequence);
  return record;
}

// NextID counts on the last run of digits, keeping its width and the text around it: "Pr0009F"
// gives "Pr0010F", and "Pr9999" widens to "Pr10000". When it cannot count on, as for "ABC", "1-2"
// or an empty ID, it gives lastUID plus one as seven digits, so 41 gives "0000042".
TEST(NextID, CountsOnFromTheLastID) {
  struct Case {
    std::string lastID;
    std::int64_t lastUID;
    std::string next;
  };
  const Case cases[] = {
      {"Pr0000", 0, "Pr0001"},
      {"Pr0009F", 0, "Pr0010F"},
      {"X12", 0, "X13"},
      {"Pr0099", 0, "Pr0100"},
      {"Pr0999", 0, "Pr1000"},
      {"A7b", 0, "A8b"},
      {"Pr9999", 0, "Pr10000"},
      {"ABC", 41, "0000042"},
      {"1-2", 6, "0000007"},
      {"", 0, "0000001"},
      {"0", 0, "1"},
      {"09", 0, "10"},
      // More digits than any integer holds still count on.
      {"P99999999999999999999999", 0, "P100000000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(NextID(c.lastID, c.lastUID), c.next) << c.lastID;
}

TEST(PrimerStore, ANewListHandsOutIdentifiersFromOne) {
  // The first two new primers get UIDs 0000001 and 0000002 and IDs Pr0001 and Pr0002. The owner
  // index starts with one empty owner.
  PrimerStore store;
  EXPECT_EQ(store.primerCount(), 0);
  EXPECT_EQ(store.PrimerArrayFindUID("0000001"), -1);
  EXPECT_EQ(store.NewPrimerMethod(), 1);
  EXPECT_EQ(store.NewPrimerMethod(), 2);
  EXPECT_EQ(store.row(1)[kUIDColumn], "0000001");
  EXPECT_EQ(store.row(1)[kIDColumn], "Pr0001");
  EXPECT_EQ(store.row(2)[kUIDColumn], "0000002");
  EXPECT_EQ(store.row(2)[kIDColumn], "Pr0002");
  EXPECT_EQ(store.LastUID(), 2);
  EXPECT_EQ(store.LastID(), "Pr0002");
  EXPECT_EQ(store.OwnerIndex(), std::vector<std::string>{""});
  EXPECT_EQ(store.familyCount(), 0);
}

TEST(PrimerStore, FindsAndRemovesRowsByUIDKeepingTheOrder) {
  PrimerStore store;
  store.replaceRows({primer("0000001", "A"), primer("0000002", "B"), primer("0000003", "C")});
  EXPECT_EQ(store.PrimerArrayFindUID("0000002"), 2);
  EXPECT_EQ(store.PrimerArrayFindUID("2"), -1);  // UIDs match exactly
  EXPECT_EQ(store.PrimerArrayFindUID("0000009"), -1);

  // Removing row 2 moves C up into row 2.
  store.PrimerArrayRemoveRow(store.PrimerArrayFindUID("0000002"));
  ASSERT_EQ(store.primerCount(), 2);
  EXPECT_EQ(store.row(2)[kIDColumn], "C");
  // A UID that is not in the store finds -1, and removing row -1 changes nothing.
  store.PrimerArrayRemoveRow(store.PrimerArrayFindUID("0000002"));
  EXPECT_EQ(store.primerCount(), 2);
}

TEST(PrimerStore, RowsFromTheViewLoseTheViewOnlyCells) {
  // Tick, family colour and unused cells belong to the view, and replaceRows empties them.
  PrimerRecord fromView = primer("0000001", "A");
  fromView[kTickColumn] = "x";
  fromView[kFamilyColourColumn] = "y";
  fromView[kUnusedColumn] = "z";
  PrimerStore store;
  store.replaceRows({fromView});
  EXPECT_EQ(store.row(1)[kTickColumn], "");
  EXPECT_EQ(store.row(1)[kFamilyColourColumn], "");
  EXPECT_EQ(store.row(1)[kUnusedColumn], "");
  EXPECT_EQ(store.row(1)[kIDColumn], "A");
}

TEST(PrimerStore, EditedCellsReachTheRowWithTheSameUID) {
  PrimerStore store;
  store.replaceRows({primer("0000001", "A", "ACGT"), primer("0000002", "B", "GGGG")});
  PrimerRecord view = store.row(2);
  view[kSequenceColumn] = "GGGGCC";
  view[kLengthColumn] = "6";
  view[kQualityColumn] = "55";
  view[kTMColumn] = "20";
  view[kDetailsColumn] = "<GlobalNote>55</GlobalNote>";
  view[kNameColumn] = "not copied with the sequence";
  // Editing the sequence copies it together with length, quality, Tm and details, but not the
  // name. Row 1, which has another UID, is untouched.
  store.PrimerListCell2PrimerArray(view, kSequenceColumn, "");
  EXPECT_EQ(store.row(2)[kSequenceColumn], "GGGGCC");
  EXPECT_EQ(store.row(2)[kLengthColumn], "6");
  EXPECT_EQ(store.row(2)[kDetailsColumn], "<GlobalNote>55</GlobalNote>");
  EXPECT_EQ(store.row(2)[kNameColumn], "");
  EXPECT_EQ(store.row(1)[kSequenceColumn], "ACGT");

  // For the name column, the given text is what the store keeps.
  store.PrimerListCell2PrimerArray(view, kNameColumn, "given text");
  EXPECT_EQ(store.row(2)[kNameColumn], "given text");

  PrimerRecord stranger = primer("0000042", "Z");
  // A row whose UID is not in the store changes nothing.
  store.PrimerListCell2PrimerArray(stranger, kNameColumn, "lost");
  EXPECT_EQ(store.row(1)[kNameColumn], "");
  EXPECT_EQ(store.row(2)[kNameColumn], "given text");
}

TEST(UpdateIndex, AddsNewOwnersInSortedPlaceOnce) {
  // New owners go into their sorted place ignoring case, so "anna" comes before "Bob". A repeat
  // and the empty owner already present are not added again.
  std::vector<std::string> owners{""};
  UpdateIndex(owners, "Mia");
  UpdateIndex(owners, "anna");
  UpdateIndex(owners, "Bob");
  UpdateIndex(owners, "Mia");
  UpdateIndex(owners, "");
  EXPECT_EQ(owners, (std::vector<std::string>{"", "anna", "Bob", "Mia"}));
}

TEST(UpdateIndex, ManyAtOnceGiveTheIndexOfOneByOne) {
  // Owners differing only in case are each kept, after the variants already in the index. The
  // batch call gives the same index as adding one by one.
  const std::vector<std::string> added{"Mia", "anna", "mia", "Bob", "Mia", "", "ANNA", "bob"};
  std::vector<std::string> oneByOne{"", "Anna", "Zoe"};
  std::vector<std::string> atOnce = oneByOne;
  for (const std::string& owner : added) UpdateIndex(oneByOne, owner);
  UpdateIndex(atOnce, added);
  EXPECT_EQ(atOnce, oneByOne);
  EXPECT_EQ(atOnce, (std::vector<std::string>{"", "Anna", "anna", "ANNA", "Bob", "bob", "Mia",
                                              "mia", "Zoe"}));
}

TEST(ColorText2Value, WeighsRedGreenAndBlue) {
  // Red weighs 65025 and green 255: "255/255/255" gives 255*65025 + 255*255 + 255 = 16646655, and
  // "1/2/3" gives 65025 + 510 + 3 = 65538. An empty text gives -1, and a part that is no number
  // counts as 0.
  EXPECT_EQ(ColorText2Value("255/255/255"), 16646655);
  EXPECT_EQ(ColorText2Value("1/2/3"), 65538);
  EXPECT_EQ(ColorText2Value(""), -1);
  EXPECT_EQ(ColorText2Value("3"), 3 * 65025);  // a family number as the column sort gives it
  EXPECT_EQ(ColorText2Value("1/x"), 65025);
}

TEST(PrimerStore, FamiliesAreFoundByLabelAndMissingOnesHaveNoLabel) {
  PrimerStore store;
  // An empty label finds 0 and an unknown one -1. addFamily returns the new family's number, and
  // labels are found ignoring case.
  EXPECT_EQ(store.LabeColorYetUsed(""), 0);
  EXPECT_EQ(store.LabeColorYetUsed("Actin"), -1);
  EXPECT_EQ(store.addFamily({"255/0/0", "Actin"}), 1);
  EXPECT_EQ(store.LabeColorYetUsed("actin"), 1);

  PrimerRecord record;
  record[kFamilyColumn] = "1";
  EXPECT_EQ(store.familyLabelOf(record), "Actin");
  // A family cell that is empty, 0, past the last family, negative or not a number gives no label.
  for (const char* number : {"", "0", "2", "-1", "x"}) {
    record[kFamilyColumn] = number;
    EXPECT_EQ(store.familyLabelOf(record), "") << number;
  }
}

}  // namespace
}  // namespace quillon
