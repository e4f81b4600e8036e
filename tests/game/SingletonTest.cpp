// Timers and singletons: TimeManager, MonoSingleton, SingletonCreator and the platform binding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ISingleton.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SingletonCreator.h"
#include "game/core/SingletonInterfaceExtend.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"

// The widgets below are the test's own objects.
// check-paths: fixture roots SceneWidget Services

namespace {

// Exercises timers, scene singletons, plain singletons and platform classes by asking for an
// instance and then checking what exists, what was logged and what survives. The timer tests share
// a fixture that boots the game into the trading day, and they move time with Advance, so
// callbacks run inside those calls. The MonoSingleton tests differ in what stands in the scene
// before the first Instance call: nothing, one widget or two. The last tests build objects through
// a creator or a name registry, where failure shows up as a null pointer plus a log line.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to be stored before Boot, which picks the first scene from it; without it the run
    // opens on the character choice.
    h.prefs().SetInt("firstrun", 1);
    h.Boot();
  }
  GameHarness h;
};

TEST_F(TimerTest, InstanceIsMadeOnceAndKeptAcrossScenes) {
  TimeManager* tm = TimeManager::Instance();
  EXPECT_EQ(TimeManager::Instance(), tm);
  EXPECT_NE(engine::GameObject::Find(TimeManager::kObjectName), nullptr);
  int loops = 0;
  tm->Loop(0.5f, [&] { ++loops; });
  // The periods end at 0.5 and 1.0 s, and the extra 0.05 s keeps the second one clear of the frame
  // edge.
  h.Advance(1.05f);
  EXPECT_EQ(loops, 2);
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(1.0f);
  EXPECT_EQ(TimeManager::Instance(), tm);
  // Two more periods have passed since the scene change was asked for, so the loop itself lived
  // on, not just the pointer.
  EXPECT_EQ(loops, 4);
}

TEST_F(TimerTest, OnceWaitsScaledTime) {
  int fired = 0;
  engine::Time::SetTimeScale(0);
  TimeManager::Instance()->Once(1.0f, [&] { ++fired; });
  EXPECT_TRUE(h.log().Contains("开始计时：1"));
  // Three seconds at scale 0 add nothing to a timer that counts scaled time, so its full second is
  // still ahead when the scale returns to 1.
  h.Advance(3.0f);
  EXPECT_EQ(fired, 0);
  engine::Time::SetTimeScale(1);
  h.Advance(1.05f);
  EXPECT_EQ(fired, 1);
  h.Advance(2.0f);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, OnceWithoutActionJustWaits) {
  TimeManager* tm = TimeManager::Instance();
  // Calling an empty std::function throws, so the timer has to test the action before running it.
  tm->Once(0.5f, std::function<void()>{});
  int fired = 0;
  // This one ends after the empty wait does, so its firing shows that timers still run once that
  // wait is over.
  tm->Once(0.75f, [&] { ++fired; });
  h.Advance(1.0f);
  // A fault in the empty wait would have switched the timers off (and failed the test's log).
  EXPECT_TRUE(tm->enabled());
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, CountingTimerCountsToTheEnd) {
  std::vector<float> ticks;
  // The callback receives the running count, not seconds. Two seconds is well beyond three waits
  // of 0.25 s, so a fourth tick would show in the vector.
  TimeManager::Instance()->Once(0.25f, 3.0f, [&](float v) { ticks.push_back(v); });
  h.Advance(2.0f);
  EXPECT_EQ(ticks, (std::vector<float>{1, 2, 3}));
  EXPECT_FLOAT_EQ(TimeManager::Instance()->TimeValue, 3);
}

class Widget : public MonoSingleton<Widget> {};

class Placed : public MonoSingleton<Placed> {
 public:
  // Replaces the default "(singleton)" name with a path; Placed ends up under a Services object.
  static MonoSingletonPath SingletonPath() { return MonoSingletonPath("Services/Placed"); }
};

TEST(MonoSingletonTest, MakesAPersistentHolderWhenNoneExists) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  Widget* w = Widget::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->gameObject()->name, "(singleton)Widget");
  EXPECT_EQ(Widget::Instance(), w);
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(0.7f);
  EXPECT_EQ(Widget::Instance(), w);
  Placed* p = Placed::Instance();
  EXPECT_EQ(engine::GameObject::Find("Services/Placed"), p->gameObject());
}

