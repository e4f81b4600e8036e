// An offscreen frame of the trading desk at the trade station, at 1080 x 1920 and 540 x 960.
// Budget: at most 8 ms at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace engine;

void BM_DeskFrame(benchmark::State& state) {
  Log::SetEnabled(false);
  {
    Engine eng;
    FontLibrary fonts;
    eng.SetPrefs(std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>()));
    eng.SetRandom(std::make_unique<RandomSource>(7));
    eng.SetAudio(std::make_unique<NullAudioDevice>());
    eng.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(fonts));
    PlayerPrefs::SetInt("firstrun", 1);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("longmoney", "1000");
    RegisterGameScenes();
    SceneManager::LoadSceneNow(0);
    HeadlessDriver drv(eng);
    drv.Advance(1.0f);
    if (UIManager::instance) UIManager::instance->PlayGame();
    drv.Advance(3.0f);  // the camera reaches the trade station and the chart flows
    Offscreen off(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    off.Render(eng, fonts);
    // The same frame each time: a moving day would measure a different picture every run.
    for (auto _ : state) off.Render(eng, fonts);
  }
  Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
