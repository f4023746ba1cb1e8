/*
 * Holds the primer list in a vector whose element 0 is a placeholder, so the 1-based row numbers
 * used throughout index it directly and primerCount is the size minus one. The owner index and the
 * family table likewise keep a fixed element 0 that means none. New rows get their UID from the
 * lastUID_ counter, and views reach store rows only by searching for that UID. The free helpers
 * derive the next ID from the last one, keep sorted owner indexes and turn a colour text into a
 * sort key.
 */
#include "engine/primers/primer_store.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/sequence/number_text.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sorts from element 1, leaving the empty text at element 0, so the index must not be empty. The
// sort is stable, so texts that are equal ignoring case keep their arrival order.
void sortIndex(std::vector<std::string>& index) {
  std::stable_sort(index.begin() + 1, index.end(), [](const std::string& a, const std::string& b) {
    return compareIgnoringCase(a, b) < 0;
  });
}

// Decimal increment on the text itself, so that IDs with more digits than any integer
// holds still count on, and the zero padding is kept until the digits run out.
std::string incrementDigits(std::string digits) {
  // Walks from the last digit: each 9 becomes 0 and carries, and the first other digit takes the
  // increment, so 0099 gives 0100.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return digits;
    }
    *it = '0';
  }
  // Every digit was 9 and is now 0, so a leading 1 lengthens the run: 999 gives 1000.
  return "1" + digits;
}

}  // namespace

// Each table starts with its placeholder element, which is what makes a default store an empty
// list with no owner and no family.
PrimerStore::PrimerStore() : rows_(1), ownerIndex_{std::string()}, families_{FamilyColor{}} {}

const PrimerRecord& PrimerStore::row(std::int64_t row) const {
  // Row 0 is rejected too, since the placeholder is never a primer.
  if (row < 1 || row > primerCount()) throw std::out_of_range("primer row out of range");
  return rows_[static_cast<std::size_t>(row)];
}

PrimerRecord& PrimerStore::row(std::int64_t row) {
  if (row < 1 || row > primerCount()) throw std::out_of_range("primer row out of range");
  return rows_[static_cast<std::size_t>(row)];
}

std::span<const PrimerRecord> PrimerStore::primers() const {
  // subspan(1) skips the placeholder, so span index i is row i + 1.
  return std::span<const PrimerRecord>(rows_).subspan(1);
}

std::span<PrimerRecord> PrimerStore::primers() { return std::span<PrimerRecord>(rows_).subspan(1); }

std::int64_t PrimerStore::PrimerArrayFindUID(std::string_view uid) const {
  // A linear scan from row 1 that returns the first exact, case-sensitive match.
  for (std::size_t r = 1; r < rows_.size(); ++r) {
    if (rows_[r][kUIDColumn] == uid) return static_cast<std::int64_t>(r);
  }
  return -1;
}

void PrimerStore::PrimerArrayRemoveRow(std::int64_t row) {
  if (row < 1 || row > primerCount()) return;
  // Because of the placeholder, the row number is also the vector offset.
  rows_.erase(rows_.begin() + row);
}

std::string PrimerStore::NextID() const { return quillon::NextID(lastID_, lastUID_); }

std::int64_t PrimerStore::NewPrimerMethod() {
  PrimerRecord record;
  record[kIDColumn] = NextID();
  // LastID advances with each generated ID, so the next call derives from this one.
  lastID_ = record[kIDColumn];
  return appendWithNewUID(std::move(record));
}

std::int64_t PrimerStore::appendWithNewUID(PrimerRecord record) {
  // The counter only grows, so the new UID is above every UID this store has handed out.
  ++lastUID_;
  record[kUIDColumn] = FormatUID(lastUID_);
  rows_.push_back(std::move(record));
  return primerCount();
}

void PrimerStore::PrimerListCell2PrimerArray(const PrimerRecord& viewRow, int column,
                                             std::string text) {
  const std::int64_t stored = PrimerArrayFindUID(viewRow[kUIDColumn]);
  // The view's cell is taken before the UID lookup; when the UID is absent, nothing is written.
  if (text.empty()) text = viewRow[column];
  if (stored < 1) return;
  PrimerRecord& record = row(stored);
  record[column] = std::move(text);
  if (column == kSequenceColumn) {
    // The rating rewrote these cells in the view when the sequence changed.
    for (int rated : {kQualityColumn, kTMColumn, kLengthColumn, kDetailsColumn}) {
      record[rated] = viewRow[rated];
    }
  }
}

void PrimerStore::replaceRows(std::vector<PrimerRecord> rows) {
  // assign(1, ...) restores the placeholder before the new rows, keeping row numbers 1-based.
  rows_.assign(1, PrimerRecord{});
  rows_.reserve(rows.size() + 1);
  for (PrimerRecord& record : rows) {
    for (int viewOnly : {kTickColumn, kFamilyColourColumn, kUnusedColumn}) record[viewOnly].clear();
    rows_.push_back(std::move(record));
  }
}

