#pragma once
// In-place random shuffle for lists, used by the mini-games that deal cards, bills or tiles.
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/UtcClock.h"

class MyExtensions {
 public:
  // One generator for the class, seeded from the game's clock on first use: a run whose clock is
  // fixed (tests, autoplay) deals the same pieces every time.
  static std::mt19937& rng() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(engine::UtcClock::Now()));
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
