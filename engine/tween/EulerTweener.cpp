#include "engine/tween/EulerTweener.h"

#include <cmath>

namespace engine {
namespace {

// The signed difference to the same angle the short way, in (-180, 180].
float ShortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

EulerTweener::EulerTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, RotateMode mode)
    : Tweener<Vector3>(std::move(getter), std::move(setter), endEuler, duration), mode_(mode) {}

void EulerTweener::Startup() {
  start_ = getter_();
  if (Relative()) {
    change_ = end_;
  } else if (mode_ == RotateMode::Fast) {
    change_ = {ShortestDelta(start_.x, end_.x), ShortestDelta(start_.y, end_.y), ShortestDelta(start_.z, end_.z)};
  } else {
    change_ = end_ - start_;
  }
  // The end is where the path leads, which for Fast may differ from the given angles by 360.
  end_ = start_ + change_;
}

}  // namespace engine
