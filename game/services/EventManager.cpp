/*
 * Keeps a list of weak listener pointers for each event name and calls the live ones on dispatch.
 * Expired entries are swept out by a removal or after a dispatch, so a stored list can be longer
 * than its live count. Nothing here takes a lock.
 */
#include "game/services/EventManager.h"

#include <algorithm>

namespace Vek {

EventManager EventManager::eventManager;

void EventManager::AddEventListener(const std::string& eventName, const ListenerPtr& listener) {
  if (!listener) return;
  auto& list = listeners_[eventName];
  for (auto& w : list)
    if (w.lock() == listener) return;
  list.push_back(listener);
}

void EventManager::RemoveEventListener(const std::string& eventName, const ListenerPtr& listener) {
  auto it = listeners_.find(eventName);
  if (it == listeners_.end()) return;
  std::erase_if(it->second, [&](const std::weak_ptr<Listener>& w) {
    auto p = w.lock();
    return !p || p == listener;
  });
}

void EventManager::DispatchEvent(const std::string& eventName, const std::any& sender) {
  auto it = listeners_.find(eventName);
  if (it == listeners_.end()) return;
  // A copy: listeners may add or remove listeners while they run.
  std::vector<std::weak_ptr<Listener>> snapshot = it->second;
  // Locking keeps a listener alive for its own call. One removed earlier in the same dispatch
  // still runs if its owner holds it; one added meanwhile waits for the next dispatch.
  for (auto& w : snapshot)
    if (auto fn = w.lock(); fn && *fn) (*fn)(sender);
  auto again = listeners_.find(eventName);
  if (again != listeners_.end())
    std::erase_if(again->second, [](const std::weak_ptr<Listener>& w) { return w.expired(); });
}

size_t EventManager::ListenerCount(const std::string& eventName) const {
  auto it = listeners_.find(eventName);
  if (it == listeners_.end()) return 0;
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& w) { return !w.expired(); }));
}

}  // namespace Vek
