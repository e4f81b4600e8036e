/*
 * Logs faults, adds them to one process-wide atomic count and switches off the component to blame.
 * ReportListener first settles whose fault it was, then either hands it to Report or only logs it.
 * Report runs more component code while switching off, so it catches and counts what that throws
 * as well.
 */
#include "engine/core/Faults.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<size_t> g_count{0};
}

std::string Faults::PathOf(const GameObject* go) {
  if (!go) return "(no object)";
  // Names from the root down, appended to one string sized first (a short list on the stack).
  constexpr size_t kShort = 32;
  const std::string* shortList[kShort];
  std::vector<const std::string*> longList;
  size_t depth = 0, length = 0;
  for (const Transform* t = go->transform(); t; t = t->parent(), ++depth) {
    const std::string* name = &t->gameObject()->name;
    length += name->size() + 1;
    if (depth < kShort)
      shortList[depth] = name;
    else
      longList.push_back(name);
  }
  std::string path;
  path.reserve(length);
  // Index 0 is the object itself and the highest index the root, so counting down puts the root
  // first. With 34 levels, indices 33 and 32 come from longList[1] and longList[0], then 31 to 0
  // from shortList.
  for (size_t i = depth; i-- > 0;) {
    const std::string& name = i < kShort ? *shortList[i] : *longList[i - kShort];
    if (!path.empty()) path += '/';
    path += name;
  }
  return path;
}

std::string Faults::TypeOf(const Behaviour* c) {
  if (!c) return "?";
  const char* mangled = typeid(*c).name();
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
  // mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

void Faults::Report(Behaviour* owner, const std::string& callback, const std::string& what) {
  ++g_count;
  if (!owner) {
    Log::Error("Fault in " + callback + ": " + what + "; the game goes on");
    return;
  }
  const std::string where = PathOf(owner->gameObject()) + " " + TypeOf(owner);
  Log::Error("Fault in " + where + " " + callback + ": " + what + "; the component is switched off, the game goes on");
  // SetEnabled clears the flag before it notifies the world, so a nested Report on the same
  // component during its OnDisable stops here instead of recursing.
  if (!owner->enabled()) return;
  // Its OnDisable may be as broken as the callback that failed; that is logged, not rethrown.
  const char* step = "OnDisable";
  try {
    owner->SetEnabled(false);
    step = "OnFaulted";
    owner->OnFaulted();
  } catch (const std::exception& e) {
    ++g_count;
    Log::Error("Fault in " + where + " " + step + ": " + e.what());
  } catch (...) {
    ++g_count;
    Log::Error("Fault in " + where + " " + step);
  }
}

void Faults::ReportListener(const Object* listenerOwner, Behaviour* dispatcher, const char* callback,
                            std::exception_ptr error) {
  std::string what = "an exception of unknown type";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // A null owner, or one that is no component, casts to null and so ends in the log-only branch,
  // as do a dead owner and the dispatcher itself. That branch counts the fault because Report,
  // which does its own counting, was not called.
  auto* owner = dynamic_cast<Behaviour*>(const_cast<Object*>(listenerOwner));
  if (owner && owner != dispatcher && owner->IsAlive()) {
    Report(owner, std::string(callback) + " (from " + PathOf(dispatcher ? dispatcher->gameObject() : nullptr) + ")",
           what);
    return;
  }
  ++g_count;
  const std::string where = dispatcher ? PathOf(dispatcher->gameObject()) + " " + TypeOf(dispatcher) : "(none)";
  Log::Error("Fault in " + where + " " + callback + ": " + what + "; the game goes on");
}

size_t Faults::Count() { return g_count.load(); }

}  // namespace engine
