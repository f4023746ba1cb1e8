/*
 * Converts values to and from the entity form used in the tagged-text files. escapeMarkup writes
 * the three entities inline, while unescapeMarkup matches them against the kEntities table; both
 * return the input unchanged when it holds nothing to convert.
 */
#include "engine/sequence/markup_escape.h"

#include <array>
#include <utility>

namespace quillon {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 3> kEntities{{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
}};

}  // namespace

std::string escapeMarkup(std::string_view text) {
  if (text.find_first_of("&<>") == std::string_view::npos) return std::string(text);
  std::string escaped;
  // Sixteen extra bytes leave room for a few entities before the string has to grow; more escapes
  // still work, with reallocation.
  escaped.reserve(text.size() + 16);
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string unescapeMarkup(std::string_view text) {
  // Only an "&" can begin an entity, so text without one is copied as it is.
  if (text.find('&') == std::string_view::npos) return std::string(text);
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '&') {
      for (const auto& [entity, character] : kEntities) {
        // The entity is compared at the "&" and the scan resumes past it, so one pass undoes one
        // level of escaping: "&amp;lt;" gives "&lt;", not "<".
        if (text.substr(i, entity.size()) == entity) {
          plain += character;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    // An "&" that starts no known entity, such as "&copy;", is copied as an ordinary character.
    if (!replaced) plain += text[i++];
  }
  return plain;
}

}  // namespace quillon
