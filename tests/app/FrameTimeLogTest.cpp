// The window loops' frame-time file: a line a frame with the time between Begin and End.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/FrameTimeLog.h"
#include "engine/core/LogCapture.h"

namespace {

std::vector<std::string> Lines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(FrameTimeLog, WritesEachFramesWorkInMilliseconds) {
  TempDir dir;
  const auto path = dir / "frames.txt";
  // A fake clock: each frame's start and end, in seconds; the sleep between frames is not counted.
  const std::vector<double> times = {10.0, 10.0025, 10.0166, 10.0246, 11.0, 11.0123456};
  size_t next = 0;
  {
    FrameTimeLog log(path.c_str(), [&] { return times.at(next++); });
    ASSERT_TRUE(log.on());
    for (int frame = 0; frame < 3; ++frame) {
      log.Begin();
      log.End();
    }
  }
  EXPECT_EQ(Lines(path), (std::vector<std::string>{"2.500", "8.000", "12.346"}));
}

TEST(FrameTimeLog, IsOffWithoutAPathAndSaysWhenItCannotWrite) {
  int calls = 0;
  FrameTimeLog none(nullptr, [&] { return ++calls * 1.0; }), empty("", [&] { return ++calls * 1.0; });
  for (FrameTimeLog* log : {&none, &empty}) {
    EXPECT_FALSE(log->on());
    log->Begin();
    log->End();
  }
  EXPECT_EQ(calls, 0);  // off, it does not even read the clock

  TempDir dir;
  engine::LogCapture capture;
  const auto path = dir / "no-such-folder" / "frames.txt";
  FrameTimeLog bad(path.c_str());
  EXPECT_FALSE(bad.on());
  bad.Begin();
  bad.End();
  EXPECT_TRUE(capture.Contains("cannot write the frame times to " + path.string())) << capture.Text();
}

}  // namespace
