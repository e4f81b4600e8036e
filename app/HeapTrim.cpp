/*
 * Counts drawn frames to decide when to trim; a new scene load restarts the countdown.
 */
#include "app/HeapTrim.h"

#include <malloc.h>

#include "engine/core/SceneManager.h"

HeapTrim::HeapTrim(std::function<void()> release, std::function<void()> trim)
    : release_(std::move(release)), trim_(std::move(trim)) {
  if (!trim_) trim_ = [] { malloc_trim(0); };
  loaded_ = engine::SceneManager::sceneLoaded().Connect([this](int) { countdown_ = kFramesAfterLoad; });
}

void HeapTrim::AfterFrame() {
  // Set to 30 by a load, the countdown reaches 0 after 30 calls; the 31st fires and leaves it at
  // -1.
  const bool loaded = countdown_ >= 0 && countdown_-- == 0;
  if (!loaded && ++sinceTrim_ < kFramesBetweenTrims) return;
  if (loaded && release_) release_();
  trim_();
  sinceTrim_ = 0;
}
