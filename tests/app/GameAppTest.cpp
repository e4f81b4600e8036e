/*
 * Runs the whole game in this process through GameApp::Run, with a command line as the shell would
 * give it, and judges each run by its exit code, its two text streams and the files it leaves in a
 * temporary folder. Tests of a save first plant a backup that differs from what is on disk, so a
 * later prefs.json proves both the load and the flush at the end. Open-ended runs go on a second
 * thread and are ended with GameApp::RequestStop, which acts on the process and not on one run.
 * Two tables at the end feed the start with paths that are no settings file and with settings that
 * are wrong at a known line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <thread>

#include "app/GameApp.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempDir.h"
#include "tests/support/LogWatch.h"

namespace {

namespace fs = std::filesystem;

// What a run left behind: its exit code and the text it wrote to the two streams handed to it,
// which are not the process's own stdout and stderr.
struct Outcome {
  int code;
  std::string out, err;
};

// Puts the program name in front, as Run expects a full argument list, and blocks until the run is
// over. Without --frames that takes a stop request, so such calls belong on another thread.
Outcome RunApp(std::vector<std::string> args) {
  args.insert(args.begin(), "fortune-desk");
  std::ostringstream out, err;
  int code = GameApp::Run(args, out, err);
  return {code, out.str(), err.str()};
}

// A save as the game would have left it, placed as the backup only: loading restores it and
// marks the store changed, so prefs.json appears only if the quit really flushes the store.
void SeedBackup(const TempDir& dir, const std::string& dataDir) {
  // The store's own ToJson writes the seed, so it follows the save format when that changes. The
  // key "seeded" is what the tests look for afterwards.
  engine::PrefsStore store;
  store.SetInt("seeded", 1234);
  dir.Write(dataDir + "/prefs.json.bak", store.ToJson());
}

// Gives each test its own folder with a valid settings file; the data folder is only named here,
// so a run or a seed has to create it.
class GameAppRun : public ::testing::Test {
 protected:
  void SetUp() override { settings = dir.Write("settings.toml", "[window]\nscale = 0.5\n"); }
  // The common arguments hold no --frames, so Headless({}) makes a run that ends only when it is
  // asked to stop.
  std::vector<std::string> Headless(std::vector<std::string> more) {
    std::vector<std::string> a{"--headless", "--config", settings.string(), "--data-dir", (dir / "data").string()};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  TempDir dir;
  fs::path settings;
};

TEST_F(GameAppRun, VersionAndHelpEndWithZeroBeforeTouchingAnything) {
  // The data folder is named on purpose: if the run got as far as opening its data, "never" would
  // exist at the end of the test.
  Outcome v = RunApp({"--version", "--data-dir", (dir / "never").string()});
  EXPECT_EQ(v.code, 0);
  EXPECT_NE(v.out.find(FD_VERSION), std::string::npos);
  Outcome h = RunApp({"--help"});
  EXPECT_EQ(h.code, 0);
  EXPECT_NE(h.out.find("--headless"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "never"));
}

TEST_F(GameAppRun, HeadlessFramesCreateTheDataFolderAndTheLog) {
  // None of the three levels exists yet, so the run has to create the parents as well as the last
  // folder.
  fs::path data = dir / "deep/new/data";
  Outcome o = RunApp({"--headless", "--frames", "3", "--config", settings.string(), "--data-dir", data.string()});
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::exists(data / "fortune-desk.log"));
}

TEST_F(GameAppRun, QuitAfterTheFramesFlushesTheStore) {
  SeedBackup(dir, "data");
  // Without this check a prefs.json that was there from the start would make the rest of the test
  // pass for nothing.
  ASSERT_FALSE(fs::exists(dir / "data/prefs.json"));
  Outcome o = RunApp(Headless({"--frames", "3"}));
  ASSERT_EQ(o.code, 0) << o.err;
  ASSERT_TRUE(fs::exists(dir / "data/prefs.json"));
  // The key was only in the backup, so finding it here shows that the backup was loaded and then
  // written out, not that a fresh save was made.
  EXPECT_NE(TempDir::Read(dir / "data/prefs.json").find("seeded"), std::string::npos);
}

TEST_F(GameAppRun, SaveThatCannotBeWrittenEndsWithAFailureCode) {
  // The blocker files turn each temporary name into a folder that is not empty, which can't be
  // opened for writing as a file. Unlike permission bits, this also stops a run as root.
  SeedBackup(dir, "data");
  // Every temporary name this process's save could pick is taken, so the write must fail.
  for (int n = 1; n <= 100; ++n)
    dir.Write("data/prefs.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n) + "/blocker", "x");
  fdtest::ExpectErrorLine("Could not save preferences to " + (dir / "data/prefs.json").string());
  Outcome o = RunApp(Headless({"--frames", "2"}));
  EXPECT_EQ(o.code, GameApp::kExitFailure);
  EXPECT_NE(o.err.find("could not be saved"), std::string::npos) << o.err;
}

TEST_F(GameAppRun, ScreenshotThatCannotBeWrittenEndsWithAFailureCode) {
  // A plain file stands where the screenshot's folder should be, so neither creating the folder
  // nor opening the picture can succeed, whoever runs the test.
  dir.Write("not-a-folder", "x");
  fdtest::ExpectErrorLine("cannot write the screenshot " + (dir / "not-a-folder/shot.png").string());
  Outcome o = RunApp(Headless({"--frames", "1", "--screenshot", (dir / "not-a-folder/shot.png").string()}));
  EXPECT_EQ(o.code, GameApp::kExitFailure);
  EXPECT_NE(o.err.find("shot.png"), std::string::npos) << o.err;
}

TEST_F(GameAppRun, ScreenshotOnAFullDiskIsReportedAsFailed) {
  // /dev/full opens normally and then fails writes with "no space left", so the failure shows only
  // if the results of writing and flushing are checked, not just the open.
  fdtest::ExpectErrorLine("cannot write the screenshot /dev/full");
  Outcome o = RunApp(Headless({"--frames", "1", "--screenshot", "/dev/full"}));
  EXPECT_EQ(o.code, GameApp::kExitFailure);
  EXPECT_NE(o.err.find("/dev/full"), std::string::npos) << o.err;
  // A failed picture must not be announced as written on the output stream.
  EXPECT_EQ(o.out.find("screenshot:"), std::string::npos) << o.out;
}

TEST_F(GameAppRun, SecondInstanceOnTheSameDataFolderSaysSoAndLosesNothing) {
  SeedBackup(dir, "data");
  auto first = std::async(std::launch::async, [&] { return RunApp(Headless({})); });
  // The first run holds the lock once it has loaded the save, which it logs.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // That line is logged here because the seed is a backup without a prefs.json. If it doesn't
  // appear within the 60 seconds the loop gives up and the checks below report what happened.
  while (TempDir::Read(dir / "data/fortune-desk.log").find("loaded the backup") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // One frame is enough: even if this run were wrongly let in, it would end by itself. Both runs
  // share a process, so the lock has to refuse a second holder inside the same process too; a
  // POSIX record lock, which belongs to the process, would let it in.
  Outcome second = RunApp(Headless({"--frames", "1"}));
  while (first.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) GameApp::RequestStop();
  Outcome o = first.get();
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(second.code, GameApp::kExitFailure);
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  // A second start that opened the log afresh before it was refused would have wiped this line.
  EXPECT_NE(TempDir::Read(dir / "data/fortune-desk.log").find("loaded the backup"), std::string::npos)
      << "the second start left the running game's log alone";
  EXPECT_NE(TempDir::Read(dir / "data/prefs.json").find("seeded"), std::string::npos);
  // The lock goes with the run: a later start works.
  EXPECT_EQ(RunApp(Headless({"--frames", "1"})).code, 0);
}

TEST_F(GameAppRun, UnreadableSaveIsKeptAsideNamedAndTheBackupLoaded) {
  SeedBackup(dir, "data");
  // 1e999 is well-formed as a JSON number but far beyond the largest double, about 1.8e308, so the
  // file looks whole and still can't be read.
  dir.Write("data/prefs.json", R"({"version":1,"ints":{"level":1e999}})");
  Outcome o = RunApp(Headless({"--frames", "2"}));
  ASSERT_EQ(o.code, 0) << o.err;
  // The run counts as a success, yet the player is told which file was bad, and that name now
  // holds the state from the backup.
  EXPECT_NE(o.err.find((dir / "data/prefs.json").string()), std::string::npos) << o.err;
  EXPECT_NE(TempDir::Read(dir / "data/prefs.json").find("seeded"), std::string::npos);
  bool kept = false;
  // The end of the kept file's name is not fixed here, so the folder is searched by prefix (rfind
  // from position 0 matches only at the start). Its text must still be the damaged original, not
  // the restored state.
  for (const auto& entry : fs::directory_iterator(dir / "data"))
    if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
      kept = TempDir::Read(entry.path()).find("1e999") != std::string::npos;
  EXPECT_TRUE(kept);
}

TEST_F(GameAppRun, StopRequestEndsAnOpenEndedRunAsAQuit) {
  SeedBackup(dir, "data");
  auto run = std::async(std::launch::async, [&] { return RunApp(Headless({})); });
  // The run clears old requests as it starts, so keep asking until it has ended.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Each turn waits up to 50 ms and asks again, because a single request made before the run's own
  // clearing would be lost.
  while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < deadline)
    GameApp::RequestStop();
  ASSERT_EQ(run.wait_for(std::chrono::seconds(0)), std::future_status::ready) << "the run did not stop";
  Outcome o = run.get();
  EXPECT_EQ(o.code, 0) << o.err;
  // The restored backup reaches prefs.json only through the flush at a quit, so the file shows
  // that the stop took the normal way out.
  EXPECT_TRUE(fs::exists(dir / "data/prefs.json"));
}

TEST_F(GameAppRun, ScreenshotIsAPortraitPng) {
  // The folder "shots" doesn't exist; the run has to create it.
  fs::path shot = dir / "shots/last.png";
  Outcome o = RunApp(Headless({"--frames", "2", "--screenshot", shot.string()}));
  ASSERT_EQ(o.code, 0) << o.err;
  std::string png = TempDir::Read(shot);
  // The checks below read up to byte 23: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
  // then width and height at 16 and 20.
  ASSERT_GT(png.size(), 24u);
  // The signature's first byte is not a letter; the name follows it.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Reads a big-endian 32-bit number. The step through unsigned char matters where char is signed:
  // 1920 is stored as 00 00 07 80, and a sign-extended 0x80 would set the upper 24 bits. Done
  // right, it gives 7 * 256 + 128 = 1920.
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  // The settings ask for a window scale of 0.5, yet the picture has the full size, so it doesn't
  // follow the window.
  EXPECT_EQ(be32(16), 1080u);
  EXPECT_EQ(be32(20), 1920u);
  EXPECT_NE(o.out.find(shot.string()), std::string::npos);
  // The copy into the screenshot folder is a by-product: the error code keeps a failed copy from
  // throwing, and its result is not checked.
  std::error_code ec;
  fs::copy_file(shot, fs::path(FD_SCREENSHOT_DIR) / "app_headless_boot.png", fs::copy_options::overwrite_existing, ec);
}

TEST_F(GameAppRun, UnknownSettingsKeyWarnsAndRuns) {
  // Replaces the fixture's settings with a misspelt key on the third line. An unknown key only
  // warns, with its line, while a wrong value for a known key stops the start (see
  // BadSettingsFile).
  dir.Write("settings.toml", "[window]\nscale = 0.5\nscael = 1\n");
  Outcome o = RunApp(Headless({"--frames", "1"}));
  EXPECT_EQ(o.code, 0);
  EXPECT_NE(o.err.find("warning"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(":3:"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("window.scael"), std::string::npos) << o.err;
}

TEST_F(GameAppRun, MissingConfigGivenOnTheCommandLineIsAnError) {
  // A path the user named must exist. It is not filled with defaults, as happens at the standard
  // place in the next test.
  Outcome o = RunApp(
      {"--headless", "--frames", "1", "--config", (dir / "typo.toml").string(), "--data-dir", (dir / "data").string()});
  EXPECT_EQ(o.code, GameApp::kExitSettings);
  EXPECT_NE(o.err.find("typo.toml"), std::string::npos) << o.err;
  EXPECT_FALSE(fs::exists(dir / "typo.toml"));
}

TEST_F(GameAppRun, FirstRunWritesACommentedSettingsFileAndKeepsItAfterwards) {
  // With neither --config nor --data-dir given, the run takes both places from these variables and
  // adds its own folder name below each.
  ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  ScopedEnv data("XDG_DATA_HOME", (dir / "share").string());
  Outcome first = RunApp({"--headless", "--frames", "1"});
  ASSERT_EQ(first.code, 0) << first.err;
  fs::path file = dir / "config/fortune-desk/settings.toml";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::is_directory(dir / "share/fortune-desk"));
  // Stands for the player's edit between two starts; the second one must leave it byte for byte.
  dir.Write("config/fortune-desk/settings.toml", "[window]\nscale = 0.75\n");
  Outcome second = RunApp({"--headless", "--frames", "1"});
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(TempDir::Read(file), "[window]\nscale = 0.75\n");
}

// One thing that can't serve as a settings file. The path comes from a function because the
// temporary folder exists only once the test runs; "what" becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct NotASettingsFile {
  const char* what;
  std::function<fs::path(const TempDir&)> make;
  const char* says;
};

// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace; otherwise
// a failure prints the raw bytes of the case.
void PrintTo(const NotASettingsFile& c, std::ostream* os) { *os << c.what; }

class NotASettingsFileTest : public ::testing::TestWithParam<NotASettingsFile> {};

TEST_P(NotASettingsFileTest, IsRefusedByNameWithoutHanging) {
  TempDir dir;
  fs::path path = GetParam().make(dir);
  Outcome o = RunApp({"--headless", "--frames", "1", "--config", path.string(), "--data-dir", (dir / "data").string()});
  EXPECT_EQ(o.code, GameApp::kExitSettings);
  EXPECT_NE(o.err.find(path.string()), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(GetParam().says), std::string::npos) << o.err;
  // Two cases carry a piece of 50000 characters; the message must shorten it instead of echoing it
  // all.
  EXPECT_LT(o.err.size(), 2000u);
}

// The huge file is 2 << 20 = 2097152 characters of '#', a single valid TOML comment, so only its
// size can get it refused. The folder case writes conf/x and hands over the parent, conf.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotASettingsFileTest,
    ::testing::Values(
        NotASettingsFile{"folder", [](const TempDir& d) { return d.Write("conf/x", "x").parent_path(); }, "folder"},
        NotASettingsFile{"fifo",
                         [](const TempDir& d) {
                           // Nobody ever writes to this pipe, so a plain blocking open for reading
                           // would wait for good; the kind of file has to be found out first.
                           fs::path p = d / "pipe.toml";
                           ::mkfifo(p.c_str(), 0644);
                           return p;
                         },
                         "not a regular file"},
        NotASettingsFile{"device", [](const TempDir&) { return fs::path("/dev/zero"); }, "not a regular file"},
        NotASettingsFile{"huge", [](const TempDir& d) { return d.Write("big.toml", std::string(2 << 20, '#')); },
                         "larger than"},
        NotASettingsFile{"long_broken_line",
                         [](const TempDir& d) {
                           // The quote is never closed, yet the message must still name the key in
                           // front of it.
                           return d.Write("long.toml", "[window]\nscale = \"" + std::string(50000, 'a') + "\n");
                         },
                         "window.scale"},
        NotASettingsFile{
            "long_unknown_key",
            [](const TempDir& d) { return d.Write("key.toml", "[window]\n" + std::string(50000, 'k') + " = [1,\n"); },
            "not valid TOML"}),
    [](const auto& info) { return std::string(info.param.what); });

// A settings text with one mistake: "line" counts from 1 and is where the message must point,
// "key" is the text that must appear in it.
struct BadFile {
  const char* what;
  const char* text;
  int line;
  const char* key;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }

class BadSettingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadSettingsFile, StopsWithFileLineAndKeyAndLeavesTheFileAlone) {
  const BadFile& c = GetParam();
  TempDir dir;
  // The fonts folder is there with another file in it, so the font_missing case is about the one
  // absent file.
  dir.Write("fonts/present.ttf", "x");
  fs::path path = dir.Write("settings.toml", c.text);
  Outcome o = RunApp({"--headless", "--frames", "1", "--config", path.string(), "--data-dir", (dir / "data").string()});
  EXPECT_EQ(o.code, 2);
  EXPECT_NE(o.err.find(path.string() + ":" + std::to_string(c.line) + ":"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(c.key), std::string::npos) << o.err;
  // The refused file is neither repaired nor replaced by defaults.
  EXPECT_EQ(TempDir::Read(path), c.text);
  // Nothing was started: no data folder, no save.
  EXPECT_FALSE(fs::exists(dir / "data"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFile,
    ::testing::Values(
        BadFile{"value_missing", "[window]\n\nscale = \n", 3, "window.scale"},
        BadFile{"string_unterminated", "# publisher\n[publisher]\nchannel = \"itch\nads_ready = true\n", 3,
                "publisher.channel"},
        BadFile{"section_unclosed", "[window]\nscale = 1\n[publisher\n", 3, "not valid TOML"},
        BadFile{"scale_too_large", "[window]\nfullscreen = false\nscale = 5\n", 3, "window.scale"},
        BadFile{"scale_too_small", "[window]\nscale = 0.1\n", 2, "window.scale"},
        BadFile{"scale_not_a_number", "[window]\nscale = \"big\"\n", 2, "window.scale"},
        BadFile{"fullscreen_not_bool", "[window]\nfullscreen = 1\n", 2, "window.fullscreen"},
        BadFile{"window_not_a_section", "window = 3\n", 1, "window"},
        BadFile{"font_missing", "[font]\npath = \"fonts/absent.ttf\"\n", 2, "font.path"},
        BadFile{"font_not_string", "[font]\npath = 12\n", 2, "font.path"},
        BadFile{"ad_seconds_too_long", "[publisher]\nad_seconds = 61\n", 2, "publisher.ad_seconds"},
        BadFile{"ad_seconds_negative", "[publisher]\nad_seconds = -1\n", 2, "publisher.ad_seconds"},
        BadFile{"ads_ready_not_bool", "[publisher]\nads_ready = \"yes\"\n", 2, "publisher.ads_ready"},
        BadFile{"url_not_web", "[publisher]\nprivacy_url = \"file:///etc/passwd\"\n", 2, "publisher.privacy_url"},
        BadFile{"channel_empty", "[publisher]\nchannel = \"\"\n", 2, "publisher.channel"},
        BadFile{"project_not_string", "[publisher]\nproject_id = 7\n", 2, "publisher.project_id"},
        BadFile{"ids_not_array", "[publisher]\ndebug_project_ids = \"a\"\n", 2, "publisher.debug_project_ids"},
        BadFile{"ids_element_not_string", "[publisher]\ndebug_project_ids = [\n  \"a\",\n  3,\n]\n", 4,
                "publisher.debug_project_ids[1]"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
