// The main of every test suite: gtest with the log watch (tests/support/LogWatch.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/LogWatch.h"

// LeakSanitizer reads this hook at exit. fontconfig keeps a few bytes of its parsed
// configuration for the life of the process even after FcConfigDestroy; that is the library's,
// not ours, and would fail any test that looks a glyph up in the fallback faces.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  fdtest::InstallLogWatch();
  return RUN_ALL_TESTS();
}
