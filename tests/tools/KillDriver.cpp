// The game for the kill test: the headless game on a real save folder (file store, instance
// lock, the consistent-state mark after every frame, as the program keeps them), played by the
// bot through its buttons as fast as the machine allows, so saves come many times a second.
// It runs until killed, or for --days DAYS played days and then quits as the game does.
// Each start comes two hours after the last (the stored times are moved back), so the mine
// and the welcome back have coins to collect. One run in three takes a trip to the mine on each
// day's start menu (collect, upgrade, sell now and then); another one in three goes home to the
// shops and plays greedily (it buys whatever it can afford and may lose days). So the history
// has purchases, collections, upgrades and sales. Each lost day is noted in DATA_DIR/lost-days
// ("DAY CASH" once its result shows, before the game commits it): the one cash loss for which
// a commit gains nothing.
// With KILL_AFTER_SAVES N the driver ends itself at once (as if killed: no destructor, no
// flush) the moment its Nth save of the run is on disk, so kills land right after each kind of
// commit, not only at random moments. Every document saved is also copied, numbered, into
// DATA_DIR/commits/ (when DATA_DIR/commits/.on exists), so the kill test can check each commit
// of the run against the one before it.
//   fd_kill_driver DATA_DIR [DAYS] [SEED] [KILL_AFTER_SAVES]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/InstanceLock.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/MiningPaths.h"
#include "game/ui/PersistentUiPaths.h"

namespace {

using Scenes = UIManager::Scenes;

// The file store, ending the process with SIGKILL once `killAfter` writes went through.
class KillingBackend : public engine::PrefsBackend {
 public:
  KillingBackend(std::unique_ptr<engine::PrefsBackend> inner, long killAfter)
      : inner_(std::move(inner)), killAfter_(killAfter) {}
  ReadResult Read(Slot slot) override { return inner_->Read(slot); }
  Result Write(std::string_view data) override {
    Result r = inner_->Write(data);
    if (!r.ok) return r;
    ++writes_;
    if (!journal_.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "/%06ld.json", writes_);
      std::ofstream(journal_ + name, std::ios::binary) << data;
    }
    // As abrupt as SIGKILL for what is on disk (no destructor, no flush), and the shell that
    // waits for it does not report a killed job.
    if (killAfter_ > 0 && writes_ >= killAfter_) std::_Exit(137);
    return r;
  }
  std::string journal_;
  Result MoveAside(Slot slot) override { return inner_->MoveAside(slot); }
  std::string Describe(Slot slot) const override { return inner_->Describe(slot); }

 private:
  std::unique_ptr<engine::PrefsBackend> inner_;
  long killAfter_;
  long writes_ = 0;
};

// Taps the first active, pressable button named `name`, or the last part of a path.
bool Press(engine::HeadlessDriver& d, std::string_view name) {
  name = ObjectPath::Leaf(name);
  for (engine::GameObject* go : d.engine().world().AllObjects()) {
    if (go->name != name || !go->activeInHierarchy()) continue;
    auto* b = go->GetComponent<engine::Button>();
    engine::Vector2 p;
    if (!b || !b->interactable() || !engine::HeadlessDriver::ScreenPointOf(go, p)) continue;
    d.Tap(p);
    return true;
  }
  return false;
}

// Two hours pass between runs: what the game stored as "now" moves back.
void TwoHoursLater(engine::PrefsStore& prefs) {
  for (const char* key : {"savedTime", "btcStartTime"})
    if (prefs.HasKey(key)) prefs.SetInt(key, prefs.GetInt(key) - 7200);
  // The mine's tutorial is played once by hand; the history starts past it.
  if (!prefs.HasKey("btctutorial")) {
    prefs.SetInt("btctutorial", 1);
    prefs.SetInt("mining", 1);
    prefs.SetString("btcRate", "2");
  }
}

