/*
 * Composes, applies, blends and converts rotations held as four floats. AngleAxis builds one,
 * Euler multiplies three of those, and EulerAngles reads the angles back. Products, vector
 * rotation and Inverse do not normalize, so they count on unit length.
 */
#pragma once
// A rotation. Euler angles are degrees, applied Z (roll) first, then X (pitch), then Y (yaw).
#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {}; }

  // The right operand acts first: (a * b) * v equals a * (b * v), so order matters.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // For unit length this equals the product q * v * Inverse(), at the cost of two cross products.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    // No angle is the common case (Euler with one axis turned): sin(+-0) is the zero itself and
    // cos(0) is 1, without the calls.
    if (h == 0) return {a.x * h, a.y * h, a.z * h, 1.0f};
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Roll (Z) first, then pitch (X), then yaw (Y).
  static Quaternion Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, {0, 1, 0}) * AngleAxis(pitch, {1, 0, 0}) * AngleAxis(roll, {0, 0, 1});
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Degrees in [0, 360), the inverse of Euler.
  Vector3 EulerAngles() const {
    // -90 becomes 270. A tiny negative such as -0.0001 would land at 359.9999, so the top sliver
    // reads as 0.
    auto wrap = [](float d) {
      d = std::fmod(d, 360.0f);
      if (d < 0) d += 360.0f;
      if (d >= 359.9995f) d = 0;
      return d;
    };
    float sp = 2.0f * (w * x - y * z);
    // Rounding can push the sine of pitch just past 1, where asin gives NaN.
    sp = std::clamp(sp, -1.0f, 1.0f);
    float pitch = std::asin(sp);
    float yaw, roll;
    if (std::abs(sp) < 0.99999f) {
      yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
      // Near a pitch of +-90, yaw and roll turn about one axis, so yaw takes both: Euler(90, 30,
      // 10) reads back as about (90, 20, 0).
      yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      roll = 0;
    }
    return {wrap(pitch * kRad2Deg), wrap(yaw * kRad2Deg), wrap(roll * kRad2Deg)};
  }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  Quaternion Normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    return m > 1e-12f ? Quaternion{x / m, y / m, z / m, w / m} : Quaternion{};
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0) {
      // q and -q are the same rotation; flipping one takes the shorter arc.
      b = {-b.x, -b.y, -b.z, -b.w};
      d = -d;
    }
    // Nearly equal inputs bring sin(th) close to 0, and the weights below divide by it.
    if (d > 0.9995f) {
      return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
          .Normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  static float Angle(Quaternion a, Quaternion b) {
    // abs puts q and -q 0 degrees apart; min keeps rounding from taking acos out of its domain.
    float d = std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
  }
  static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
};

}  // namespace engine
