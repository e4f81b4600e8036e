#pragma once
// Static access to the current preference store, in the shape game scripts use
// (`PlayerPrefs::GetInt("level", 1)`): the current engine's store.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }

  // For code running without an engine: installs `store` (not owned; nullptr for none) and
  // returns the previous one. An engine's own store comes first.
  static PrefsStore* SetCurrent(PrefsStore* store);
  static PrefsStore* Current();

 private:
  friend class PrefsTransaction;
  // Throws std::logic_error when no store is installed: silently keeping values in a
  // throwaway store would lose the player's progress.
  static PrefsStore& Store();
};

// One transaction of the game on the current store, for the scope it lives in: the values set
// meanwhile are saved once when it ends. When an exception leaves the scope the store's values
// are put back as they were, and so is the game's own state that OnRollback was given, so
// nothing of a half transaction is saved or marked consistent.
class PrefsTransaction {
 public:
  PrefsTransaction();
  explicit PrefsTransaction(PrefsStore& store);
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

  // `undo` puts back state kept outside the store; run (last added first) on a rollback.
  void OnRollback(std::function<void()> undo);

 private:
  PrefsStore* store_;
  int exceptions_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace engine
