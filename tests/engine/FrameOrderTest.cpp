// The order of one frame: Update in creation order, then routines, delayed calls, tweens and
// LateUpdate; and when a routine waiting on a condition resumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Global so that lambdas without captures can reach it. The recording code does not test for null,
// so frames may be stepped only between SetUp and TearDown.
std::vector<std::string>* g_trace = nullptr;

class Recorder : public Behaviour {
 public:
  bool full = false;  // also schedules a routine, a delayed call and a tween
  // The flag is read here and not in Awake, because Awake has already run when Make returns and
  // the test sets `full`.
  void Start() override {
    if (!full) return;
    StartRoutine(Tick());
    Invoke("Call", 0.0f, [] { g_trace->push_back("invoke"); });
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)->OnUpdate([] { g_trace->push_back("tween"); });
  }
  void Update() override { g_trace->push_back(name() + ".Update"); }
  void LateUpdate() override { g_trace->push_back(name() + ".LateUpdate"); }

 private:
  Routine Tick() {
    co_await NextFrame{};
    g_trace->push_back("routine");
  }
};

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  Recorder* Make(const std::string& n) { return GameObject::Create(n)->AddComponent<Recorder>(); }
  // Keeps only the Update entries. The leading dot in the suffix shuts out "X.LateUpdate", and the
  // length test keeps the subtraction from wrapping on short entries such as "tween".
  std::vector<std::string> Updates() const {
    std::vector<std::string> out;
    for (const auto& t : trace)
      if (t.size() > 7 && t.compare(t.size() - 7, 7, ".Update") == 0) out.push_back(t);
    return out;
  }
  // Declared before the engine, so it is destroyed after it.
  std::vector<std::string> trace;
  Engine eng;
};

TEST_F(FrameOrder, UpdatesRunInCreationOrderAcrossDestroysAndAdditions) {
  Make("A");
  auto* b = Make("B");
  Make("C");
  eng.Step(1.0f / 60);
  trace.clear();
  eng.Step(1.0f / 60);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
  trace.clear();
  Destroy(b->gameObject());
  // B is gone once this step ends, so D is created with a gap in the order. It must still run last
  // and not take B's place.
  eng.Step(1.0f / 60);
  Make("D");
  trace.clear();
  eng.Step(1.0f / 60);
  eng.Step(1.0f / 60);
  EXPECT_EQ(Updates(),
            (std::vector<std::string>{"A.Update", "C.Update", "D.Update", "A.Update", "C.Update", "D.Update"}));
}

// An object switched on by an Update earlier in the frame gets its own Update in the same frame
// when it comes later in creation order, and waits for the next frame when it came earlier; one
// switched off before its turn is skipped. Also for LateUpdate.
class Switcher : public Recorder {
 public:
  std::vector<std::pair<GameObject*, bool>> switches;
  void Update() override {
    Recorder::Update();
    for (auto [go, on] : switches) go->SetActive(on);
    switches.clear();
  }
};

TEST_F(FrameOrder, ObjectsSwitchedDuringTheStepAreSeenWhenTheirTurnComes) {
  auto* early = Make("Early");
  auto* sw = GameObject::Create("Switch")->AddComponent<Switcher>();
  auto* late = Make("Late");
  auto* doomed = Make("Doomed");
  eng.Step(1.0f / 60);  // every one has started
  early->gameObject()->SetActive(false);
  late->gameObject()->SetActive(false);
  eng.Step(1.0f / 60);
  trace.clear();
  sw->switches = {{early->gameObject(), true}, {late->gameObject(), true}, {doomed->gameObject(), false}};
  eng.Step(1.0f / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"Switch.Update", "Late.Update", "Early.LateUpdate", "Switch.LateUpdate",
                                             "Late.LateUpdate"}));
  trace.clear();
  eng.Step(1.0f / 60);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"Early.Update", "Switch.Update", "Late.Update"}));
}

TEST_F(FrameOrder, OneFrameRunsUpdateRoutinesDelayedCallsTweensThenLateUpdate) {
  Make("X")->full = true;
  eng.Step(1.0f / 60);  // Start schedules; the routine waits for the next frame
  trace.clear();
  eng.Step(1.0f / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"X.Update", "routine", "tween", "X.LateUpdate"}))
      << "the delayed call was due in the first frame";
}

TEST_F(FrameOrder, DelayedCallRunsAfterRoutinesAndBeforeTweens) {
  auto* r = Make("Y");
  eng.Step(1.0f / 60);
  trace.clear();
  // This lambda is a temporary that dies at the end of the statement, while the coroutine lives
  // on. It captures nothing, since captures would be gone when the routine resumes. Scheduling
  // between two frames makes the routine, the call and the tween all fall into the same step.
  r->StartRoutine([]() -> Routine {
    co_await NextFrame{};
    g_trace->push_back("routine");
  }());
  r->Invoke("Call", 0.0f, [] { g_trace->push_back("invoke"); });
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)->OnUpdate([] { g_trace->push_back("tween"); });
  eng.Step(1.0f / 60);
  EXPECT_EQ(trace, (std::vector<std::string>{"Y.Update", "routine", "invoke", "tween", "Y.LateUpdate"}));
}

// WaitUntil: resumes in the frame its condition is first seen true, never earlier, and goes
// straight on when the condition already holds.
class Waiter : public Behaviour {
 public:
  bool flag = false;
  int stage = 0;
  // Stays -1 until the first wait is over.
  int resumedAtFrame = -1;
  Routine Run() {
    co_await WaitUntil{[this] { return flag; }};
    resumedAtFrame = static_cast<int>(Time::frameCount());
    stage = 1;
    co_await WaitUntil{[] { return true; }};
    stage = 2;
  }
};

TEST_F(FrameOrder, WaitUntilResumesTheFrameItsConditionHoldsAndNotBefore) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartRoutine(w->Run());
  for (int i = 0; i < 5; ++i) eng.Step(1.0f / 60);
  EXPECT_EQ(w->stage, 0);
  w->flag = true;
  // The step raises the frame count before it resumes routines, so the expected frame is one above
  // the present count.
  const int frame = static_cast<int>(eng.time().frameCount) + 1;
  eng.Step(1.0f / 60);
  EXPECT_EQ(w->resumedAtFrame, frame);
  EXPECT_EQ(w->stage, 2) << "a condition that already holds does not wait a frame";
}

TEST_F(FrameOrder, WaitUntilThatHoldsAtOnceDoesNotSuspend) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->flag = true;
  w->StartRoutine(w->Run());
  // No frame is stepped, so both waits must have passed inside StartRoutine.
  EXPECT_EQ(w->stage, 2);
}

}  // namespace
