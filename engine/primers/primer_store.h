#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/primers/primer_record.h"

namespace quillon {

// A family (colour code) of primers: its colour as "red/green/blue" text and its label.
struct FamilyColor {
  std::string rgb;
  std::string label;

  friend bool operator==(const FamilyColor&, const FamilyColor&) = default;
};

// The current primer list: the rows the files are written from, with the counters that
// hand out identifiers and the owner and family tables the rows refer to.
//
// Rows are numbered from 1 (row 0 is never a primer) and keep their order: new primers are
// appended with a UID above every UID of the list, deletions keep the order, and only a
// permanent sort reorders the store (renumbering the UIDs). The view links its rows to the
// store only through the UID (column 10). A default-constructed store is a new, empty list:
// no primer, no owner, no family.
class PrimerStore {
 public:
  static constexpr std::string_view kFirstLastID = "Pr0000";

  PrimerStore();

  std::int64_t primerCount() const { return static_cast<std::int64_t>(rows_.size()) - 1; }

  // Row 1..primerCount(); throws std::out_of_range otherwise.
  const PrimerRecord& row(std::int64_t row) const;
  PrimerRecord& row(std::int64_t row);

  // Rows 1..N in store order (index 0 of the span is row 1).
  std::span<const PrimerRecord> primers() const;
  std::span<PrimerRecord> primers();

  // The first row whose UID is exactly `uid`, or -1.
  std::int64_t PrimerArrayFindUID(std::string_view uid) const;

  // Removes one row; the rows after it move up by one. A row outside 1..N changes nothing.
  void PrimerArrayRemoveRow(std::int64_t row);

  // The ID proposed for the next new primer, derived from LastID (see the free NextID).
  std::string NextID() const;

  // Appends a new empty primer with the next UID and the next ID, and makes them the
  // list's last ones. Returns its row.
  std::int64_t NewPrimerMethod();

  // Appends `record` with the next UID (its own ID is kept and no ID is generated, as
  // imported rows bring theirs). Returns its row.
  std::int64_t appendWithNewUID(PrimerRecord record);

  // Copies one edited view cell into the store row with the same UID; an empty `text`
  // takes the view's cell. An edited sequence also brings the cells that the rating
  // rewrote (6, 7, 8, 9). A view row whose UID is not in the store changes nothing.
  void PrimerListCell2PrimerArray(const PrimerRecord& viewRow, int column, std::string text);

  // Replaces every row by `rows` (the view's rows, in its order). Columns 0, 1 and 12 are
  // not kept: the tick and the painted family cell belong to the view.
  void replaceRows(std::vector<PrimerRecord> rows);

  std::int64_t LastUID() const { return lastUID_; }
  void setLastUID(std::int64_t uid) { lastUID_ = uid; }
  const std::string& LastID() const { return lastID_; }
  void setLastID(std::string id) { lastID_ = std::move(id); }

  // Element 0 is always the empty text; elements 1.. are the owners.
  const std::vector<std::string>& OwnerIndex() const { return ownerIndex_; }
  void addOwner(std::string_view owner);
  // Many owners at once, sorted in once: an import may bring a new owner on every line.
  void addOwners(std::span<const std::string> owners);
  // The owners of a file, kept in the file's order.
  void replaceOwners(std::vector<std::string> owners);

  // Row 0 stands for "no family"; rows 1.. are the families.
  const std::vector<FamilyColor>& FamillyColors() const { return families_; }
  std::int64_t familyCount() const { return static_cast<std::int64_t>(families_.size()) - 1; }
  FamilyColor& family(std::int64_t row);       // 1..familyCount(); throws std::out_of_range
  std::int64_t addFamily(FamilyColor family);  // returns its row
  // The families of a file (or of another list): rows 1.. in the given order. Primers keep
  // their family numbers, which then refer to these families.
  void replaceFamilies(std::vector<FamilyColor> families);

  // The first family row whose label equals `label` ignoring case (0 for the empty
  // label, which row 0 holds), or -1.
  std::int64_t LabeColorYetUsed(std::string_view label) const;

  // The label of the record's family; empty when it has none or when its number names no
  // family of this list (possible after families were loaded from another list).
  std::string familyLabelOf(const PrimerRecord& record) const;

 private:
  std::vector<PrimerRecord> rows_;  // rows_[0] is never a primer
  std::int64_t lastUID_ = 0;
  std::string lastID_{kFirstLastID};
  std::vector<std::string> ownerIndex_;
  std::vector<FamilyColor> families_;
};

// The next ID after `lastID`: its one run of digits plus one, keeping the prefix, the
// suffix and the zero padding (Pr0099 gives Pr0100, A7b gives A8b, Pr9999 gives Pr10000).
// An ID without digits, or with two runs of them, gives lastUID + 1 as a 7-digit text.
std::string NextID(std::string_view lastID, std::int64_t lastUID);

// Adds `value` to a sorted index of distinct texts (exact match decides "already there");
// element 0, the empty text, stays first. Sorting ignores letter case.
void UpdateIndex(std::vector<std::string>& index, std::string_view value);
// The same for many values, with one sort at the end; the index is the same as after
// adding them one by one.
void UpdateIndex(std::vector<std::string>& index, std::span<const std::string> values);

// A sort key for a "red/green/blue" colour text: R x 65025 + G x 255 + B (missing fields
// count 0); -1 for the empty text. The family cell holds a family number k, whose key is
// then k x 65025, so primers without a family come first.
std::int64_t ColorText2Value(std::string_view colour);

}  // namespace quillon
