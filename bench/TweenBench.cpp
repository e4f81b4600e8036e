// Tween engine cost per frame: the budget is 1,000 running tweens in well under 0.1 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenUpdate1000Floats(benchmark::State& state) {
  engine::TweenManager manager;
  engine::TweenManager::SetCurrent(&manager);
  std::vector<float> values(1000, 0.0f);
  for (size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + static_cast<float>(i), 1.5f)
        ->SetEase(i % 2 ? engine::Ease::OutQuad : engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  manager.Update(0, 0);
  for (auto _ : state) {
    manager.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  engine::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenUpdate1000Floats);

// Short tweens that complete and leave every few frames, as UI pops do.
void BM_TweenChurn(benchmark::State& state) {
  engine::TweenManager manager;
  engine::TweenManager::SetCurrent(&manager);
  float value = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      engine::Tweens::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.05f);
    }
    for (int f = 0; f < 4; ++f) manager.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(value);
  }
  engine::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_TweenChurn);

}  // namespace
