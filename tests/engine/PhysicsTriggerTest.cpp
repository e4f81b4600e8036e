// Trigger enter/exit through the engine's fixed steps: a kinematic hand moved by MovePosition
// sweeps through trigger volumes, and pairs end in every way a collider can leave.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Spies on both sides of a contact write enter and exit calls into a log owned by the test, which
// is then compared with the expected sequence. TriggerFixture builds the usual pair, a moving Hand
// with a body and a resting Money trigger, and advances the engine in frames of 1/60 second. A
// Mover asks the body to move in each fixed step, the engine finds the overlaps, and the spies
// record them. The sweep tests check where contact starts and ends, the ending tests check that a
// broken pair is reported once, and the rest cover which pairs count, changes made inside
// callbacks, and shutdown. Entries copy what they need, because objects may be gone when the log
// is read.
struct TriggerEvent {
  bool enter;
  std::string self;
  std::string other;
  // Meant for comparing identity; the collider may have been destroyed since, so do not read
  // through it.
  Collider* otherCollider;
  // The listener's own x at the moment of the call, which lets the sweep test tell in which fixed
  // step it came.
  float selfX;
  bool otherIsMoney;
};

// Records into a log the test owns, so the record outlives destroyed objects.
class TriggerSpy : public Behaviour {
 public:
  // The log is borrowed, so it must stay valid for as long as callbacks can arrive.
  explicit TriggerSpy(std::vector<TriggerEvent>* log) : log_(log) {}
  // Optional reaction to an enter, used by tests that deactivate or destroy objects in the middle
  // of a callback.
  std::function<void(Collider&)> onEnter;
  // Records before running the hook, since the hook may change or destroy the objects whose names
  // and tags are being copied.
  void OnTriggerEnter(Collider& other) override {
    Record(true, other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { Record(false, other); }

 private:
  // Reads the other object's name and tag during the call, which also requires that an exit caused
  // by a destroy still delivers a readable collider.
  void Record(bool enter, Collider& other) {
    log_->push_back(
        {enter, name(), other.name(), &other, transform()->position().x, other.gameObject()->CompareTag("Money")});
  }
  std::vector<TriggerEvent>* log_;
};

// Moves its kinematic body at a constant velocity, the way game code drives one.
class Mover : public Behaviour {
 public:
  Vector3 velocity{};
  // The body is looked up in every step because one test destroys it while this component lives
  // on. With zero velocity no move is requested: the last request of a step wins, so a request to
  // stay put could override the move a test made itself.
  void FixedUpdate() override {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    if (rb && velocity != Vector3{}) rb->MovePosition(rb->position() + velocity * Time::fixedDeltaTime());
  }
};

// Counts the money it touches; anything else passes unnoticed.
class Wallet : public Behaviour {
 public:
  int coins = 0;
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject()->CompareTag("Money")) ++coins;
  }
};

// Selects which collider AddSolid creates and which fields of Solid it reads.
enum class Kind { kBox, kSphere, kCapsule };

// Shape and turn of one collider, without a position, since the fixture's builders take that
// separately. The defaults are a unit box, a sphere of radius 0.5 and an upright capsule of height
// 2.
struct Solid {
  Kind kind = Kind::kBox;
  Vector3 euler{};
  Vector3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  // Axis of the capsule: 0 is X, 1 is Y, 2 is Z.
  int direction = 1;
};

// Turns the object and adds the collider the kind asks for, returned as the base type so that
// callers can treat the shapes alike.
Collider* AddSolid(GameObject* go, const Solid& s) {
  go->transform()->SetEulerAngles(s.euler);
  switch (s.kind) {
    case Kind::kBox: {
      auto* c = go->AddComponent<BoxCollider>();
      c->size = s.size;
      return c;
    }
    case Kind::kSphere: {
      auto* c = go->AddComponent<SphereCollider>();
      c->radius = s.radius;
      return c;
    }
    case Kind::kCapsule: {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->radius = s.radius;
      c->height = s.height;
      c->direction = s.direction;
      return c;
    }
  }
  // Not reached for the three enumerators, which all return inside the switch.
  return nullptr;
}

