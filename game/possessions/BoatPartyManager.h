#pragma once
// The boat party: a music toy. After a 3-2-1 countdown the track starts; a needle creeps toward
// the slow end of its scale, each tap pushes it back, and the track's pitch and the spin of the
// turntable records follow the needle. Nothing is scored or saved.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
class RectTransform;
}  // namespace engine

class BoatPartyManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::RectTransform> arrow;  // its z angle is the needle
  std::vector<engine::Ref<engine::RectTransform>> records;
  bool started = false;
  float bpm = 127;
  double timer = 1.0;
  double startTime = 0, beatTime = 0;
  double nextEventTime = 0;
  double errorMargin = 0.15;
  float arrowTarget = 180;
  int32_t letterTyped = 0;
  float arrowMin = 100, arrowMax = 260;
  float pitch = 0;
  float speed = 90;  // spin of the records, degrees per second at pitch 1
  int32_t counter = 3;

  // The playback pitch for a needle angle: 1 within 10 degrees of the middle, 0.75 at the
  // creeping end, 1.25 at the other.
  static float PitchFor(float angle, float arrowMin, float arrowMax);

  void Awake() override;
  void Update() override;

 private:
  void Countdown();
  void PrepareMusic();
  void SetArrow(float amount);
  void SetPitch(float value);
};
