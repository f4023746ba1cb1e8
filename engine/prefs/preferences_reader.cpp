#include <algorithm>
#include <optional>
#include <vector>

#include "engine/prefs/preference_ranges.h"
#include "engine/prefs/preferences_file.h"
#include "engine/primers/primer_record.h"
#include "engine/sequence/markup_escape.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

// A stretch of the file with its letter-case-folded copy, so that tags are found ignoring
// case with plain searches while values keep their case.
struct Tagged {
  std::string_view text;
  std::string_view folded;

  Tagged part(std::size_t start, std::size_t count) const {
    return {text.substr(start, count), folded.substr(start, count)};
  }
};

std::string openingOf(std::string_view tag) { return "<" + foldCase(tag) + ">"; }
std::string closingOf(std::string_view tag) { return "</" + foldCase(tag) + ">"; }

// The value of the first entry with this tag; nothing when the entry is missing or has no
// closing tag after its opening one (a file cut short).
std::optional<Tagged> entry(const Tagged& in, std::string_view tag) {
  const std::string opening = openingOf(tag);
  const auto open = in.folded.find(opening);
  if (open == std::string_view::npos) return std::nullopt;
  const auto start = open + opening.size();
  const auto close = in.folded.find(closingOf(tag), start);
  if (close == std::string_view::npos) return std::nullopt;
  return in.part(start, close - start);
}

// Every complete entry with this tag, in order. An entry whose closing tag is missing
// before the next entry opens is left out rather than merged with the next one.
std::vector<Tagged> entries(const Tagged& in, std::string_view tag) {
  const std::string opening = openingOf(tag);
  const std::string closing = closingOf(tag);
  std::vector<Tagged> found;
  for (auto open = in.folded.find(opening); open != std::string_view::npos;) {
    const auto start = open + opening.size();
    const auto close = in.folded.find(closing, start);
    const auto next = in.folded.find(opening, start);
    if (close == std::string_view::npos) break;
    if (next != std::string_view::npos && next < close) {
      open = next;
      continue;
    }
    found.push_back(in.part(start, close - start));
    open = in.folded.find(opening, close + closing.size());
  }
  return found;
}

