#include <array>
#include <chrono>
#include <set>
#include <string>

#include "engine/primers/primer_list_file.h"
#include "engine/primers/primer_sequence_notices.h"
#include "engine/primers/primer_sort.h"
#include "engine/primers/too_many_primers.h"
#include "engine/sequence/markup_escape.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/text_case.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kPrimerOpening = "<primer>";
constexpr std::string_view kPrimerClosing = "</primer>";

// Lists written before this version kept their rows in view order, not UID order.
constexpr VersionNumber kFirstUIDOrderedVersion{1, 6, 2};
// Lists written before this version have another layout and must be imported again.
constexpr VersionNumber kFirstReadableVersion{1, 5, 0};
// Sorting an old list for longer than this earns the advice to save it.
constexpr std::chrono::seconds kSlowSortAdvice{3};

// The record fields as the file tags them; looked up ignoring letter case.
constexpr std::pair<std::string_view, int> kPrimerFields[] = {
    {"SEQ", kSequenceColumn}, {"ID", kIDColumn},           {"NAME", kNameColumn},
    {"OWNER", kOwnerColumn},  {"L", kLengthColumn},        {"Q", kQualityColumn},
    {"TM", kTMColumn},        {"Details", kDetailsColumn}, {"UID", kUIDColumn},
    {"Cat", kFamilyColumn},
};

std::string readValue(std::string_view tag, std::string_view text) {
  return unescapeMarkup(parseXML(tag, text));
}

// The version element is searched exactly as written, from the start of the file.
std::string versionElement(std::string_view header) {
  const auto opening = header.find("<version>");
  if (opening == std::string_view::npos) return {};
  const auto start = opening + std::string_view("<version>").size();
  const auto closing = header.find("</version>", start);
  if (closing == std::string_view::npos) return {};
  return std::string(header.substr(start, closing - start));
}

// The successive "item" elements of a section, up to the first empty or missing one. An
// item without its opening tag is missing: the lookup would otherwise take the text before
// its closing tag for one, and search the whole rest of the section again for every
// closing tag of a damaged file.
std::vector<std::string> sectionItems(std::string_view section) {
  std::vector<std::string> items;
  std::int64_t position = 1;
  for (;;) {
    if (!containsFolded(section.substr(static_cast<std::size_t>(position - 1)), "<item>")) break;
    std::string item = parseXML("item", section, position);
    if (item.empty()) break;
    items.push_back(std::move(item));
    if (position == 1) break;  // no closing tag left: parseXML would start over
  }
  return items;
}

std::vector<std::string> readOwners(std::string_view header) {
  std::vector<std::string> owners = sectionItems(parseXML("OwnerIndex", header));
  for (std::string& owner : owners) owner = unescapeMarkup(owner);
  return owners;
}

// Everything before the first primer: the header, owner and family lines. Searching only
// there keeps a primer's text from ever being taken for a section of the list.
std::string_view headerPart(std::string_view content) {
  return content.substr(0, std::min(content.find(kPrimerOpening), content.size()));
}

void checkVersion(const VersionNumber& file, const PrimerListLoadOptions& options) {
  if (file < kFirstReadableVersion) {
    throw UserError(options.texts.TFormatHasChanged_part1 + " " + options.fileName + " " +
                    options.texts.TFormatHasChanged_part2);
  }
  const VersionNumber app = parseVersionNumber(options.appVersion);
  if (file.major > app.major || (file.major == app.major && file.minor > app.minor)) {
    throw UserError(options.texts.T_PrimerListToRecent);
  }
}

// A primer's fields are read as the tagged-text lookup reads them (the value between the
// first opening and the first closing tag, letter case ignored), but for all fields in one
// pass over the block's tags: lists hold thousands of primers.
PrimerRecord readPrimer(std::string_view block) {
  constexpr std::size_t kFieldCount = std::size(kPrimerFields);
  constexpr std::size_t kLongestTag = 7;
  std::array<std::size_t, kFieldCount> valueStart;
  std::array<std::size_t, kFieldCount> valueEnd;
  valueStart.fill(std::string_view::npos);
  valueEnd.fill(std::string_view::npos);
  for (auto at = block.find('<'); at != std::string_view::npos; at = block.find('<', at + 1)) {
    const bool closing = at + 1 < block.size() && block[at + 1] == '/';
    const std::size_t nameStart = at + 1 + (closing ? 1 : 0);
    const auto end = block.substr(nameStart, kLongestTag + 1).find('>');
    if (end == std::string_view::npos) continue;
    const std::string_view name = block.substr(nameStart, end);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      if (!equalsIgnoringCase(name, kPrimerFields[f].first)) continue;
      auto& found = closing ? valueEnd[f] : valueStart[f];
      if (found == std::string_view::npos) found = closing ? at : nameStart + end + 1;
      break;
    }
  }
  PrimerRecord record;
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    if (valueStart[f] == std::string_view::npos || valueEnd[f] == std::string_view::npos ||
        valueEnd[f] < valueStart[f]) {
      continue;
    }
    record[kPrimerFields[f].second] =
        unescapeMarkup(block.substr(valueStart[f], valueEnd[f] - valueStart[f]));
  }
  return record;
}

