// The main of every test suite: gtest with the log watch (tests/support/LogWatch.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/LogWatch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  fdtest::InstallLogWatch();
  return RUN_ALL_TESTS();
}