TEST(MonoSingletonTest, TwoInTheSceneLogAnErrorAndKeepTheFirst) {
  GameHarness h;
  // Announced before the lookup that logs it, because an unexpected error line fails the test.
  fdtest::ExpectErrorLine("不应该存在多个单例！");
  // AddComponent bypasses Instance, so both widgets already stand in the scene when the first
  // lookup has to choose.
  auto* a = engine::GameObject::Create("A")->AddComponent<Widget>();
  engine::GameObject::Create("B")->AddComponent<Widget>();
  EXPECT_EQ(Widget::Instance(), a);
  EXPECT_TRUE(h.log().Contains("不应该存在多个单例！"));
}

TEST(MonoSingletonTest, AFoundInstanceIsKeptAcrossLoads) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  auto* w = engine::GameObject::Create("SceneWidget")->AddComponent<Widget>();
  EXPECT_EQ(Widget::Instance(), w);
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(0.7f);
  EXPECT_EQ(Widget::Instance(), w);
  // The hand-made object is still there, so the instance was adopted and kept rather than replaced
  // by a new holder.
  EXPECT_NE(engine::GameObject::Find("SceneWidget"), nullptr);
}

TEST(MonoSingletonTest, NoNewInstanceWhileTheApplicationQuits) {
  {
    GameHarness h;
    Widget* before = Widget::Instance();
    ASSERT_NE(before, nullptr);
    h.engine().SendQuit();
    // The widget was made before the quit, yet the lookup answers null from then on; callers that
    // run during shutdown must check for it.
    EXPECT_EQ(Widget::Instance(), nullptr);
  }
  // The flag is process-wide; put it back for the tests that follow in this process.
  Widget::bAppQuitting = false;
}

class Plain : public ISingleton {
 public:
  int inits = 0;
  void OnSingletonInit() override { ++inits; }
};

class NoDefault : public ISingleton {
 public:
  // Declaring this constructor removes the implicit default one, so the creator has no way to
  // build the type.
  explicit NoDefault(int) {}
  void OnSingletonInit() override {}
};

TEST(SingletonCreatorTest, ConstructsAndInitialisesOnce) {
  auto p = SingletonCreator::CreateSingleton<Plain>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->inits, 1);
}

TEST(SingletonCreatorTest, WithoutAParameterlessConstructorGivesNothing) {
  GameHarness h;
  EXPECT_EQ(SingletonCreator::CreateSingleton<NoDefault>(), nullptr);
  EXPECT_TRUE(h.log().Contains("Non-Public Constructor() not found! in"));
}

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

// The registry makes it as a PlatformObject while the caller wants an IGreeter, so it has to
// derive from both for the binding to succeed.
class GreeterDesktop : public PlatformObject, public IGreeter {
 public:
  bool initialised = false;
  void init() override { initialised = true; }
  // The answer reveals whether init ran before the object was handed out.
  std::string Greet() override { return initialised ? "hello" : "not yet"; }
};

struct GreeterFacade {};

TEST(AssemblyCreateTest, BindsTheRegisteredPlatformClass) {
  GameHarness h;
  // The key is built from the requested name: "Greeter" becomes "Oru.GreeterDesktop" on the
  // desktop platform.
  SingletonInterfaceExtend::Register("Oru.GreeterDesktop", [] { return std::make_shared<GreeterDesktop>(); });
  GreeterFacade facade;
  std::shared_ptr<IGreeter> greeter;
  SingletonInterfaceExtend::AssemblyCreate<GreeterFacade, IGreeter>(&facade, "Greeter", greeter);
  ASSERT_NE(greeter, nullptr);
  EXPECT_EQ(greeter->Greet(), "hello");
  EXPECT_TRUE(h.log().Contains("AssemblyCreate platform=DESKTOP"));
}

TEST(AssemblyCreateTest, AMissingClassLeavesTheInterfaceEmpty) {
  GameHarness h;
  GreeterFacade facade;
  std::shared_ptr<IGreeter> greeter;
  fdtest::ExpectErrorLine("AssemblyCreate: no platform class named Oru.NobodyDesktop");
  fdtest::ExpectErrorLine("AssemblyCreate: Oru.WrongDesktop does not implement the interface");
  SingletonInterfaceExtend::AssemblyCreate<GreeterFacade, IGreeter>(&facade, "Nobody", greeter);
  EXPECT_EQ(greeter, nullptr);
  EXPECT_TRUE(h.log().Contains("no platform class named Oru.NobodyDesktop"));
  // A class that does not implement the interface is refused too.
  SingletonInterfaceExtend::Register("Oru.WrongDesktop", [] { return std::make_shared<PlatformObject>(); });
  SingletonInterfaceExtend::AssemblyCreate<GreeterFacade, IGreeter>(&facade, "Wrong", greeter);
  EXPECT_EQ(greeter, nullptr);
}

}  // namespace
