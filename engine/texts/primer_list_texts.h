#pragma once

#include <string>
#include <string_view>

#include "engine/texts/localized_texts.h"

namespace quillon {

// The user-facing texts of the primer list files, import and export, named by their keys
// in the localized text table and holding the English defaults. The window fills them
// from the table with from(); the engine and quillon-cli use the defaults.
struct PrimerListTexts {
  std::string TFileCantBeSaved = "The file can't be saved.";
  std::string TFormatHasChanged_part1 =
      "Quillon primer list format has changed ! You need to re-import the file";
  std::string TFormatHasChanged_part2 = "with the menu 'import a primer list'";
  std::string T_PrimerListToRecent =
      "Sorry but this primer list has been created or modified by a more recent version of "
      "Quillon. Please update Quillon to open this list.";
  std::string TConseilEnregistrerListeAmorces =
      "To avoid this time consuming sorting step: you should save the primer list to open it "
      "faster the next time!";
  std::string Tmsgqualtyparmaschanged =
      "Your preferences about quality calculations are not the same as the ones previously "
      "saved in the primer list. If you save the list your prefered parameters will replace "
      "the actual ones (and the primer list will open faster the next time).";
  std::string TErreurInnatendueChargeAmorces =
      "An unexpected error occurred while loading the primer list. Try again and if the "
      "problem persists, please inform the developer by the way of the feedback form (Help "
      "menu)";
  // ##COUNT## and ##NAME## are replaced by the number of primers and the file's name.
  std::string TIncompletePrimersDropped =
      "##COUNT## primer(s) of ##NAME## could not be read (the file is cut short or a primer "
      "lacks its closing tag) and were left out; the other primers are loaded.";
  std::string TPrimerUIDsRenumbered =
      "##COUNT## primer(s) of ##NAME## had a missing or repeated identifier and were given new "
      "ones. Save the list to keep them.";
  // ##LIMIT## is replaced by the most primers a list can hold.
  std::string TPrimerListTooLong =
      "This file holds more than ##LIMIT## primers, the most a primer list can hold; nothing "
      "was loaded.";

  std::string T_mauvaisFichierImportation =
      "The file doesn't seem to have the same number of columns you specified or it's not a "
      "text file with columns separated by tabulation or semicolon.";
  std::string TImportFileProblem =
      "The file to import doesn\u2019t seem to be in the appropriate format. The authorized "
      "column separators are tabulation or semicolon.";
  // ##COLUMN## is the 1-based column of the file.
  std::string TNoSequenceInColumn =
      "Column ##COLUMN## of the file, which should hold the primer sequences, holds no "
      "nucleotide sequence: check the order of the columns.";
  // ##COUNT## lines, the first of them at line ##LINE##.
  std::string TImportLinesSkipped =
      "##COUNT## line(s) did not have the chosen number of columns and were not imported "
      "(first at line ##LINE##).";

  std::string Tcantsave = "Can't save! (The file is busy ?)";

  // What the readers did to a primer's sequence; ##NAME## names the primer (its ID, and its
  // line in a delimited file).
  std::string TPrimerSequenceCleaned =
      "Primer ##NAME##: its sequence was cleaned (U read as T, letters that are no nucleotide "
      "code read as N, digits and punctuation removed).";
  std::string TPrimerWithoutSequenceKept =
      "Primer ##NAME##: no nucleotide in its sequence; it is kept but finds no site.";
  // ##LENGTH## bases, above ##LIMIT##.
  std::string TPrimerTooLongToRate =
      "Primer ##NAME##: ##LENGTH## bases, longer than any oligonucleotide (##LIMIT##); it was "
      "not rated.";
  // After the first notices of one kind, the number of further primers of that kind.
  std::string TMorePrimerNotices = "... and ##COUNT## more primer(s) like the one above.";

  static PrimerListTexts from(const LocalizedTexts& texts);
};

// `text` with every `placeholder` replaced by `value`.
std::string fillPlaceholder(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace quillon
