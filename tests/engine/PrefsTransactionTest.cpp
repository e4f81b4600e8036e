#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

using namespace engine;

namespace {

struct Fixture {
  MemoryPrefsBackend* backend;
  PrefsStore store;
  Fixture() : Fixture(std::make_unique<MemoryPrefsBackend>()) {}
  explicit Fixture(std::unique_ptr<MemoryPrefsBackend> b) : backend(b.get()), store(std::move(b)) {}

  nlohmann::json OnDisk() const { return nlohmann::json::parse(backend->Stored().value_or("{}")); }
};

// A purchase as the game makes it: the cash goes down and the item is owned, each value
// followed by the save its own helper asks for.
void Purchase(PrefsStore& store, bool faultBetween) {
  PrefsTransaction tx(store);
  store.SetString("money", "40");
  store.Save();
  if (faultBetween) throw std::runtime_error("planted");
  store.SetString("house", "11");
  store.Save();
}

}  // namespace

TEST(PrefsTransactionTest, ValuesSetInsideReachTheDiskInOneSave) {
  Fixture f;
  f.store.SetString("money", "100");
  f.store.SetString("house", "10");
  ASSERT_TRUE(f.store.Save());
  const int before = f.backend->WriteCount();
  Purchase(f.store, false);
  EXPECT_EQ(f.backend->WriteCount(), before + 1);
  EXPECT_EQ(f.OnDisk()["strings"]["money"], "40");
  EXPECT_EQ(f.OnDisk()["strings"]["house"], "11");
}

TEST(PrefsTransactionTest, AFaultInsideRollsBackValuesAndGameState) {
  Fixture f;
  f.store.SetString("money", "100");
  f.store.SetString("house", "10");
  ASSERT_TRUE(f.store.Save());
  const int before = f.backend->WriteCount();
  int gameCash = 100;
  EXPECT_THROW(
      {
        PrefsTransaction tx(f.store);
        tx.OnRollback([&gameCash, was = gameCash] { gameCash = was; });
        gameCash = 40;
        Purchase(f.store, true);
      },
      std::runtime_error);
  EXPECT_EQ(f.backend->WriteCount(), before);
  EXPECT_EQ(gameCash, 100);
  EXPECT_EQ(f.store.GetString("money"), "100");
  EXPECT_FALSE(f.store.IsDirty());
  // Nothing of it is marked consistent either: the fatal path writes the state before.
  f.store.MarkConsistent();
  EXPECT_TRUE(f.store.SaveConsistent());
  EXPECT_EQ(f.OnDisk()["strings"]["money"], "100");
}

TEST(PrefsTransactionTest, NestedTransactionsSaveOnceAtTheOutermostEnd) {
  Fixture f;
  {
    PrefsTransaction outer(f.store);
    {
      PrefsTransaction inner(f.store);
      f.store.SetInt("level", 2);
      f.store.Save();
    }
    EXPECT_EQ(f.backend->WriteCount(), 0);
    f.store.SetInt("mining", 1);
  }
  EXPECT_EQ(f.backend->WriteCount(), 1);
  EXPECT_EQ(f.OnDisk()["ints"]["level"], 2);
  EXPECT_EQ(f.OnDisk()["ints"]["mining"], 1);
}

TEST(PrefsTransactionTest, ATransactionThatAsksForNoSaveWritesNothing) {
  Fixture f;
  {
    PrefsTransaction tx(f.store);
    f.store.SetInt("shown", 1);
  }
  EXPECT_EQ(f.backend->WriteCount(), 0);
  EXPECT_TRUE(f.store.IsDirty());
}

// The fatal path after a frame that committed: the commit is newer than the last mark and is
// what stays on disk; only what was set after it is dropped.
TEST(PrefsConsistentTest, FatalPathNeverWritesOlderStateOverANewerCommit) {
  Fixture f;
  f.store.SetInt("level", 4);
  f.store.MarkConsistent();
  // The faulting frame: a won day commits, then a half-done change follows and the frame dies.
  f.store.SetInt("level", 5);
  ASSERT_TRUE(f.store.Save());
  f.store.SetString("money", "half");
  EXPECT_TRUE(f.store.SaveConsistent());
  EXPECT_EQ(f.OnDisk()["ints"]["level"], 5);
  EXPECT_FALSE(f.OnDisk()["strings"].contains("money"));
}

TEST(PrefsConsistentTest, FatalPathSavesTheLastWholeFrame) {
  Fixture f;
  f.store.SetInt("level", 4);
  f.store.MarkConsistent();
  f.store.SetInt("level", 99);  // half of the faulting frame
  EXPECT_TRUE(f.store.SaveConsistent());
  ASSERT_TRUE(f.backend->Stored().has_value());
  EXPECT_EQ(f.OnDisk()["ints"]["level"], 4);
  EXPECT_EQ(f.store.GetInt("level"), 4);
}

TEST(PrefsConsistentTest, FatalPathBeforeAnyMarkLeavesTheDiskAlone) {
  Fixture f;
  f.store.SetInt("level", 99);
  EXPECT_TRUE(f.store.SaveConsistent());
  EXPECT_FALSE(f.backend->Stored().has_value());
}
