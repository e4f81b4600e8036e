// What each bonus level exports is what it builds: every path in a level's paths header names an
// object of the level as it opens, so a builder that renames an object without its header fails
// here rather than in a test that happens to reach for it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/bonus/MatchManager.h"
#include "game/bonus/SafeCrack.h"
#include "game/core/UIManager.h"
#include "game/scenes/bonus/BoatPartyPanel.h"
#include "game/scenes/bonus/CurrencyGames.h"
#include "game/ui/BoatPartyPaths.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/CurrencyGamesPaths.h"
#include "game/ui/FakeMoneyPaths.h"
#include "game/ui/GraphRacePaths.h"
#include "game/ui/InfoTheftPaths.h"
#include "game/ui/RotateGraphPaths.h"
#include "game/ui/SafeCrackPaths.h"
#include "game/ui/SortMoneyPaths.h"
#include "game/ui/UntanglePaths.h"
#include "game/ui/UploadVirusPaths.h"
#include "tests/game/bonus/BonusDay.h"
#include "tests/support/GameHarness.h"

using Scenes = UIManager::Scenes;

namespace {

// Each case pairs a way to open a level with the object paths expected in it, and one
// parameterized test runs them all. The path lists are put together by Row and Join when
// googletest expands the suite, before any test body runs, whereas the opener is only stored. The
// test then boots a game of its own for the case, calls the opener, lets half a second of game
// time pass and looks up the paths one by one. A new level therefore needs only a new entry in the
// list at the end.
struct LevelCase {
  // Becomes the suffix of the test's name, so it has to be unique in the list and made of letters
  // and digits.
  const char* name;
  std::function<void()> open;  // builds the level over the day's scene
  std::vector<std::string> paths;
  // googletest finds this by argument-dependent lookup and prints the name for a failing case;
  // without it the parameter would be dumped as raw bytes.
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

// Returns the load as a closure instead of doing it, because the cases are built before a game
// exists. The scene is captured by value, so the closure stays valid after this call returns.
std::function<void()> Load(Scenes scene) {
  return [scene] { engine::SceneManager::LoadScene(static_cast<int>(scene)); };
}

class LevelPaths : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelPaths, EveryExportedPathNamesAnObjectOfTheLevel) {
  GameHarness h;
  // The boot has to come before the opener, which acts on the running game.
  BootReturningDay(h, 12, 1'000'000);
  GetParam().open();
  h.Advance(0.5f);
  // EXPECT rather than ASSERT keeps the loop going, so one run reports every path that finds
  // nothing, each with its own text.
  for (const std::string& path : GetParam().paths) EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
}

// Indexed names, each over the whole row the level builds.
template <class F>
std::vector<std::string> Row(int count, F path) {
  // Calls path with 0 up to count - 1: Row(3, UntanglePaths::Post) gives Post(0), Post(1) and
  // Post(2). A count of zero gives an empty list, which would check nothing.
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(path(i));
  return out;
}

// The first list is taken by value, so it can be extended and returned while the caller's own
// stays as it was. Order is kept and duplicates are not removed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Join takes two lists, so cases with more parts nest it: GraphRace joins one manager path with
// three Invest paths, then adds three InvestStripe paths, seven in all. Rows sized by
// SafeCrack::kSteps or MatchManager::kPoints follow the game's constants; those with a literal
// count must be changed by hand when a level's row grows, or the added objects go unchecked.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPaths,
    ::testing::Values(
        LevelCase{"UploadVirus", Load(Scenes::UploadVirus),
                  Join({UploadVirusPaths::kLevel, UploadVirusPaths::kScreenMount, UploadVirusPaths::kScreen,
                        UploadVirusPaths::kTyping, UploadVirusPaths::kCode, UploadVirusPaths::kTower,
                        UploadVirusPaths::kTowerLamp, UploadVirusPaths::kHacker, UploadVirusPaths::kHackerBody,
                        UploadVirusPaths::kGuard, UploadVirusPaths::kGuardBody, UploadVirusPaths::kGauge,
                        UploadVirusPaths::kCountDown, UploadVirusPaths::kSeconds},
                       Row(5, UploadVirusPaths::Zone))},
        LevelCase{"SafeCrack", Load(Scenes::SafeCrack),
                  Join({SafeCrackPaths::kLevel, SafeCrackPaths::kSafe, SafeCrackPaths::kGold,
                        SafeCrackPaths::kDoorHinge, SafeCrackPaths::kDoor, SafeCrackPaths::kDial},
                       Row(SafeCrack::kSteps, SafeCrackPaths::Lamp))},
        LevelCase{"InfoTheft", Load(Scenes::InfoTheft),
                  Join({InfoTheftPaths::kOffice, InfoTheftPaths::kComputer, InfoTheftPaths::kScreen,
                        InfoTheftPaths::kLogin, InfoTheftPaths::kLoginBack, InfoTheftPaths::kGuard,
                        InfoTheftPaths::kGuardBody, InfoTheftPaths::kGuardTorso, InfoTheftPaths::kGuardHead,
                        InfoTheftPaths::kCodePaper, InfoTheftPaths::kKeyPadMount, InfoTheftPaths::kKeyPad,
                        InfoTheftPaths::kKeys, InfoTheftPaths::Key("删")},
                       Row(10, [](int d) { return InfoTheftPaths::Key(std::to_string(d)); }))},
        LevelCase{"GraphRace", Load(Scenes::GraphRace),
                  Join(Join({GraphRacePaths::kManager}, Row(3, GraphRacePaths::Invest)),
                       Row(3, GraphRacePaths::InvestStripe))},
        LevelCase{"RotateGraph", Load(Scenes::RotateGraph), {RotateGraphPaths::kManager}},
        LevelCase{"Untangle", Load(Scenes::UntangleGraph),
                  Join({UntanglePaths::kManager, UntanglePaths::kRoom}, Row(3, UntanglePaths::Post))},
        LevelCase{"SortMoney", Load(Scenes::SortMoney), {SortMoneyPaths::kSkip}},
        LevelCase{"FakeMoney", Load(Scenes::FakeMoney), {FakeMoneyPaths::kScoreCaption, FakeMoneyPaths::kScore}},
        LevelCase{"MiniGamePicker",
                  [] { CurrencyGames::OpenPicker(); },
                  {CurrencyGamesPaths::kPicker, CurrencyGamesPaths::kPickerPanel, CurrencyGamesPaths::kPickBestCurrency,
                   CurrencyGamesPaths::kPickCurrencyMatch, CurrencyGamesPaths::kPickerClose}},
        LevelCase{"BestCurrency", [] { CurrencyGames::OpenBestCurrency(); },
                  Join(Join(Row(3, CurrencyGamesPaths::Note), Row(3, CurrencyGamesPaths::NoteMark)),
                       Row(3, CurrencyGamesPaths::Progress))},
        LevelCase{"CurrencyMatch", [] { CurrencyGames::OpenCurrencyMatch(); },
                  Join(Join({CurrencyGamesPaths::kLines, CurrencyGamesPaths::kMatchSkip},
                            Row(MatchManager::kPoints, CurrencyGamesPaths::Point)),
                       Row(3, CurrencyGamesPaths::Line))},
        LevelCase{"BoatParty", [] { BoatPartyPanel::Open(); },
                  Join({BoatPartyPaths::kCanvas, BoatPartyPaths::kGauge, BoatPartyPaths::kNeedle,
                        BoatPartyPaths::kCount, BoatPartyPaths::kLeave},
                       Row(2, BoatPartyPaths::Record))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