void PrimerStore::addOwner(std::string_view owner) { UpdateIndex(ownerIndex_, owner); }

void PrimerStore::addOwners(std::span<const std::string> owners) {
  UpdateIndex(ownerIndex_, owners);
}

void PrimerStore::replaceOwners(std::vector<std::string> owners) {
  // Not sorted: a file's owners keep the file's order, unlike owners added through UpdateIndex.
  ownerIndex_.assign(1, std::string());
  for (std::string& owner : owners) ownerIndex_.push_back(std::move(owner));
}

FamilyColor& PrimerStore::family(std::int64_t row) {
  if (row < 1 || row > familyCount()) throw std::out_of_range("family row out of range");
  return families_[static_cast<std::size_t>(row)];
}

std::int64_t PrimerStore::addFamily(FamilyColor family) {
  families_.push_back(std::move(family));
  return familyCount();
}

void PrimerStore::replaceFamilies(std::vector<FamilyColor> families) {
  // The placeholder row 0 is restored. The primers' family numbers are not touched, so number k
  // now names the k-th family given.
  families_.assign(1, FamilyColor{});
  for (FamilyColor& family : families) families_.push_back(std::move(family));
}

std::int64_t PrimerStore::LabeColorYetUsed(std::string_view label) const {
  // The scan starts at 0, so an empty label matches the placeholder and returns 0.
  for (std::size_t k = 0; k < families_.size(); ++k) {
    if (equalsIgnoringCase(families_[k].label, label)) return static_cast<std::int64_t>(k);
  }
  return -1;
}

std::string PrimerStore::familyLabelOf(const PrimerRecord& record) const {
  // A family number outside 1..familyCount, including 0 for none, gives the empty label.
  const std::int64_t k = textToInteger(record[kFamilyColumn]);
  if (k < 1 || k > familyCount()) return {};
  return families_[static_cast<std::size_t>(k)].label;
}

std::string NextID(std::string_view lastID, std::int64_t lastUID) {
  const auto firstDigit = std::find_if(lastID.begin(), lastID.end(), isDigit);
  const auto afterDigits = std::find_if_not(firstDigit, lastID.end(), isDigit);
  // Splits the ID into a prefix, its first run of digits and a suffix. With no digits, or with a
  // second run in the suffix (A1b2), the ID cannot be counted on, and the number after LastUID is
  // proposed instead.
  if (firstDigit == lastID.end() || std::any_of(afterDigits, lastID.end(), isDigit)) {
    return FormatUID(lastUID + 1);
  }
  // Pr0099x gives the prefix Pr, the digits 0099 becoming 0100 and the suffix x: Pr0100x.
  std::string next(lastID.begin(), firstDigit);
  next += incrementDigits(std::string(firstDigit, afterDigits));
  next.append(afterDigits, lastID.end());
  return next;
}

void UpdateIndex(std::vector<std::string>& index, std::string_view value) {
  // The test is exact, so Abc and abc both enter the index and are sorted next to each other.
  if (std::find(index.begin(), index.end(), value) != index.end()) return;
  // An empty index first gets its empty element 0, which sortIndex then skips.
  if (index.empty()) index.emplace_back();
  index.emplace_back(value);
  sortIndex(index);
}

// Appended in their order and sorted stably once, new values end after the values that
// equal them ignoring case, in the order they came: as when added one by one.
void UpdateIndex(std::vector<std::string>& index, std::span<const std::string> values) {
  if (index.empty()) index.emplace_back();
  // The set holds the index's texts including the empty one, so an empty value is never added
  // again and a value repeated within the batch is added only once.
  std::unordered_set<std::string> present(index.begin(), index.end());
  const std::size_t before = index.size();
  for (const std::string& value : values) {
    if (present.insert(value).second) index.push_back(value);
  }
  // No sort when nothing was new.
  if (index.size() > before) sortIndex(index);
}

std::int64_t ColorText2Value(std::string_view colour) {
  // The empty colour sorts before any colour text, even 0/0/0, which gives 0.
  if (colour.empty()) return -1;
  std::int64_t channels[3] = {0, 0, 0};
  // Reads up to three fields split at slashes. A text without a slash fills only red, so a family
  // number k yields k x 65025, and fields after the third are ignored.
  for (std::int64_t& channel : channels) {
    const auto slash = colour.find('/');
    channel = textToInteger(colour.substr(0, slash));
    if (slash == std::string_view::npos) break;
    colour.remove_prefix(slash + 1);
  }
  // Example: 12/0/3 gives 12 x 65025 + 0 + 3 = 780303.
  return channels[0] * 65025 + channels[1] * 255 + channels[2];
}

}  // namespace quillon
