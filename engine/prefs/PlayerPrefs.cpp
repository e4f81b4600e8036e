#include "engine/prefs/PlayerPrefs.h"

#include <stdexcept>

#include "engine/core/Context.h"

namespace engine {
namespace {

PrefsStore* current = nullptr;

}  // namespace

PrefsStore* PlayerPrefs::SetCurrent(PrefsStore* store) {
  PrefsStore* previous = current;
  current = store;
  return previous;
}

PrefsStore* PlayerPrefs::Current() {
  if (Context* c = Context::CurrentOrNull())
    if (PrefsStore* s = c->Find<PrefsStore>()) return s;
  return current;
}

PrefsStore& PlayerPrefs::Store() {
  PrefsStore* store = Current();
  if (!store)
    throw std::logic_error(
        "PlayerPrefs used with no preference store installed; create the Engine context (or call "
        "PlayerPrefs::SetCurrent) first");
  return *store;
}

}  // namespace engine
