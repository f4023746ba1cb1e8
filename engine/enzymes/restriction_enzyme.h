#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillon {

// Supplier code (one capital letter in REBASE) → supplier name, kept in the order the
// codes were added, which is the order they are written back in. Codes are compared
// ignoring letter case, as every key of the system is.
class SupplierTable {
 public:
  // Adds the code at the end, or renames it where it already is.
  void set(std::string_view code, std::string_view name);
  // The name of `code`; nothing when the code is not in the table.
  std::optional<std::string> find(std::string_view code) const;
  bool contains(std::string_view code) const { return find(code).has_value(); }

  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool operator==(const SupplierTable& other) const { return entries_ == other.entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  // Where each code (in lower case) sits in entries_: a damaged list file can define
  // millions of codes, and looking each one up along the whole table would never end.
  std::unordered_map<std::string, std::size_t> positions_;
};

// One enzyme of the database: its REBASE data and the user's choices for it.
struct RestrictionEnzyme {
  std::string Name;                  // EcoRI
  std::string recognition_sequence;  // as REBASE writes it: G^AATTC, ACCTGC(4/8)
  SupplierTable Suppliers;           // the enzyme's commercial sources
  bool InStock = false;
  bool dCAPSvalidated = false;
  std::string Isoschizomers;  // the second field of the REBASE record
  bool UseIt = true;          // takes part in the CAPS/dCAPS search

  bool operator==(const RestrictionEnzyme&) const = default;
};

// The enzymes in file order, with the supplier table their codes refer to.
struct EnzymeDatabase {
  std::vector<RestrictionEnzyme> REArray;
  SupplierTable RestrictionEnzymesSuppliers;
};

// The fixed English message for a missing or damaged REBASE file, and for an enzyme list
// line naming a supplier that the list does not define.
inline constexpr std::string_view kRebaseCorruptedMessage =
    "Main RE base file corrupted. Please reinstal Quillon and/or contact the developer";

}  // namespace quillon
