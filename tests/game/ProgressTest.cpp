// Saved progress: what a scene load reads back from the store and what a save writes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Level, cash, coins and weekday have no stored value here, so the load has to supply its own
// defaults.
TEST(Progress, AnEmptyStoreStartsAtDayOneWithOneHundredDollars) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  EXPECT_EQ(h.ui().level, 1);
  EXPECT_EQ(h.ui().longMoney, 100);
  EXPECT_EQ(h.ui().myBTC, 0.0);
  EXPECT_EQ(h.ui().weekDay, 1);
}

struct CashCase {
  const char* stored;
  int64_t loaded;
  // True where the text cannot be read as a whole number. A readable amount under the floor is
  // raised to 100 without this log entry.
  bool logsFallback;
  friend void PrintTo(const CashCase& c, std::ostream* os) { *os << "\"" << c.stored << "\" -> " << c.loaded; }
};

class CashFloorTest : public ::testing::TestWithParam<CashCase> {};

TEST_P(CashFloorTest, LoadsWithTheFloorOfOneHundred) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("longmoney", GetParam().stored);
  h.Boot();
  EXPECT_EQ(h.ui().longMoney, GetParam().loaded);
  EXPECT_EQ(h.ui().moneyText->text, "$" + std::to_string(GetParam().loaded));
  // The correction is not written back by the load itself.
  EXPECT_EQ(h.prefs().GetString("longmoney"), GetParam().stored);
  EXPECT_EQ(h.log().Contains("is not a whole number"), GetParam().logsFallback);
}

// The text must be a number from end to end. Reading "12x" as 12 would also end at 100 through the
// floor, so the log flag is what tells the two apart. The twenty-digit value is too large for
// int64_t and counts as unreadable.
INSTANTIATE_TEST_SUITE_P(Cases, CashFloorTest,
                         ::testing::Values(CashCase{"57", 100, false}, CashCase{"-3000", 100, false},
                                           CashCase{"100", 100, false}, CashCase{"101", 101, false},
                                           CashCase{"abc", 100, true}, CashCase{"12x", 100, true},
                                           CashCase{"99999999999999999999", 100, true}));

// The load raises 57 to 100 in memory only, and SaveGameInfo then writes that value over the old
// text.
TEST(Progress, TheCorrectedCashReachesTheStoreAtTheNextSave) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("longmoney", "57");
  h.Boot();
  h.ui().SaveGameInfo();
  EXPECT_EQ(h.prefs().GetString("longmoney"), "100");
}

// Coins have no floor of 100 like the cash: unreadable text falls back to zero and is logged.
TEST(Progress, AnUnreadableCoinBalanceLoadsAsZero) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("btcAmount", "lots");
  h.Boot();
  EXPECT_EQ(h.ui().myBTC, 0.0);
  EXPECT_TRUE(h.log().Contains("is not a number"));
}

// An empty optional means the key is absent, which is a different case from a stored empty string.
struct CharCase {
  std::optional<std::string> stored;
  std::optional<std::string> after;
  friend void PrintTo(const CharCase& c, std::ostream* os) {
    *os << (c.stored ? "\"" + *c.stored + "\"" : std::string("missing")) << " -> "
        << (c.after ? "\"" + *c.after + "\"" : std::string("missing"));
  }
};

class CharStringTest : public ::testing::TestWithParam<CharCase> {};

// The stored string as the controller's conversion leaves it; the catalogue's start-up padding
// is kept out by converting in place after the boot.
TEST_P(CharStringTest, FirstCharacterCountsAsOwnedAfterConversion) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  // The boot has already written a padded string under this key, so it is removed first; otherwise
  // the case for a missing key would find that one.
  h.prefs().DeleteKey("char");
  if (GetParam().stored) h.prefs().SetString("char", *GetParam().stored);
  h.ui().ConvertOldCharString();
  if (GetParam().after) {
    // The default text makes an absent key fail the comparison, even in the case that expects an
    // empty string.
    EXPECT_EQ(h.prefs().GetString("char", "<missing>"), *GetParam().after);
  } else {
    EXPECT_FALSE(h.prefs().HasKey("char"));
  }
}

// Only the first character changes, to 1, and the length stays the same. An empty string has no
// first character and stays empty, and a missing key is not created.
INSTANTIATE_TEST_SUITE_P(Cases, CharStringTest,
                         ::testing::Values(CharCase{"0100", "1100"}, CharCase{"1100", "1100"}, CharCase{"0", "1"},
                                           CharCase{"", ""}, CharCase{std::nullopt, std::nullopt}));

// At a scene load the string has been padded to the catalogue first, then converted.
TEST(Progress, AnOldCharacterStringIsPaddedThenConvertedAtStartUp) {
  // Padding adds seven zeros to reach eleven characters, 01000000000, and the conversion then sets
  // the first one to 1.
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetString("char", "0100");
  h.Boot();
  EXPECT_EQ(h.prefs().GetString("char"), "11000000000");
}

TEST(Progress, SaveWritesEveryFieldAsTextOrIntAndFlushes) {
  std::string stored;
  {
    GameHarness h;
    h.prefs().SetInt("firstrun", 1);
    h.Boot();
    UIManager& ui = h.ui();
    ui.level = 12;
    // A save writes the cash as it stands, even below zero; the floor belongs to the load. So the
    // store holds -5, and the next boot turns it into 100.
    ui.longMoney = -5;
    // This sum is not exactly 0.3 as a double. It takes all 17 digits in the stored text to read
    // back the identical value, which the exact comparison after the restart relies on.
    ui.myBTC = 0.1 + 0.2;
    ui.weekDay = 4;
    ui.SaveGameInfo();
    // The stored text is copied out while the first harness is alive, as the block then destroys
    // it before the second one starts.
    stored = h.StoredPrefs();
  }
  // A restart reads exactly what was flushed.
  GameHarness next(stored);
  // These checks run before next.Boot() and so see the raw stored values; those after it see what
  // the load made of them.
  EXPECT_EQ(next.prefs().GetInt("level"), 12);
  EXPECT_EQ(next.prefs().GetString("longmoney"), "-5");
  EXPECT_EQ(next.prefs().GetString("btcAmount"), "0.30000000000000004");
  EXPECT_EQ(next.prefs().GetInt("weekday"), 4);
  next.Boot();
  EXPECT_EQ(next.ui().level, 12);
  EXPECT_EQ(next.ui().longMoney, 100);
  EXPECT_EQ(next.ui().myBTC, 0.1 + 0.2);
  EXPECT_EQ(next.ui().weekDay, 4);
}

TEST(Progress, EverySceneLoadReloadsTheStore) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.Advance(0.6f);
  // Changed in memory only: lost at the next scene change.
  h.ui().level = 30;
  h.ui().longMoney = 5000;
  // Changing the scene does not save first. The load reads the store again, which still has no
  // level or cash, so the defaults of day 1 and 100 return.
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(0.6f);
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::Home));
  EXPECT_EQ(h.ui().level, 1);
  EXPECT_EQ(h.ui().longMoney, 100);
}

}  // namespace
