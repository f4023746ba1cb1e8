/*
 * Replaces placeholders in interface texts in a single left-to-right scan. At each position,
 * placeholderAtFront picks the longest placeholder that starts there. A chosen value is copied
 * into the result and never scanned again. replacePlaceholder is the one-placeholder case of
 * replacePlaceholders.
 */
#include "engine/texts/placeholders.h"

namespace quillon {
namespace {

// The placeholder that starts at the front of rest, the longest when several do; nullptr if none.
const PlaceholderValue* placeholderAtFront(std::string_view rest,
                                           std::initializer_list<PlaceholderValue> values) {
  // The pointer points into the array behind the initializer_list. Copying the list does not copy
  // that array, so the pointer stays valid for the caller's whole call.
  const PlaceholderValue* found = nullptr;
  for (const PlaceholderValue& candidate : values) {
    // An empty placeholder would match at every position without consuming any text, so it is
    // never chosen.
    if (candidate.placeholder.empty() || !rest.starts_with(candidate.placeholder)) continue;
    // The strict ">" keeps the first of two placeholders of equal length.
    if (found == nullptr || candidate.placeholder.size() > found->placeholder.size()) {
      found = &candidate;
    }
  }
  return found;
}

}  // namespace

std::string replacePlaceholder(std::string_view text, std::string_view placeholder,
                               std::string_view value) {
  return replacePlaceholders(text, {{placeholder, value}});
}

std::string replacePlaceholders(std::string_view text,
                                std::initializer_list<PlaceholderValue> values) {
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  // Every step moves i forward by at least one, so the scan ends. For "##FILE## ##" with
  // {"##FILE##","a.txt"} and {"##","Ctrl"}, the result is "a.txt Ctrl".
  while (i < text.size()) {
    if (const PlaceholderValue* match = placeholderAtFront(text.substr(i), values)) {
      result.append(match->value);
      // Skipping the whole placeholder stops its own characters from starting another match.
      i += match->placeholder.size();
    } else {
      result += text[i];
      ++i;
    }
  }
  return result;
}

}  // namespace quillon
