/*
 * Copies the stored preferences to a new dated file and, once that write has succeeded, clears the
 * store, destroys the root objects and loads scene 0. The two failures, no data folder and an
 * unwritable file, return before anything is cleared, so the old save stays in use. The path of
 * the latest copy lives in one static string that Start writes and LastBackup reads.
 */
#include "game/core/NewGame.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/FileOps.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
std::string& Last() {
  static std::string last;
  return last;
}
}  // namespace

std::string NewGame::BackupName(int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  // The stamp takes 17 characters plus the terminator, so 32 bytes leave room.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  return std::string(kBackupPrefix) + stamp + ".json";
}

const std::string& NewGame::LastBackup() { return Last(); }

bool NewGame::Start(std::string& error) {
  Engine& e = Engine::Current();
  if (e.dataDir.empty()) {
    error = "没有存档文件夹，游戏未重新开始";
    Log::Warn("new game refused: no data folder to keep the old save in");
    return false;
  }
  // The copy is of the save as it stands now, written before anything is cleared.
  const std::string data = e.prefs().ToJson();
  const std::filesystem::path dir(e.dataDir);
  const std::string name = BackupName(e.clock().NowUtcSeconds());
  std::filesystem::path path = dir / name;
  FileOps ops;
  std::error_code ec;
  // The name built at the end of a pass is the one the next pass tries: n = 2 writes the plain
  // name and, if it is taken, prepares "-2". Other errors end the loop at once.
  for (int n = 2; n < 100; ++n) {
    ec = ops.WriteNewFileSynced(path, data);
    if (ec != std::errc::file_exists) break;
    // Cutting 5 characters removes ".json", so the number goes before the extension.
    path = dir / (name.substr(0, name.size() - 5) + "-" + std::to_string(n) + ".json");
  }
  if (ec) {
    error = "无法备份存档，游戏未重新开始";
    Log::Warn("new game refused: cannot write " + path.string() + ": " + ec.message());
    return false;
  }
  Last() = path.string();
  Log::Info("new game: the old save is kept as " + path.string());
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  // Everything goes, the persistent objects too, and the first scene builds the game anew.
  World& w = e.world();
  for (GameObject* root : w.roots()) Destroy(root);
  SceneManager::LoadScene(0);
  return true;
}
