/*
 * Appends one duration per Begin and End pair to a buffered file, and does nothing while no file
 * is open.
 */
#include "app/FrameTimeLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

FrameTimeLog::FrameTimeLog(const char* path, Clock now) : now_(std::move(now)) {
  if (!path || !*path) return;
  file_ = std::fopen(path, "w");
  if (!file_) {
    engine::Log::Warn(std::string("cannot write the frame times to ") + path + " (" + std::strerror(errno) + ")");
    return;
  }
  // A line a frame: buffered, so the file costs the frame nothing to speak of.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

FrameTimeLog::~FrameTimeLog() {
  if (file_) std::fclose(file_);
}

FrameTimeLog FrameTimeLog::FromEnvironment() { return FrameTimeLog(std::getenv("FD_FRAME_TIMES")); }

// Needs a Begin earlier in the same frame: a start of 2.0 s and a clock now at 2.0165 s write
// "16.500". A frame abandoned before End leaves no line.
void FrameTimeLog::End() {
  if (!file_) return;
  std::fprintf(file_, "%.3f\n", (now_() - start_) * 1000.0);
}

double FrameTimeLog::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
