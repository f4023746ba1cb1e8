/*
 * Joins the build's major, minor and bug numbers from engine/version.h with points between them.
 */
#include "engine/app_version.h"

#include "engine/version.h"

namespace quillon {

std::string getAppVersionNumber() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionBug);
}

}  // namespace quillon
