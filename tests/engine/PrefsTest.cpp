/*
 * Checks PrefsStore and the PlayerPrefs front over two backends: one in memory for values, write
 * counts and reports, and one on real files for crashes and damage. File tests build their stores
 * through a fixture that gives each test its own temporary folder and a fixed clock. Most of them
 * save known coin counts, then damage a file or arm a fault, and load or save again to compare the
 * outcome, the log lines and the folder's contents. Faults go in through a FileOps subclass whose
 * raw pointer the test keeps after the store has taken ownership, so a store can load normally and
 * then fail at one chosen step.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/FixedClock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/LogWatch.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// The time the fixture's clock gives. It ends up in the names of files moved aside, so a test can
// predict prefs.json.corrupt-1700000000.
constexpr int64_t kNow = 1700000000;

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string rather than an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Overwrites the file in place, without the temporary file and rename of a real save. The stream's
// destructor flushes and closes, so the data can be read back once this returns.
void WriteAll(const fs::path& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

// Parses the raw file without going through PrefsStore, so a fault shared by its saving and
// loading code cannot hide. A broken file or a missing "coins" throws, which fails the test.
int CoinsIn(const fs::path& path) { return nlohmann::json::parse(ReadAll(path))["ints"]["coins"].get<int>(); }

// The file-system steps a save or load takes, so a test can make any of them fail.
enum class Step { CreateDir, WriteTemp, KeepBackup, RenameIntoPlace, SyncDir };

// With position 0, rfind can match only at the very start and does not search the rest of the
// name.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Does the real file work unless told to fail. The overrides that change the disk first ask
// Dead(), which counts the call, then look at `failing`, and then pass on to FileOps, so with
// nothing armed the behaviour is that of the base class.
class FaultyFileOps : public FileOps {
 public:
  std::set<Step> failing;
  std::set<std::string> unreadable;  // file names whose reads fail
  // Counts every call that changes the disk; once `dieAfter` of them ran, the process is
  // "killed": nothing further reaches the disk.
  int changes = 0;
  // A negative value switches the counting off, so `changes` stays 0. With 0 even the first change
  // is refused.
  int dieAfter = -1;

  // Matches the file name alone, so "prefs.json" in the set leaves "prefs.json.bak" readable. The
  // file itself stays whole on disk.
  std::error_code ReadFile(const fs::path& path, std::string& out, size_t maxBytes) override {
    if (unreadable.count(path.filename().string())) return Eio();
    return FileOps::ReadFile(path, out, maxBytes);
  }
  std::error_code WriteNewFileSynced(const fs::path& path, std::string_view data) override {
    if (Dead()) return Eio();
    // A torn write: half the bytes reach the disk, then the device gives up.
    if (failing.count(Step::WriteTemp)) {
      // The result is dropped on purpose: the half file stays behind, and the save under test has
      // to clean it up after seeing the error.
      FileOps::WriteNewFileSynced(path, data.substr(0, data.size() / 2));
      return Eio();
    }
    // KeepBackup is refused here, in Link and in Rename, so the step fails whether the backup is
    // made by copying, by linking or by renaming a temporary into place.
    if (failing.count(Step::KeepBackup) && StartsWith(path.filename().string(), "prefs.json.bak-tmp-")) return Eio();
    return FileOps::WriteNewFileSynced(path, data);
  }
  std::error_code Link(const fs::path& from, const fs::path& to) override {
    if (Dead()) return Eio();
    if (failing.count(Step::KeepBackup)) return Eio();
    return FileOps::Link(from, to);
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    if (Dead()) return Eio();
    const std::string name = from.filename().string();
    if (StartsWith(name, "prefs.json.bak-tmp-") && failing.count(Step::KeepBackup)) return Eio();
    // The source name tells the two renames apart: "prefs.json.bak-tmp-" is the backup on its way
    // into place, "prefs.json.tmp-" the new document.
    if (StartsWith(name, "prefs.json.tmp-") && failing.count(Step::RenameIntoPlace)) return Eio();
    return FileOps::Rename(from, to);
  }
  std::error_code Remove(const fs::path& path) override {
    // Removals count as changes too, so a killed save cannot tidy up after itself and its
    // temporaries stay for the next start to find.
    if (Dead()) return Eio();
    return FileOps::Remove(path);
  }
  std::error_code SyncDirectory(const fs::path& dir) override {
    if (Dead()) return Eio();
    if (failing.count(Step::SyncDir)) return Eio();
    return FileOps::SyncDirectory(dir);
  }
  std::error_code CreateDirectories(const fs::path& dir) override {
    // Neither counted nor stopped by `dieAfter`, so making the folder uses up none of the steps of
    // the kill test.
    if (failing.count(Step::CreateDir)) return Eio();
    return FileOps::CreateDirectories(dir);
  }

 private:
  // With dieAfter = 2 the calls that see 0 and 1 go through, and the third sees 2 and is refused.
  // The counter rises on refused calls as well, so `changes` exceeds `dieAfter` exactly when at
  // least one call was refused. The kill test relies on that to know when to stop.
  bool Dead() { return dieAfter >= 0 && changes++ >= dieAfter; }
  static std::error_code Eio() { return std::make_error_code(std::errc::io_error); }
};

// Names in the folder other than the current file and its backup.
std::vector<std::string> Leftovers(const fs::path& dir) {
  // Temporaries and files moved aside both show up here. The order of a directory listing is
  // unspecified, so compare the result with an empty or one-name list, or sort it first.
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    if (n != "prefs.json" && n != "prefs.json.bak") out.push_back(n);
  }
  return out;
}

// Owns the folder and the clock of one test. The folder is not created in SetUp, so a test starts
// in the state of a first run.
class PrefsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for tests within one process.
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have names such as "Steps/PrefsSaveFaultTest", and a slash would make
    // nested folders out of one name.
    for (char& c : name)
      if (c == '/') c = '_';
    dir = fs::temp_directory_path() /
          ("fd-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(dir);
    previousClock = UtcClock::SetCurrent(&clock);
  }
  void TearDown() override {
    // The global clock points at a member of this fixture, so it must be put back before the
    // fixture is destroyed.
    UtcClock::SetCurrent(previousClock);
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir, ec);
  }

  // A store over `dir`; `ops` (if wanted) stays reachable for arming faults.
  PrefsStore MakeStore(FaultyFileOps** ops = nullptr) {
    auto faulty = std::make_unique<FaultyFileOps>();
    // Taken before the move below gives the object away. The pointer is good for as long as the
    // returned store keeps its backend.
    if (ops) *ops = faulty.get();
    return PrefsStore(std::make_unique<FilePrefsBackend>(dir, std::move(faulty)));
  }
  // Goes through a new store each time, as a new start of the game would. The ASSERT leaves only
  // this helper when it fails; the calling test runs on.
  void SaveCoins(int coins) {
    PrefsStore store = MakeStore();
    store.Load();
    store.SetInt("coins", coins);
    ASSERT_TRUE(store.Save());
  }

  fs::path Current() const { return dir / "prefs.json"; }
  fs::path Backup() const { return dir / "prefs.json.bak"; }
  // The name given to the first file moved aside at kNow. A further one in the same second gets
  // "-2" appended.
  fs::path CorruptOf(const fs::path& p) const { return p.string() + ".corrupt-" + std::to_string(kNow); }

  fs::path dir;
  FixedClock clock{kNow};
  Clock* previousClock = nullptr;
};

// ---- values in memory ----

TEST(PrefsStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
  enum Kind { kInt, kFloat, kString };
  // One round per stored type, each read back as all three. The defaults differ from the stored
  // values and from what a conversion would give, so 2.5 read as the int 2 would be noticed.
  for (Kind stored : {kInt, kFloat, kString}) {
    PrefsStore store;
    if (stored == kInt) store.SetInt("k", 7);
    if (stored == kFloat) store.SetFloat("k", 2.5f);
    if (stored == kString) store.SetString("k", "seven");
    SCOPED_TRACE(stored);
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k", -1), stored == kInt ? 7 : -1);
    EXPECT_EQ(store.GetFloat("k", -1.5f), stored == kFloat ? 2.5f : -1.5f);
    EXPECT_EQ(store.GetString("k", "none"), stored == kString ? "seven" : "none");
  }
}

TEST(PrefsStoreTest, SettingAnotherTypeReplacesValueAndType) {
  PrefsStore store;
  store.SetInt("k", 7);
  store.SetString("k", "now text");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "now text");
  // A single entry shows that the text took the place of the int and does not sit beside it under
  // the same key.
  EXPECT_EQ(store.Size(), 1u);
}

TEST(PrefsStoreTest, DeleteKeyAndDeleteAllReachTheStoredDocument) {
  auto memory = std::make_unique<MemoryPrefsBackend>();
  // Taken before the store becomes the owner, and valid as long as the store lives.
  MemoryPrefsBackend* backend = memory.get();
  PrefsStore store(std::move(memory));
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Save());
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  ASSERT_TRUE(store.Save());

  // Copies the backend as it stands now, so the second store sees what was written and nothing of
  // the first store's memory.
  PrefsStore reloaded(std::make_unique<MemoryPrefsBackend>(*backend));
  reloaded.Load();
  EXPECT_FALSE(reloaded.HasKey("a"));
  EXPECT_EQ(reloaded.GetInt("b"), 2);

  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  PrefsStore emptied(std::make_unique<MemoryPrefsBackend>(*backend));
  emptied.Load();
  EXPECT_EQ(emptied.Size(), 0u);
}

TEST(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  auto memory = std::make_unique<MemoryPrefsBackend>();
  MemoryPrefsBackend* backend = memory.get();
  PrefsStore store(std::move(memory));
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.Save());
  // Setting a key to the value it already holds leaves the store clean. Of the three saves up to
  // the count below only the first one writes.
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(backend->WriteCount(), 1);
  store.SetInt("a", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(backend->WriteCount(), 2);
}

TEST(PrefsStoreTest, FailedSaveInMemoryKeepsStoredDocumentAndRetries) {
  auto memory = std::make_unique<MemoryPrefsBackend>();
  MemoryPrefsBackend* backend = memory.get();
  PrefsStore store(std::move(memory));
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Save());
  // A copy, since the stored document is replaced by the save that succeeds later.
  const std::string before = *backend->Stored();

  store.SetInt("coins", 2);
  backend->SetWriteFails(true);
  LogCapture log;
  fdtest::ExpectErrorLine("Could not save preferences to memory:prefs.json: injected write failure");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(*backend->Stored(), before);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // A failed save does not undo the change in memory, which is why the retry below needs no new
  // SetInt.
  EXPECT_EQ(store.GetInt("coins"), 2);

  backend->SetWriteFails(false);
  EXPECT_TRUE(store.Save());
  // The document from before the failure becomes the backup, so the failed attempt did not disturb
  // the rotation.
  EXPECT_EQ(*backend->Backup(), before);
}

// A broken current document in memory beside a good backup holding 5 coins.
class BrokenSaveInMemory : public ::testing::Test {
 protected:
  BrokenSaveInMemory() : store(BrokenBesideGoodBackup()) {}

  // Runs while `store` is being constructed and sets `backend` on the way. The good document comes
  // from a real store's ToJson, so it keeps to the current format without being spelled out here.
  std::unique_ptr<MemoryPrefsBackend> BrokenBesideGoodBackup() {
    auto memory = std::make_unique<MemoryPrefsBackend>();
    PrefsStore good;
    good.SetInt("coins", 5);
    memory->SetStored("{oops");
    memory->SetBackup(good.ToJson());
    backend = memory.get();
    return memory;
  }

  // Must stay declared before `store`. Members are initialised in this order, so the null is set
  // first and then replaced while `store` is built. The other way round, the null would wipe out
  // the pointer.
  MemoryPrefsBackend* backend = nullptr;  // owned by the store
  PrefsStore store;
};

TEST_F(BrokenSaveInMemory, UnreadableDocumentFallsBackToBackup) {
  LogCapture log;
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::RestoredFromBackup);
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(log.Size(), 1u);
  ASSERT_EQ(backend->MovedAside().size(), 1u);
  EXPECT_EQ(backend->MovedAside()[0], "{oops");
  // The broken text was moved and not copied, so there is no current document until the next save.
  EXPECT_FALSE(backend->Stored().has_value());
}

// What the game tells the player: kept until acknowledged, renewed by each load.
TEST_F(BrokenSaveInMemory, UnreadableLoadIsReportedUntilAcknowledged) {
  // The second load finds both documents broken: that one is an error, not a restore.
  fdtest::ExpectErrorLine("and the backup memory:prefs.json.bak could not be read");
  EXPECT_FALSE(store.Unreadable());

  store.Load();
  ASSERT_TRUE(store.Unreadable());
  EXPECT_EQ(store.Unreadable()->outcome, PrefsStore::LoadOutcome::RestoredFromBackup);
  // The memory backend numbers the documents it moves aside, where the file backend puts the time
  // in the name.
  EXPECT_EQ(store.Unreadable()->keptAs, std::vector<std::string>{"memory:prefs.json.corrupt-1"});
  store.SetInt("coins", 6);
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.Unreadable()) << "a save does not tell the player";
  store.AcknowledgeUnreadable();
  EXPECT_FALSE(store.Unreadable());

  store.Load();  // the good document written above
  EXPECT_FALSE(store.Unreadable());
  // Broken twice over: the number is too large for a double and the top level is an array, not an
  // object.
  backend->SetStored("[1e999]");
  backend->SetBackup("{also broken");
  store.Load();
  ASSERT_TRUE(store.Unreadable());
  EXPECT_EQ(store.Unreadable()->outcome, PrefsStore::LoadOutcome::Defaults);
  // One entry for the current document and one for the backup, as both were moved aside.
  EXPECT_EQ(store.Unreadable()->keptAs.size(), 2u);
}

// Load gives the same outcome here as for a damaged document. To decide whether the player should
// be told, ask Unreadable() and not the outcome.
TEST(PrefsStoreTest, MissingCurrentWithAGoodBackupIsNotReportedAsUnreadable) {
  auto memory = std::make_unique<MemoryPrefsBackend>();
  PrefsStore good;
  good.SetInt("coins", 5);
  memory->SetBackup(good.ToJson());
  PrefsStore store(std::move(memory));
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::RestoredFromBackup);
  EXPECT_FALSE(store.Unreadable());
}

TEST(PlayerPrefsTest, ForwardsToTheCurrentStore) {
  PrefsStore store;
  // SetCurrent hands back the store that was current. It has to be restored at the end, since this
  // one is local and the global pointer would dangle.
  PrefsStore* previous = PlayerPrefs::SetCurrent(&store);
  PlayerPrefs::SetInt("level", 12);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "张三");
  EXPECT_EQ(store.GetInt("level"), 12);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "张三");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
  PlayerPrefs::DeleteKey("level");
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(store.IsDirty());
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_EQ(PlayerPrefs::SetCurrent(previous), &store);
}

TEST(PlayerPrefsTest, UseWithoutAStoreIsReported) {
  PrefsStore* previous = PlayerPrefs::SetCurrent(nullptr);
  // EXPECT and not ASSERT, so a failure still reaches the line that restores the previous store.
  EXPECT_THROW(PlayerPrefs::GetInt("level"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::Save(), std::logic_error);
  PlayerPrefs::SetCurrent(previous);
}

// ---- the file ----

TEST_F(PrefsFileTest, EveryValueSurvivesSaveAndLoad) {
  // The limits of the type catch a detour through a narrower type or an overflow while parsing.
  const std::vector<int32_t> ints = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()};
  // Values that a careless text form would lose: negative zero, the subnormals 1e-40f and
  // FLT_TRUE_MIN, fractions with no exact decimal form of few digits, and the infinities, which
  // JSON numbers cannot express.
  const std::vector<float> floats = {0.1f,    -0.0f,    1.0f / 3.0f,  3.14159274f, 16777216.0f, FLT_MIN,
                                     FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 1e-40f,      INFINITY,    -INFINITY};
  // The string with a NUL inside needs its length given: 3 + 1 + 6 = 10 characters. Without it the
  // literal would end after "nul".
  const std::vector<std::string> strings = {"",
                                            "普通话 汉字 ￥",
                                            "emoji 🎉🚀",
                                            "quote \" slash \\ line\n tab\t",
                                            std::string("nul\0inside", 10),
                                            "{\"looks\": \"like json\"}"};
  {
    // The inner scope destroys the saving store before the second one loads, so the values can
    // only come from the file.
    PrefsStore store = MakeStore();
    for (size_t i = 0; i < ints.size(); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) store.SetString("string" + std::to_string(i), strings[i]);
    // Kept out of the list because NaN is checked with isnan below and not for its exact bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetInt("金币", 88);
    ASSERT_TRUE(store.Save());
  }
  PrefsStore store = MakeStore();
  ASSERT_EQ(store.Load(), PrefsStore::LoadOutcome::Loaded);
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 12345), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    const float got = store.GetFloat("float" + std::to_string(i), 12345.0f);
    // Compares bit patterns because -0.0f == 0.0f holds, so plain equality would not notice a lost
    // sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(floats[i])) << "float " << floats[i];
  }
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store.GetString("string" + std::to_string(i)), strings[i]);
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetInt("金币"), 88);
  EXPECT_EQ(store.GetFloat("int0", -2.0f), -2.0f);  // still an int after the trip
  EXPECT_FALSE(store.IsDirty());
}

TEST_F(PrefsFileTest, FirstRunStartsEmptyWithoutComplaint) {
  LogCapture log;
  PrefsStore store = MakeStore();
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::Fresh);
  EXPECT_EQ(store.Size(), 0u);
  // Only warnings and errors are ruled out; a line at a lower level would pass.
  EXPECT_EQ(log.Count(LogLevel::Warn) + log.Count(LogLevel::Error), 0u);
  // The data folder does not exist yet; saving makes it.
  store.SetInt("coins", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(CoinsIn(Current()), 1);
}

TEST_F(PrefsFileTest, EachSaveKeepsThePreviousFileAsBackup) {
  SaveCoins(1);
  // The first save has no earlier file to keep.
  EXPECT_FALSE(fs::exists(Backup()));
  SaveCoins(2);
  EXPECT_EQ(CoinsIn(Current()), 2);
  EXPECT_EQ(CoinsIn(Backup()), 1);
  SaveCoins(3);
  EXPECT_EQ(CoinsIn(Current()), 3);
  // The history is one save deep: after 1, 2, 3 the backup holds 2, and 1 is gone.
  EXPECT_EQ(CoinsIn(Backup()), 2);
  EXPECT_TRUE(Leftovers(dir).empty());
}

struct SaveFault {
  const char* name;
  std::set<Step> failing;
};

// Lets GoogleTest print the case by name in its messages instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const SaveFault& f) { return os << f.name; }

class PrefsSaveFaultTest : public PrefsFileTest, public ::testing::WithParamInterface<SaveFault> {};

// Each case fails one step of a save and expects three things: the old file is byte for byte the
// same, nothing else lies in the folder, and the same store can save once the fault is gone.
TEST_P(PrefsSaveFaultTest, FailedSaveLeavesPreviousFileAndStoreUsable) {
  SaveCoins(1);
  const std::string before = ReadAll(Current());

  FaultyFileOps* ops = nullptr;
  PrefsStore store = MakeStore(&ops);
  ASSERT_EQ(store.Load(), PrefsStore::LoadOutcome::Loaded);
  store.SetInt("coins", 2);
  // Armed after Load, so that only the save meets the fault.
  ops->failing = GetParam().failing;
  {
    LogCapture log;
    fdtest::ExpectErrorLine("Could not save preferences to " + Current().string());
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(Current().string())) << log.Lines()[0].text;
  }
  EXPECT_EQ(ReadAll(Current()), before);
  // The failed save removes its own temporaries, the half-written one of the torn write included.
  EXPECT_TRUE(Leftovers(dir).empty());
  EXPECT_EQ(store.GetInt("coins"), 2);

  ops->failing.clear();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(CoinsIn(Current()), 2);
  EXPECT_EQ(ReadAll(Backup()), before);
}

// SyncDir is missing here because it fails after the new file is in place, so the check for an
// unchanged file could not hold; it has its own test. GoogleTest builds test names from the case
// names, which must therefore be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Steps, PrefsSaveFaultTest,
                         ::testing::Values(SaveFault{"CreateDir", {Step::CreateDir}},
                                           SaveFault{"TornWrite", {Step::WriteTemp}},
                                           SaveFault{"KeepBackup", {Step::KeepBackup}},
                                           SaveFault{"RenameIntoPlace", {Step::RenameIntoPlace}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, KillAtAnyStepOfASaveLeavesACompleteCurrentFile) {
  // Runs the save once per disk change it makes, "killing" it after each, and starts again.
  // The killed saves report that they could not finish.
  fdtest::ExpectErrorLine("Could not save preferences to " + Current().string());
  // There is no fixed bound: k grows until a save gets through with no call refused. If a save
  // makes 5 changes, k runs from 0 to 5 and the last round is the undisturbed one.
  for (int k = 0;; ++k) {
    SCOPED_TRACE("killed after " + std::to_string(k) + " changes");
    fs::remove_all(dir);
    // Two saves, so that both a current file and a backup exist and the third save has to replace
    // both.
    SaveCoins(1);
    SaveCoins(2);
    FaultyFileOps* ops = nullptr;
    PrefsStore store = MakeStore(&ops);
    ASSERT_EQ(store.Load(), PrefsStore::LoadOutcome::Loaded);
    store.SetInt("coins", 3);
    ops->dieAfter = k;
    const bool saved = store.Save();
    // Within the limit means that no change was refused, so this round saw the whole save and the
    // loop may end.
    const bool finished = ops->changes <= k;

    LogCapture log;
    FilePrefsBackend* backend = nullptr;
    auto b = std::make_unique<FilePrefsBackend>(dir);
    backend = b.get();
    // Plays the next start of the game, with real file operations. It clears the temporaries the
    // killed save could not remove, which the check on leftovers below depends on.
    backend->RemoveStaleTemporaries();
    PrefsStore next(std::move(b));
    ASSERT_EQ(next.Load(), PrefsStore::LoadOutcome::Loaded) << log.Text();
    const int coins = next.GetInt("coins");
    // A kill before the final rename leaves 2, one after it leaves 3. Both are whole documents.
    EXPECT_TRUE(coins == 2 || coins == 3) << coins;
    // A save that reported success must be found again; one that reported failure may have reached
    // the disk or not.
    if (saved) {
      EXPECT_EQ(coins, 3);
    }
    EXPECT_TRUE(Leftovers(dir).empty());
    if (finished) break;
  }
}

TEST_F(PrefsFileTest, PlantedSymlinkAtATemporaryNameIsNeverWrittenThrough) {
  SaveCoins(1);
  const fs::path victim = dir / "victim.txt";
  WriteAll(victim, "keep me");
  // Every name the next few saves of this process could pick.
  for (int n = 1; n <= 20; ++n)
    fs::create_symlink(victim, dir / ("prefs.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
  SaveCoins(2);
  EXPECT_EQ(ReadAll(victim), "keep me");
  EXPECT_EQ(CoinsIn(Current()), 2);
  // Must delete the links themselves and not what they point to.
  FilePrefsBackend(dir).RemoveStaleTemporaries();
  EXPECT_EQ(ReadAll(victim), "keep me");
  // The victim is the only extra name left, so all 20 links are gone.
  EXPECT_EQ(Leftovers(dir), std::vector<std::string>{"victim.txt"});
}

// `make` puts something other than a usable file at the given path, and `says` is text the log
// must then contain.
struct NotAFile {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* says;
};

std::ostream& operator<<(std::ostream& os, const NotAFile& n) { return os << n.name; }

class PrefsNotAFileTest : public PrefsFileTest, public ::testing::WithParamInterface<NotAFile> {};

// Opening a FIFO that has no writer can block, and /dev/zero never ends, so a plain open and read
// would hang here. The backup holds 1 because the second save pushed it there.
TEST_P(PrefsNotAFileTest, IsRefusedWithoutBlockingAndTheBackupLoaded) {
  SaveCoins(1);
  SaveCoins(2);
  fs::remove(Current());
  GetParam().make(Current());
  LogCapture log;
  PrefsStore store = MakeStore();
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::RestoredFromBackup);
  EXPECT_EQ(store.GetInt("coins"), 1);
  EXPECT_TRUE(log.Contains(GetParam().says)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsNotAFileTest,
    ::testing::Values(
        NotAFile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
        NotAFile{"Device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        NotAFile{"Folder", [](const fs::path& p) { fs::create_directory(p); }, "folder"},
        NotAFile{"Huge",
                 [](const fs::path& p) {
                   std::ofstream out(p, std::ios::binary);
                   // Seeks to the limit and writes a single byte, so the file is kMaxBytes + 1
                   // long, just over the limit, without writing all those bytes.
                   out.seekp(static_cast<std::streamoff>(FilePrefsBackend::kMaxBytes));
                   out << '}';
                 },
                 "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, FailedFolderSyncIsReportedAndRetried) {
  SaveCoins(1);
  FaultyFileOps* ops = nullptr;
  PrefsStore store = MakeStore(&ops);
  store.Load();
  store.SetInt("coins", 2);
  ops->failing = {Step::SyncDir};
  LogCapture log;
  fdtest::ExpectErrorLine("syncing the folder " + dir.string() + " failed");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  // Staying dirty is what makes the next Save try again, although the file already holds the new
  // value.
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(CoinsIn(Current()), 2);  // renamed already; only durability is in doubt
  ops->failing.clear();
  EXPECT_TRUE(store.Save());
}

struct BadDocument {
  const char* name;
  std::string text;
};

std::ostream& operator<<(std::ostream& os, const BadDocument& d) { return os << d.name; }

class PrefsCorruptTest : public PrefsFileTest, public ::testing::WithParamInterface<BadDocument> {};

// Writes each bad text over a good current file holding 2, beside a backup holding 1. Reading 1
// therefore proves that the backup was used and that no part of the damaged file was.
TEST_P(PrefsCorruptTest, UnreadableFileIsMovedAsideAndBackupLoaded) {
  SaveCoins(1);
  SaveCoins(2);
  WriteAll(Current(), GetParam().text);

  LogCapture log;
  PrefsStore store = MakeStore();
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::RestoredFromBackup);
  EXPECT_EQ(store.GetInt("coins"), 1);
  // A single warning covers both the damage and the restore, and it names the file and the place
  // it was moved to.
  ASSERT_EQ(log.Size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warn);
  EXPECT_TRUE(log.Contains(Current().string()));
  EXPECT_TRUE(log.Contains(CorruptOf(Current()).string()));
  EXPECT_FALSE(fs::exists(Current()));
  EXPECT_EQ(ReadAll(CorruptOf(Current())), GetParam().text);
  EXPECT_LT(log.Lines()[0].text.size(), 1000u) << "the message quotes the damage in full";

  // The next save writes a good file again and keeps the backup it came from.
  ASSERT_TRUE(store.Save());
  // Nothing was set after the load, so a restored store must count as changed for this save to
  // write at all. The backup still holds 1 since there was no current file to push into its place.
  EXPECT_EQ(CoinsIn(Current()), 1);
  EXPECT_EQ(CoinsIn(Backup()), 1);
}

// The numbers sit just past a limit: 2147483648 is one more than the largest int32, 1e39 exceeds
// the float maximum of about 3.4e38, and 1e999 exceeds a double. The 100000 nested brackets would
// exhaust the stack of a parser that recurses per level, and the 1 << 20 character key and value
// test the cap on message length.
INSTANTIATE_TEST_SUITE_P(
    Documents, PrefsCorruptTest,
    ::testing::Values(BadDocument{"Empty", ""}, BadDocument{"NotJson", "coins=5"},
                      BadDocument{"Truncated", R"({"version":1,"ints":{"coins":)"}, BadDocument{"Array", "[1,2,3]"},
                      BadDocument{"NoVersion", R"({"ints":{"coins":7}})"},
                      BadDocument{"NewerVersion", R"({"version":2,"ints":{"coins":7}})"},
                      BadDocument{"IntsNotObject", R"({"version":1,"ints":[7]})"},
                      BadDocument{"IntIsText", R"({"version":1,"ints":{"coins":"7"}})"},
                      BadDocument{"IntTooBig", R"({"version":1,"ints":{"coins":2147483648}})"},
                      BadDocument{"IntIsFraction", R"({"version":1,"ints":{"coins":7.5}})"},
                      BadDocument{"FloatTooBig", R"({"version":1,"floats":{"speed":1e39}})"},
                      BadDocument{"FloatIsWord", R"({"version":1,"floats":{"speed":"fast"}})"},
                      BadDocument{"StringIsNumber", R"({"version":1,"strings":{"name":5}})"},
                      BadDocument{"KeyInTwoSections", R"({"version":1,"ints":{"k":1},"strings":{"k":"1"}})"},
                      BadDocument{"BadUtf8", "{\"version\":1,\"strings\":{\"name\":\"\xff\xfe\"}}"},
                      BadDocument{"NumberOverflow", R"({"version":1,"ints":{"coins":1e999}})"},
                      BadDocument{"FloatOverflow", R"({"version":1,"floats":{"speed":-1e999}})"},
                      BadDocument{"DeepNesting", R"({"version":1,"ints":{"coins":)" + std::string(100000, '[') +
                                                     std::string(100000, ']') + "}}"},
                      BadDocument{"DeepUnclosed", std::string(100000, '{')},
                      BadDocument{"HugeValue",
                                  R"({"version":1,"ints":{"coins":")" + std::string(1 << 20, '9') + "\"}}"},
                      BadDocument{"HugeKey", R"({"version":1,"strings":{")" + std::string(1 << 20, 'k') + R"(":5}})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BackupState {
  const char* name;
  bool present;
};

std::ostream& operator<<(std::ostream& os, const BackupState& b) { return os << b.name; }

class PrefsNoBackupTest : public PrefsFileTest, public ::testing::WithParamInterface<BackupState> {};

TEST_P(PrefsNoBackupTest, UnreadableFileWithoutUsableBackupStartsFromDefaults) {
  // Only one save, so there is no backup unless the case writes a broken one below.
  SaveCoins(1);
  WriteAll(Current(), "{broken");
  if (GetParam().present) WriteAll(Backup(), "also broken");

  LogCapture log;
  fdtest::ExpectErrorLine("Preferences file " + Current().string() + " could not be read");
  PrefsStore store = MakeStore();
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::Defaults);
  EXPECT_EQ(store.Size(), 0u);
  ASSERT_EQ(log.Size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.Contains(Current().string()));
  // The backup is named in the message in both cases, whether it is damaged or absent.
  EXPECT_TRUE(log.Contains(Backup().string()));
  EXPECT_EQ(ReadAll(CorruptOf(Current())), "{broken");
  if (GetParam().present) {
    // A broken backup is moved aside like the current file, so its text is kept as well.
    EXPECT_EQ(ReadAll(CorruptOf(Backup())), "also broken");
  }
}

INSTANTIATE_TEST_SUITE_P(Backups, PrefsNoBackupTest,
                         ::testing::Values(BackupState{"Corrupt", true}, BackupState{"Missing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, FileThatCannotBeReadIsTreatedAsCorrupt) {
  SaveCoins(1);
  SaveCoins(2);
  FaultyFileOps* ops = nullptr;
  PrefsStore store = MakeStore(&ops);
  // Only the current file fails to read; the backup still loads.
  ops->unreadable = {"prefs.json"};
  LogCapture log;
  EXPECT_EQ(store.Load(), PrefsStore::LoadOutcome::RestoredFromBackup);
  EXPECT_EQ(store.GetInt("coins"), 1);
  ASSERT_EQ(log.Size(), 1u);
  EXPECT_TRUE(log.Contains(std::make_error_code(std::errc::io_error).message()));
  // The file was whole and merely unreadable for the store, so the moved copy still holds 2.
  // CoinsIn opens it directly and does not meet the fault.
  EXPECT_EQ(CoinsIn(CorruptOf(Current())), 2);
}

TEST_F(PrefsFileTest, RepeatedCorruptionKeepsEveryMovedFile) {
  fdtest::ExpectErrorLine("Preferences file " + Current().string() + " could not be read");
  for (const char* text : {"first bad", "second bad"}) {
    // In the second round the damaged file has been moved away and there is no backup, so this is
    // a first save again and both rounds end in the same error.
    SaveCoins(1);
    WriteAll(Current(), text);
    PrefsStore store = MakeStore();
    store.Load();
  }
  EXPECT_EQ(ReadAll(CorruptOf(Current())), "first bad");
  // The clock stands still, so both moves want the same name. The second gets a suffix and the
  // first file is not overwritten.
  EXPECT_EQ(ReadAll(CorruptOf(Current()).string() + "-2"), "second bad");
}

}  // namespace
