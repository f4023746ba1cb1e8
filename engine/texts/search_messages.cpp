/*
 * Puts together the message shown when a search finds nothing.
 */
#include "engine/texts/search_messages.h"

namespace quillon {

std::string SearchNotFoundMessage(std::string_view text, bool hadMatchBefore,
                                  const LocalizedTexts& texts) {
  if (hadMatchBefore) return texts.Mulltilinguisme("TPasdAutresOccurences");
  // The searched text is quoted exactly as given. For GAATTC the message is "\"GAATTC\" " followed
  // by the TpasTrouve text.
  return "\"" + std::string(text) + "\" " + texts.Mulltilinguisme("TpasTrouve");
}

}  // namespace quillon
