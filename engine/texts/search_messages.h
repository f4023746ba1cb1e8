#pragma once

#include <string>
#include <string_view>

#include "engine/texts/localized_texts.h"

namespace quillon {

// What a search in the target or in the primer list says when it finds nothing: the searched
// text in double quotes followed by TpasTrouve while nothing had been found yet, and
// TPasdAutresOccurences once an earlier search found something (the user is stepping through
// the matches and has passed the last one).
std::string SearchNotFoundMessage(std::string_view text, bool hadMatchBefore,
                                  const LocalizedTexts& texts);

}  // namespace quillon
