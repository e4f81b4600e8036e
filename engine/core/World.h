#pragma once
// Owns every live GameObject and component of one engine, runs their lifecycle and applies the
// queued structural changes (destroy, scene load) at the end of the frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneInfo.h"
#include "engine/core/Signal.h"

namespace engine {

class Context;
class Transform;

class World {
 public:
  explicit World(Context& context);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The context that created this world; its objects and components reach the engine through it.
  Context& context() const { return context_; }

  // UI objects get the ui layer's rect transform; the ui layer installs how to make one (core
  // does not know it). Creating a UI object without it is a logic error.
  using RectTransformFactory = std::unique_ptr<Transform> (*)();
  void SetRectTransformFactory(RectTransformFactory make) { makeRectTransform_ = make; }

  GameObject* NewObject(const std::string& name, Transform* parent, bool rect);
  void OnComponentAttached(Behaviour* c);
  void OnActivationChanged(GameObject* go, bool nowActive);
  void OnEnabledChanged(Behaviour* c);
  void MarkDestroy(Object* obj);
  void MarkDestroyDelayed(Object* obj, float seconds);
  void DontDestroyOnLoad(GameObject* go);

  // Frame steps.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void ApplyDestroys();
  void ApplySceneLoad();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focus);
  void BroadcastQuit();
  void DestroyEverything();

  const std::vector<GameObject*>& roots() const { return roots_; }
  std::vector<GameObject*> AllObjects() const;
  // The same objects in the same order without a copy; for searches that change nothing.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);

  // Scenes.
  std::map<int, SceneInfo> scenes;
  Signal<int> sceneLoaded;
  int activeScene = -1;
  int pendingScene = -1;
  void LoadSceneImmediately(int index);

  // While a scene builder or prefab runs, Awake/OnEnable wait until it returns, so the builder can
  // fill every field and cross-reference first, as a scene loaded from data would be.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

 private:
  void ActivateComponent(Behaviour* c);
  void DeactivateComponent(Behaviour* c);
  void SetHierarchyActive(GameObject* go, bool active);
  void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Behaviour* c);
  void SweepDetached();
  void Compact();

  Context& context_;
  RectTransformFactory makeRectTransform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;  // creation order; nulls compacted at the end of the frame
  // The frame steps walk short lists instead of every component. For each step: the behaviours
  // still taken to override it, in creation order (remade whenever behaviours_ is compacted; a
  // component whose default hook ran is dropped after the step), and the slots of that list whose
  // component was running when the step last looked (remade when anything started, stopped,
  // came or went since).
  struct Phase {
    std::vector<Behaviour*> all;
    std::vector<uint32_t> running;
    uint64_t runningAt = ~0ull;
    uint64_t activity = 0;  // counts starts, stops, arrivals and departures of its components
  };
  // A component that started, stopped, came or went changes the steps whose lists hold it.
  void Touched(const Behaviour* c);
  void TouchedAll();
  template <class Call>
  void RunPhase(Phase& phase, bool Behaviour::*wants, const char* callback, Call call);
  Phase update_, lateUpdate_, fixedUpdate_;
  uint64_t phaseListsEpoch_ = 0;  // counts the remakes, so a step can tell its list was remade
  std::vector<Behaviour*> startQueue_;
  // With each object's life: an object queued here may go with its parent before its turn.
  std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> pendingDestroy_;
  // Objects destroyed in the current batch, freed after the parents' and roots' sweeps.
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::pair<Transform*, std::shared_ptr<LifeToken>>> sweepParents_;
  bool rootsNeedSweep_ = false;
  struct DelayedDestroy {
    std::shared_ptr<LifeToken> life;
    Object* obj;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  bool needsCompact_ = false;
  int buildDepth_ = 0;
  std::vector<std::pair<Behaviour*, std::shared_ptr<LifeToken>>> pendingActivation_;
};

}  // namespace engine
