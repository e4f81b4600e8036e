// The game for the kill test: the headless game on a real save folder (file store, instance
// lock, the consistent-state mark after every frame, as the program keeps them), played by the
// bot through its buttons as fast as the machine allows, so saves come many times a second.
// It runs until killed, or for --days DAYS played days and then quits as the game does.
//   fd_kill_driver DATA_DIR [DAYS] [SEED]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/InstanceLock.h"
#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fd_kill_driver DATA_DIR [DAYS] [SEED]\n";
    return 2;
  }
  const std::string dir = argv[1];
  const long days = argc > 2 ? std::atol(argv[2]) : 0;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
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
  auto store = std::make_unique<engine::PrefsStore>(std::move(backend));
  store->Load();
  if (!store->LoadProblem().empty()) std::cerr << "fd_kill_driver: " << store->LoadProblem() << "\n";
  store->MarkConsistent();
  e.SetPrefs(std::move(store));
  e.SetRandom(std::make_unique<engine::RandomSource>(seed));
  RegisterGameScenes();
  engine::SceneManager::LoadSceneNow(0);
  engine::HeadlessDriver driver(e, 1.0f / 60.0f);
  AutoPlayer bot(driver, AutoplayStrategy::Careful);
  while (days <= 0 || static_cast<long>(bot.days().size()) < days) {
    bot.Frame();
    e.prefs().MarkConsistent();
    if (bot.stuckSeconds() > 900) {
      std::cerr << "fd_kill_driver: stuck on " << bot.DescribeScreen() << "\n";
      return 3;
    }
  }
  e.SendQuit();
  return e.prefs().IsDirty() ? 1 : 0;
}
