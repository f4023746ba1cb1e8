/*
 * Tests the interface texts: the built-in English defaults, the French table chosen from a locale,
 * and the fallback to English and then to the key itself. Also covers placeholder replacement and
 * the tab-separated line format with its escapes. The French table is checked against English key
 * for key, placeholder for placeholder, and for its outer spaces.
 */
#include "engine/texts/localized_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texts/embedded_text_tables.h"
#include "engine/texts/placeholders.h"
#include "engine/texts/text_table.h"

namespace quillon {
namespace {

TEST(LocalizedTexts, DefaultsComeOutExactlyAsWritten) {
  struct Case {
    std::string_view key;
    std::string_view text;
  };
  const Case cases[] = {
      // The few defaults written in French stay French in the English table.
      {"Mulltilinguisme.TNo", "Non"},
      {"Mulltilinguisme.TShortTarget", "Cible :"},
      {"Mulltilinguisme.MSearchComments", "commentaires"},
      {"Mulltilinguisme.TRedefinirOrigineAuPointInsertion",
       "Red\xC3\xA9"
       "finir l'origine au point d'insertion"},
      // Pieces joined with a number keep the spaces at their ends; inner doubled spaces stay.
      {"Mulltilinguisme.TFound", "Found "},
      {"Mulltilinguisme.TDeletePrimerCautionPart2", " primers of the current list."},
      {"Mulltilinguisme.TAgainst", " against "},
      {"Mulltilinguisme.TCustomShortcutsExplanation", "Customization of  menu shortcuts"},
      {"Mulltilinguisme.TCD_fileReadOnly",
       "The file \"##FILENAME##\" is yet used  by ##OTHER## since ##DATE##.\n"
       "It will be open in Read-Only mode."},
      {"dCAPSwindow.wCAPS_HEAD_NEXT_DWNSTRM_SITE", "Next Dwn"},
  };
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  for (const Case& c : cases) EXPECT_EQ(texts.text(c.key), c.text) << c.key;
  EXPECT_EQ(texts.Mulltilinguisme("TFound"), "Found ");
  EXPECT_EQ(texts.dCAPSwindow("wCAPS_HEAD_NAME"), "Name");
  EXPECT_TRUE(texts.Mulltilinguisme("TCD_fileIsNowUnlocked").ends_with("without any risk. "));
}

TEST(LocalizedTexts, HoldsEveryEntryOfBothTables) {
  const std::vector<std::string>& keys = LocalizedTexts::englishDefaults().keys();
  const auto inTable = [&](std::string_view table) {
    return std::ranges::count_if(
        keys, [&](const std::string& key) { return key.starts_with(std::string(table) + "."); });
  };
  EXPECT_EQ(inTable(kSharedTextsTable), 358);
  EXPECT_EQ(inTable(kDcapsWindowTextsTable), 9);
  // 358 plus 9 is 367, so every key belongs to one of the two tables.
  EXPECT_EQ(keys.size(), 367u);
  for (const std::string& key : keys) {
    EXPECT_FALSE(LocalizedTexts::englishDefaults().text(key).empty()) << key;
  }
}

TEST(LocalizedTexts, ChoosesTheTableByTheLanguagePartOfTheLocale) {
  struct Case {
    std::string_view locale;
    std::string_view language;
    std::string_view yes;
  };
  // Only the language part counts, in any letter case and before _ or -. A language with no
  // built-in table such as de, C and an empty locale all give English.
  const Case cases[] = {
      {"", "en", "Yes"},      {"en_GB", "en", "Yes"},       {"de_DE", "en", "Yes"},
      {"C", "en", "Yes"},     {"fr", "fr", "Oui"},          {"fr_FR", "fr", "Oui"},
      {"fr-CA", "fr", "Oui"}, {"FR_be.UTF-8", "fr", "Oui"},
  };
  for (const Case& c : cases) {
    const LocalizedTexts texts(c.locale);
    EXPECT_EQ(texts.language(), c.language) << c.locale;
    EXPECT_EQ(texts.Mulltilinguisme("TYes"), c.yes) << c.locale;
  }
  const LocalizedTexts french("fr_FR");
  EXPECT_EQ(french.Mulltilinguisme("TFound"), "Trouv\xC3\xA9 : ");
  EXPECT_EQ(french.dCAPSwindow("wCAPS_HEAD_STRAND"), "Brin");
}

TEST(LocalizedTexts, FallsBackToTheDefaultAndShowsAnUnknownKey) {
  const std::string_view lines[] = {"Mulltilinguisme.TYes\tJa", "Mulltilinguisme.TNotAnEntry\tNie"};
  // Each line is a key, a tab and its text. This table is consulted before the English defaults.
  const LocalizedTexts german("de", TextTable::fromLines(lines));
  EXPECT_EQ(german.Mulltilinguisme("TYes"), "Ja");
  // TStop is missing from the German lines, so the English default answers.
  EXPECT_EQ(german.Mulltilinguisme("TStop"), "Stop");
  // Only the defaults decide which keys exist: a stray translation does not make one.
  EXPECT_EQ(german.Mulltilinguisme("TNotAnEntry"), "Mulltilinguisme.TNotAnEntry");
  EXPECT_FALSE(german.contains("Mulltilinguisme.TNotAnEntry"));
  EXPECT_TRUE(german.contains("Mulltilinguisme.TStop"));
  // Keys are looked up whole, with the table name.
  EXPECT_FALSE(german.contains("TStop"));
  // A key no table defines comes back as the key itself, also from a default-constructed object.
  EXPECT_EQ(LocalizedTexts().text("dCAPSwindow.TYes"), "dCAPSwindow.TYes");
}

// Every placeholder of a text, sorted: "##FILE##"-like, the bare "##", and "@CAPS@"-like.
std::vector<std::string> placeholdersOf(const std::string& text) {
  // Alternatives are tried from the left, so ##FILE## is taken whole rather than as two bare ##.
  // The letters may be empty, so #### counts as one placeholder.
  static const std::regex placeholder("##[A-Z]*##|##|@[A-Z]+@");
  std::vector<std::string> found;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), placeholder);
       m != std::sregex_iterator(); ++m) {
    found.push_back(m->str());
  }
  // Sorting lets a translation move a placeholder within the sentence. Duplicates stay, so a
  // placeholder used twice must stay used twice.
  std::ranges::sort(found);
  return found;
}

