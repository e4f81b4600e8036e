#pragma once
// How many of the raster pool's threads a job uses, from what the first jobs cost: more
// threads pay only where the cores are free and the memory keeps up, which the CPU count does
// not say. The count grows (1, 2, 4, ... up to the pool's size) while each step makes a pixel
// clearly cheaper than the count before it; the jobs alternate between the two counts compared,
// so a load that comes and goes weighs on both, and the median of each side's samples ignores a
// job held up by the scheduler. Once settled the choice stays for kRecheck samples (about a
// minute of moving frames), then is made again from one thread up, since the machine's other
// load comes and goes. The picture never depends on it.
#include <mutex>
#include <vector>

namespace engine {

class ThreadTuner {
 public:
  // Jobs smaller than this run on one thread whatever the choice: waking the others costs more.
  static constexpr double kMinPixels = 12000;
  // Samples of each count before two are compared.
  static constexpr int kSamples = 5;
  // A larger count is kept only when it makes a pixel at least this much cheaper.
  static constexpr double kGain = 0.9;
  // Samples (jobs that could be samples) after settling before the choice is made again.
  static constexpr int kRecheck = 3600;

  // `most`: the threads the pool has; `fixed`: the count was given (FD_RENDER_THREADS), so there
  // is nothing to try.
  ThreadTuner(int most, bool fixed);

  // The threads the next job should use. Only jobs alike are fair samples (the large one of each
  // frame, not the small ones around it): `sample` says this is one, to be timed and recorded.
  int Next(bool sample);
  // What a sample on `threads` threads took, in seconds, for `pixels` pixels of work.
  void Record(int threads, double seconds, double pixels);
  // Settled: the next job is no sample, so it need not be timed.
  bool settled() const;
  // The count chosen so far (the one kept while trials run).
  int chosen() const;

 private:
  static double Median(std::vector<double> v);
  int Candidate() const;  // the count tried against `best_`
  void Compare();

  mutable std::mutex mutex_;
  int most_;
  bool fixed_;
  int best_ = 1;
  bool settled_ = false;
  int sinceSettled_ = 0;
  bool tryCandidate_ = false;  // whose turn the next job is
  std::vector<double> bestCosts_, candidateCosts_;
};

}  // namespace engine
