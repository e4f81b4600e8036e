#pragma once
// In-place random shuffle for lists, used by the mini-games that deal cards, bills or tiles.
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/UtcClock.h"

class MyExtensions {
 public:
  // One generator for the class, seeded from the game's clock at the first shuffle of each engine
  // run: a run whose clock is fixed (tests, autoplay) deals the same pieces every time, also when
  // it is not the first run in the process.
  static std::mt19937& rng() {
    static std::mt19937 generator;
    static uint64_t seededFor = ~uint64_t{0};
    const engine::Context* run = engine::Context::CurrentOrNull();
    const uint64_t serial = run ? run->serial() : 0;
    if (serial != seededFor) {
      generator.seed(static_cast<std::mt19937::result_type>(engine::UtcClock::Now()));
      seededFor = serial;
    }
    return generator;
  }

  // Walks down from the end, swapping each slot with one drawn from those not yet fixed.
  template <class List>
  static void Shuffle(List& list) {
    std::size_t n = list.size();
    while (n > 1) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      std::size_t k = pick(rng());
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }
};
