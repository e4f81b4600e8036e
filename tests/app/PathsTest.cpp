/*
 * Feeds pairs of XDG and home values to Paths::ConfigDir and Paths::DataDir and compares the
 * results as text. The values are passed as arguments, so the cases set no environment variables.
 * An absolute XDG value wins, otherwise the default folder under an absolute home is used, and
 * with neither the path is empty.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/Paths.h"

namespace {

struct PathCase {
  const char* xdg;
  const char* home;
  const char* config;
  const char* data;
};

// GoogleTest calls this to describe a failing case; streaming a null const char* is undefined,
// hence the substitutes.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << "xdg=" << (c.xdg ? c.xdg : "(unset)") << " home=" << (c.home ? c.home : "(unset)");
}

class PathsResolve : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathsResolve, FollowsTheXdgRules) {
  const PathCase& c = GetParam();
  EXPECT_EQ(Paths::ConfigDir(c.xdg, c.home).string(), c.config);
  EXPECT_EQ(Paths::DataDir(c.xdg, c.home).string(), c.data);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PathsResolve,
    ::testing::Values(PathCase{"/x", "/home/u", "/x/fortune-desk", "/x/fortune-desk"},
                      PathCase{nullptr, "/home/u", "/home/u/.config/fortune-desk", "/home/u/.local/share/fortune-desk"},
                      PathCase{"", "/home/u", "/home/u/.config/fortune-desk", "/home/u/.local/share/fortune-desk"},
                      // A relative XDG value is invalid and must be ignored.
                      PathCase{"rel/dir", "/home/u", "/home/u/.config/fortune-desk",
                               "/home/u/.local/share/fortune-desk"},
                      PathCase{nullptr, nullptr, "", ""}, PathCase{nullptr, "relative-home", "", ""},
                      PathCase{"/x", nullptr, "/x/fortune-desk", "/x/fortune-desk"}));

}  // namespace
