/*
 * Finds a thread count by timing jobs. Next hands out a count and Record takes back what the job
 * cost; during a trial tryCandidate_ makes them alternate between best_ and Candidate(). Once both
 * sides have kSamples costs, Compare either raises best_ and lets the trial go on, or settles. The
 * private helpers take no lock of their own: Next and Record call them with mutex_ held.
 */
#include "engine/backend/sdl/ThreadTuner.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

ThreadTuner::ThreadTuner(int most, bool fixed) : most_(std::max(most, 1)), fixed_(fixed || most_ == 1) {
  if (fixed_) {
    best_ = most_;
    settled_ = true;
  }
}

// In a pool of 6 the steps from 1 are 2, 4 and then 6, not 8.
int ThreadTuner::Candidate() const { return std::min(best_ * 2, most_); }

int ThreadTuner::Next(bool sample) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (settled_ && sample && !fixed_ && ++sinceSettled_ >= kRecheck) {
    // The cost lists are already empty here, since Compare clears them before it settles.
    best_ = 1;
    settled_ = false;
    sinceSettled_ = 0;
  }
  if (settled_ || !sample) return best_;
  return tryCandidate_ ? Candidate() : best_;
}

void ThreadTuner::Record(int threads, double seconds, double pixels) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (settled_ || pixels <= 0 || seconds < 0) return;
  const double cost = seconds / pixels;
  if (threads == best_ && !tryCandidate_) {
    if (bestCosts_.size() < kSamples) bestCosts_.push_back(cost);
  } else if (threads == Candidate() && tryCandidate_) {
    if (candidateCosts_.size() < kSamples) candidateCosts_.push_back(cost);
  } else {
    return;  // a job that was not part of the trial
  }
  tryCandidate_ = !tryCandidate_;
  if (bestCosts_.size() >= kSamples && candidateCosts_.size() >= kSamples) Compare();
}

void ThreadTuner::Compare() {
  const double kept = Median(bestCosts_), tried = Median(candidateCosts_);
  // With medians of 10 ns and 8 ns the larger count wins, as 8 is under 9; at 9.5 ns it loses.
  const bool pays = tried <= kept * kGain;
  const int from = best_, to = Candidate();
  if (pays) best_ = to;
  // The winner's samples came from jobs beside the loser's; the next step measures anew.
  bestCosts_.clear();
  candidateCosts_.clear();
  tryCandidate_ = false;
  if (!pays || best_ == most_) {
    settled_ = true;
    // Which count the frames are drawn with, and why, for whoever wonders at a frame's time.
    char line[160];
    std::snprintf(line, sizeof line, "raster threads: %d of %d (a pixel %.2f ns on %d, %.2f ns on %d)", best_, most_,
                  kept * 1e9, from, tried * 1e9, to);
    Log::Info(line);
  }
}

bool ThreadTuner::settled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settled_;
}

int ThreadTuner::chosen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return best_;
}

// Takes a copy because nth_element reorders it; v must not be empty. Of five samples it returns
// the third smallest.
double ThreadTuner::Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace engine
