// A fault that stops a frame half way, and what the save holds afterwards: the newest whole
// state (a commit made in that frame included), never the half-done change, never anything
// older written over a newer commit. And the start's clean-up of temporaries left by a kill.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/app/TempDir.h"
#include "tests/support/LogWatch.h"

namespace {

namespace fs = std::filesystem;

class FatalPath : public ::testing::Test {
 protected:
  void SetUp() override { settings = dir.Write("settings.toml", "[window]\nscale = 0.5\n"); }
  void TearDown() override { GameApp::AfterStepForTests() = nullptr; }
  int Run(int frames) {
    std::ostringstream out;
    std::vector<std::string> args{"fortune-desk", "--headless",      "--frames",   std::to_string(frames),
                                  "--config",     settings.string(), "--data-dir", (dir / "data").string()};
    return GameApp::Run(args, out, err);
  }
  // In frame `at`, runs `fn` on the store and then throws, as a bug outside any component would.
  void FaultIn(int at, std::function<void(engine::PrefsStore&)> fn) {
    GameApp::AfterStepForTests() = [at, fn, n = 0](engine::Engine& e) mutable {
      if (++n != at) return;
      fn(e.prefs());
      throw std::runtime_error("planted fatal fault");
    };
  }
  nlohmann::json OnDisk() {
    std::ifstream in(dir / "data" / "prefs.json");
    return nlohmann::json::parse(in);
  }
  TempDir dir;
  fs::path settings;
  std::ostringstream err;
};

TEST_F(FatalPath, TheHalfDoneFrameIsNotSaved) {
  fdtest::ExpectErrorLine("planted fatal fault");
  FaultIn(30, [](engine::PrefsStore& s) { s.SetInt("probe", 99); });
  EXPECT_EQ(Run(60), GameApp::kExitFailure);
  EXPECT_NE(err.str().find("planted fatal fault"), std::string::npos) << err.str();
  const auto disk = OnDisk();
  EXPECT_FALSE(disk["ints"].contains("probe")) << disk.dump();
  // What the last whole frame left is there.
  EXPECT_FALSE(disk["ints"].empty() && disk["strings"].empty()) << disk.dump();
}

TEST_F(FatalPath, ACommitOfTheFaultingFrameIsNotWrittenOver) {
  fdtest::ExpectErrorLine("planted fatal fault");
  FaultIn(30, [](engine::PrefsStore& s) {
    s.SetInt("probe", 7);
    ASSERT_TRUE(s.Save());
    s.SetString("half", "done");
  });
  EXPECT_EQ(Run(60), GameApp::kExitFailure);
  const auto disk = OnDisk();
  EXPECT_EQ(disk["ints"]["probe"], 7) << disk.dump();
  EXPECT_FALSE(disk["strings"].contains("half")) << disk.dump();
}

TEST_F(FatalPath, AStartRemovesTheTemporariesAKillLeft) {
  dir.Write("data/prefs.json.tmp-99999-1", "{\"version\":1");
  dir.Write("data/prefs.json.bak-tmp-99999-1", "{}");
  EXPECT_EQ(Run(1), GameApp::kExitOk) << err.str();
  EXPECT_FALSE(fs::exists(dir / "data" / "prefs.json.tmp-99999-1"));
  EXPECT_FALSE(fs::exists(dir / "data" / "prefs.json.bak-tmp-99999-1"));
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.json"));
}

}  // namespace