// Reduces the log to the enter and exit flags of one listener, in order. Listeners are matched by
// object name, so two spies on the same object are merged into one sequence.
std::vector<bool> Kinds(const std::vector<TriggerEvent>& log, const std::string& self) {
  std::vector<bool> out;
  for (const TriggerEvent& e : log)
    if (e.self == self) out.push_back(e.enter);
  return out;
}

const std::vector<bool> kEnterThenExit{true, false};
const std::vector<bool> kEnterOnly{true};
const std::vector<bool> kNothing{};

// Not itself a GoogleTest fixture, so it can be combined with either a plain test base or a
// parameterised one.
struct TriggerFixture {
  // Frames and fixed steps do not line up: six frames of 1/60 second make 0.1 second, or five
  // fixed steps of 0.02. Tests therefore run a few more frames than the steps they need.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1 / 60.0f);
  }

  // Builds the side that carries the body. Its collider stays solid, so a pair with it reports
  // only if the other collider is a trigger. The pointers of the fixture are set here and refer to
  // the latest hand.
  GameObject* Hand(const Solid& s, Vector3 at, Vector3 velocity = {}) {
    GameObject* go = GameObject::Create("Hand");
    go->transform()->SetPosition(at);
    hand = AddSolid(go, s);
    handBody = go->AddComponent<Rigidbody>();
    go->AddComponent<Mover>()->velocity = velocity;
    handSpy = go->AddComponent<TriggerSpy>(&log);
    return go;
  }

  // Builds the trigger side, with no body of its own. The position is in world space, even under a
  // parent.
  GameObject* Money(const Solid& s, Vector3 at = {}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("Money", parent);
    go->tag = "Money";
    go->transform()->SetPosition(at);
    money = AddSolid(go, s);
    money->isTrigger = true;
    moneySpy = go->AddComponent<TriggerSpy>(&log);
    return go;
  }

  Engine engine;
  std::vector<TriggerEvent> log;
  // These pointers are null until Hand or Money has run, and they are not cleared when the object
  // is destroyed; a test that needs to know takes a Ref.
  Collider* hand = nullptr;
  Rigidbody* handBody = nullptr;
  TriggerSpy* handSpy = nullptr;
  Collider* money = nullptr;
  TriggerSpy* moneySpy = nullptr;
};

constexpr float kSpeed = 3;              // the hand's speed along +X
// Three units per second for 0.02 second gives 0.06, the most by which a reported contact can lag
// behind the true one.
constexpr float kStep = kSpeed * 0.02f;  // its travel per fixed step
constexpr float kTol = 1e-3f;

