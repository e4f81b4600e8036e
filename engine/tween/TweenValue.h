/*
 * Supplies the per-type arithmetic that Tweener<T> reaches through its Traits alias, chosen at
 * compile time. Change runs when a tween starts or is turned round by From; its result is stored
 * and handed back to At on later renders. Add forms relative ends and, together with Times, shifts
 * start and end for Incremental loops. Snap comes last, just before the setter, when snapping is
 * on. The functions are static and hold no state.
 */
#pragma once
// How a Tweener interpolates each value type. Numbers and vectors move linearly by their change
// (end - start); integers round to the nearest whole value; quaternions slerp.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Declared but not defined, so a Tweener of a type with no specialisation below fails to compile.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static constexpr bool kIncremental = true;
  static float Add(float a, float b) { return a + b; }
  static float Change(float from, float to) { return to - from; }
  // t is not clamped, so an eased time outside 0..1 runs past the ends: start 10, change 4, t 1.5
  // gives 16.
  static float At(float start, float change, float t) { return start + change * t; }
  static float Times(float v, int n) { return v * static_cast<float>(n); }
  // std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  static float Snap(float v) { return std::round(v); }
};

template <>
struct TweenValue<double> {
  static constexpr bool kIncremental = true;
  static double Add(double a, double b) { return a + b; }
  static double Change(double from, double to) { return to - from; }
  static double At(double start, double change, float t) { return start + change * t; }
  static double Times(double v, int n) { return v * n; }
  static double Snap(double v) { return std::round(v); }
};

template <>
struct TweenValue<int> {
  static constexpr bool kIncremental = true;
  static int Add(int a, int b) { return a + b; }
  static int Change(int from, int to) { return to - from; }
  static int At(int start, int change, float t) {
    // Only the scaled change is rounded, then added to the whole start: start 10, change 5, t 0.5
    // gives lround(2.5) = 3, so 13.
    return start + static_cast<int>(std::lround(static_cast<double>(change) * t));
  }
  static int Times(int v, int n) { return static_cast<int>(static_cast<int64_t>(v) * n); }
  static int Snap(int v) { return v; }
};

// Money counters: exact at both ends; in between rounded to whole dollars.
template <>
struct TweenValue<int64_t> {
  static constexpr bool kIncremental = true;
  static int64_t Add(int64_t a, int64_t b) { return a + b; }
  static int64_t Change(int64_t from, int64_t to) { return to - from; }
  static int64_t At(int64_t start, int64_t change, float t) {
    // Only the change goes through double, so a start too large for a double to hold exactly still
    // loses nothing.
    return start + static_cast<int64_t>(std::llround(static_cast<double>(change) * t));
  }
  static int64_t Times(int64_t v, int n) { return v * n; }
  static int64_t Snap(int64_t v) { return v; }
};

template <>
struct TweenValue<Vector2> {
  static constexpr bool kIncremental = true;
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Change(Vector2 from, Vector2 to) { return to - from; }
  static Vector2 At(Vector2 start, Vector2 change, float t) { return start + change * t; }
  static Vector2 Times(Vector2 v, int n) { return v * static_cast<float>(n); }
  static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValue<Vector3> {
  static constexpr bool kIncremental = true;
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static Vector3 Change(Vector3 from, Vector3 to) { return to - from; }
  static Vector3 At(Vector3 start, Vector3 change, float t) { return start + change * t; }
  static Vector3 Times(Vector3 v, int n) { return v * static_cast<float>(n); }
  static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

// Colours are not snapped: whole numbers make no sense in 0..1 channels.
template <>
struct TweenValue<Color> {
  static constexpr bool kIncremental = true;
  static Color Add(Color a, Color b) { return a + b; }
  static Color Change(Color from, Color to) { return to - from; }
  static Color At(Color start, Color change, float t) { return start + change * t; }
  static Color Times(Color v, int n) { return v * static_cast<float>(n); }
  static Color Snap(Color v) { return v; }
};

// The change of a rotation is the end rotation itself; relative means "then rotate by".
template <>
struct TweenValue<Quaternion> {
  // False makes Tweener::ValueAt leave out the loop shift, so an Incremental loop replays the same
  // start-to-end rotation each time.
  static constexpr bool kIncremental = false;
  // The order matters, as quaternion products do not commute; normalising keeps rounding errors
  // from building up in the length.
  static Quaternion Add(Quaternion a, Quaternion b) { return (a * b).Normalized(); }
  static Quaternion Change(Quaternion, Quaternion to) { return to; }
  static Quaternion At(Quaternion start, Quaternion end, float t) { return Quaternion::Slerp(start, end, t); }
  static Quaternion Times(Quaternion v, int) { return v; }
  static Quaternion Snap(Quaternion v) { return v; }
};

}  // namespace engine
