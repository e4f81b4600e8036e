#pragma once
// Records every line the log writes while it lives; for tests and the harness.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Only lines that passed the log's enabled switch and minimum level are seen.
  std::vector<LogLine> Lines() const;
  // True when some line contains `text`.
  bool Contains(std::string_view text) const;
  size_t Count(LogLevel level) const;
  // Every line, one per line, for failure messages.
  std::string Text() const;
  size_t Size() const;
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
