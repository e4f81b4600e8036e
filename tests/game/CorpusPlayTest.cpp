// Every save of the reader's fuzz corpus, loaded and played: the trading day, the mine, home and
// the statistics, under the sanitizers of the test build. A save the reader accepts must never
// lead to undefined behaviour (an overflow from its largest values, a read out of range).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogWatch.h"

namespace {

namespace fs = std::filesystem;
using Scenes = UIManager::Scenes;

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(FD_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "prefs"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CorpusPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusPlay, LoadsAndPlaysWithoutUndefinedBehaviour) {
  // Some saves of the corpus are unreadable on purpose: the store says so and starts afresh.
  fdtest::AllowErrorLine("could not be read");
  std::ifstream in(fs::path(FD_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "prefs" / GetParam(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  GameHarness h(text.str());
  h.Boot();
  h.Advance(1.0f);
  for (Scenes s : {Scenes::BitcoinMining, Scenes::Home, Scenes::Gameplay}) {
    h.ui().SelectScene(s);
    h.Advance(1.5f);
  }
  h.ui().OpenStats();
  h.Advance(1.0f);
  h.engine().SendQuit();
  EXPECT_FALSE(h.log().Contains("Fault in")) << h.log().Text();
}

INSTANTIATE_TEST_SUITE_P(Saves, CorpusPlay, ::testing::ValuesIn(CorpusFiles()), [](const auto& info) {
  std::string name = info.param.substr(0, info.param.find('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
