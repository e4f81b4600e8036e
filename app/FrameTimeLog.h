#pragma once
// When FD_FRAME_TIMES names a file, the window loops write there how long each frame's work took
// (its events, the step, drawing and the present, not the sleep before the next frame): one
// line a frame, in milliseconds. bench/window-frames.sh reads it.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

class FrameTimeLog {
 public:
  using Clock = std::function<double()>;  // seconds, steadily increasing
  // Off when `path` is null or empty. A file that cannot be written is said in the log, once,
  // and the game plays on without it.
  explicit FrameTimeLog(const char* path, Clock now = SteadySeconds);
  ~FrameTimeLog();
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;

  static FrameTimeLog FromEnvironment();
  bool on() const { return file_ != nullptr; }
  // Around one frame's work.
  void Begin() {
    if (file_) start_ = now_();
  }
  void End();

 private:
  static double SteadySeconds();
  Clock now_;
  std::FILE* file_ = nullptr;
  double start_ = 0;
};
