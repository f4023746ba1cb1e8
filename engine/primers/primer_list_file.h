#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_version.h"
#include "engine/io/input_limits.h"
#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/version_compare.h"
#include "engine/tasks/task_progress.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// The native primer list file (".qpl"): tagged text in four kinds of line, each ended by
// a line feed, though readers only follow the tags:
//   // Quillon Primer list created with Quillon <version> 1.9.0</version><parameters>...
//   <OwnerIndex><item>owner</item>...</OwnerIndex>
//   <Familly><item><id>1</id><rgb>r/g/b</rgb><label>...</label></item>...</Familly>
//   <primer><UID>..</UID><Cat>..</Cat><ID>..</ID><SEQ>..</SEQ><NAME>..</NAME><OWNER>..
//     </OWNER><L>..</L><Q>..</Q><TM>..</TM><details>..</details></primer>   (one per row)
// Every value is escaped with escapeMarkup, so typed text never reads as a tag.

// The file's whole text, written by application version `appVersion` with the ratings
// computed under `qualityParameters`.
std::string PrimerListFileText(const PrimerStore& store, std::string_view qualityParameters,
                               std::string_view appVersion = getAppVersionNumber());

// The name a list is saved under: ".qpl" is appended unless the name already ends with it
// (in any letter case), so "list" gives "list.qpl" and "list.QPL" stays as it is.
std::filesystem::path PrimerListFileName(const std::filesystem::path& file);

// Saves the list atomically (a temporary file beside the target renamed over it, so a
// failure leaves the previous file whole) and returns the path written. Throws UserError
// when there is no file or when writing fails.
std::filesystem::path SavePrimerList(const std::filesystem::path& file, const PrimerStore& store,
                                     std::string_view qualityParameters,
                                     const PrimerListTexts& texts = {});

struct PrimerListLoadOptions {
  std::string fileName;           // named in messages
  std::string qualityParameters;  // the current preferences' quality text
  // Re-rates primers when the file's quality parameters differ from the current ones;
  // without one, the ratings stay as the file holds them.
  PrimerRater rater;
  std::string appVersion = getAppVersionNumber();
  // A list without any primer keeps the counters of the list it replaces.
  std::int64_t previousLastUID = 0;
  std::string previousLastID{PrimerStore::kFirstLastID};
  TaskProgress* progress = nullptr;
  PrimerListTexts texts;
  // A file holding more primers is refused before any primer is read.
  std::int64_t maxPrimers = kMaxPrimersInList;
};

struct PrimerListLoadResult {
  PrimerStore store;
  VersionNumber fileVersion;
  std::string qualityParameters;  // the parameters the loaded ratings were computed with
  bool contentsChanged = false;   // the loaded list differs from the file: offer to save
  bool reSorted = false;          // an old file, put back into UID order
  bool reRated = false;
  std::int64_t droppedPrimers = 0;     // incomplete primers left out
  std::int64_t renumberedPrimers = 0;  // primers given a new UID
  std::vector<std::string> notices;    // to show the user after loading, in order
};

// Reads a list file's text. Files from before 1.5.0, from a newer major or minor version
// and with more than `options.maxPrimers` primers are refused with a UserError (nothing is
// loaded); a file cut short loses only its incomplete primer, with a notice. Files are read
// from disk with readWholeFile(file, kMaxPrimerFileBytes, ...).
PrimerListLoadResult LoadPrimerList(std::string_view content, const PrimerListLoadOptions& options);

// The families of a list file's text, for taking the families of another list.
std::vector<FamilyColor> readFamilies(std::string_view content);

}  // namespace quillon
