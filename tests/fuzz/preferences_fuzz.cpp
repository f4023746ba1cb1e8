#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/preferences_file.h"

// Any bytes read as preferences give a usable preset, and what was read is written so that
// it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quillon::PreferencesReadOptions options;
  options.appVersion = "1.9.0";
  options.fileExists = [](const std::filesystem::path&) { return true; };
  const quillon::PreferencesReading reading = quillon::readPreferences(text, {}, options);
  (void)quillon::chosenPreset(reading.values);
  const quillon::PreferencesReading again =
      quillon::readPreferences(quillon::preferencesText(reading.values, "1.9.0"), {}, options);
  if (!(again.values == reading.values)) std::abort();
  return 0;
}
