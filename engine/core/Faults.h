#pragma once
// Keeps a fault inside the callback that raised it. An exception out of a component's
// callback (a lifecycle step, a routine, a delayed call, a button's listener, a trigger) is
// logged with the object's path, the component's type and the callback's name; the component
// is switched off as broken and the frame goes on. One bug costs one component, not the game.
#include <cstddef>
#include <exception>
#include <string>

namespace engine {

class Behaviour;
class GameObject;
class Object;

class Faults {
 public:
  // Runs `fn`; returns false when it threw, after reporting it against `owner`.
  template <class F>
  static bool Guard(Behaviour* owner, const char* callback, F&& fn) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      Report(owner, callback, e.what());
    } catch (...) {
      Report(owner, callback, "an exception of unknown type");
    }
    return false;
  }

  // A listener that `dispatcher` (a button) called threw: the fault is the listener's, so the
  // component the listener was tied to (`listenerOwner`, when it is one) is switched off, and
  // never the dispatcher, which stays usable as the way on. A listener tied to no component
  // is logged only.
  static void ReportListener(const Object* listenerOwner, Behaviour* dispatcher, const char* callback,
                             std::exception_ptr error);
  // Logs the fault, switches `owner` off and calls its OnFaulted. `owner` is a live component, or null for a callback
  // that belongs to none (a tween's).
  static void Report(Behaviour* owner, const std::string& callback, const std::string& what);
  // "Root/Child/Leaf".
  static std::string PathOf(const GameObject* go);
  // The component's class name, for messages.
  static std::string TypeOf(const Behaviour* c);
  // Faults contained in this process, for soak runs and tests.
  static size_t Count();
};

}  // namespace engine
