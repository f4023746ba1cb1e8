#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/enzymes/restriction_enzyme.h"
#include "engine/sequence/version_compare.h"

namespace quillon {

// The user's enzyme list file (".qrl"): tab-separated text with a versioned header.
//   #Quillon Restriction Enzymes list
//   #Version: 1.9.0
//   #Suppliers:B=Thermo Fisher Scientific;N=New England Biolabs;
//   #Name  Isoschizomers  Recognition sequence  Suppliers  In stock  Use it  dCAPS validated
//   EcoRI  ...  G^AATTC  BN  True  True  False
inline constexpr std::string_view kEnzymeListTitle = "#Quillon Restriction Enzymes list";
inline constexpr std::string_view kEnzymeListExtension = ".qrl";

// Lists written before this version lack columns that are read today.
inline constexpr VersionNumber kOldestReadableEnzymeList{1, 8, 2};

// Key and English text of the refusal of an unsupported list; "##FILE##" stands for the
// file's name.
inline constexpr std::string_view kEnzymeListNotSupportedKey = "TREfileNotSupported";
inline constexpr std::string_view kEnzymeListNotSupportedText =
    "The restriction enzyme list file ##FILE## is not supported in this version of Quillon. "
    "The default file will be loaded. All enzymes will be used in analysis until you change "
    "and save.";

enum class EnzymeListStatus {
  Loaded,
  NotSupported,  // another kind of file, or written before 1.8.2: use REBASE instead
  Corrupt,       // a line names a supplier the list does not define; the lines before it stay
};

struct EnzymeListReading {
  EnzymeListStatus status = EnzymeListStatus::Loaded;
  EnzymeDatabase database;
  std::string message;  // empty when Loaded
};

// Reads the text of an enzyme list file called `fileName`. `notSupportedText` is the
// (localized) refusal text with its "##FILE##" mark. Accepts any bytes.
EnzymeListReading LoadRE_File(std::string_view text, std::string_view fileName,
                              std::string_view notSupportedText = kEnzymeListNotSupportedText);

// The file's text for the enzymes and suppliers, stamped with `version`. Tabs and line
// ends inside a value would break the columns; they are written as spaces.
std::string enzymeListText(const EnzymeDatabase& database, const VersionNumber& version);

// Writes the enzyme list file atomically (the previous file stays whole when anything
// fails), stamped with this build's version. Throws UserError naming the file on failure.
void Save2RE_File(const std::filesystem::path& file, const EnzymeDatabase& database);

}  // namespace quillon
