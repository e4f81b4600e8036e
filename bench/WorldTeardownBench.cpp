// Destroying many objects at once: scene unloads, whole panels, the engine's own teardown.
// Each object carries a component with an Update and a delayed call, as game objects do. The
// cost must grow linearly with the count (100,000 objects well under a second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

enum Shape { kRoots, kSiblings };

void Populate(int n, Shape shape, bool withInvokes) {
  Transform* parent = shape == kSiblings ? GameObject::Create("Parent")->transform() : nullptr;
  for (int i = 0; i < n; ++i) {
    auto* go = GameObject::Create("Obj" + std::to_string(i), parent);
    auto* t = go->AddComponent<Ticker>();
    if (withInvokes && i % 10 == 0) t->Invoke("Later", 100.0f, [] {});
  }
}

// Every object destroyed one by one in creation order, applied at the end of one frame.
void BM_DestroyEach(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Shape shape = static_cast<Shape>(state.range(1));
  for (auto _ : state) {
    Engine eng;
    Populate(n, shape, true);
    eng.Step(1.0f / 60);
    std::vector<GameObject*> all = eng.world().AllObjects();
    auto start = std::chrono::steady_clock::now();
    for (GameObject* go : all)
      if (go->name != "Parent") Destroy(go);
    eng.Step(1.0f / 60);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["objects"] = n;
}
BENCHMARK(BM_DestroyEach)
    ->ArgsProduct({{10000, 100000}, {kRoots, kSiblings}})
    ->ArgNames({"n", "siblings"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The engine going away with everything in it.
void BM_EngineTeardown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto eng = std::make_unique<Engine>();
    Populate(n, kRoots, false);
    eng->Step(1.0f / 60);
    auto start = std::chrono::steady_clock::now();
    eng.reset();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["objects"] = n;
}
BENCHMARK(BM_EngineTeardown)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
