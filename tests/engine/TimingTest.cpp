/*
 * Checks delayed calls and coroutines started on a component, using an engine clock stepped by
 * hand. Each fixture brings its own engine and one Host, and Frames advances time by 0.1 seconds a
 * step. A test starts its waits, steps a known number of frames and compares counters or logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class TimingTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng.Step(0.1f);
  }
  Engine eng;
  // Members are initialised in declaration order, so eng has to stay above host for the engine to
  // exist when the object is created.
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(TimingTest, InvokeRunsAfterScaledDelayAndCancelByName) {
  int a = 0, b = 0;
  host->Invoke("A", 0.35f, [&] { ++a; });
  host->Invoke("B", 0.35f, [&] { ++b; });
  EXPECT_TRUE(host->IsInvoking("A"));
  host->CancelInvoke("B");
  EXPECT_FALSE(host->IsInvoking("B"));
  // Three frames reach 0.3, short of the 0.35 delay; the fourth reaches 0.4.
  Frames(3);
  EXPECT_EQ(a, 0);
  Frames(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(host->IsInvoking("A"));
}

TEST_F(TimingTest, TimeScaleZeroFreezesScaledWaitsButNotUnscaled) {
  int invoked = 0;
  std::vector<std::string> log;
  host->Invoke("Later", 0.2f, [&] { ++invoked; });
  // State comes in as a parameter, not a capture: the closure dies at the end of this statement,
  // while parameters live in the coroutine frame across its waits.
  host->StartRoutine([](std::vector<std::string>& log) -> Routine {
    co_await WaitSeconds{0.2f};
    log.push_back("scaled");
  }(log));
  host->StartRoutine([](std::vector<std::string>& log) -> Routine {
    co_await WaitUnscaled{0.2f};
    log.push_back("unscaled");
  }(log));
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
  Time::SetTimeScale(1);
  Frames(3);
  EXPECT_EQ(invoked, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(TimingTest, RoutineHeldAndStartedLater) {
  int steps = 0;
  Routine r = [](int& steps) -> Routine {
    ++steps;
    co_await NextFrame{};
    ++steps;
  }(steps);
  Frames(3);
  EXPECT_EQ(steps, 0);  // not started yet
  host->StartRoutine(std::move(r));
  EXPECT_EQ(steps, 1);  // ran to its first wait at once
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(TimingTest, NestedRoutineRunsToItsEndFirst) {
  std::vector<int> order;
  auto inner = [](std::vector<int>& o) -> Routine {
    o.push_back(1);
    co_await WaitSeconds{0.15f};
    o.push_back(2);
  };
  host->StartRoutine([](std::vector<int>& o, decltype(inner) in) -> Routine {
    co_await in(o);
    o.push_back(3);
  }(order, inner));
  // The inner routine has run up to its wait before StartRoutine returns.
  EXPECT_EQ(order, (std::vector<int>{1}));
  Frames(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimingTest, RoutinesEndWithDeactivationAndStopRoutine) {
  int ticks = 0, other = 0;
  auto loop = [](int& t) -> Routine {
    while (true) {
      ++t;
      co_await NextFrame{};
    }
  };
  RoutineId id = host->StartRoutine(loop(other));
  host->StartRoutine(loop(ticks));
  Frames(2);
  host->StopRoutine(id);
  Frames(2);
  // Each loop ticks once on starting and once per frame: 1 + 2 for the stopped one, 1 + 4 for the
  // other.
  EXPECT_EQ(other, 3);
  EXPECT_EQ(ticks, 5);
  host->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 5);
  host->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 5);  // not resumed by reactivation
  EXPECT_EQ(eng.routines().Count(), 0u);
}

TEST_F(TimingTest, DelayedCallsDroppedWithTheirComponent) {
  int n = 0;
  host->Invoke("X", 0.3f, [&] { ++n; });
  host->StartRoutine([](int& n) -> Routine {
    co_await WaitSeconds{0.3f};
    ++n;
  }(n));
  Destroy(host->gameObject());
  // Five frames pass the 0.3 mark, so both would have fired had they survived.
  Frames(5);
  EXPECT_EQ(n, 0);
}

TEST_F(TimingTest, RepeatingInvokeKeepsRate) {
  int n = 0;
  host->InvokeRepeating("Tick", 0.05f, 0.3f, [&] { ++n; });
  Frames(10);  // t = 1.0: calls at 0.05, 0.35, 0.65, 0.95
  EXPECT_EQ(n, 4);
  // Without a name it cancels the repeating call as well, whose next run at 1.25 falls within the
  // frames below.
  host->CancelInvoke();
  Frames(5);
  EXPECT_EQ(n, 4);
}

}  // namespace
