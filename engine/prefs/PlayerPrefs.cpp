/*
 * Keeps one process-wide pointer to the store in use, without owning it; Store throws while none
 * is installed.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <stdexcept>

namespace engine {
namespace {

PrefsStore* current = nullptr;

}  // namespace

// Returns the previous store so a caller can put it back later.
PrefsStore* PlayerPrefs::SetCurrent(PrefsStore* store) {
  PrefsStore* previous = current;
  current = store;
  return previous;
}

PrefsStore* PlayerPrefs::Current() { return current; }

PrefsStore& PlayerPrefs::Store() {
  if (!current)
    throw std::logic_error(
        "PlayerPrefs used with no preference store installed; create the Engine context (or call "
        "PlayerPrefs::SetCurrent) first");
  return *current;
}

}  // namespace engine
