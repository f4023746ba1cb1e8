/*
 * Fills the primer list texts from the localized table, one entry per field, each looked up by the
 * key that has the field's name. It also provides fillPlaceholder, which the callers use to put
 * counts, names and limits into those texts.
 */
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// The object starts with the English defaults, and every field is then overwritten by the table's
// text. So the result depends only on the table, not on the defaults.
PrimerListTexts PrimerListTexts::from(const LocalizedTexts& texts) {
  PrimerListTexts words;
  words.TFileCantBeSaved = texts.Mulltilinguisme("TFileCantBeSaved");
  words.TFormatHasChanged_part1 = texts.Mulltilinguisme("TFormatHasChanged_part1");
  words.TFormatHasChanged_part2 = texts.Mulltilinguisme("TFormatHasChanged_part2");
  words.T_PrimerListToRecent = texts.Mulltilinguisme("T_PrimerListToRecent");
  words.TConseilEnregistrerListeAmorces = texts.Mulltilinguisme("TConseilEnregistrerListeAmorces");
  words.Tmsgqualtyparmaschanged = texts.Mulltilinguisme("Tmsgqualtyparmaschanged");
  words.TErreurInnatendueChargeAmorces = texts.Mulltilinguisme("TErreurInnatendueChargeAmorces");
  words.TIncompletePrimersDropped = texts.Mulltilinguisme("TIncompletePrimersDropped");
  words.TPrimerUIDsRenumbered = texts.Mulltilinguisme("TPrimerUIDsRenumbered");
  words.TPrimerListTooLong = texts.Mulltilinguisme("TPrimerListTooLong");
  words.T_mauvaisFichierImportation = texts.Mulltilinguisme("T_mauvaisFichierImportation");
  words.TImportFileProblem = texts.Mulltilinguisme("TImportFileProblem");
  words.TNoSequenceInColumn = texts.Mulltilinguisme("TNoSequenceInColumn");
  words.TImportLinesSkipped = texts.Mulltilinguisme("TImportLinesSkipped");
  words.Tcantsave = texts.Mulltilinguisme("Tcantsave");
  words.TPrimerSequenceCleaned = texts.Mulltilinguisme("TPrimerSequenceCleaned");
  words.TPrimerWithoutSequenceKept = texts.Mulltilinguisme("TPrimerWithoutSequenceKept");
  words.TPrimerTooLongToRate = texts.Mulltilinguisme("TPrimerTooLongToRate");
  words.TMorePrimerNotices = texts.Mulltilinguisme("TMorePrimerNotices");
  return words;
}

// text is taken by value, so the caller's string is left unchanged and the edited copy is
// returned.
std::string fillPlaceholder(std::string text, std::string_view placeholder,
                            std::string_view value) {
  // With an empty placeholder, find would succeed at every position and the loop would keep
  // inserting the value without ever ending.
  if (placeholder.empty()) return text;
  // The next search starts just past the inserted value, so a value that contains the placeholder
  // is not replaced again. Example: fillPlaceholder("##COUNT## of ##COUNT##", "##COUNT##", "3")
  // gives "3 of 3".
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace quillon
