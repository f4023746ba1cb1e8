/*
 * Builds the refusal of an over-long primer list: the limit, with grouped digits, replaces
 * ##LIMIT## in the text, and the result is thrown as a UserError.
 */
#include "engine/primers/too_many_primers.h"

#include "engine/io/input_limits.h"
#include "engine/user_error.h"

namespace quillon {

void refuseTooManyPrimers(const PrimerListTexts& texts, std::int64_t maxPrimers) {
  throw UserError(
      fillPlaceholder(texts.TPrimerListTooLong, "##LIMIT##", groupedDigits(maxPrimers)));
}

}  // namespace quillon
