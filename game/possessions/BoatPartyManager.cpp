/*
 * Counts down in one-second steps, then lets the needle drive the sound. Each frame after the
 * start moves the target angle, eases the needle toward it, derives the pitch from the new angle
 * and spins the records with that pitch.
 */
#include "game/possessions/BoatPartyManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

float BoatPartyManager::PitchFor(float angle, float lo, float hi) {
  // For the scale 100 to 260 the middle is 180. At 260 v is 80, giving 1 - 80 / 160 * 0.5 = 0.75;
  // at 185 v is 5 and is flattened to 0, giving 1.
  float v = angle - (lo + hi) * 0.5f;
  if (v > -10 && v < 10) v = 0;
  return 1 - v / (hi - lo) * 0.5f;
}

void BoatPartyManager::Awake() { audioSource = gameObject()->GetComponent<AudioSource>(); }

void BoatPartyManager::Update() {
  const float dt = Time::deltaTime();
  timer += dt;
  if (!started) {
    // The timer starts at 1.0, so the first number appears as soon as any time has passed.
    if (timer > 1.0) {
      Countdown();
      timer = 0;
    }
    return;
  }
  SetArrow(1);
  // Away from the limits, a frame with a tap moves the target by 1 - 50 = -49.
  if (Input::GetMouseButtonDown(0)) SetArrow(-50);
  RectTransform* needle = arrow.Get();
  if (!needle) return;
  Vector3 e = needle->localEulerAngles();
  // Covers a share dt of the remaining gap: 40 degrees at dt 0.02 move the needle by 0.8.
  const float z = e.z + (arrowTarget - e.z) * dt;
  SetPitch(z);
  e.z = z;
  needle->SetLocalEulerAngles(e);
  // The cube exaggerates the change in speed: pitch 0.75 gives about 38 degrees per second, pitch
  // 1.25 about 176.
  const float turn = dt * speed * pitch * pitch * pitch;
  for (auto& r : records)
    if (RectTransform* rec = r.Get()) rec->Rotate({0, 0, -turn});
}

void BoatPartyManager::Countdown() {
  const int32_t shown = counter;
  if (Text* t = countText.Get()) t->text = std::to_string(shown);
  --counter;
  // The track is scheduled one second ahead on the audio clock while "1" is shown, so it starts at
  // about the moment the countdown reaches 0.
  if (shown == 1) PrepareMusic();
  if (shown == 0) {
    if (Text* t = countText.Get()) t->SetEnabled(false);
    started = true;
  }
}

void BoatPartyManager::PrepareMusic() {
  const double d = AudioSettings::dspTime();
  if (AudioSource* a = audioSource.Get()) a->PlayScheduled(d + 1);
  nextEventTime = d + 1 + 60.0 / bpm;
}

void BoatPartyManager::SetArrow(float amount) { arrowTarget = std::clamp(arrowTarget + amount, arrowMin, arrowMax); }

void BoatPartyManager::SetPitch(float value) {
  pitch = PitchFor(value, arrowMin, arrowMax);
  if (AudioSource* a = audioSource.Get()) a->SetPitch(pitch);
}
