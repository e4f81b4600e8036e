// Fuzzes the command line: the input split at newlines into arguments. Parsing either fills
// the options or ends with 0 (help, version) or the usage error code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"fortune-desk"};
  std::string current;
  for (size_t i = 0; i < size && args.size() < 32; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else if (c != '\0') {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(current);
  CommandLine cl;
  std::ostringstream out, err;
  const std::optional<int> code = CommandLine::Parse(args, cl, out, err);
  if (code && *code != 0 && *code != CommandLine::kUsageError) std::abort();
  if (!code && cl.frames && *cl.frames < 0) std::abort();
  return 0;
}
