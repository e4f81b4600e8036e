/*
 * Checks what the process-wide log lets through, how it treats message text and how it manages its
 * file. Most tests hold a LogCapture, write through Log and then read the captured lines back; the
 * file tests read the bytes on disk instead. The fixture switches the log on at Info level first
 * and puts the earlier settings back afterwards. An error line that a test writes on purpose is
 * declared with ExpectErrorLine, because the log watch fails a test that logs an undeclared one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "tests/support/LogWatch.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The log is process-wide; every test leaves it as it found it.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wasEnabled = Log::IsEnabled();
    minLevel = Log::MinLevel();
    Log::SetEnabled(true);
    Log::SetMinLevel(LogLevel::Info);
  }
  void TearDown() override {
    // Closes any file the test opened, even if an assertion ended it early, so later tests do not
    // write into it.
    Log::CloseFile();
    Log::SetEnabled(wasEnabled);
    Log::SetMinLevel(minLevel);
  }
  bool wasEnabled = true;
  LogLevel minLevel = LogLevel::Info;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(LogTest, CaptureRecordsLevelAndTextOfEachLine) {
  LogCapture capture;
  fdtest::ExpectErrorLine("scene 99 missing");
  Log::Info("game started");
  Log::Warn("low on cash");
  Log::Error("scene 99 missing");
  Log::Write(LogLevel::Warn, "second warning");

  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "game started");
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Count(LogLevel::Warn), 2u);
  EXPECT_TRUE(capture.Contains("cash"));
  EXPECT_FALSE(capture.Contains("bonus"));
  capture.Clear();
  EXPECT_EQ(capture.Size(), 0u);
}

TEST_F(LogTest, BracesAndPercentSignsAreWrittenLiterally) {
  LogCapture capture;
  // Holds format placeholders, a percent sign and non-ASCII text; if the message were ever used as
  // a format string, the captured text would differ.
  const std::string text = "price {} {0} {:>8} 100% %v 中文";
  Log::Info(text);
  ASSERT_EQ(capture.Size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, text);
}

// Takes the parameter through WithParamInterface because LogTest already derives from Test, so the
// saved settings are restored here too.
class LogMinLevelTest : public LogTest, public ::testing::WithParamInterface<LogLevel> {};

TEST_P(LogMinLevelTest, DropsLinesBelowTheMinimum) {
  const LogLevel minimum = GetParam();
  Log::SetMinLevel(minimum);
  LogCapture capture;
  // Error is at or above every minimum in the suite, so its line is written for each parameter and
  // has to be declared.
  fdtest::ExpectErrorLine(Log::LevelName(LogLevel::Error));
  const LogLevel all[] = {LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error};
  for (LogLevel level : all) Log::Write(level, Log::LevelName(level));
  for (LogLevel level : all) {
    // With a minimum of Warn, Trace, Debug and Info give 0 lines while Warn and Error give 1 each.
    const size_t expected = level >= minimum ? 1 : 0;
    EXPECT_EQ(capture.Count(level), expected) << Log::LevelName(level);
    EXPECT_EQ(Log::WouldWrite(level), expected == 1) << Log::LevelName(level);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LogMinLevelTest,
                         ::testing::Values(LogLevel::Trace, LogLevel::Debug, LogLevel::Info, LogLevel::Warn,
                                           LogLevel::Error),
                         [](const auto& info) { return std::string(Log::LevelName(info.param)); });

TEST_F(LogTest, SwitchedOffWritesNothingNotEvenErrors) {
  LogCapture capture;
  // Only "visible" is declared: the hidden error must not be written at all.
  fdtest::ExpectErrorLine("visible");
  Log::SetEnabled(false);
  Log::Error("hidden error");
  Log::Warn("hidden warning");
  EXPECT_FALSE(Log::WouldWrite(LogLevel::Error));
  EXPECT_EQ(capture.Size(), 0u);
  Log::SetEnabled(true);
  Log::Error("visible");
  ASSERT_EQ(capture.Size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "visible");
}

TEST_F(LogTest, CaptureSeesOnlyLinesWrittenWhileItLives) {
  LogCapture outer;
  Log::Info("before inner");
  {
    LogCapture inner;
    Log::Info("during inner");
    EXPECT_EQ(inner.Size(), 1u);
    EXPECT_FALSE(inner.Contains("before"));
  }
  Log::Info("after inner");
  // A nested capture takes nothing away from the outer one, which sees the lines before, during
  // and after it.
  EXPECT_EQ(outer.Size(), 3u);
}

TEST_F(LogTest, LinesFromManyThreadsAreAllKept) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  // All writers must finish before the count is read: 4 threads of 200 lines make 800. Order
  // between threads is not checked.
  for (auto& th : threads) th.join();
  EXPECT_EQ(capture.Size(), 800u);
}

class LogFileTest : public LogTest {
 protected:
  void SetUp() override {
    LogTest::SetUp();
    // The process id and test name keep test programs running side by side out of each other's
    // folder. The folder is only cleared here, not created, so OpenFile has to make it.
    dir = fs::temp_directory_path() / ("fd-log-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override {
    // The base class closes the log file first, so the folder is not removed under an open file.
    LogTest::TearDown();
    std::error_code ec;
    // The error_code form does not throw, so a failed cleanup cannot fail the test.
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(LogFileTest, WritesToTheFileAndKeepsThePreviousRun) {
  const fs::path path = dir / "fortune-desk.log";
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("first run line");
  Log::SetEnabled(false);
  Log::Error("not while switched off");
  Log::SetEnabled(true);
  Log::CloseFile();
  const std::string first = ReadAll(path);
  EXPECT_NE(first.find("[info] first run line"), std::string::npos) << first;
  EXPECT_EQ(first.find("switched off"), std::string::npos);

  // Opening the same path again moves the finished file to the "-prev" name and starts an empty
  // one.
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Warn("second run line");
  // The file stays open here, so buffered lines have to be pushed out before it is read.
  Log::Flush();
  const std::string second = ReadAll(path);
  EXPECT_NE(second.find("second run line"), std::string::npos);
  EXPECT_EQ(second.find("first run line"), std::string::npos);
  EXPECT_EQ(ReadAll(dir / "fortune-desk-prev.log"), first);
}

// A long session never grows the file past its cap: the full file moves to the "-prev" name and
// the newest lines are in a fresh one.
TEST_F(LogFileTest, AFileAtItsCapMovesAsideAndStartsAgain) {
  const fs::path path = dir / "fortune-desk.log";
  constexpr size_t kCap = 4096;
  ASSERT_TRUE(Log::OpenFile(path, kCap));
  // Each message is at least 47 characters, so 200 of them exceed 9000 bytes, more than two caps
  // of 4096. The file therefore moves aside more than once, and the oldest lines are lost.
  for (int i = 0; i < 200; ++i) Log::Info("line " + std::to_string(i) + " " + std::string(40, 'x'));
  Log::Flush();
  EXPECT_LE(fs::file_size(path), kCap);
  EXPECT_LE(fs::file_size(dir / "fortune-desk-prev.log"), kCap);
  // The file set aside must be well filled, which shows that it moved because of the cap and not
  // too early.
  EXPECT_GT(fs::file_size(dir / "fortune-desk-prev.log"), kCap / 2);
  EXPECT_NE(ReadAll(path).find("line 199 "), std::string::npos);
  Log::CloseFile();
}

TEST_F(LogFileTest, FileThatCannotBeCreatedIsReported) {
  fs::create_directories(dir);
  // A regular file stands where a folder is needed, so nothing can be created beneath it, whatever
  // the user's permissions.
  std::ofstream(dir / "not-a-folder") << "x";
  const fs::path path = dir / "not-a-folder" / "fortune-desk.log";
  LogCapture capture;
  fdtest::ExpectErrorLine("Cannot open the log file " + path.string());
  EXPECT_FALSE(Log::OpenFile(path));
  ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains(path.string()));
  // A failed open must not stop the log's other outputs.
  Log::Info("still logging");
  EXPECT_TRUE(capture.Contains("still logging"));
}

}  // namespace

namespace {

TEST_F(LogTest, AHugeMessageIsCutAndSaysHowMuchWasLeftOut) {
  LogCapture capture;
  // A multi-byte character straddles the cut, which must not split it.
  std::string message = std::string(engine::Log::kMaxLineBytes - 1, 'a') + "金" + std::string(1 << 20, 'b');
  engine::Log::Warn(message);
  ASSERT_EQ(capture.Size(), 1u);
  const std::string text = capture.Lines()[0].text;
  // The 64 spare bytes leave room for the note about what was left out.
  EXPECT_LT(text.size(), engine::Log::kMaxLineBytes + 64);
  EXPECT_EQ(text.substr(0, engine::Log::kMaxLineBytes - 1), message.substr(0, engine::Log::kMaxLineBytes - 1));
  // Left out are the whole 3-byte character and the 1048576 'b's, so the note must say 1048579.
  EXPECT_NE(text.find("(" + std::to_string(message.size() - (engine::Log::kMaxLineBytes - 1)) + " more bytes)"),
            std::string::npos)
      << text.substr(text.size() - 40);
}

}  // namespace
