/*
 * Checks that version text parses into three numbers compared field by field, that missing,
 * non-numeric or negative fields read as 0 and extra fields are dropped, and that versionText
 * writes the fields back joined by dots.
 */
#include "engine/sequence/version_compare.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(VersionCompare, ComparesFieldByFieldAsNumbers) {
  // Deleting the dots would read 1.8.10 as 1810 > 190 and 1.10.0 as 110 < 190.
  EXPECT_LT(parseVersionNumber("1.8.10"), parseVersionNumber("1.9.0"));
  EXPECT_GT(parseVersionNumber("1.10.0"), parseVersionNumber("1.9.0"));
  EXPECT_LT(parseVersionNumber("1.8.1"), parseVersionNumber("1.8.2"));
  EXPECT_EQ(parseVersionNumber(" 1.8.2"), (VersionNumber{1, 8, 2}));
}

TEST(VersionCompare, MissingOrOddFieldsReadAsZero) {
  EXPECT_EQ(parseVersionNumber("1.9"), (VersionNumber{1, 9, 0}));
  EXPECT_EQ(parseVersionNumber(""), (VersionNumber{}));
  // x reads 0, 2b keeps its leading 2, and the fourth field is ignored.
  EXPECT_EQ(parseVersionNumber("x.2b.7.4"), (VersionNumber{0, 2, 7}));
  EXPECT_EQ(parseVersionNumber("-1.9.-2"), (VersionNumber{0, 9, 0}));
  EXPECT_EQ(versionText({1, 10, 3}), "1.10.3");
}

}  // namespace
}  // namespace quillon
