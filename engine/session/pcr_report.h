#pragma once

#include <string>

#include "engine/session/pcr_run.h"
#include "engine/texts/match_queue_texts.h"

namespace quillon {

// A PCR run told in plain text, as the information panel shows it until the map draws the
// run: the warnings, each product with its figures, then every primer site with its
// alignment.
std::string PcrRunReport(const PcrRunResult& result, const MatchQueueTexts& texts = {});

}  // namespace quillon
