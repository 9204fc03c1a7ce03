// A broken invariant is a fault of the program: a debug build stops where it happened, a
// release build says where on standard error and goes on.

#include <gtest/gtest.h>

#include <string>

#include "errors/bug.hpp"

namespace vornix {
namespace {

int Checked(int lanes) {
  VORNIX_BUG_IF(lanes > 64, "too many lanes");
  return lanes;
}

TEST(Bug, AHoldingInvariantCostsNothingAndSaysNothing) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Checked(64), 64);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

#ifndef NDEBUG
TEST(BugDeathTest, ABrokenInvariantStopsADebugBuildNamingThePlace) {
  EXPECT_DEATH(Checked(65),
               "internal error at .*test_bug.cpp:[0-9]+: too many lanes \\(lanes > 64\\)");
}
#else
TEST(Bug, ABrokenInvariantIsLoggedInAReleaseBuild) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Checked(65), 65);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("internal error at "), std::string::npos) << said;
  EXPECT_NE(said.find("too many lanes (lanes > 64)"), std::string::npos) << said;
}
#endif

}  // namespace
}  // namespace vornix
