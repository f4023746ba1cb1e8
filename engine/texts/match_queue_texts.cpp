/*
 * Looks up the four match-queue words once in the shared table, so callers read plain strings; a
 * key missing from the defaults gives back its full key.
 */
#include "engine/texts/match_queue_texts.h"

namespace quillon {

MatchQueueTexts MatchQueueTexts::from(const LocalizedTexts& texts) {
  MatchQueueTexts words;
  words.TShortLabelPrimer = texts.Mulltilinguisme("TShortLabelPrimer");
  words.TShortTarget = texts.Mulltilinguisme("TShortTarget");
  words.TColon = texts.Mulltilinguisme("TColon");
  words.TToomuchMatches = texts.Mulltilinguisme("TToomuchMatches");
  return words;
}

}  // namespace quillon
