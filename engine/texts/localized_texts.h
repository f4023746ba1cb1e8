#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texts/text_table.h"

namespace quillon {

// The two tables of interface texts; a full key is the table's name, a full stop and the entry's
// name ("Mulltilinguisme.TNo", "dCAPSwindow.wCAPS_HEAD_NAME").
inline constexpr std::string_view kSharedTextsTable = "Mulltilinguisme";
inline constexpr std::string_view kDcapsWindowTextsTable = "dCAPSwindow";

// The interface texts in one language, falling back to the English defaults for any entry the
// language's table lacks. Immutable once built, so one object may be read from any thread.
// The default texts are built into the program (resources/texts/en.tsv); nothing is read from disk.
class LocalizedTexts {
 public:
  // A language or locale name: "fr", "fr_FR", "fr-CA", "fr_FR.UTF-8". Only the language part
  // counts. Empty, "C" or a language without a table gives the English defaults.
  explicit LocalizedTexts(std::string_view language = {});

  // A translation that is not built into the program, such as a table a translator is trying out,
  // over the built-in defaults.
  LocalizedTexts(std::string language, TextTable translation);

  // The defaults, shared: the object is immutable, so one instance serves every caller.
  static const LocalizedTexts& englishDefaults();

  // The language whose table is in use: "en" when the defaults are shown as they stand.
  const std::string& language() const { return language_; }

  // The text of a full key in this language, else its default text. A key that no table defines
  // is a programming error: the key itself comes back, so that it shows on screen.
  std::string text(std::string_view fullKey) const;

  // The same by entry name, in the table shared by the whole program and in the column titles'
  // table of the dCAPS results window.
  std::string Mulltilinguisme(std::string_view name) const;
  std::string dCAPSwindow(std::string_view name) const;

  // Whether the key is an entry of the defaults, the reference for which keys exist.
  bool contains(std::string_view fullKey) const;

  // Every full key, in the order of the default table.
  const std::vector<std::string>& keys() const;

 private:
  std::shared_ptr<const TextTable> defaults_;
  std::shared_ptr<const TextTable> translation_;  // null when the defaults are shown
  std::string language_;
};

// The language part of a language or locale name, in lower case: "fr_FR.UTF-8" gives "fr".
std::string languageOfLocale(std::string_view locale);

// The languages with a table built into the program, "en" included.
std::vector<std::string> builtInLanguages();

}  // namespace quillon
