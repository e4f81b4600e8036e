#pragma once

namespace engine {

// How a tween with several loops starts each loop after the first.
enum class LoopType {
  Restart,      // from the start again
  Yoyo,         // backwards, then forwards again, mirroring the ease
  Incremental,  // from where the last loop ended, adding the same change again
};

}  // namespace engine