// One pass of a hand along X by a trigger at the origin. The solids are symmetric about x = 0,
// which is why a single contact value also gives the parting point.
struct SweepCase {
  const char* name;
  Solid hand;
  Solid trigger;
  Vector3 lane;  // the hand travels along X through this (y, z) offset
  bool meets = true;
  // For a sphere of radius 0.25 and a unit box this is -0.5 - 0.25 = -0.75. For the upright
  // capsules one unit apart in height, the segment ends are 0.25 apart in y and the radii add up
  // to 0.75, so contact is at the root of 0.5625 - 0.0625, or 0.7071.
  float contactX = 0;  // hand X where the solids first touch; they part at -contactX
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SweepCase kSweeps[] = {
    {"SphereThroughBox", {.kind = Kind::kSphere, .radius = 0.25f}, {.kind = Kind::kBox}, {}, true, -0.75f},
    {"SphereThroughSphere", {.kind = Kind::kSphere, .radius = 0.25f}, {.kind = Kind::kSphere}, {}, true, -0.75f},
    {"SphereThroughCapsule", {.kind = Kind::kSphere, .radius = 0.25f}, {.kind = Kind::kCapsule}, {}, true, -0.75f},
    {"BoxThroughBox", {.kind = Kind::kBox, .size = {0.5f, 0.5f, 0.5f}}, {.kind = Kind::kBox}, {}, true, -0.75f},
    // Off-centre past a box yawed 45 degrees; its bounding box would be met at -0.957.
    {"BoxPastYawedBox", {.kind = Kind::kBox, .size = {0.5f, 0.5f, 0.5f}},
     {.kind = Kind::kBox, .euler = {0, 45, 0}}, {0, 0, 0.6f}, true, -0.6071f},
    {"SpherePastRolledBox", {.kind = Kind::kSphere, .radius = 0.25f}, {.kind = Kind::kBox, .euler = {0, 0, 45}},
     {0, 0.6f, 0}, true, -0.4607f},
    {"CapsuleThroughSphere", {.kind = Kind::kCapsule, .radius = 0.25f, .height = 1, .direction = 0},
     {.kind = Kind::kSphere}, {}, true, -1.0f},
    {"CapsuleThroughBox", {.kind = Kind::kCapsule, .radius = 0.25f, .height = 2, .direction = 2},
     {.kind = Kind::kBox}, {}, true, -0.75f},
    {"CapsulePastCapsule", {.kind = Kind::kCapsule, .radius = 0.25f, .height = 1}, {.kind = Kind::kCapsule},
     {0, 1, 0}, true, -0.7071f},
    {"BoxThroughLyingCapsule", {.kind = Kind::kBox, .size = {0.5f, 0.5f, 0.5f}},
     {.kind = Kind::kCapsule, .direction = 0}, {}, true, -1.25f},
    {"SpherePassingAboveBox", {.kind = Kind::kSphere, .radius = 0.25f}, {.kind = Kind::kBox}, {0, 0.8f, 0}, false},
    {"BoxPassingBesideSphere", {.kind = Kind::kBox, .size = {0.5f, 0.5f, 0.5f}}, {.kind = Kind::kSphere},
     {0, 0, 0.8f}, false},
};
// clang-format on

class TriggerSweep : public TriggerFixture, public ::testing::TestWithParam<SweepCase> {};

// Sends the hand from x -3 past the trigger and checks both the sequence of events and where each
// one fell.
TEST_P(TriggerSweep, EntersOnceAndExitsOnceWhereTheSolidsMeetAndPart) {
  const SweepCase& c = GetParam();
  Money(c.trigger);
  Hand(c.hand, Vector3{-3, 0, 0} + c.lane, {kSpeed, 0, 0});
  Frames(150);  // 2.5 s: the hand ends well past the trigger
  // Makes sure the hand really crossed; otherwise an empty log would pass the rows that expect no
  // contact.
  ASSERT_GT(handBody->position().x, 3.5f);

  if (!c.meets) {
    EXPECT_TRUE(log.empty());
    return;
  }
  // The full sequence is settled first, so the loop below is known to see one enter and one exit
  // for the hand.
  ASSERT_EQ(Kinds(log, "Hand"), kEnterThenExit);
  ASSERT_EQ(Kinds(log, "Money"), kEnterThenExit);
  for (const TriggerEvent& e : log) {
    if (e.self != "Hand") continue;
    // The first fixed step at or past the contact, the first past the parting.
    float edge = e.enter ? c.contactX : -c.contactX;
    // Overlap is tested once per fixed step, so an event falls within one step after the exact
    // edge. For an edge at -0.75 the accepted range is -0.75 to -0.69, widened by the tolerance.
    EXPECT_GE(e.selfX, edge - kTol) << (e.enter ? "enter" : "exit");
    EXPECT_LE(e.selfX, edge + kStep + kTol) << (e.enter ? "enter" : "exit");
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerSweep, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

// The same helpers for tests without a parameter table.
class TriggerTest : public TriggerFixture, public ::testing::Test {};

// Sends a hand through a coin at x 0 and then a rock at x 2. It checks that each listener on an
// object is called, that each is given the opposite collider, and that the tag tells coin and rock
// apart.
TEST_F(TriggerTest, EveryComponentOfBothObjectsHearsAboutTheOtherCollider) {
  GameObject* coin = Money({});
  coin->AddComponent<TriggerSpy>(&log);  // a second listener on the coin
  GameObject* rock = GameObject::Create("Rock");
  rock->transform()->SetPosition({2, 0, 0});
  rock->AddComponent<SphereCollider>()->isTrigger = true;
  // Two seconds at speed 3 take the hand from -2 to about 4, beyond both triggers.
  GameObject* h = Hand({.kind = Kind::kSphere, .radius = 0.25f}, {-2, 0, 0}, {kSpeed, 0, 0});
  auto* wallet = h->AddComponent<Wallet>();
  Frames(120);

  int moneyEnters = 0;
  for (const TriggerEvent& e : log) {
    if (e.self == "Money") {
      EXPECT_EQ(e.otherCollider, hand);
      EXPECT_FALSE(e.otherIsMoney);
      moneyEnters += e.enter;
    }
  }
  EXPECT_EQ(moneyEnters, 2);  // both spies on the coin
  // Two spies with one enter and one exit each.
  EXPECT_EQ(Kinds(log, "Money").size(), 4u);
  // The hand met the coin and the rock, but only the coin counts as money.
  std::vector<std::string> handMet;
  for (const TriggerEvent& e : log)
    if (e.self == "Hand" && e.enter) handMet.push_back(e.other + (e.otherIsMoney ? ":Money" : ""));
  // The order follows the path: the coin is reached before the rock.
  EXPECT_EQ(handMet, (std::vector<std::string>{"Money:Money", "Rock"}));
  // The rock's enter reached the wallet as well but does not carry the tag.
  EXPECT_EQ(wallet->coins, 1);
}

// Ways a pair can end while the hand rests inside the coin. The survivor hears one exit.
using EndingStep = std::function<void(TriggerFixture&, GameObject* coin, GameObject* purse)>;
// One row ends an open pair in a given way and names the side whose listener is left to hear of
// it.
struct Ending {
  const char* name;
  // Doubles as the object name by which the log is filtered, so it must be Hand or Money.
  const char* observer;  // whose spy must hear the exit
  EndingStep end;
  EndingStep restore;  // empty when the pair is gone for good
};
void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

// Asks for the base type, so it works whatever shape the coin has; the coin carries a single
// collider.
Collider* CoinCollider(GameObject* coin) { return coin->GetComponent<Collider>(); }

// clang-format off
const Ending kEndings[] = {
    {"HandMovesOut", "Hand", [](TriggerFixture& f, GameObject*, GameObject*) { f.handBody->MovePosition({5, 0, 0}); },
     nullptr},
    {"CoinDestroyed", "Hand", [](TriggerFixture&, GameObject* coin, GameObject*) { Destroy(coin); }, nullptr},
    {"CoinPurseDestroyed", "Hand", [](TriggerFixture&, GameObject*, GameObject* p) { Destroy(p); }, nullptr},
    {"CoinColliderDestroyed", "Hand",
     [](TriggerFixture&, GameObject* coin, GameObject*) { Destroy(CoinCollider(coin)); }, nullptr},
    {"CoinColliderDisabled", "Hand",
     [](TriggerFixture&, GameObject* coin, GameObject*) { CoinCollider(coin)->SetEnabled(false); },
     [](TriggerFixture&, GameObject* coin, GameObject*) { CoinCollider(coin)->SetEnabled(true); }},
    {"CoinDeactivated", "Hand", [](TriggerFixture&, GameObject* coin, GameObject*) { coin->SetActive(false); },
     [](TriggerFixture&, GameObject* coin, GameObject*) { coin->SetActive(true); }},
    {"CoinPurseDeactivated", "Hand", [](TriggerFixture&, GameObject*, GameObject* p) { p->SetActive(false); },
     [](TriggerFixture&, GameObject*, GameObject* p) { p->SetActive(true); }},
    {"CoinTurnedSolid", "Hand",
     [](TriggerFixture&, GameObject* coin, GameObject*) { CoinCollider(coin)->isTrigger = false; },
     [](TriggerFixture&, GameObject* coin, GameObject*) { CoinCollider(coin)->isTrigger = true; }},
    {"HandDestroyed", "Money", [](TriggerFixture& f, GameObject*, GameObject*) { Destroy(f.hand->gameObject()); },
     nullptr},
    {"HandBodyDestroyed", "Money", [](TriggerFixture& f, GameObject*, GameObject*) { Destroy(f.handBody); },
     nullptr},
};
// clang-format on

class TriggerEnding : public TriggerFixture, public ::testing::TestWithParam<Ending> {};

// Opens a pair, ends it as the row says, and checks that the exit comes once, names the right
// partner and is not repeated. Rows that can be undone must then produce a fresh enter.
TEST_P(TriggerEnding, SurvivorHearsExactlyOneExit) {
  const Ending& e = GetParam();
  const std::string observer = e.observer;
  GameObject* purse = GameObject::Create("Purse");
  // The coin hangs under a purse so that a row can also remove it by way of its parent.
  GameObject* coin = Money({}, {}, purse->transform());
  // At x 0.2 the hand's centre is inside the unit box, and with no velocity it stays there.
  Hand({.kind = Kind::kSphere, .radius = 0.25f}, {0.2f, 0, 0});
  Frames(3);
  // Both sides must have entered before the pair is broken, or the exit would prove nothing.
  ASSERT_EQ(Kinds(log, "Hand"), kEnterOnly);
  ASSERT_EQ(Kinds(log, "Money"), kEnterOnly);

  e.end(*this, coin, purse);
  // Leaves time for a destroy at the end of a frame and for a fixed step after it.
  Frames(4);
  ASSERT_EQ(Kinds(log, observer), kEnterThenExit);
  for (const TriggerEvent& ev : log) {
    if (ev.self != observer || ev.enter) continue;
    // The partner may have been the object destroyed, yet its name and tag must still have been
    // readable in the callback.
    EXPECT_EQ(ev.other, observer == "Hand" ? "Money" : "Hand");
    EXPECT_EQ(ev.otherIsMoney, observer == "Hand");
  }
  // Keeps running to show that a finished pair does not send a second exit.
  Frames(10);
  EXPECT_EQ(Kinds(log, observer), kEnterThenExit);

  // A std::function made from nullptr tests false, which marks rows without a way back.
  if (e.restore) {
    e.restore(*this, coin, purse);
    Frames(3);
    EXPECT_EQ(Kinds(log, observer), (std::vector<bool>{true, false, true}));
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// Creates a bare object; the cases below add just the components they are about.
GameObject* At(const char* name, Vector3 p, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(p);
  return go;
}

// Pairs that must never report: no body in play, no trigger, parts of one body, or disabled.
TEST(TriggerPairRules, OnlyTriggersMeetingABodyReport) {
  struct Case {
    const char* name;
    // Builds the scene in the engine the loop has just made, passing the log on to its spies.
    std::function<void(std::vector<TriggerEvent>*)> build;
    // Counts calls that reach a spy, so contacts between objects without one do not show.
    size_t events;
  };
  const Case kCases[] = {
      {"TriggerAndSolidWithoutBodies",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         a->AddComponent<BoxCollider>()->isTrigger = true;
         a->AddComponent<TriggerSpy>(log);
         // At x 0.3 the sphere's centre lies inside A's box, so the silence expected here comes
         // from the pairing rule and not from distance.
         At("B", {0.3f, 0, 0})->AddComponent<SphereCollider>();
       },
       0},
      {"TwoTriggersWithoutBodies",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         a->AddComponent<BoxCollider>()->isTrigger = true;
         a->AddComponent<TriggerSpy>(log);
         At("B", {0.3f, 0, 0})->AddComponent<SphereCollider>()->isTrigger = true;
       },
       0},
      {"TwoSolidsWithBodies",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         a->AddComponent<BoxCollider>();
         a->AddComponent<Rigidbody>();
         a->AddComponent<TriggerSpy>(log);
         GameObject* b = At("B", {0.3f, 0, 0});
         b->AddComponent<SphereCollider>();
         b->AddComponent<Rigidbody>();
       },
       0},
      {"PartsOfOneBody",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         // B has no body but is A's child, so both colliders belong to this one body and do not
         // form a pair.
         a->AddComponent<Rigidbody>();
         a->AddComponent<BoxCollider>();
         a->AddComponent<TriggerSpy>(log);
         GameObject* b = At("B", {0.3f, 0, 0}, a->transform());
         b->AddComponent<SphereCollider>()->isTrigger = true;
         b->AddComponent<TriggerSpy>(log);
       },
       0},
      {"DisabledTrigger",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         auto* c = a->AddComponent<BoxCollider>();
         c->isTrigger = true;
         // Disabled before the first step, so no pair should ever open, even though B brings a
         // body.
         c->SetEnabled(false);
         a->AddComponent<TriggerSpy>(log);
         GameObject* b = At("B", {0.3f, 0, 0});
         b->AddComponent<SphereCollider>();
         b->AddComponent<Rigidbody>();
       },
       0},
      // The control: two triggers, one on a body, do meet; the spy hears the enter once.
      {"TwoTriggersOneBody",
       [](std::vector<TriggerEvent>* log) {
         GameObject* a = At("A", {});
         a->AddComponent<BoxCollider>()->isTrigger = true;
         a->AddComponent<TriggerSpy>(log);
         GameObject* b = At("B", {0.3f, 0, 0});
         b->AddComponent<SphereCollider>()->isTrigger = true;
         // The body on one side is what makes two triggers a reporting pair. Only A has a spy and
         // the two stay together, so the log holds a single enter.
         b->AddComponent<Rigidbody>();
       },
       1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so objects from one scene cannot meet those of the next.
    Engine engine;
    std::vector<TriggerEvent> log;
    c.build(&log);
    for (int i = 0; i < 10; ++i) engine.Step(1 / 60.0f);
    EXPECT_EQ(log.size(), c.events);
  }
}

// The coin switches itself off inside its own enter callback, while the engine may still owe the
// hand its call for the same pair.
TEST(TriggerReentryTest, CallbackThatDeactivatesTheCoinNeverLeavesAnExitWithoutEnter) {
  // Both creation orders, so either side's callbacks run first.
  for (bool coinFirst : {true, false}) {
    SCOPED_TRACE(coinFirst ? "coin first" : "hand first");
    Engine local;
    std::vector<TriggerEvent> events;
    // The two builders are separate so the loop can swap their order. Both objects stay at the
    // origin and overlap from the first fixed step.
    auto makeCoin = [&] {
      GameObject* coin = GameObject::Create("Money");
      coin->tag = "Money";
      coin->AddComponent<BoxCollider>()->isTrigger = true;
      auto* spy = coin->AddComponent<TriggerSpy>(&events);
      spy->onEnter = [coin](Collider&) { coin->SetActive(false); };  // collected
    };
    auto makeHand = [&] {
      GameObject* h = GameObject::Create("Hand");
      h->AddComponent<SphereCollider>()->radius = 0.25f;
      h->AddComponent<Rigidbody>();
      h->AddComponent<TriggerSpy>(&events);
    };
    if (coinFirst) {
      makeCoin();
      makeHand();
    } else {
      makeHand();
      makeCoin();
    }
    for (int i = 0; i < 10; ++i) local.Step(1 / 60.0f);
    // Deactivating does not silence the coin: it still hears the exit that closes its own enter.
    EXPECT_EQ(Kinds(events, "Money"), kEnterThenExit);
    std::vector<bool> handKinds = Kinds(events, "Hand");
    // Whether the hand hears of the pair at all depends on who is called first. Both outcomes are
    // accepted, as long as an exit is not left without its enter.
    EXPECT_TRUE(handKinds == kEnterThenExit || handKinds == kNothing);
  }
}

// Destroy inside a callback is deferred, so the coin's own enter still arrives whichever side is
// called first, and the hand gets its exit after the coin has gone.
TEST_F(TriggerTest, CollectingByDestroyInTheCallbackEndsThePairAtTheFrameEnd) {
  Money({.kind = Kind::kSphere});
  // Tells afterwards whether the collider was destroyed, which the raw pointer in the fixture
  // cannot.
  Ref<Collider> coin(money);
  Hand({.kind = Kind::kSphere, .radius = 0.25f}, {-2, 0, 0}, {kSpeed, 0, 0});
  handSpy->onEnter = [](Collider& other) {
    if (other.gameObject()->CompareTag("Money")) Destroy(other.gameObject());
  };
  Frames(120);
  EXPECT_FALSE(coin);
  EXPECT_EQ(Kinds(log, "Hand"), kEnterThenExit);
  EXPECT_EQ(Kinds(log, "Money"), kEnterOnly);  // a leaving object hears nothing more
}

// MovePosition and MoveRotation store a request that a later fixed step applies, so the position
// reads unchanged until then.
TEST_F(TriggerTest, MovesWaitForTheNextFixedStep) {
  GameObject* body = At("Body", {1, 1, 1});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->MovePosition({4, 5, 6});
  rb->MoveRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(rb->position(), (Vector3{1, 1, 1}));
  engine.Step(0.005f);  // not enough for a fixed step
  EXPECT_EQ(rb->position(), (Vector3{1, 1, 1}));
  // Together with the earlier 0.005 this makes 0.025 second, enough for one fixed step of 0.02.
  engine.Step(0.02f);
  EXPECT_NEAR(rb->position().x, 4, 1e-5f);
  EXPECT_NEAR(rb->position().z, 6, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(body->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);

  // The last move of a step wins; a body under an inactive parent keeps its move until active.
  GameObject* holder = At("Holder", {});
  GameObject* child = At("Child", {}, holder->transform());
  auto* childBody = child->AddComponent<Rigidbody>();
  holder->SetActive(false);
  // The request is made while the parent is inactive; it must be kept through the next step rather
  // than applied or dropped.
  childBody->MovePosition({9, 0, 0});
  rb->MovePosition({7, 0, 0});
  rb->MovePosition({8, 0, 0});
  engine.Step(0.02f);
  EXPECT_NEAR(rb->position().x, 8, 1e-5f);
  // The active body moved in this step while the inactive child stayed where it was.
  EXPECT_EQ(childBody->position(), (Vector3{0, 0, 0}));
  holder->SetActive(true);
  engine.Step(0.02f);
  EXPECT_NEAR(childBody->position().x, 9, 1e-5f);
}

// Destroys the engine while two colliders still overlap and checks that the teardown sends no
// exits.
TEST(TriggerTeardownTest, EngineShutdownWithOpenPairsCallsNothing) {
  // Declared outside the block so that it outlives the engine and can be read after the shutdown.
  std::vector<TriggerEvent> log;
  {
    Engine engine;
    GameObject* coin = GameObject::Create("Money");
    coin->AddComponent<BoxCollider>()->isTrigger = true;
    coin->AddComponent<TriggerSpy>(&log);
    GameObject* h = GameObject::Create("Hand");
    h->AddComponent<SphereCollider>();
    h->AddComponent<Rigidbody>();
    h->AddComponent<TriggerSpy>(&log);
    for (int i = 0; i < 3; ++i) engine.Step(1 / 60.0f);
    // One enter for each of the two spies, which shows that the pair is open when the block ends.
    ASSERT_EQ(log.size(), 2u);
  }
  EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine
