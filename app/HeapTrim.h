#pragma once
// A scene change frees the old scene's objects, textures and strings over the next frames, and
// glibc keeps the freed heap pages mapped until asked. Half a second after each scene load the
// window loops hand them back, so the resident size falls back after a busy scene.
#include <functional>

#include "engine/core/ScopedConnection.h"

class HeapTrim {
 public:
  static constexpr int kFramesAfterLoad = 30;
  // `trim` is what gives the pages back (malloc_trim by default).
  explicit HeapTrim(std::function<void()> trim = {});
  // Called once a frame after it was drawn.
  void AfterFrame();

 private:
  std::function<void()> trim_;
  engine::ScopedConnection loaded_;
  int countdown_ = -1;  // frames to the trim; -1 when none is due
};
