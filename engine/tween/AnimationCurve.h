#pragma once
// A curve through keyframes, evaluated as cubic Hermite segments and held flat outside its
// keys. Tweens use it as an ease over the span [0, last key time].
#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), starting and ending with zero slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Keeps the keys sorted by time; a key at an existing time replaces that key. Returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
  void RemoveKey(int index);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
