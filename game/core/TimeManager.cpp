/*
 * Runs delayed, repeating and counting callbacks as coroutines on one persistent component. The
 * public methods only start a routine and return; the callback runs later, after a wait.
 */
#include "game/core/TimeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/NumberFormat.h"
#include "game/core/ObjectFinder.h"

using namespace engine;

TimeManager* TimeManager::Instance() {
  // Inactive objects are searched too, so a switched-off manager is found instead of a second one
  // being made.
  if (auto* found = ObjectFinder::FindFirst<TimeManager>(true)) return found;
  GameObject* go = GameObject::Create(kObjectName);
  auto* made = go->AddComponent<TimeManager>();
  DontDestroyOnLoad(go);
  return made;
}

void TimeManager::Once(float time, std::function<void()> ac) {
  Log::Debug("开始计时：" + NumberFormat::General(time));
  StartRoutine(OnceRoutine(time, std::move(ac)));
}

void TimeManager::Once(float OnceTime, float EndTime, std::function<void(float)> ac) {
  StartRoutine(CountRoutine(OnceTime, EndTime, std::move(ac)));
}

void TimeManager::Loop(float time, std::function<void()> ac) { StartRoutine(LoopRoutine(time, std::move(ac))); }

Routine TimeManager::OnceRoutine(float time, std::function<void()> ac) {
  co_await WaitSeconds{time};
  if (ac) ac();
}

Routine TimeManager::CountRoutine(float onceTime, float endTime, std::function<void(float)> ac) {
  TimeValue = 0;
  // endTime is a number of ticks, not seconds: onceTime 0.5 and endTime 3 call ac with 1, 2 and 3,
  // about half a second apart.
  while (endTime > TimeValue) {
    co_await WaitSeconds{onceTime};
    TimeValue += 1;
    if (ac) ac(TimeValue);
  }
}

Routine TimeManager::LoopRoutine(float time, std::function<void()> ac) {
  while (true) {
    co_await WaitSeconds{time};
    if (ac) ac();
  }
}
