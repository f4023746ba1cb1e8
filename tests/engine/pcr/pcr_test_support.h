/*
 * Helpers that build primer rows and search settings from the standard presets, so each test
 * changes only the fields it checks.
 */
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "engine/hybridisation/match_preset.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/pcr_search.h"
#include "tests/support/random_bases.h"

namespace quillon::testing {

// Only the sequence, the ID and the melting temperature text vary; the fourth and fifth fields are
// always "0000001" and empty.
inline CheckedPrimer primerRow(std::string sequence, std::string ID, std::string tm = "58") {
  return CheckedPrimer{std::move(sequence), std::move(ID), std::move(tm), "0000001", ""};
}

// One of the standard presets, searched on one thread with no match limit.
inline PcrSearchSettings standardSettings(int preset) {
  PcrSearchSettings settings;
  settings.preset = standardMatchPresets()[static_cast<std::size_t>(preset)];
  settings.MatchMaxNumber = 0;
  settings.threads = 1;
  return settings;
}

// These values index standardMatchPresets(), so their order must follow that list.
inline constexpr int kSmart = 0;
inline constexpr int kClassic = 1;
inline constexpr int kFastAndFurious = 2;

}  // namespace quillon::testing