TEST(LocalizedTexts, FrenchTableTranslatesEveryEntryAndKeepsItsPlaceholders) {
  ASSERT_EQ(builtInLanguages(), (std::vector<std::string>{"en", "fr"}));
  // Read the French table alone, so that a key it lacks is not hidden by the fallback.
  const auto french =
      std::ranges::find(embeddedTextTables(), std::string_view("fr"), &EmbeddedTextTable::language);
  ASSERT_NE(french, embeddedTextTables().end());
  const TextTable frenchTable = TextTable::fromLines(french->lines);
  std::vector<std::string> frenchKeys = frenchTable.keys();
  std::vector<std::string> englishKeys = LocalizedTexts::englishDefaults().keys();
  // set_difference needs both ranges sorted. An empty result both ways means the French table
  // holds exactly the English keys.
  std::ranges::sort(frenchKeys);
  std::ranges::sort(englishKeys);
  std::vector<std::string> untranslated;
  std::vector<std::string> unknown;
  std::ranges::set_difference(englishKeys, frenchKeys, std::back_inserter(untranslated));
  std::ranges::set_difference(frenchKeys, englishKeys, std::back_inserter(unknown));
  EXPECT_EQ(untranslated, std::vector<std::string>{});
  EXPECT_EQ(unknown, std::vector<std::string>{});

  const LocalizedTexts& english = LocalizedTexts::englishDefaults();
  for (const std::string& key : frenchTable.keys()) {
    const std::string source = english.text(key);
    const std::string& translated = *frenchTable.find(key);
    EXPECT_EQ(placeholdersOf(translated), placeholdersOf(source)) << key;
    // Pieces are joined to a value or to another piece: their outer spaces must survive.
    EXPECT_EQ(translated.ends_with(' '), source.ends_with(' ')) << key;
    // A translation may add a leading space the source lacks, but never drop one the source has.
    EXPECT_TRUE(!source.starts_with(' ') || translated.starts_with(' ')) << key;
  }
  // Duplicates count: this text names ##OTHER## twice, as the English replacement below shows with
  // ana@lab2 appearing twice.
  EXPECT_EQ(placeholdersOf(*frenchTable.find("Mulltilinguisme.TCD_fileIsNowUnlocked")),
            (std::vector<std::string>{"##FILENAME##", "##OTHER##", "##OTHER##"}));
}

TEST(Placeholders, ReplacesEveryOccurrenceOnce) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  EXPECT_EQ(replacePlaceholders(texts.Mulltilinguisme("TCD_fileIsNowUnlocked"),
                                {{"##FILENAME##", "list.qpl"}, {"##OTHER##", "ana@lab2"}}),
            "The file \"list.qpl\" you have loaded has been now closed by ana@lab2. Since "
            "ana@lab2 has not modified the file you can modify and save it without any risk. ");
  EXPECT_EQ(replacePlaceholder(texts.Mulltilinguisme("TMenuShortCutYetUsed"), "##", "Cmd+R"),
            "The Cmd+R shortcut is yet used by an other menu!");
  // A value holding a placeholder is shown as typed, not replaced again.
  EXPECT_EQ(
      replacePlaceholders("##FILE## / ##TYPE##", {{"##FILE##", "a##TYPE##"}, {"##TYPE##", "b"}}),
      "a##TYPE## / b");
  // The longer placeholder wins where both start.
  EXPECT_EQ(replacePlaceholders("##N## and ##", {{"##", "x"}, {"##N##", "3"}}), "3 and x");
  // An empty placeholder matches nothing and leaves the text as it is.
  EXPECT_EQ(replacePlaceholder("no placeholder", "", "x"), "no placeholder");
}

TEST(TextTable, DecodesEscapesAndKeepsOtherBackslashes) {
  // A double backslash, \t and \n are decoded. A backslash before any other letter, and a lone one
  // at the end, are kept as written.
  EXPECT_EQ(decodeTableText(R"(C:\\Primers\tlist\nnext \q end\)"),
            "C:\\Primers\tlist\nnext \\q end\\");
  const std::string_view lines[] = {
      "# a comment", "", "no tab here", "T.A\tfirst\r", "T.B\t path\\\\to ", "T.A\tsecond"};
  const TextTable table = TextTable::fromLines(lines);
  EXPECT_EQ(table.keys(), (std::vector<std::string>{"T.A", "T.B"}));
  EXPECT_EQ(*table.find("T.A"), "first");
  EXPECT_EQ(*table.find("T.B"), " path\\to ");
  EXPECT_EQ(table.find("T.C"), nullptr);
}

}  // namespace
}  // namespace quillon
