/*
 * Fills named placeholders in user texts and throws the error for a primer list over its size
 * limit.
 */
#include "engine/primers/primer_list_texts.h"

#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {

std::string fillPlaceholder(std::string text, std::string_view placeholder,
                            std::string_view value) {
  if (placeholder.empty()) return text;
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

void refuseTooManyPrimers(const PrimerListTexts& texts, std::int64_t maxPrimers) {
  throw UserError(
      fillPlaceholder(texts.TPrimerListTooLong, "##LIMIT##", groupedDigits(maxPrimers)));
}

}  // namespace quillon
