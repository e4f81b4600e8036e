// A trading day simulated headless at 60 frames per second: the desk scene with its chart
// flowing, the player buying and selling, days ending and the next day's scene being built.
// Budget: at least 200,000 frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/trading/GameManager.h"
#include "game/trading/Window_Graph.h"

namespace {

using namespace engine;

class TradingDaySim {
 public:
  TradingDaySim() {
    Log::SetEnabled(false);
    engine_.SetPrefs(std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>()));
    engine_.SetRandom(std::make_unique<RandomSource>(7));
    engine_.SetAudio(std::make_unique<NullAudioDevice>());
    PlayerPrefs::SetInt("firstrun", 1);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("longmoney", "1000");
    RegisterGameScenes();
    SceneManager::LoadSceneNow(0);
    StartDay();
  }
  ~TradingDaySim() { Log::SetEnabled(true); }
  int days() const { return days_; }

  // One frame of the day; a decided day starts the same day again.
  void Frame() {
    driver_.Frame();
    ++frames_;
    UIManager* ui = UIManager::instance;
    GameManager* gm = GameManager::instance;
    if (!ui || !gm) return;
    // The player trades: buys low, sells on a rise.
    if (frames_ % 45 == 0) ui->ClickButton(ui->isBought ? 1 : 0);
    if (gm->window_Graph && !gm->window_Graph->IsFlowing() && frames_ > 200 &&
        ui->menuSelect != UIManager::MenuSelect::gameplay) {
      StartDay();
    }
  }

 private:
  void StartDay() {
    // Keep the day and the cash the same for every simulated day.
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("longmoney", "1000");
    SceneManager::LoadSceneNow(1);
    for (int i = 0; i < 120 && !(UIManager::instance && GameManager::instance); ++i) driver_.Frame();
    driver_.Frames(2);
    if (UIManager::instance) UIManager::instance->PlayGame();
    frames_ = 0;
    ++days_;
  }

  Engine engine_;
  HeadlessDriver driver_{engine_};
  int frames_ = 0;
  int days_ = 0;
};

void BM_TradingDayFrame(benchmark::State& state) {
  TradingDaySim sim;
  for (auto _ : state) sim.Frame();
  state.counters["days"] = sim.days();
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TradingDayFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
