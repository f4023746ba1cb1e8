#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quillon {

// A value for one placeholder of an interface text: "##FILENAME##", "##OTHER##", "@CAPS@", or the
// bare "##" where a shortcut's name goes.
struct PlaceholderValue {
  std::string_view placeholder;
  std::string_view value;
};

// The text with every occurrence of the placeholder replaced by the value. The value is not
// searched again, so a file name that happens to hold "##" is shown as it is.
std::string replacePlaceholder(std::string_view text, std::string_view placeholder,
                               std::string_view value);

// Several placeholders replaced in one pass, every occurrence of each. Where two placeholders
// start at the same place the longer one is taken ("##FILE##" before a bare "##").
std::string replacePlaceholders(std::string_view text,
                                std::initializer_list<PlaceholderValue> values);

}  // namespace quillon
