#pragma once
// Owns the running tweens of one engine and advances them once per frame, each on its own kind
// of time. Tweens created while the manager updates (in tween callbacks) join after the update
// and first move in the next one. Killed and completed tweens leave at the end of an update.
//
// The engine owns one manager; the Tweens factories register new tweens with
// TweenManager::Current(), the current engine's manager (or, without an engine, the one a test
// installed with SetCurrent).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
 public:
  TweenManager() = default;
  // Kills every tween quietly; clears Current() if it points here.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* Current();
  static void SetCurrent(TweenManager* manager);

  void Add(TweenPtr tween);
  void Update(float scaledDt, float unscaledDt);

  // These act on top-level tweens (a sequence's tweens go with it). Each returns how many tweens
  // it touched. complete: jump them to their end first.
  int KillAll(bool complete = false);
  // Targets are keyed by the address given to SetTarget: an Object's own address, or a plain key.
  int Kill(const Object* target, bool complete = false) { return Kill(static_cast<const void*>(target), complete); }
  int Kill(const void* target, bool complete = false);
  int Kill(const std::string& id, bool complete = false);
  int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
  int Complete(const Object* target) { return Complete(static_cast<const void*>(target)); }
  int Complete(const void* target);
  int Pause(const void* target);
  int Play(const void* target);
  void PauseAll();
  void PlayAll();

  bool IsTweening(const Object* target) const { return IsTweening(static_cast<const void*>(target)); }
  bool IsTweening(const void* target) const;
  bool IsTweening(const std::string& id) const;
  bool IsTweening(const char* id) const { return IsTweening(std::string(id)); }
  // Top-level tweens that are alive and not paused or complete.
  int TotalPlaying() const;
  // Top-level tweens that are alive.
  int TotalActive() const;

 private:
  static bool Counts(const Tween& t);
  template <class Match, class Action>
  int ForEach(Match match, Action action);
  void Compact();

  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> pending_;
  bool updating_ = false;
};

}  // namespace engine
