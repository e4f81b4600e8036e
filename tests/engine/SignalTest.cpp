// Signals: a listener tied to an object is dropped when that object dies, so firing the signal
// afterwards never calls into it; connections end listeners; changes during Invoke are safe.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// Counts in two places: calls belongs to the test and outlives the object, while own lives inside
// the object and is reached through the captured this.
class Listener : public Behaviour {
 public:
  int own = 0;
  Connection Listen(Signal<int>& s, int& calls) {
    // Passing this as the owner is what ties the listener to the component; the capture alone
    // would not. The calls reference must stay valid for as long as the signal may fire.
    return s.AddListener(this, [this, &calls](int v) {
      ++calls;   // seen without a sanitizer
      own += v;  // and a call after the object was freed is a use after free under ASan
    });
  }
};

// Tests that create objects use this fixture so that an engine exists. The plain Signal tests
// further down need none, and they carry another suite name because gtest refuses to mix TEST and
// TEST_F under one name.
class SignalTest : public ::testing::Test {
 protected:
  // Destroy is followed by a full step before a test relies on the object being gone.
  void EndFrame() { eng.Step(1.0f / 60); }
  Engine eng;
};

TEST_F(SignalTest, ListenerOfADestroyedObjectIsNotCalled) {
  Signal<int> signal;
  int calls = 0, other = 0;
  auto* a = GameObject::Create("A")->AddComponent<Listener>();
  auto* b = GameObject::Create("B")->AddComponent<Listener>();
  Connection ca = a->Listen(signal, calls);
  b->Listen(signal, calls);
  signal.AddListener([&](int) { ++other; });
  signal.Invoke(1);
  EXPECT_EQ(calls, 2);
  Destroy(a->gameObject());
  EndFrame();  // a's memory is gone now
  EXPECT_FALSE(ca.Connected());
  // In this round b raises calls from 2 to 3 and its own to 2, and the listener without an owner
  // raises other to 2.
  signal.Invoke(1);
  EXPECT_EQ(calls, 3) << "only the living listener heard it";
  EXPECT_EQ(b->own, 2);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(signal.ListenerCount(), 2u);
  ca.Disconnect();  // a handle outliving its owner is harmless
}

// As in the game: a button on one object, its click calling a component on another.
TEST_F(SignalTest, ButtonClickAfterItsTargetDiedCallsNothing) {
  auto* button = GameObject::Create("Button")->AddComponent<Button>();
  auto* target = GameObject::Create("Target")->AddComponent<Listener>();
  int calls = 0;
  // The owner is the target, not the button: the lambda writes into the target, and the button
  // outlives it.
  button->onClick.AddListener(target, [target, &calls] {
    ++calls;
    target->own += 1;
  });
  button->Click();
  Destroy(target->gameObject());
  EndFrame();
  button->Click();
  EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, DeadOrMissingOwnerAddsNothing) {
  Signal<> signal;
  int calls = 0;
  // A null owner means the listener is refused, not added as one without an owner, and the
  // returned handle is unconnected from the start.
  Connection none = signal.AddListener(nullptr, [&] { ++calls; });
  auto* dying = GameObject::Create("Dying")->AddComponent<Listener>();
  Destroy(dying->gameObject());
  EndFrame();
  signal.Invoke();
  EXPECT_FALSE(none.Connected());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalTest, DroppingAnOwnerTiedHandleKeepsTheListener) {
  Signal<> signal;
  int calls = 0;
  auto* owner = GameObject::Create("Owner")->AddComponent<Listener>();
  {
    // A Connection is a plain handle whose destruction ends nothing, unlike a ScopedConnection.
    Connection dropped = signal.AddListener(owner, [&] { ++calls; });
  }
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, DisconnectEndsAnOwnerTiedListenerEarly) {
  Signal<> signal;
  int calls = 0;
  auto* owner = GameObject::Create("Owner")->AddComponent<Listener>();
  Connection c = signal.AddListener(owner, [&] { ++calls; });
  // Copies refer to the same listener, so ending it through one handle shows in the other.
  Connection copy = c;
  EXPECT_TRUE(copy.Connected());
  c.Disconnect();
  signal.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(copy.Connected()) << "every handle sees the listener end";
}

