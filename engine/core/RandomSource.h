#pragma once
// A seedable random source whose next draws tests can script.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RandomSource {
 public:
  // One scripted draw. It is taken by whichever draw comes next, whatever its kind, and
  // returned unclamped: an int draw takes a scripted float truncated toward zero, a float
  // draw takes a scripted int converted exactly.
  class Draw {
   public:
    Draw(int value) : value_(value) {}
    Draw(float value) : value_(value) {}
    Draw(double value) : value_(static_cast<float>(value)) {}
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    int AsInt() const { return IsInt() ? std::get<int>(value_) : static_cast<int>(std::get<float>(value_)); }
    float AsFloat() const { return IsInt() ? static_cast<float>(std::get<int>(value_)) : std::get<float>(value_); }
    // False for a draw scripted outside its range on purpose (see Unchecked).
    bool RangeChecked() const { return rangeChecked_; }

   private:
    friend class RandomSource;
    std::variant<int, float> value_;
    bool rangeChecked_ = true;
  };
  // A scripted draw that may lie outside the range the code asks, for a test that needs the
  // raw value (what the code does with an impossible draw); it is left out of OutOfRange().
  static Draw Unchecked(Draw draw) {
    draw.rangeChecked_ = false;
    return draw;
  }

  // Seeded from the operating system's entropy.
  RandomSource();
  explicit RandomSource(uint32_t seed);

  // Restarts the generator; a pending script is kept so a harness can script before boot.
  void InitState(uint32_t seed);
  uint32_t Seed() const { return seed_; }

  // A value in [a, b); a when b <= a. Every value in the range is equally likely.
  int Range(int a, int b);
  // A value between a and b, both reachable; a > b draws from [b, a].
  float Range(float a, float b);
  // Mixed int and floating arguments draw a float, as the game's scripts expect.
  template <class A, class B>
  requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
           (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) float Range(A a, B b) {
    return Range(static_cast<float>(a), static_cast<float>(b));
  }
  // A value in [0, 1], both reachable.
  float Value();
  // A point uniformly inside the unit circle. Takes two draws: the angle as a fraction of a
  // turn from +X counter-clockwise, then the squared radius.
  Vector2 InsideUnitCircle();

  // Queues draws after any already queued. Scripted draws do not advance the generator, so
  // once the script runs out the sequence continues as if it had never been there.
  void Script(std::initializer_list<Draw> draws);
  void Script(const std::vector<Draw>& draws);
  size_t ScriptedLeft() const { return script_.size(); }
  void ClearScript() { script_.clear(); }

  // What each draw asked for, newest last (the last kMaxAsked only): tests read the range the
  // code asked, and a scripted value that lies outside it is a scripting mistake or a wrong
  // range in the code, kept in OutOfRange(). The harness fails a test that leaves any.
  struct Asked {
    enum class Kind { Int, Float, Value } kind;
    float low, high;  // int draws: [low, high); float draws and Value: [low, high]
    bool scripted;
    float value;
    uint64_t index;  // draws taken before this one, scripted or not
  };
  static constexpr size_t kMaxAsked = 1024;
  const std::deque<Asked>& AskedDraws() const { return asked_; }
  // Scripted draws that fell outside the range asked, as readable lines naming the draw's index,
  // its value and the range (the first kMaxAsked).
  const std::vector<std::string>& OutOfRange() const { return outOfRange_; }
  void ClearAsked() {
    asked_.clear();
    outOfRange_.clear();
  }

  // Maps 32 random bits to [0, 1] with both ends reachable; the mapping Value uses.
  static float UnitFromBits(uint32_t bits);

 private:
  std::optional<Draw> TakeScripted();
  uint32_t NextBits() { return static_cast<uint32_t>(engine_()); }

  uint32_t seed_;
  std::mt19937 engine_;
  // `draw` is the scripted draw taken, if any.
  void Record(Asked::Kind kind, float low, float high, const std::optional<Draw>& draw, float value);

  std::deque<Draw> script_;
  std::deque<Asked> asked_;
  std::vector<std::string> outOfRange_;
  uint64_t draws_ = 0;
};

}  // namespace engine
