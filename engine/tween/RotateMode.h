#pragma once

namespace engine {

// How an Euler rotation tween reaches its end angles.
enum class RotateMode {
  Fast,           // the shortest way on each axis, never more than 180 degrees
  FastBeyond360,  // the full difference: 0 -> 720 spins twice
};

}  // namespace engine