TEST(Signal, ScopedConnectionEndsItsListenerWhenDropped) {
  Signal<> signal;
  int calls = 0;
  {
    ScopedConnection c = signal.Connect([&] { ++calls; });
    signal.Invoke();
  }
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Signal, ReassignedScopedConnectionEndsThePreviousListener) {
  Signal<> signal;
  std::vector<std::string> heard;
  ScopedConnection c = signal.Connect([&] { heard.push_back("first"); });
  // Assignment must end the listener held so far before taking over the new one; otherwise "first"
  // would be heard as well.
  c = signal.Connect([&] { heard.push_back("second"); });
  signal.Invoke();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST(Signal, ReleasedScopedConnectionKeepsItsListener) {
  Signal<> signal;
  int calls = 0;
  Connection handle;
  {
    ScopedConnection c = signal.Connect([&] { ++calls; });
    // Release passes the listener to a plain handle, leaving c nothing to end when the block
    // closes.
    handle = c.Release();
  }
  signal.Invoke();
  EXPECT_EQ(calls, 1);
  handle.Disconnect();
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectionsOutliveTheirSignal) {
  // Both handles are declared outside the block so that the signal dies first. They must then
  // report unconnected and accept Disconnect without reaching into the dead signal.
  Connection handle;
  ScopedConnection scoped;
  {
    Signal<> signal;
    handle = signal.AddListener([] {});
    scoped = signal.Connect([] {});
    EXPECT_TRUE(handle.Connected());
  }
  EXPECT_FALSE(handle.Connected());
  EXPECT_FALSE(scoped.Connected());
  handle.Disconnect();
  scoped.Disconnect();
}

TEST(Signal, ListenerDisconnectedDuringInvokeIsNotCalledLaterInIt) {
  Signal<> signal;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference; it is assigned before
  // the first Invoke.
  Connection second;
  signal.AddListener([&] {
    heard.push_back("first");
    second.Disconnect();
  });
  second = signal.AddListener([&] { heard.push_back("second"); });
  signal.AddListener([&] { heard.push_back("third"); });
  signal.Invoke();
  // The first listener disconnects an already ended handle here, which must do nothing.
  signal.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "first", "third"}));
}

TEST(Signal, ListenerMayDisconnectItselfWhileRunning) {
  Signal<> signal;
  int calls = 0;
  auto state = std::make_shared<int>(0);
  // Declared apart from its assignment so that the lambda can capture it by reference.
  Connection self;
  // The copy of state lives in the closure itself. If Disconnect destroyed the closure at once,
  // the lines after it would read freed memory.
  self = signal.AddListener([&, state] {
    self.Disconnect();
    *state += 1;  // its captures stay valid for the rest of the call
    ++calls;
  });
  signal.Invoke();
  signal.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(*state, 1);
}

TEST(Signal, ClearingDuringInvokeKeepsTheRunningListenerIntact) {
  Signal<> signal;
  auto state = std::make_shared<std::string>("alive");
  std::string seen;
  int later = 0;
  signal.AddListener([&, state] {
    signal.RemoveAllListeners();
    seen = *state;  // read after the clear: the listener must still be whole
  });
  signal.AddListener([&] { ++later; });
  signal.Invoke();
  EXPECT_EQ(seen, "alive");
  // Clearing also stops listeners that the running Invoke had not reached yet.
  EXPECT_EQ(later, 0);
  EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(Signal, ListenerAddedDuringInvokeWaitsForTheNext) {
  Signal<> signal;
  int late = 0;
  signal.AddListener([&] { signal.AddListener([&] { ++late; }); });
  signal.Invoke();
  EXPECT_EQ(late, 0);
  // Runs the listener added in the first round and adds another, which has to wait in turn, so
  // late is 1 and not 2.
  signal.Invoke();
  EXPECT_EQ(late, 1);
}

TEST(Signal, NestedInvokeCallsEveryListenerOncePerInvoke) {
  Signal<int> signal;
  std::vector<int> heard;
  signal.AddListener([&](int depth) {
    heard.push_back(depth);
    if (depth == 0) signal.Invoke(1);
  });
  signal.AddListener([&](int depth) { heard.push_back(10 + depth); });
  signal.Invoke(0);
  // The first listener hears 0 and fires again. The inner round gives 1 and 11, then the outer one
  // goes on to the second listener with 10. The depth check ends the recursion.
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 11, 10}));
}

TEST(Signal, ThrowingListenerLeavesTheSignalUsable) {
  Signal<> signal;
  int calls = 0;
  Connection thrower = signal.AddListener([] { throw std::runtime_error("listener bug"); });
  signal.AddListener([&] { ++calls; });
  // The exception leaves through Invoke before the counting listener is reached, so the 1 expected
  // below comes from the next Invoke alone.
  EXPECT_THROW(signal.Invoke(), std::runtime_error);
  thrower.Disconnect();
  signal.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

// A signal that is never fired (a static one) still lets go of dead listeners' captures.
TEST_F(SignalTest, DeadListenersAreReleasedWithoutAnInvoke) {
  Signal<> signal;
  auto captured = std::make_shared<int>(0);
  auto* owner = GameObject::Create("Owner")->AddComponent<Listener>();
  signal.AddListener(owner, [captured] {});
  // One reference is the test's, the other sits in the stored listener.
  EXPECT_EQ(captured.use_count(), 2);
  Destroy(owner->gameObject());
  EndFrame();
  // Adding a listener must be enough to release the dead one's captures, since this signal is not
  // fired at all.
  signal.AddListener([] {});
  EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
