// The edges of what the save reader accepts, and that the writer never produces a save the
// reader refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/prefs/FileOps.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/LogWatch.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

PrefsStore::LoadOutcome LoadText(const std::string& text, PrefsStore** out = nullptr) {
  static std::unique_ptr<PrefsStore> keep;
  auto backend = std::make_unique<MemoryPrefsBackend>();
  backend->SetStored(text);
  keep = std::make_unique<PrefsStore>(std::move(backend));
  if (out) *out = keep.get();
  return keep->Load();
}

std::string Nested(int depth) {
  return R"({"version":1,"strings":{"a":)" + std::string(static_cast<size_t>(depth - 2), '[') + "1" +
         std::string(static_cast<size_t>(depth - 2), ']') + "}}";
}

}  // namespace

// Two levels of the document plus the arrays: 32 in all is read (and refused for its type),
// 33 is refused by the depth check before the parser sees it.
TEST(PrefsLimits, NestingDeeperThan32IsRefusedBeforeParsing) {
  fdtest::ExpectErrorLine("could not be read (it nests objects or arrays more than 32 deep)");
  fdtest::ExpectErrorLine("is an array, not a string");
  PrefsStore* store = nullptr;
  EXPECT_EQ(LoadText(Nested(33), &store), PrefsStore::LoadOutcome::Defaults);
  EXPECT_NE(store->LoadProblem().find("more than 32 deep"), std::string::npos) << store->LoadProblem();
  EXPECT_EQ(LoadText(Nested(32), &store), PrefsStore::LoadOutcome::Defaults);
  EXPECT_EQ(store->LoadProblem().find("deep"), std::string::npos) << store->LoadProblem();
  EXPECT_NE(store->LoadProblem().find("not a string"), std::string::npos) << store->LoadProblem();
}

TEST(PrefsLimits, EveryInt32ReadsBackAndOneMoreIsRefused) {
  fdtest::ExpectErrorLine("ints.\"n\" is 2147483648, not a 32-bit integer");
  fdtest::ExpectErrorLine("ints.\"n\" is -2147483649, not a 32-bit integer");
  PrefsStore written;
  written.SetInt("max", std::numeric_limits<int32_t>::max());
  written.SetInt("min", std::numeric_limits<int32_t>::min());
  PrefsStore* store = nullptr;
  ASSERT_EQ(LoadText(written.ToJson(), &store), PrefsStore::LoadOutcome::Loaded) << store->LoadProblem();
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(LoadText(R"({"version":1,"ints":{"n":2147483648}})"), PrefsStore::LoadOutcome::Defaults);
  EXPECT_EQ(LoadText(R"({"version":1,"ints":{"n":-2147483649}})"), PrefsStore::LoadOutcome::Defaults);
}

class PrefsSizeLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("fd-prefs-limit-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(PrefsSizeLimit, TheReaderTakesUpToItsLimitAndNotAByteMore) {
  constexpr size_t kLimit = 1000;
  for (size_t size : {kLimit - 1, kLimit, kLimit + 1, 2 * kLimit, 2 * kLimit + 1}) {
    const fs::path p = dir / ("f" + std::to_string(size));
    std::ofstream(p, std::ios::binary) << std::string(size, 'x');
    std::string out;
    const std::error_code ec = FileOps().ReadFile(p, out, kLimit);
    if (size <= kLimit) {
      EXPECT_FALSE(ec) << size << ": " << ec.message();
      EXPECT_EQ(out.size(), size);
    } else {
      EXPECT_EQ(ec, std::errc::file_too_large) << size;
    }
  }
}

// A save the writer makes is one the reader accepts: a document over the reader's limit is not
// written at all, and the save before it stays.
TEST_F(PrefsSizeLimit, TheWriterRefusesWhatTheReaderWouldRefuse) {
  fdtest::ExpectErrorLine("more than the 8388608 the game reads back");
  PrefsStore store(std::make_unique<FilePrefsBackend>(dir));
  store.SetInt("level", 3);
  ASSERT_TRUE(store.Save());
  store.SetString("huge", std::string(FilePrefsBackend::kMaxBytes, 'x'));
  EXPECT_FALSE(store.Save());
  EXPECT_NE(store.LastSaveProblem().find("reads back"), std::string::npos) << store.LastSaveProblem();
  PrefsStore again(std::make_unique<FilePrefsBackend>(dir));
  EXPECT_EQ(again.Load(), PrefsStore::LoadOutcome::Loaded);
  EXPECT_EQ(again.GetInt("level"), 3);
  // Just under the limit is written and read back.
  store.SetString("huge", std::string(FilePrefsBackend::kMaxBytes - 200, 'x'));
  ASSERT_TRUE(store.Save()) << store.LastSaveProblem();
  PrefsStore third(std::make_unique<FilePrefsBackend>(dir));
  EXPECT_EQ(third.Load(), PrefsStore::LoadOutcome::Loaded);
}
