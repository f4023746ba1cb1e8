#include "engine/sequence/version_compare.h"

#include <algorithm>

#include "engine/sequence/number_text.h"

namespace quillon {
namespace {

// The text up to the next "." (or the end); `text` is left after that ".".
std::string_view takeField(std::string_view& text) {
  const std::size_t dot = text.find('.');
  const std::string_view field = text.substr(0, dot);
  text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  return field;
}

// A field reads as a whole number: "2b" is 2, "x" is 0. Fractions cannot occur because
// the dots have already split the text, and a version has no negative field, so "-1" is 0.
std::int64_t fieldNumber(std::string_view field) {
  return std::max<std::int64_t>(0, textToInteger(field));
}

}  // namespace

VersionNumber parseVersionNumber(std::string_view text) {
  VersionNumber version;
  version.major = fieldNumber(takeField(text));
  version.minor = fieldNumber(takeField(text));
  version.bug = fieldNumber(takeField(text));
  return version;
}

std::string versionText(const VersionNumber& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.bug);
}

}  // namespace quillon
