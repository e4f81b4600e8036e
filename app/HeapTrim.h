#pragma once
// A scene change frees the old scene's objects, textures and strings over the next frames, the
// renderer's per-frame buffers keep the size of the busiest frame so far, and glibc keeps freed
// heap pages mapped until asked. Half a second after each scene load the window loops release
// the buffers and hand the pages back, so the resident size falls back after a busy scene; and
// every few seconds in between the pages freed inside the heap go back too (glibc returns only
// the heap's top by itself; a few megabytes of holes build up within a scene).
#include <functional>

#include "engine/core/ScopedConnection.h"

class HeapTrim {
 public:
  static constexpr int kFramesAfterLoad = 30;
  static constexpr int kFramesBetweenTrims = 300;
  // `release` lets go of what is held for reuse (the renderer's buffers); `trim` then gives the
  // pages back (malloc_trim by default).
  explicit HeapTrim(std::function<void()> release = {}, std::function<void()> trim = {});
  // Called once a frame after it was drawn.
  void AfterFrame();

 private:
  std::function<void()> release_, trim_;
  engine::ScopedConnection loaded_;
  int countdown_ = -1;  // frames to the release and trim after a load; -1 when none is due
  int sinceTrim_ = 0;   // frames since the last trim
};
