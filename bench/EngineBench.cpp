// One frame of the engine with many active objects, each with an Update and a running tween.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 90.0f * Time::deltaTime(); }
};

void BM_EngineFrame(benchmark::State& state) {
  Engine eng;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* go = GameObject::Create("Obj" + std::to_string(i));
    go->AddComponent<Spinner>();
    Transform* t = go->transform();
    Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3{1, 2, 3}, 2.0f)
        ->SetLoops(-1, LoopType::Yoyo);
  }
  eng.Step(1.0f / 60);
  for (auto _ : state) eng.Step(1.0f / 60);
  state.counters["objects"] = static_cast<double>(n);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
