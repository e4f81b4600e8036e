// Signals: a listener that belongs to an object is dropped when that object dies, so firing
// the signal afterwards never calls into it; connections disconnect when dropped.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"

using namespace engine;

namespace {

class Listener : public Behaviour {
 public:
  int own = 0;
  void Listen(Signal<int>& s, int& calls) {
    s.AddListener(this, [this, &calls](int v) {
      own += v;  // touches the listener itself: a call after its death is a use after free
      ++calls;
    });
  }
};

TEST(Signal, ListenerOfADestroyedObjectIsNotCalled) {
  Engine eng;
  Signal<int> signal;
  int calls = 0, other = 0;
  auto* a = GameObject::Create("A")->AddComponent<Listener>();
  auto* b = GameObject::Create("B")->AddComponent<Listener>();
  a->Listen(signal, calls);
  b->Listen(signal, calls);
  signal.AddListener([&](int) { ++other; });
  signal.Invoke(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(signal.ListenerCount(), 3u);
  Destroy(a->gameObject());
  eng.Step(1.0f / 60);
  signal.Invoke(1);
  EXPECT_EQ(calls, 3) << "only the living listener heard it";
  EXPECT_EQ(b->own, 2);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(Signal, DroppedConnectionStopsItsListener) {
  Signal<> signal;
  int calls = 0;
  {
    Connection c = signal.Connect([&] { ++calls; });
    signal.Invoke();
  }
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Signal, ListenerAddedDuringInvokeWaitsForTheNext) {
  Signal<> signal;
  int late = 0;
  signal.AddListener([&] { signal.AddListener([&] { ++late; }); });
  signal.Invoke();
  EXPECT_EQ(late, 0);
  signal.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
