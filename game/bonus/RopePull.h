#pragma once
// A rope that is pulled rather than placed: the player grabs its free end at any time and it
// stays where it is let go, with no level controller behind it. It bends round the same
// obstacles as Rope and lights the posts (`cylinders`) its anchor or a bend rests on; the last
// lit post steers the unbend test.
#include "engine/core/Math.h"
#include "game/bonus/Rope.h"

class RopePull : public Rope {
 public:
  static constexpr float kFixedStep = 0.01f;  // the physics step this rope sets for the game
  static constexpr float kTouch = 0.1f;       // how near a post a point must lie to light it

  engine::Vector3 lastActiveCylinder{};
  engine::Vector2 delta{};  // pointer travel since the press, while held

  RopePull() { speed = 100; }  // one to one with the finger at the 0.01 s step

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnPointerDown() override;

  void ShapeStep() override;
  bool ObjectInBetween() const override;
  // Each post off, then on while a fixed point of the rope touches it.
  void LightPosts();
  // Whether `p` lies within kTouch of the post (of its collider when it has one).
  static bool Touches(const ShineCylinder& post, engine::Vector3 p);
};
