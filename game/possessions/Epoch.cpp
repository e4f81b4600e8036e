/*
 * Reads the clock, measures the seconds between two times without going below zero, and keeps
 * times in the preference store as decimal text.
 */
#include "game/possessions/Epoch.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/NumberFormat.h"

using engine::PlayerPrefs;

int64_t Epoch::Current() { return engine::UtcClock::Now(); }

int64_t Epoch::SecondsElapsed(int64_t t1) { return SecondsElapsed(t1, Current()); }

int64_t Epoch::SecondsElapsed(int64_t t1, int64_t t2) {
  // Saturating: two times far apart (a damaged save) must not overflow the difference.
  int64_t d = 0;
  // Overflow needs times of opposite sign: a far later t2 gives the maximum, a far earlier one
  // gives 0.
  if (__builtin_sub_overflow(t2, t1, &d)) return t2 > t1 ? INT64_MAX : 0;
  return std::max<int64_t>(0, d);
}

void Epoch::Store(std::string_view key, int64_t t) { PlayerPrefs::SetString(key, std::to_string(t)); }

std::optional<int64_t> Epoch::Load(std::string_view key) {
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = PlayerPrefs::GetString(key, "");
  if (!text.empty()) {
    // Text that fails to parse ends as no time; the integer read below is reached only when the
    // text is empty.
    if (auto t = NumberFormat::ParseInt64(text)) return t;
    engine::Log::Warn("saved time \"" + text + "\" under \"" + std::string(key) +
                      "\" is not a whole number of seconds; counting from now");
    return std::nullopt;
  }
  // Saves from before times were kept as text hold a 32-bit int.
  constexpr int32_t kNone = INT32_MIN;
  // INT32_MIN stands for "no integer here", so that one value cannot be loaded as a time.
  const int32_t old = PlayerPrefs::GetInt(key, kNone);
  if (old != kNone) return old;
  return std::nullopt;
}