// An entry's text as written before escaping; empty when the entry is missing.
std::string textOf(const Tagged& in, std::string_view tag) {
  const auto value = entry(in, tag);
  return value ? unescapeMarkup(value->text) : std::string();
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole decimal number, blanks around it allowed; nothing for an empty text or one that
// holds anything else, so that damaged entries fall back to their defaults.
std::optional<std::int64_t> wholeNumber(std::string_view text, bool negativeAllowed = false) {
  text = trimmed(text);
  std::string_view digits = text;
  if (negativeAllowed && digits.starts_with('-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return textToInteger(text);
}

std::optional<std::int64_t> numberOf(const Tagged& in, std::string_view tag) {
  const auto value = entry(in, tag);
  return value ? wholeNumber(value->text) : std::nullopt;
}

void readDefaultPrimerList(const Tagged& file, Preferences& values,
                           const PreferencesReadOptions& options) {
  values.DefaultPrimerListSaveInfo = textOf(file, "PrimerFile");
  const auto resolved = resolveFileReference(values.DefaultPrimerListSaveInfo, options.fileExists);
  values.DefaultPrimerListFolderItem = resolved.value_or(std::filesystem::path());
}

// Lists that no longer exist are dropped silently; a list named twice, or beyond the six
// most recent, is dropped and the preferences marked changed so that the file is mended.
void readRecentPrimerLists(const Tagged& file, PreferencesReading& reading,
                           const PreferencesReadOptions& options) {
  std::vector<std::string>& recent = reading.values.RecentPrimerList;
  recent.clear();
  const auto list = entry(file, "RecentPrimerList");
  if (!list) return;
  const std::string separator = foldCase("<NextItem>");
  std::size_t start = 0;
  for (;;) {
    const auto end = list->folded.find(separator, start);
    const std::string reference =
        unescapeMarkup(list->text.substr(start, end == std::string_view::npos ? end : end - start));
    if (resolveFileReference(reference, options.fileExists)) {
      const bool repeated = std::find(recent.begin(), recent.end(), reference) != recent.end();
      if (repeated || recent.size() == kRecentPrimerListCount) {
        reading.contentsChanged = true;
      } else {
        recent.push_back(reference);
      }
    }
    if (end == std::string_view::npos) break;
    start = end + separator.size();
  }
}

// A missing number reads as 0, like every number of the file, and is then brought inside
// the range the preferences window allows.
std::int64_t presetNumber(const Tagged& preset, std::string_view tag, const IntegerRange& range) {
  const auto value = entry(preset, tag);
  return range.clamp(value ? textToInteger(value->text) : 0);
}

MATCH_preset readPreset(const Tagged& block) {
  MATCH_preset preset;
  preset.Name = textOf(block, "preset_name");
  preset.Comment = textOf(block, "preset_comment");
  preset.SeedSize = presetNumber(block, "SeedSize", kSeedSizeRange);
  preset.SeedSlide = presetNumber(block, "SeedSlide", kSeedSlideRange);
  preset.StrongCutOff = presetNumber(block, "StrongCutOff", kStrongCutOffRange);
  preset.WeakCutOff = presetNumber(block, "WeakCutOff", kWeakCutOffRange);
  preset.PrimingLength = presetNumber(block, "PrimingLength", kPrimingLengthRange);
  return preset;
}

// Presets missing or cut short leave the standard ones, and a chosen index outside the
// presets read chooses the first, so that a PCR run always has a preset.
void readPresets(const Tagged& file, PreferencesReading& reading) {
  Preferences& values = reading.values;
  values.Pref_Presets.clear();
  values.Choosen_preset = 0;
  if (const auto block = entry(file, "Match_presets")) {
    for (const Tagged& preset : entries(*block, "preset")) {
      values.Pref_Presets.push_back(readPreset(preset));
    }
    values.Choosen_preset = textToInteger(textOf(*block, "default_preset"));
  }
  values.Edited_preset = values.Choosen_preset;
  if (keepPresetsValid(values)) reading.contentsChanged = true;
}

void readThreshold(const Tagged& file, std::string_view tag, const IntegerRange& range,
                   std::int64_t standard, std::int64_t& value) {
  const auto stored = numberOf(file, tag);
  value = stored ? range.clamp(*stored) : standard;
}

void readThresholds(const Tagged& file, Preferences& values) {
  const Preferences standard;
  readThreshold(file, "EndPrimerDimerLength", kEndPrimerDimerLengthRange,
                standard.EndPrimerDimerLength, values.EndPrimerDimerLength);
  readThreshold(file, "GCmin", kGCRange, standard.GCmin, values.GCmin);
  readThreshold(file, "GCmax", kGCRange, standard.GCmax, values.GCmax);
  readThreshold(file, "TMmin", kTMRange, standard.TMmin, values.TMmin);
  readThreshold(file, "TMmax", kTMRange, standard.TMmax, values.TMmax);
  readThreshold(file, "DegAnalysisLimit", kDegAnalysisLimitRange, standard.DegAnalysisLimit,
                values.DegAnalysisLimit);
}

// Each value takes its default when missing or unreadable and is brought inside its limits;
// conditions that leave no cation at all (a hand-edited file) are the defaults, so that no
// melting temperature is ever computed without salt.
double readConcentrationEntry(const Tagged& block, std::string_view tag, ConcentrationLimits limits,
                              double standard) {
  const auto value = entry(block, tag);
  const auto read = value ? readConcentration(value->text) : std::nullopt;
  return read ? std::clamp(*read, limits.min, limits.max) : standard;
}

void readConditions(const Tagged& file, Preferences& values) {
  const ReactionConditions standard;
  values.Conditions = standard;
  const auto block = entry(file, "ReactionConditions");
  if (!block) return;
  ReactionConditions& c = values.Conditions;
  c.monovalentMilliMolar = readConcentrationEntry(*block, "Monovalent", kMonovalentLimits,
                                                  standard.monovalentMilliMolar);
  c.divalentMilliMolar =
      readConcentrationEntry(*block, "Divalent", kDivalentLimits, standard.divalentMilliMolar);
  c.dntpMilliMolar = readConcentrationEntry(*block, "dNTP", kDntpLimits, standard.dntpMilliMolar);
  c.oligoNanoMolar = readConcentrationEntry(*block, "Oligo", kOligoLimits, standard.oligoNanoMolar);
  if (sodiumEquivalentMilliMolar(c) <= 0.0) c = standard;
}

void readDesignDefaults(const Tagged& file, Preferences& values) {
  for (auto [tag, value] :
       {std::pair{"PrimerLengthMin", &values.PrimerLengthMin},
        std::pair{"PrimerLengthMax", &values.PrimerLengthMax}, std::pair{"dTM", &values.dTM},
        std::pair{"Qmin", &values.Qmin}, std::pair{"PairNumber", &values.PairNumber}}) {
    if (const auto stored = numberOf(file, tag)) *value = *stored;
  }
}

std::vector<std::string_view> fieldsOf(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = text.find(',');
    fields.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

// Four numbers: left, top, width, height; a window without width or height is no window.
std::optional<WindowBounds> readBounds(const Tagged& file) {
  const auto value = entry(file, "MainWindowBounds");
  if (!value) return std::nullopt;
  const std::vector<std::string_view> fields = fieldsOf(value->text);
  if (fields.size() != 4) return std::nullopt;
  std::int64_t numbers[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const auto number = wholeNumber(fields[i], true);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return WindowBounds{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// One width per column of the primer list, the first (the tick box) not hidden.
bool usableColumnWidths(std::string_view widths) {
  const std::vector<std::string_view> fields = fieldsOf(widths);
  if (fields.size() != static_cast<std::size_t>(kPrimerColumnCount)) return false;
  for (std::string_view field : fields) {
    if (!wholeNumber(field)) return false;
  }
  return *wholeNumber(fields.front()) > 0;
}

void readWindow(const Tagged& file, PreferencesReading& reading) {
  Preferences& values = reading.values;
  values.MainWindowBounds = readBounds(file);
  const auto splitter = numberOf(file, "MainWindowSplitterHTop");
  values.MainWindowSplitterHTop = splitter && *splitter > 0 ? *splitter : kDefaultSplitterTop;
  const std::string widths = textOf(file, "PrimerListBoxColumnWidths");
  values.PrimerListBoxColumnWidths =
      reading.storedVersion > kOldestKeptColumnWidths && usableColumnWidths(widths)
          ? widths
          : std::string(kDefaultColumnWidths);
}

// A flag keeps its current value when its entry is missing.
void readFlags(const Tagged& file, Preferences& values) {
  if (const auto help = entry(file, "HelpTag")) values.HelpTagIsActive = trimmed(help->text) == "1";
  if (const auto panel = entry(file, "AutomaticInfoPanel")) {
    values.AutomaticInfoPanel = textToNumber(panel->text) > 0;
  }
  if (const auto weak = entry(file, "WeakMatchOption")) {
    values.WeakMatchOption = equalsIgnoringCase(trimmed(weak->text), "true");
  }
}

void readShortcuts(const Tagged& file, Preferences& values) {
  values.CustomMenuShortCuts.clear();
  const auto table = entry(file, "CustomMenuShortCuts");
  if (!table) return;
  for (const Tagged& row : entries(*table, "menu")) {
    values.CustomMenuShortCuts.push_back({textOf(row, "menu_name"), textOf(row, "menu_path"),
                                          textOf(row, "menu_Key"), textOf(row, "menu_Mod1"),
                                          textOf(row, "menu_Mod2")});
  }
}

void readFontSizes(const Tagged& file, Preferences& values) {
  values.UserFontSizes.clear();
  const auto sizes = entry(file, "UserfontSizes");
  if (!sizes) return;
  for (const Tagged& element : entries(*sizes, "element")) {
    const std::string text = unescapeMarkup(element.text);
    const auto colon = text.find(':');
    if (colon != std::string::npos) {
      values.UserFontSizes[text.substr(0, colon)] = text.substr(colon + 1);
    }
  }
}

void readOtherEntries(const Tagged& file, Preferences& values,
                      const PreferencesReadOptions& options) {
  values.bdlg = textOf(file, "bdlg");
  values.MyBenchmark = {};
  if (const auto bench = entry(file, "bench")) values.MyBenchmark.LS = textOf(*bench, "LS");
  const std::string enzymes = textOf(file, "REfile");
  if (resolveFileReference(enzymes, options.fileExists)) values.RestrictionEnzymeSaveInfo = enzymes;
}

}  // namespace

PreferencesReading readPreferences(std::string_view text, const Preferences& current,
                                   const PreferencesReadOptions& options) {
  const std::string folded = foldCase(text);
  const Tagged file{text, folded};
  PreferencesReading reading;
  reading.values = current;
  Preferences& values = reading.values;

  reading.storedVersion = parseVersionNumber(textOf(file, "Version"));
  reading.tooRecent = parseVersionNumber(options.appVersion) < reading.storedVersion;

  readDefaultPrimerList(file, values, options);
  if (options.loadRecent) readRecentPrimerLists(file, reading, options);
  readPresets(file, reading);
  readThresholds(file, values);
  readConditions(file, values);
  readFlags(file, values);
  readDesignDefaults(file, values);
  readWindow(file, reading);
  readOtherEntries(file, values, options);
  readShortcuts(file, values);
  readFontSizes(file, values);

  if (reading.storedVersion < kOldestKeptPreferences) {
    CreateStandardPref(values);
    reading.resetToStandard = true;
  }
  return reading;
}

}  // namespace quillon
