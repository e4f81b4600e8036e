/*
 * Throws bursts of particles from the object's position and moves them frame by frame. Play starts
 * a timer and emits at once; when the timer runs out, Update emits again if the system loops, then
 * moves and ages the particles and drops the expired ones. Stop ends only the timer, so particles
 * already in the air live out their time.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int n) {
  // Cosmetic spread: a private generator per system so particles never consume the game's
  // random draws and a burst looks the same whatever played before it.
  auto next = [this] {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  };
  Vector3 origin = transform()->position();
  Quaternion rot = transform()->rotation();
  for (int i = 0; i < n; ++i) {
    float yaw = next() * 360.0f;
    float tilt = next() * spread;
    Vector3 dir = rot * (Quaternion::Euler(-90 + tilt, yaw, 0) * Vector3{0, 0, 1});
    Particle p;
    p.position = origin;
    p.velocity = dir * (startSpeed * (0.6f + 0.4f * next()));
    // The modulo folds an index that float rounding lifts to palette.size() back to the first
    // colour.
    p.color = palette.empty()
                  ? Color::white()
                  : palette[static_cast<size_t>(next() * static_cast<float>(palette.size())) % palette.size()];
    p.lifetime = startLifetime * (0.7f + 0.3f * next());
    p.size = startSize * (0.7f + 0.6f * next());
    p.spin = next() * 360.0f;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  if (playing_) {
    elapsed_ += dt;
    if (elapsed_ >= duration) {
      if (loop) {
        elapsed_ = 0;
        Emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    // Drag: a 1/60 s frame keeps 97.5 % of the velocity. The 0.9 cap stops a long frame from
    // reversing it.
    p.velocity *= 1.0f - std::min(0.9f, 1.5f * dt);
    p.position += p.velocity * dt;
    p.spin += 180 * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
