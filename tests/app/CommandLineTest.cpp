/*
 * Checks how command-line arguments become options, without starting the game. The optional exit
 * code carries the main rule: empty means the program should go on, and a value means it should
 * end at once with that code. Help and version end with zero, mistakes with the usage code and a
 * reason on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace {

struct Parsed {
  std::optional<int> exit;
  CommandLine cl;
  std::string out, err;
};

// The program name is put in front because the parser expects a full argument list, as main would
// receive it.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "fortune-desk");
  Parsed p;
  std::ostringstream out, err;
  p.exit = CommandLine::Parse(args, p.cl, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, NoArgumentsMeansTheWindowedGame) {
  Parsed p = Parse({});
  EXPECT_FALSE(p.exit);
  EXPECT_FALSE(p.cl.headless);
  EXPECT_FALSE(p.cl.frames);
  EXPECT_FALSE(p.cl.seed);
  EXPECT_TRUE(p.cl.screenshot.empty());
}

TEST(CommandLine, ReadsEveryOption) {
  // The seed 4294967295 is the largest unsigned 32-bit value and must be accepted whole; the
  // mistakes below include one that no longer fits.
  Parsed p = Parse({"--headless", "--frames", "120", "--screenshot", "/tmp/a.png", "--data-dir", "/tmp/d", "--config",
                    "/tmp/s.toml", "--seed", "4294967295"});
  ASSERT_FALSE(p.exit) << p.err;
  EXPECT_TRUE(p.cl.headless);
  EXPECT_EQ(p.cl.frames, 120);
  EXPECT_EQ(p.cl.screenshot, "/tmp/a.png");
  EXPECT_EQ(p.cl.dataDir, "/tmp/d");
  EXPECT_EQ(p.cl.config, "/tmp/s.toml");
  EXPECT_EQ(p.cl.seed, 4294967295u);
}

TEST(CommandLine, VersionAndHelpPrintAndEndWithZero) {
  Parsed v = Parse({"--version"});
  EXPECT_EQ(v.exit, 0);
  EXPECT_NE(v.out.find(std::string("fortune-desk ") + FD_VERSION), std::string::npos) << v.out;
  Parsed h = Parse({"--help"});
  EXPECT_EQ(h.exit, 0);
  for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--config", "--seed", "--version"})
    EXPECT_NE(h.out.find(option), std::string::npos) << option;
}

class CommandLineMistake : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CommandLineMistake, EndsWithTheUsageCodeAndAReason) {
  Parsed p = Parse(GetParam());
  EXPECT_EQ(p.exit, CommandLine::kUsageError);
  EXPECT_FALSE(p.err.empty());
}

// The cases cover a value that is no number, a negative or missing value, a seed beyond 32 bits,
// an unknown option and a stray word.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineMistake,
    ::testing::Values(std::vector<std::string>{"--frames", "ten"}, std::vector<std::string>{"--frames", "-1"},
                      std::vector<std::string>{"--frames"}, std::vector<std::string>{"--seed", "-3"},
                      std::vector<std::string>{"--seed", "99999999999"}, std::vector<std::string>{"--fullscreen"},
                      std::vector<std::string>{"extra"}));

}  // namespace
