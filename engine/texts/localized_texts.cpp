/*
 * Built-in tables are parsed once into a map keyed by language. Each LocalizedTexts shares the
 * English table and an optional translation. Lookups try the translation, then the default, and
 * only the default table decides which keys exist.
 */
#include "engine/texts/localized_texts.h"

#include <map>

#include "engine/texts/embedded_text_tables.h"

namespace quillon {
namespace {

constexpr std::string_view kDefaultLanguage = "en";

using ParsedTables = std::map<std::string, std::shared_ptr<const TextTable>, std::less<>>;

// The built-in tables are decoded once, on first use, and never change afterwards.
const ParsedTables& builtInTables() {
  // A function-local static is initialised once, on the first call, even when threads race for it.
  static const ParsedTables tables = [] {
    ParsedTables parsed;
    for (const EmbeddedTextTable& table : embeddedTextTables()) {
      parsed.emplace(std::string(table.language),
                     std::make_shared<const TextTable>(TextTable::fromLines(table.lines)));
    }
    return parsed;
  }();
  return tables;
}

std::shared_ptr<const TextTable> builtInTable(std::string_view language) {
  const ParsedTables& tables = builtInTables();
  const auto table = tables.find(language);
  // Null stands for a language without a built-in table.
  return table == tables.end() ? nullptr : table->second;
}

std::string fullKey(std::string_view table, std::string_view name) {
  std::string key;
  // One extra byte is reserved for the full stop between the table name and the entry name.
  key.reserve(table.size() + 1 + name.size());
  key.append(table).append(".").append(name);
  return key;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
  std::string language;
  for (const char c : locale) {
    // Reading stops at the first separator, so "fr_FR.UTF-8" gives "fr" and "fr-CA" gives "fr".
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return language;
}

std::vector<std::string> builtInLanguages() {
  std::vector<std::string> languages;
  for (const auto& [language, table] : builtInTables()) languages.push_back(language);
  return languages;
}

LocalizedTexts::LocalizedTexts(std::string_view language)
    : defaults_(builtInTable(kDefaultLanguage)), language_(kDefaultLanguage) {
  const std::string wanted = languageOfLocale(language);
  // An empty or "en" request leaves translation_ null and language_ at "en".
  if (wanted.empty() || wanted == kDefaultLanguage) return;
  translation_ = builtInTable(wanted);
  // A language without a table, such as "xx", keeps the defaults and reports "en".
  if (translation_) language_ = wanted;
}

LocalizedTexts::LocalizedTexts(std::string language, TextTable translation)
    : defaults_(builtInTable(kDefaultLanguage)),
      translation_(std::make_shared<const TextTable>(std::move(translation))),
      language_(std::move(language)) {}

const LocalizedTexts& LocalizedTexts::englishDefaults() {
  static const LocalizedTexts defaults;
  return defaults;
}

std::string LocalizedTexts::text(std::string_view fullKey) const {
  const std::string* defaultText = defaults_->find(fullKey);
  // The defaults are checked first, so a key found only in the translation still comes back as the
  // key itself.
  if (defaultText == nullptr) return std::string(fullKey);
  if (translation_) {
    if (const std::string* translated = translation_->find(fullKey)) return *translated;
  }
  return *defaultText;
}

std::string LocalizedTexts::Mulltilinguisme(std::string_view name) const {
  return text(fullKey(kSharedTextsTable, name));
}

std::string LocalizedTexts::dCAPSwindow(std::string_view name) const {
  return text(fullKey(kDcapsWindowTextsTable, name));
}

bool LocalizedTexts::contains(std::string_view fullKey) const {
  return defaults_->find(fullKey) != nullptr;
}

// Only the default table's keys are listed; keys a translation adds are ignored.
const std::vector<std::string>& LocalizedTexts::keys() const { return defaults_->keys(); }

}  // namespace quillon
