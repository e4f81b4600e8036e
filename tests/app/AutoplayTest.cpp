// The autoplay run's command line, its plot and a whole short run through the program.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "app/BalancePlot.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "tests/app/TempDir.h"

namespace {

struct ArgsCase {
  std::vector<std::string> args;
  std::optional<int> exit;
};

class AutoplayArgs : public testing::TestWithParam<ArgsCase> {};

TEST_P(AutoplayArgs, AreCheckedBeforeAnythingRuns) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.begin(), "fortune-desk");
  CommandLine cl;
  std::ostringstream out, err;
  EXPECT_EQ(CommandLine::Parse(args, cl, out, err), GetParam().exit) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoplayArgs,
                         testing::Values(ArgsCase{{"--headless", "--autoplay", "5"}, std::nullopt},
                                         ArgsCase{{"--headless", "--autoplay", "5", "--strategy", "greedy", "--report",
                                                   "r.csv", "--plot", "p.png", "--seed", "3"},
                                                  std::nullopt},
                                         ArgsCase{{"--autoplay", "5"}, std::nullopt},         // in the window
                                         ArgsCase{{"--autoplay", "5", "--frames", "60"}, 2},  // ends by days
                                         ArgsCase{{"--headless", "--autoplay", "5", "--screenshot", "x.png"}, 2},
                                         ArgsCase{{"--headless", "--autoplay", "0"}, 2},  // at least one day
                                         ArgsCase{{"--headless", "--autoplay", "5", "--strategy", "lazy"},
                                                  2},                                         // unknown strategy
                                         ArgsCase{{"--headless", "--report", "r.csv"}, 2}));  // only with --autoplay

AutoplayDay Day(int32_t day, int64_t cash, int64_t worth) {
  AutoplayDay d;
  d.day = day;
  d.cash = cash;
  d.netWorth = worth;
  return d;
}

struct ScaleCase {
  std::vector<AutoplayDay> days;
  bool log;
};

class PlotScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(PlotScale, IsLogarithmicWhenTheValuesSpanMoreThanThreeDecades) {
  EXPECT_EQ(BalancePlot::WantsLogScale(GetParam().days), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotScale,
                         testing::Values(ScaleCase{{Day(1, 100, 100), Day(2, 100000, 100000)}, false},
                                         ScaleCase{{Day(1, 100, 100), Day(2, 100000, 100001)}, true},
                                         ScaleCase{{Day(1, 0, 0), Day(2, 900, 900)}, false}, ScaleCase{{}, false}));

// Counts pixels near a colour.
int CountNear(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  int n = 0;
  auto* px = static_cast<Uint8*>(rgb->pixels);
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x) {
      const Uint8* p = px + y * rgb->pitch + x * 4;
      if (std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12) ++n;
    }
  SDL_FreeSurface(rgb);
  return n;
}

TEST(BalancePlotImage, IsAPngOfTheAskedSizeShowingBothLines) {
  TempDir dir;
  std::vector<AutoplayDay> days;
  for (int i = 1; i <= 200; ++i) days.push_back(Day(i, 100 * i, 150 * i * i));
  engine::FontLibrary fonts;
  const std::string path = (dir.path() / "plot.png").string();
  std::string error;
  ASSERT_TRUE(BalancePlot::Write(days, "test", fonts, path, error, 1200, 800)) << error;
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 1200);
  EXPECT_EQ(s->h, 800);
  // The gold cash line and the green net-worth line both cross the plot (beyond their legend swatches).
  EXPECT_GT(CountNear(s, 0xF5, 0xB8, 0x41), 2000);
  EXPECT_GT(CountNear(s, 0x2E, 0xCC, 0x71), 2000);
  SDL_FreeSurface(s);
}

TEST(BalancePlotImage, RefusesAnEmptyRun) {
  engine::FontLibrary fonts;
  std::string error;
  EXPECT_FALSE(BalancePlot::Write({}, "t", fonts, "/tmp/never.png", error));
  EXPECT_FALSE(error.empty());
}

TEST(AutoplayProgram, WritesTheReportAndThePlotAndLeavesNoSave) {
  TempDir dir;
  const std::string report = (dir.path() / "r.csv").string(), plot = (dir.path() / "p.png").string();
  std::ostringstream out, err;
  const int code = GameApp::Run({"fortune-desk", "--headless", "--autoplay", "8", "--config", "/dev/null", "--report",
                                 report, "--plot", plot, "--data-dir", dir.path().string()},
                                out, err);
  ASSERT_EQ(code, 0) << err.str();
  std::ifstream csv(report);
  std::string line;
  int rows = 0;
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, 9);  // the header and eight days
  EXPECT_TRUE(std::filesystem::exists(plot));
  EXPECT_NE(out.str().find("days played        8"), std::string::npos) << out.str();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json"));
}

// A window run draws every frame into a real (dummy-driver) window; a stop ends it like a closed
// window, with the summary of the days played so far.
TEST(AutoplayProgram, InTheWindowStopsCleanlyWithTheDaysPlayedSoFar) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  TempDir dir;
  const std::string config = dir.Write("settings.toml", "[window]\nscale = 0.25\n").string();
  std::thread stopper([] {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    GameApp::RequestStop();
  });
  std::ostringstream out, err;
  const int code = GameApp::Run({"fortune-desk", "--autoplay", "50", "--config", config, "--report",
                                 (dir / "r.csv").string(), "--data-dir", dir.path().string()},
                                out, err);
  stopper.join();
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_NE(out.str().find("days played"), std::string::npos) << out.str();
  EXPECT_TRUE(std::filesystem::exists(dir / "r.csv"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json"));
}

// The window run plays the same game as the headless one: same seed, same days, same CSV. A day
// drawn in a Debug build with sanitizers takes over a minute, so this runs on request
// (FD_WINDOW_AUTOPLAY=1).
TEST(AutoplayProgram, InTheWindowPlaysTheSameDaysAsHeadless) {
  if (!std::getenv("FD_WINDOW_AUTOPLAY")) GTEST_SKIP() << "set FD_WINDOW_AUTOPLAY=1 to play a day in a window";
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  TempDir dir;
  // A quarter-size window keeps the drawing cheap; what is drawn does not change the game.
  const std::string config = dir.Write("settings.toml", "[window]\nscale = 0.25\n").string();
  auto play = [&](bool headless, const std::string& report, std::string& err) {
    std::vector<std::string> args{"fortune-desk",     "--autoplay", "1",        "--seed", "5",
                                  "--config",         config,       "--report", report,   "--data-dir",
                                  dir.path().string()};
    if (headless) args.push_back("--headless");
    std::ostringstream out, errs;
    const int code = GameApp::Run(args, out, errs);
    err = errs.str();
    return code;
  };
  auto read = [](const std::filesystem::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  std::string err;
  ASSERT_EQ(play(false, (dir / "window.csv").string(), err), 0) << err;
  ASSERT_EQ(play(true, (dir / "headless.csv").string(), err), 0) << err;
  const std::string window = read(dir / "window.csv");
  EXPECT_EQ(std::count(window.begin(), window.end(), '\n'), 2) << window;  // the header and one day
  EXPECT_EQ(window, read(dir / "headless.csv"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json"));
}

}  // namespace
