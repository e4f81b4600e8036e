#pragma once
// A burst of coloured bits (confetti, coins, sparks) simulated while it plays.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~ParticleSystem() override { ComponentList<ParticleSystem>::Leave(this); }
  void OnAttach() override { ComponentList<ParticleSystem>::Join(this); }
  struct Particle {
    Vector3 position;  // world
    Vector3 velocity;
    Color color;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    float spin = 0;
  };
  int burstCount = 60;
  float duration = 2;
  float startSpeed = 4;
  float startLifetime = 2;
  float startSize = 0.12f;
  float gravity = 6;
  float spread = 60;  // cone half-angle in degrees around the object's up
  bool loop = false;
  bool playOnAwake = false;
  std::vector<Color> palette{Color::Hex(0xF5B841), Color::Hex(0x2ECC71), Color::Hex(0xE74C3C), Color::Hex(0x3498DB),
                             Color::white()};

  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void Update() override;

 private:
  void Emit(int n);
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0;
  uint32_t seed_ = 12345u;
};

}  // namespace engine