// One trip to the mine: collect what it made, upgrade while the coins allow, sell the rest
// now and then, and go back to the desk. Returns false when the trip could not start.
class MineTrip {
 public:
  explicit MineTrip(engine::HeadlessDriver& d) : d_(d) {}
  // Called each frame instead of the bot while the mine is open; true while it is.
  bool Step(unsigned seed) {
    const int scene = d_.engine().world().activeScene;
    if (scene != static_cast<int>(Scenes::BitcoinMining)) return false;
    ++frames_;
    if (frames_ < 60) {  // the scene settles before its buttons take presses
      d_.Frame();
      return true;
    }
    // An ad (the one leaving the mine shows) covers everything: it is closed first.
    if (Press(d_, "Close") || Press(d_, MiningPaths::kCollect) || Press(d_, MiningPaths::kUpgrade) ||
        (seed % 2 == 0 && Press(d_, MiningPaths::kCash)) || Press(d_, MiningPaths::kBack)) {
      d_.Frames(20);
      return true;
    }
    d_.Frame();
    return true;
  }
  void Reset() { frames_ = 0; }

 private:
  engine::HeadlessDriver& d_;
  int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fd_kill_driver DATA_DIR [DAYS] [SEED]\n";
    return 2;
  }
  const std::string dir = argv[1];
  const long days = argc > 2 ? std::atol(argv[2]) : 0;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
  const long killAfter = argc > 4 ? std::atol(argv[4]) : 0;
  engine::Log::SetConsoleEnabled(false);
  engine::Log::OpenFile(std::string(dir) + "/driver.log");

  InstanceLock lock;
  std::string error;
  if (lock.Acquire(dir, error) != InstanceLock::Outcome::Locked) {
    std::cerr << "fd_kill_driver: " << error << "\n";
    return 1;
  }
  engine::Engine e;
  auto backend = std::make_unique<engine::FilePrefsBackend>(dir);
  backend->RemoveStaleTemporaries();
  auto killing = std::make_unique<KillingBackend>(std::move(backend), killAfter);
  if (std::ifstream(dir + "/commits/.on")) killing->journal_ = dir + "/commits";
  auto store = std::make_unique<engine::PrefsStore>(std::move(killing));
  store->Load();
  if (!store->LoadProblem().empty()) std::cerr << "fd_kill_driver: " << store->LoadProblem() << "\n";
  TwoHoursLater(*store);
  store->MarkConsistent();
  e.SetPrefs(std::move(store));
  e.SetRandom(std::make_unique<engine::RandomSource>(seed));
  RegisterGameScenes();
  engine::SceneManager::LoadSceneNow(0);
  engine::HeadlessDriver driver(e, 1.0f / 60.0f);
  AutoPlayer bot(driver, seed % 3 == 1 ? AutoplayStrategy::Greedy : AutoplayStrategy::Careful);
  MineTrip trip(driver);
  int tripDay = -1;
  int lostNoted = -1;
  while (days <= 0 || static_cast<long>(bot.days().size()) < days) {
    UIManager* ui = UIManager::instance;
    if (ui && ui->menuSelect == UIManager::MenuSelect::endLose && lostNoted != ui->level) {
      lostNoted = ui->level;
      std::ofstream(dir + "/lost-days", std::ios::app) << ui->level << " " << ui->longMoney + ui->bidMoney << "\n";
    } else if (ui && ui->menuSelect != UIManager::MenuSelect::endLose) {
      lostNoted = -1;
    }
    const bool onStartMenu = ui && e.world().activeScene == static_cast<int>(Scenes::Gameplay) &&
                             ui->menuSelect == UIManager::MenuSelect::start && !ui->popUpOn && ui->level > 1;
    if (trip.Step(seed)) {
      // the trip presses for itself
    } else if (seed % 3 == 0 && onStartMenu && tripDay != ui->level && driver.Click(PersistentUiPaths::kMining)) {
      tripDay = ui->level;
      trip.Reset();
    } else if (seed % 3 == 1 && onStartMenu && tripDay != ui->level && ui->weekDay != 6 &&
               driver.Click(PersistentUiPaths::kHome)) {
      tripDay = ui->level;  // the bot shops from the home view as it does at weekends
    } else {
      bot.Frame();
    }
    e.prefs().MarkConsistent();
    if (bot.stuckSeconds() > 900) {
      std::cerr << "fd_kill_driver: stuck on " << bot.DescribeScreen() << "\n";
      return 3;
    }
  }
  e.SendQuit();
  return e.prefs().IsDirty() ? 1 : 0;
}