std::int64_t countOccurrences(std::string_view content, std::string_view needle) {
  std::int64_t count = 0;
  for (auto at = content.find(needle); at != std::string_view::npos;
       at = content.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

// Every complete primer, in file order. A primer without its closing tag before the next
// primer (or the end of a file cut short) is counted in `dropped` and left out, so that
// it neither merges with the next primer nor becomes an empty row without a UID.
std::vector<PrimerRecord> readPrimers(std::string_view content, std::int64_t& dropped,
                                      const PrimerListLoadOptions& options) {
  std::vector<PrimerRecord> primers;
  const std::int64_t announced = countOccurrences(content, kPrimerOpening);
  // Before anything is reserved: each primer takes far more memory than its tags' bytes.
  if (announced > options.maxPrimers) refuseTooManyPrimers(options.texts, options.maxPrimers);
  TaskProgress* progress = options.progress;
  if (progress) progress->start(announced);
  primers.reserve(static_cast<std::size_t>(announced));
  std::size_t position = 0;
  // The closing tag found last stays the next one until a primer starts past it: searching
  // it again for every incomplete primer before it would take quadratic time on a damaged
  // file of many opening tags and one closing tag at its end.
  std::size_t closing = 0;
  for (;;) {
    const auto opening = content.find(kPrimerOpening, position);
    if (opening == std::string_view::npos) break;
    const auto start = opening + kPrimerOpening.size();
    if (closing < start) closing = content.find(kPrimerClosing, start);
    if (closing == std::string_view::npos) {
      dropped += countOccurrences(content.substr(opening), kPrimerOpening);
      break;
    }
    const auto next = content.find(kPrimerOpening, start);
    if (next != std::string_view::npos && next < closing) {
      ++dropped;
      position = next;
      continue;
    }
    primers.push_back(readPrimer(content.substr(start, closing - start)));
    if (progress) progress->set(static_cast<std::int64_t>(primers.size()));
    position = closing + kPrimerClosing.size();
  }
  return primers;
}

// Keeps UIDs unique: the first primer holding a UID keeps it; a primer whose UID is
// missing, not a positive number, implausibly large or already taken gets a new one above every UID
// read. Returns the number of primers renumbered; `highest` ends as the highest UID.
std::int64_t makeUIDsUnique(std::vector<PrimerRecord>& primers, std::int64_t& highest) {
  std::set<std::int64_t> taken;
  std::vector<PrimerRecord*> renumber;
  for (PrimerRecord& record : primers) {
    const std::int64_t uid = textToInteger(record[kUIDColumn]);
    if (uid > 0 && uid <= kLargestPrimerUID && taken.insert(uid).second) {
      highest = std::max(highest, uid);
    } else {
      renumber.push_back(&record);
    }
  }
  for (PrimerRecord* record : renumber) (*record)[kUIDColumn] = FormatUID(++highest);
  return static_cast<std::int64_t>(renumber.size());
}

std::string countNotice(std::string text, std::int64_t count, std::string_view name) {
  return fillPlaceholder(fillPlaceholder(std::move(text), "##COUNT##", std::to_string(count)),
                         "##NAME##", name);
}

// Sequences are cleaned as every primer reader cleans them, so that a list finds what the
// same text finds from any other file. A cleaned primer marks the list changed, with a
// notice naming it: the list is never rewritten without a word.
void cleanSequences(PrimerListLoadResult& result, std::vector<PrimerRecord>& primers,
                    const PrimerListLoadOptions& options) {
  PrimerSequenceNotices notices(options.texts);
  for (PrimerRecord& record : primers) {
    std::string& sequence = record[kSequenceColumn];
    const std::string name = primerNoticeName(record[kIDColumn]);
    const bool changed = notices.clean(sequence, name);
    result.contentsChanged = result.contentsChanged || changed;
  }
  for (std::string& notice : notices.lines()) result.notices.push_back(std::move(notice));
}

// Fills the store with the primers and reports what had to be repaired. Returns the
// highest UID, from which new primers continue.
std::int64_t readRows(PrimerListLoadResult& result, std::string_view primerLines,
                      const PrimerListLoadOptions& options) {
  std::vector<PrimerRecord> primers = readPrimers(primerLines, result.droppedPrimers, options);
  std::int64_t highestUID = 0;
  result.renumberedPrimers = makeUIDsUnique(primers, highestUID);
  cleanSequences(result, primers, options);
  if (result.droppedPrimers > 0) {
    result.notices.push_back(countNotice(options.texts.TIncompletePrimersDropped,
                                         result.droppedPrimers, options.fileName));
  }
  if (result.renumberedPrimers > 0) {
    result.contentsChanged = true;
    result.notices.push_back(countNotice(options.texts.TPrimerUIDsRenumbered,
                                         result.renumberedPrimers, options.fileName));
  }
  result.store.replaceRows(std::move(primers));
  return highestUID;
}

// New primers continue above every UID read and from the last row's ID; a list without
// primers keeps the counters of the list it replaces.
void setCounters(PrimerStore& store, std::int64_t highestUID,
                 const PrimerListLoadOptions& options) {
  if (store.primerCount() == 0) {
    store.setLastUID(options.previousLastUID);
    store.setLastID(options.previousLastID);
    return;
  }
  store.setLastUID(highestUID);
  store.setLastID(store.row(store.primerCount())[kIDColumn]);
}

void sortOldList(PrimerListLoadResult& result, const PrimerListLoadOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  PrimerArraySort(result.store, kUIDColumn, PrimerSortKeyType::Numeric, 1, options.progress);
  result.reSorted = true;
  result.contentsChanged = true;
  if (std::chrono::steady_clock::now() - started > kSlowSortAdvice) {
    result.notices.push_back(options.texts.TConseilEnregistrerListeAmorces);
  }
}

void rateAgain(PrimerListLoadResult& result, const PrimerListLoadOptions& options) {
  if (options.progress) options.progress->start(result.store.primerCount());
  std::int64_t done = 0;
  for (PrimerRecord& record : result.store.primers()) {
    options.rater(record);
    if (options.progress) options.progress->set(++done);
  }
  result.reRated = true;
  result.contentsChanged = true;
  result.notices.push_back(options.texts.Tmsgqualtyparmaschanged);
}

// A primer saved without its figures (a list written by a script, or a row whose rating was
// lost) is rated as it is read: a run would otherwise take its Tm as 0 and suggest an
// annealing temperature far too low.
void rateUnrated(PrimerListLoadResult& result, const PrimerListLoadOptions& options) {
  for (PrimerRecord& record : result.store.primers()) {
    if (!record[kTMColumn].empty() || record[kSequenceColumn].empty()) continue;
    options.rater(record);
    result.contentsChanged = true;
  }
}

}  // namespace

std::vector<FamilyColor> readFamilies(std::string_view content) {
  std::vector<FamilyColor> families;
  for (const std::string& item : sectionItems(parseXML("Familly", headerPart(content)))) {
    families.push_back({readValue("rgb", item), readValue("label", item)});
  }
  return families;
}

PrimerListLoadResult LoadPrimerList(std::string_view content,
                                    const PrimerListLoadOptions& options) {
  const std::string_view header = headerPart(content);
  PrimerListLoadResult result;
  result.fileVersion = parseVersionNumber(versionElement(header));
  checkVersion(result.fileVersion, options);

  result.store.replaceOwners(readOwners(header));
  result.store.replaceFamilies(readFamilies(content));
  const std::int64_t highestUID = readRows(result, content.substr(header.size()), options);
  if (result.fileVersion < kFirstUIDOrderedVersion) sortOldList(result, options);
  setCounters(result.store, highestUID, options);

  result.qualityParameters = readValue("parameters", header);
  if (result.qualityParameters != options.qualityParameters && options.rater) {
    rateAgain(result, options);
    result.qualityParameters = options.qualityParameters;
  } else if (options.rater) {
    rateUnrated(result, options);
  }
  return result;
}

}  // namespace quillon
