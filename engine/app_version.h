#pragma once

#include <string>

namespace quillon {

// "major.minor.bug" of this build, as list and preferences files record it.
std::string getAppVersionNumber();

}  // namespace quillon
