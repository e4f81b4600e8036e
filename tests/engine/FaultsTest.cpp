/*
 * Code that throws is run from component callbacks, routines, delayed calls, button listeners and
 * tweens, and the engine has to catch it, log it and carry on. What stops depends on whose code
 * threw: the component for its own callbacks and the listeners tied to it, the one tween for a
 * tween callback, and nothing for a listener without an owner. A LogCapture in each test holds the
 * log lines that are checked for the name of the culprit and the message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "tests/support/LogWatch.h"

using namespace engine;

namespace {

// Picks the place where Thrower fails and is the parameter of the FaultInCallback tests. DeadRef
// is not a callback of its own but a second way to fail inside Update.
enum class Where { Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, Routine, Invoke, DeadRef };

// Gives the text that must appear in the logged line, so these strings have to match the engine's
// own wording.
const char* NameOf(Where w) {
  switch (w) {
    case Where::Awake:
      return "Awake";
    case Where::OnEnable:
      return "OnEnable";
    case Where::Start:
      return "Start";
    case Where::Update:
      return "Update";
    case Where::LateUpdate:
      return "LateUpdate";
    case Where::FixedUpdate:
      return "FixedUpdate";
    case Where::Routine:
      return "routine";
    case Where::Invoke:
      return "Invoke(\"Boom\")";
    case Where::DeadRef:
      // The dead reference is used inside Update, so that is the callback the log names.
      return "Update";
  }
  return "?";
}

// Throws from the one callback it is told to, a few frames in where the callback repeats.
class Thrower : public Behaviour {
 public:
  // Static so that a test can set it before the component exists; a plain member could not be set
  // in time for a callback as early as Awake.
  static inline Where where = Where::Update;
  Ref<GameObject> gone;  // destroyed before use, for the dead-reference case
  int updates = 0;

  void Awake() override { Maybe(Where::Awake); }
  void OnEnable() override { Maybe(Where::OnEnable); }
  void Start() override {
    Maybe(Where::Start);
    if (where == Where::Routine) StartRoutine(Run());
    if (where == Where::Invoke) Invoke("Boom", 0.05f, [] { throw std::runtime_error("boom"); });
  }
  void Update() override {
    // The count goes up before the throw, so a component stopped here is left at 3.
    if (++updates == 3) {
      Maybe(Where::Update);
      // Going through a reference to a destroyed object throws, and the log line then says
      // "destroyed object" in place of "boom".
      if (where == Where::DeadRef) gone->SetActive(false);
    }
  }
  void LateUpdate() override {
    // LateUpdate comes after Update in a frame, so it sees 3 in the same frame that Update reached
    // it.
    if (updates == 3) Maybe(Where::LateUpdate);
  }
  void FixedUpdate() override {
    if (updates == 3) Maybe(Where::FixedUpdate);
  }

 private:
  void Maybe(Where w) {
    if (where == w) throw std::runtime_error("boom");
  }
  Routine Run() {
    // With two waits the throw comes from a routine the engine has resumed, not from inside the
    // StartRoutine call.
    co_await NextFrame{};
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class FaultInCallback : public ::testing::TestWithParam<Where> {};

TEST_P(FaultInCallback, IsLoggedWithPathAndCallbackAndOnlyThatComponentStops) {
  Engine eng;
  LogCapture log;
  fdtest::ExpectErrorLine("Fault in Root/Broken");
  Thrower::where = GetParam();
  auto* healthy = GameObject::Create("Healthy")->AddComponent<Counter>();
  auto* root = GameObject::Create("Root");
  auto* dead = GameObject::Create("Gone");
  auto* broken = GameObject::Create("Broken", root->transform());
  Thrower* thrower = nullptr;
  // An exception that escapes AddComponent or Step fails the test here. The object "Gone" goes at
  // the end of the first frame, so the reference is dead by the third Update. Twenty frames are
  // 0.33 s, well past the 0.05 s of the delayed call.
  ASSERT_NO_THROW({
    thrower = broken->AddComponent<Thrower>();
    thrower->gone = dead;
    Destroy(dead);
    for (int i = 0; i < 20; ++i) eng.Step(1.0f / 60);
  });
  EXPECT_EQ(healthy->updates, 20) << "the rest of the game went on";
  EXPECT_FALSE(thrower->enabled());
  // One error over all twenty frames: the fault is neither lost nor logged again each frame.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u) << log.Text();
  const std::string line = log.Lines()[0].text;
  EXPECT_NE(line.find("Root/Broken"), std::string::npos) << line;
  EXPECT_NE(line.find("Thrower"), std::string::npos) << line;
  EXPECT_NE(line.find(NameOf(GetParam())), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam() == Where::DeadRef ? "destroyed object" : "boom"), std::string::npos) << line;
  // The count differs by case, for example 3 when Update threw, so the check is only that it no
  // longer grows.
  const int updatesWhenStopped = thrower->updates;
  eng.Step(1.0f / 60);
  EXPECT_EQ(thrower->updates, updatesWhenStopped) << "a broken component is not called again";
}

INSTANTIATE_TEST_SUITE_P(Callbacks, FaultInCallback,
                         ::testing::Values(Where::Awake, Where::OnEnable, Where::Start, Where::Update,
                                           Where::LateUpdate, Where::FixedUpdate, Where::Routine, Where::Invoke,
                                           Where::DeadRef),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, which rules
                           // out the quotes and brackets NameOf gives for Invoke. They must also
                           // be unique, and DeadRef would otherwise be a second "Update".
                           return info.param == Where::DeadRef  ? std::string("DeadRef")
                                  : info.param == Where::Invoke ? std::string("Invoke")
                                                                : std::string(NameOf(info.param));
                         });

// The fault is the listener's: the button that dispatched it stays usable (it may be a modal's
// only way out), and so do the button's other listeners.
TEST(Faults, ThrowingButtonListenerLeavesTheButtonUsable) {
  Engine eng;
  LogCapture log;
  fdtest::ExpectErrorLine("Fault in Panel");
  auto* button = GameObject::CreateUI("Panel")->AddComponent<Button>();
  int clicks = 0;
  bool broken = true;
  // Added before the counting listener, so a click counted below shows that dispatch went on past
  // the throw. The flag is captured by reference, which lets the later click run this same
  // listener without a fault.
  button->onClick.AddListener([&] {
    if (broken) throw std::logic_error("listener bug");
  });
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_NO_THROW(button->Click());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(log.Contains("Panel")) << log.Text();
  EXPECT_TRUE(log.Contains("onClick listener")) << log.Text();
  EXPECT_TRUE(log.Contains("listener bug")) << log.Text();
  broken = false;
  button->Click();
  EXPECT_EQ(clicks, 2);
}

struct Listener : Behaviour {};

// A listener tied to a component: that component's code threw, so it is the one switched off.
TEST(Faults, ThrowingListenerSwitchesOffTheComponentItBelongsTo) {
  fdtest::ExpectErrorLine("Fault in Wheel");
  Engine eng;
  LogCapture log;
  auto* button = GameObject::CreateUI("Continue")->AddComponent<Button>();
  auto* owner = GameObject::CreateUI("Wheel")->AddComponent<Listener>();
  // Passing the owner ties the listener to that component, so the fault is charged to it and not
  // to the button.
  button->onClick.AddListener(owner, [] { throw std::runtime_error("spin bug"); });
  EXPECT_NO_THROW(button->Click());
  EXPECT_FALSE(owner->enabled());
  EXPECT_TRUE(button->enabled());
  EXPECT_TRUE(log.Contains("Wheel")) << log.Text();
  // The line also names the object whose button dispatched the call, since the owner alone would
  // not show where it came from.
  EXPECT_TRUE(log.Contains("from Continue")) << log.Text();
}

TEST(Faults, ThrowingTweenCallbackEndsThatTweenOnly) {
  Engine eng;
  LogCapture log;
  fdtest::ExpectErrorLine("Fault in a callback of the tween 'bad'");
  float a = 0, b = 0;
  // The callback throws whenever it runs, so the single error counted below means that the tween
  // did not run it again.
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.1f)->SetId("bad")->OnUpdate([] {
    throw std::runtime_error("tween bug");
  });
  Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f);
  // Forty steps are 0.67 s, longer than both tweens. The healthy one must reach 1, and the other
  // would have too had it not been stopped.
  ASSERT_NO_THROW(for (int i = 0; i < 40; ++i) eng.Step(1.0f / 60));
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_LT(a, 1.0f) << "the faulty tween stopped where it threw";
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Text();
  EXPECT_TRUE(log.Contains("'bad'")) << log.Text();
}

TEST(Faults, ThrowingOnDestroyStillDestroysTheObject) {
  struct BadDestroy : Behaviour {
    void OnDestroy() override { throw std::runtime_error("cleanup bug"); }
  };
  Engine eng;
  LogCapture log;
  fdtest::ExpectErrorLine("Fault in Doomed");
  auto* go = GameObject::Create("Doomed");
  go->AddComponent<BadDestroy>();
  // The Ref does not keep the object alive; it turns false once the object is destroyed.
  Ref<GameObject> ref(go);
  Destroy(go);
  // Destroy waits for the end of the frame, so OnDestroy throws inside this step.
  ASSERT_NO_THROW(eng.Step(1.0f / 60));
  EXPECT_FALSE(ref);
  EXPECT_TRUE(log.Contains("Doomed")) << log.Text();
  EXPECT_TRUE(log.Contains("OnDestroy")) << log.Text();
}

}  // namespace
