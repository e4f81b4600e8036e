#pragma once
// The string-keyed event bus. A dispatch calls every listener of that name at once, in the
// order added; adding a listener twice keeps it once; a name without listeners does nothing.
//
// Listeners are held weakly: the subscriber keeps its ListenerPtr (usually as a member), and a
// listener whose owner is gone is skipped and dropped, so a destroyed panel is never called.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek {

class EventManager {
 public:
  using Listener = std::function<void(const std::any& sender)>;
  using ListenerPtr = std::shared_ptr<Listener>;

  static EventManager eventManager;

  // Wraps a function as a listener to keep.
  static ListenerPtr MakeListener(Listener fn) { return std::make_shared<Listener>(std::move(fn)); }

  void AddEventListener(const std::string& eventName, const ListenerPtr& listener);
  void RemoveEventListener(const std::string& eventName, const ListenerPtr& listener);
  void DispatchEvent(const std::string& eventName, const std::any& sender = {});
  // Live listeners of a name.
  size_t ListenerCount(const std::string& eventName) const;

 private:
  std::map<std::string, std::vector<std::weak_ptr<Listener>>> listeners_;
};

}  // namespace Vek
