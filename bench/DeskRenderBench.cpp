// An offscreen frame of the trading desk at 1080 x 1920 and 540 x 960, with the camera still at
// the trade station and swinging between the trade and the exchange stations (a new picture
// every frame), and the floor it is held to: a plain span filler drawing the frame's triangles
// once each, flat, with no depth and no texture.
// Budgets: the swinging frame at most 8 ms at 1080 x 1920 and 3 ms at 540 x 960, within 1.5x
// of the floor. The frame times also give the 99th percentile and the slowest frame, and the
// raster threads used (the pool sized from the CPUs the process may run on, then the count its
// jobs use chosen from what the first ones cost; try `taskset -c 0,1`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/DepthRaster.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/RasterPool.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/trading/CameraScript.h"

namespace {

using namespace engine;

// The game at the trade station, the chart flowing.
struct Desk {
  Engine eng;
  FontLibrary fonts;
  std::unique_ptr<HeadlessDriver> drv;
  Desk() {
    eng.SetPrefs(std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>()));
    eng.SetRandom(std::make_unique<RandomSource>(7));
    eng.SetAudio(std::make_unique<NullAudioDevice>());
    eng.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(fonts));
    PlayerPrefs::SetInt("firstrun", 1);
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("longmoney", "1000");
    RegisterGameScenes();
    SceneManager::LoadSceneNow(0);
    drv = std::make_unique<HeadlessDriver>(eng);
    drv->Advance(1.0f);
    if (UIManager::instance) UIManager::instance->PlayGame();
    drv->Advance(3.0f);  // the camera reaches the trade station and the chart flows
  }
};

// Moves the camera a step along the swing between the trade and the exchange stations and back.
class Swing {
 public:
  explicit Swing(Transform* cam)
      : cam_(cam),
        fromPos_(cam->position()),
        fromRot_(cam->rotation()),
        toPos_(CameraScript::kExchangePosition),
        toRot_(Quaternion::Euler(CameraScript::kExchangeRotation.x, CameraScript::kExchangeRotation.y,
                                 CameraScript::kExchangeRotation.z)) {}
  void Step() {
    frame_ = (frame_ + 1) % 120;
    float t = 0.5f - 0.5f * std::cos(static_cast<float>(frame_) / 120.0f * 2 * kPi);
    cam_->SetPosition(Vector3::Lerp(fromPos_, toPos_, t));
    cam_->SetRotation(Quaternion::Slerp(fromRot_, toRot_, t));
  }

 private:
  static constexpr float kPi = 3.14159265f;
  Transform* cam_;
  Vector3 fromPos_;
  Quaternion fromRot_;
  Vector3 toPos_;
  Quaternion toRot_;
  int frame_ = 0;
};

void BM_DeskFrame(benchmark::State& state) {
  Log::SetEnabled(false);
  {
    Desk desk;
    bool swing = state.range(2) != 0;
    Offscreen off(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    off.Render(desk.eng, desk.fonts);
    Swing cam(Camera::main()->transform());
    // The raster pool's tuner times its first large jobs on different thread counts: the frames
    // measured are the ones after it has chosen.
    for (int i = 0; i < 200 && !RasterPool::Shared().tuner().settled(); ++i) {
      if (swing) cam.Step();
      off.Render(desk.eng, desk.fonts);
    }
    size_t filled = 0, frames = 0, redrawn = 0;
    std::vector<double> times;
    // The same world each time: a moving day would measure a different picture every run.
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      if (swing) cam.Step();
      off.Render(desk.eng, desk.fonts);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      if (!off.scene()->stats().frameReused) filled += off.scene()->drawList().pixelsFilled();
      redrawn += off.scene()->stats().canvasesRedrawn;
      ++frames;
    }
    state.counters["screens_filled"] =
        static_cast<double>(filled) / static_cast<double>(frames * static_cast<size_t>(off.width() * off.height()));
    // World screens drawn again a frame: the chart's own changes, and new texture sizes on the move.
    state.counters["canvases_redrawn"] = static_cast<double>(redrawn) / static_cast<double>(frames);
    // The slow frames a player sees as a hitch, not only the mean.
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["max_ms"] = times.back();
    // The threads a job used (the tuner's choice) and the threads the pool has.
    state.counters["threads"] = RasterPool::Shared().tuner().chosen();
    state.counters["pool_threads"] = RasterPool::Shared().threads();
  }
  Log::SetEnabled(true);
}
BENCHMARK(BM_DeskFrame)
    ->ArgNames({"w", "h", "swing"})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond);

// The floor: every triangle of the desk frame at the trade station filled once, flat, by a
// plain span filler, on one thread.
void BM_DeskSpanFloor(benchmark::State& state) {
  Log::SetEnabled(false);
  {
    Desk desk;
    Offscreen off(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    off.Render(desk.eng, desk.fonts);
    std::vector<SDL_Vertex> tris;
    off.scene()->drawList().SetCapture(&tris);
    off.Render(desk.eng, desk.fonts);
    off.scene()->drawList().SetCapture(nullptr);
    float k = static_cast<float>(off.width()) / static_cast<float>(Screen::kWidth);
    std::vector<DepthRaster::Vertex> px;
    for (const SDL_Vertex& v : tris) px.push_back({v.position.x * k, v.position.y * k, 1, v.color});
    DepthRaster raster;
    raster.Begin(off.surface(), SDL_Rect{0, 0, off.width(), off.height()});
    for (auto _ : state) {
      raster.ResetCounters();
      for (size_t i = 0; i + 2 < px.size(); i += 3) raster.Fill(px[i], px[i + 1], px[i + 2], false, false, true);
      benchmark::DoNotOptimize(off.surface()->pixels);
    }
    state.counters["triangles"] = static_cast<double>(px.size() / 3);
    state.counters["screens_filled"] =
        static_cast<double>(raster.pixelsWritten()) / static_cast<double>(off.width() * off.height());
  }
  Log::SetEnabled(true);
}
BENCHMARK(BM_DeskSpanFloor)->ArgNames({"w", "h"})->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
