#pragma once

#include <string>
#include <string_view>

#include "engine/app_version.h"
#include "engine/prefs/file_reference.h"
#include "engine/prefs/preferences.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/version_compare.h"

namespace quillon {

// The preferences file: one line of tagged entries, read ignoring the letter case of tags.
//   <Version>1.9.0</Version><PrimerFile>/path/list.qpl</PrimerFile>
//   <Match_presets><preset><SeedSize>6</SeedSize><SeedSlide>7</SeedSlide>
//     <StrongCutOff>80</StrongCutOff><WeakCutOff>30</WeakCutOff><PrimingLength>16
//     </PrimingLength><preset_name>Smart</preset_name><preset_comment>..</preset_comment>
//     </preset>...<default_preset>0</default_preset></Match_presets>
//   <EndPrimerDimerLength>3</EndPrimerDimerLength><GCmin>40</GCmin><GCmax>60</GCmax>
//   <TMmin>50</TMmin><TMmax>68</TMmax><DegAnalysisLimit>256</DegAnalysisLimit>
//   <WeakMatchOption>false</WeakMatchOption><ReactionConditions><Monovalent>20</Monovalent>
//     <Divalent>1.5</Divalent><dNTP>0.2</dNTP><Oligo>250</Oligo></ReactionConditions>
//   <RecentPrimerList>/a.qpl<NextItem>/b.qpl</RecentPrimerList><HelpTag>1</HelpTag>
//   <PrimerLengthMin>19</PrimerLengthMin><PrimerLengthMax>24</PrimerLengthMax><dTM>3</dTM>
//   <Qmin>90</Qmin><PairNumber>100</PairNumber><MainWindowBounds>10,20,800,600
//   </MainWindowBounds><MainWindowSplitterHTop>346</MainWindowSplitterHTop>
//   <PrimerListBoxColumnWidths>20,20,...</PrimerListBoxColumnWidths><bdlg>..</bdlg>
//   <bench><LS>..</LS></bench><AutomaticInfoPanel>0</AutomaticInfoPanel>
//   <CustomMenuShortCuts><menu><menu_name>..</menu_name><menu_path>..</menu_path>
//     <menu_Key>..</menu_key><menu_Mod1>..</menu_Mod1><menu_Mod2>..</menu_Mod2></menu>...
//   </CustomMenuShortCuts><REfile>/path/enzymes.qrl</REfile>
//   <UserfontSizes><element>Infos:14</element>...</UserfontSizes>
// PrimerFile, MainWindowBounds, bdlg, bench, REfile and UserfontSizes are written only when
// they hold something, ReactionConditions only when they are not the defaults (concentrations
// in mM, the oligo's in nM). Texts are escaped as in primer list files, so that a path or a
// comment can never hold a tag or the "<NextItem>" separator.

// Files written before this version hold settings that no longer apply: reading one ends
// with the standard preferences.
inline constexpr VersionNumber kOldestKeptPreferences{1, 8, 7};
// Column widths stored before this version were for another set of columns.
inline constexpr VersionNumber kOldestKeptColumnWidths{1, 6, 2};

// The file's text, stamped with application version `appVersion`.
std::string preferencesText(const Preferences& preferences,
                            std::string_view appVersion = getAppVersionNumber());

struct PreferencesReadOptions {
  std::string appVersion = getAppVersionNumber();
  // Whether the recent primer lists are read; when not, the current ones stay.
  bool loadRecent = true;
  FileExists fileExists = regularFileExists;
};

struct PreferencesReading {
  Preferences values;
  VersionNumber storedVersion;  // 0.0.0 when the file names none
  // Written by a newer version: ask the user whether to quit ("Close") or go on with the
  // standard preferences ("Reinit pref"); see answerTooRecent.
  bool tooRecent = false;
  // Written before kOldestKeptPreferences: the standard preferences replaced those read,
  // and should be written at once.
  bool resetToStandard = false;
  // The values differ from the file's (a repeated recent list dropped, presets repaired):
  // the preferences are to be marked changed.
  bool contentsChanged = false;
};

// Reads a preferences file's text over `current` (the values held now): an entry that is
// missing, empty or not a number where one is expected keeps the documented default or
// the current value, and a number out of range is brought inside it. Accepts any bytes.
PreferencesReading readPreferences(std::string_view text, const Preferences& current = {},
                                   const PreferencesReadOptions& options = {});

}  // namespace quillon
