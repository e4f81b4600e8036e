/*
 * Checks how the settings file is read, created and edited, using real files in a temporary
 * folder. Most tests write a small TOML text, pass it through the Load helper and compare the
 * status, settings, error and warnings that come back. Two parameterised suites cover setting a
 * single key in differently shaped files and the limits of the numeric keys. The exact file texts
 * and line numbers are part of what is checked, so changing a literal here usually means changing
 * its expectation too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppSettings.h"
#include "tests/app/TempDir.h"

namespace {

// One load's whole outcome. The settings start at their defaults, so whatever the file does not
// set can be compared with a fresh AppSettings.
struct Loaded {
  AppSettings::Status status;
  AppSettings settings;
  std::string error;
  std::vector<std::string> warnings;
};

Loaded Load(const std::filesystem::path& path) {
  Loaded l;
  l.status = AppSettings::Load(path, l.settings, l.error, l.warnings);
  return l;
}

TEST(AppSettings, ReadsEveryKey) {
  TempDir dir;
  // The content is plain text, yet the load below must succeed without warnings: reading the
  // settings does not try to open the font.
  dir.Write("fonts/face.ttc", "not really a font, but a file");
  auto path = dir.Write("settings.toml", R"(# my settings
[window]
scale = 1          # an integer counts as a number
fullscreen = true

[font]
path = "fonts/face.ttc"

[publisher]
privacy_url = "https://fd.example/privacy"
terms_url = "https://fd.example/terms"
more_games_url = "http://fd.example/more"
channel = "itch"
project_id = "fd-42"
debug_project_ids = ["dev-1", "dev-2"]
ad_seconds = 2.5
ads_ready = false
ads = false
)");
  Loaded l = Load(path);
  // ASSERT stops the test here on a failed load, so the values below are not compared for nothing
  // and the parser's own message is shown.
  ASSERT_EQ(l.status, AppSettings::Status::Loaded) << l.error;
  EXPECT_TRUE(l.warnings.empty());
  EXPECT_EQ(l.settings.windowScale, 1.0f);
  // The window is 1080 x 1920 at scale 1, and the scale multiplies both sides.
  EXPECT_EQ(l.settings.WindowWidth(), 1080);
  EXPECT_EQ(l.settings.WindowHeight(), 1920);
  EXPECT_TRUE(l.settings.fullscreen);
  // A relative font path counts from the settings file's folder.
  EXPECT_EQ(l.settings.fontPath, (dir.path() / "fonts/face.ttc").string());
  const PublisherConfig& p = l.settings.publisher;
  EXPECT_EQ(p.privacyUrl, "https://fd.example/privacy");
  EXPECT_EQ(p.termsUrl, "https://fd.example/terms");
  EXPECT_EQ(p.moreGamesUrl, "http://fd.example/more");
  EXPECT_EQ(p.channel, "itch");
  EXPECT_EQ(p.projectId, "fd-42");
  EXPECT_EQ(p.debugProjectIds, (std::vector<std::string>{"dev-1", "dev-2"}));
  // 2.5 has an exact binary form, so plain equality is fine for the float.
  EXPECT_EQ(p.adSeconds, 2.5f);
  EXPECT_FALSE(p.adsReady);
  EXPECT_FALSE(p.adsOn);
}

TEST(AppSettings, KeysLeftOutKeepTheirDefaults) {
  TempDir dir;
  Loaded l = Load(dir.Write("settings.toml", "[window]\nscale = 0.75\n"));
  ASSERT_EQ(l.status, AppSettings::Status::Loaded) << l.error;
  // 1080 * 0.75 = 810 and 1920 * 0.75 = 1440.
  EXPECT_EQ(l.settings.WindowWidth(), 810);
  EXPECT_EQ(l.settings.WindowHeight(), 1440);
  AppSettings defaults;
  EXPECT_FALSE(l.settings.fullscreen);
  EXPECT_EQ(l.settings.publisher.channel, defaults.publisher.channel);
  EXPECT_EQ(l.settings.publisher.adSeconds, defaults.publisher.adSeconds);
}

TEST(AppSettings, MissingFileLeavesTheDefaults) {
  TempDir dir;
  Loaded l = Load(dir / "nothing.toml");
  // A missing file has its own status, apart from Invalid, so a caller can tell a first start from
  // a broken file. The size below is the default one, half of 1080 x 1920.
  EXPECT_EQ(l.status, AppSettings::Status::Missing);
  EXPECT_EQ(l.settings.WindowWidth(), 540);
  EXPECT_EQ(l.settings.WindowHeight(), 960);
}

TEST(AppSettings, DefaultFileReadsBackAsTheDefaultsAndIsNeverWrittenOver) {
  TempDir dir;
  std::string error;
  auto path = dir / "sub/settings.toml";
  ASSERT_TRUE(AppSettings::WriteDefaultFile(path, error)) << error;
  Loaded l = Load(path);
  ASSERT_EQ(l.status, AppSettings::Status::Loaded) << l.error;
  EXPECT_TRUE(l.warnings.empty());
  AppSettings d;
  EXPECT_EQ(l.settings.windowScale, d.windowScale);
  EXPECT_EQ(l.settings.publisher.privacyUrl, d.publisher.privacyUrl);
  // Every key is in the file, ready to be uncommented.
  std::string text = TempDir::Read(path);
  for (const char* key : {"scale", "fullscreen", "path", "privacy_url", "terms_url", "more_games_url", "channel",
                          "project_id", "debug_project_ids", "ad_seconds", "ads_ready", "ads"})
    EXPECT_NE(text.find(std::string("# ") + key + " = "), std::string::npos) << key;
  // Each key uncommented as written parses to the same defaults.
  std::string uncommented;
  std::istringstream lines(text);
  // Strips the first two characters from lines that start with "# " and contain " = ", so "# ads =
  // true" becomes "ads = true". A prose comment in the default file that matches both would turn
  // into broken TOML and fail the load below.
  for (std::string line; std::getline(lines, line);)
    uncommented += (line.rfind("# ", 0) == 0 && line.find(" = ") != std::string::npos ? line.substr(2) : line) + "\n";
  Loaded all = Load(dir.Write("all.toml", uncommented));
  ASSERT_EQ(all.status, AppSettings::Status::Loaded) << all.error;
  EXPECT_EQ(all.settings.publisher.debugProjectIds, d.publisher.debugProjectIds);
  EXPECT_EQ(all.settings.publisher.adSeconds, d.publisher.adSeconds);
  EXPECT_TRUE(all.settings.publisher.adsOn) << "ads play unless the player turns them off";

  // Replaces the default file with a player's own text; the second write has to fail and leave
  // that text byte for byte.
  dir.Write("sub/settings.toml", "[window]\nscale = 2\n");
  EXPECT_FALSE(AppSettings::WriteDefaultFile(path, error));
  EXPECT_EQ(TempDir::Read(path), "[window]\nscale = 2\n");
}

// The settings panel's ads switch writes one key and leaves the rest of a hand-edited file alone.
struct StoreCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
  // must be unique in the suite.
  const char* name;
  // An empty string is a different case: the file exists but has nothing in it.
  const char* before;  // nullptr: no file
  const char* after;   // nullptr: only checked to read back
};

class StoreKeyTest : public ::testing::TestWithParam<StoreCase> {};

// Turns the key off, compares the whole file, then turns it on again. The second write always
// finds an active line, whatever form the file had at first.
TEST_P(StoreKeyTest, SetsTheKeyAndKeepsEveryOtherLine) {
  const StoreCase c = GetParam();
  TempDir dir;
  const auto path = dir / "settings.toml";
  if (c.before) dir.Write("settings.toml", c.before);
  std::string error;
  // The value is passed as TOML text and not as a bool.
  ASSERT_TRUE(AppSettings::StoreKey(path, "publisher", "ads", "false", error)) << error;
  if (c.after) {
    EXPECT_EQ(TempDir::Read(path), c.after);
  }
  Loaded l = Load(path);
  ASSERT_EQ(l.status, AppSettings::Status::Loaded) << l.error;
  EXPECT_TRUE(l.warnings.empty());
  EXPECT_FALSE(l.settings.publisher.adsOn);
  // And back on.
  ASSERT_TRUE(AppSettings::StoreKey(path, "publisher", "ads", "true", error)) << error;
  EXPECT_TRUE(Load(path).settings.publisher.adsOn);
  // Checked after both writes, beside the settings file.
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.toml.new")) << "no temporary file left";
}

// The key's line is replaced where it stands, commented out or not, and a remark behind the value
// goes with it. A table without the key gets it after its last entry, before the blank line; a
// missing table is appended after a blank line, even to an empty file. A missing final newline is
// supplied, and a key of the same name under another table does not count.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreKeyTest,
    ::testing::Values(
        StoreCase{"commented", "# mine\n[publisher]\n# ads = true\nchannel = \"x\"\n",
                  "# mine\n[publisher]\nads = false\nchannel = \"x\"\n"},
        StoreCase{"set", "[publisher]\nads = true # on\n\n[window]\nscale = 1\n",
                  "[publisher]\nads = false\n\n[window]\nscale = 1\n"},
        StoreCase{"tableWithoutKey", "[publisher]\nchannel = \"x\"\n\n[window]\nscale = 1\n",
                  "[publisher]\nchannel = \"x\"\nads = false\n\n[window]\nscale = 1\n"},
        StoreCase{"lastTable", "[window]\nscale = 1\n[publisher]\nchannel = \"x\"",
                  "[window]\nscale = 1\n[publisher]\nchannel = \"x\"\nads = false\n"},
        StoreCase{"noTable", "[window]\nscale = 1\n", "[window]\nscale = 1\n\n[publisher]\nads = false\n"},
        StoreCase{"otherTablesKey", "[window]\n# ads = 1\n", "[window]\n# ads = 1\n\n[publisher]\nads = false\n"},
        StoreCase{"empty", "", "\n[publisher]\nads = false\n"}, StoreCase{"missing", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder standing at the path is the failing input: the error has to name it, and it must still
// be a folder afterwards.
TEST(AppSettings, StoreKeyRefusesWhatIsNoSettingsFileAndLeavesItAlone) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder.toml");
  std::string error;
  EXPECT_FALSE(AppSettings::StoreKey(dir / "folder.toml", "publisher", "ads", "false", error));
  EXPECT_NE(error.find("folder.toml"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.toml"));
}

TEST(AppSettings, UnknownKeysWarnWithTheirLineButDoNotStopTheGame) {
  TempDir dir;
  auto path = dir.Write("settings.toml", "[window]\nscale = 0.5\nzoom = 3\n\n[sound]\nvolume = 1\n");
  Loaded l = Load(path);
  ASSERT_EQ(l.status, AppSettings::Status::Loaded) << l.error;
  ASSERT_EQ(l.warnings.size(), 2u);
  EXPECT_NE(l.warnings[0].find(path.string() + ":3:"), std::string::npos) << l.warnings[0];
  EXPECT_NE(l.warnings[0].find("window.zoom"), std::string::npos) << l.warnings[0];
  EXPECT_NE(l.warnings[1].find(":5:"), std::string::npos) << l.warnings[1];
  EXPECT_NE(l.warnings[1].find("sound"), std::string::npos) << l.warnings[1];
}

TEST(AppSettings, SeveralMistakesAreAllReportedInFileOrder) {
  TempDir dir;
  auto path = dir.Write("settings.toml", "[publisher]\nads_ready = \"yes\"\nad_seconds = 99\n[window]\nscale = 9\n");
  Loaded l = Load(path);
  ASSERT_EQ(l.status, AppSettings::Status::Invalid);
  // The mistakes are of different kinds, a string where a bool belongs and two numbers out of
  // range, in two tables.
  size_t a = l.error.find(":2: key publisher.ads_ready");
  size_t b = l.error.find(":3: key publisher.ad_seconds");
  size_t c = l.error.find(":5: key window.scale");
  // These must come before the order checks, since npos is the largest size_t and a missing last
  // message would pass as being in order.
  ASSERT_NE(a, std::string::npos) << l.error;
  ASSERT_NE(b, std::string::npos) << l.error;
  ASSERT_NE(c, std::string::npos) << l.error;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

// Each number at both ends of its range is read into its own setting, and just past the top
// it is refused by name.
struct RangeCase {
  const char* section;
  // Also names the test, so two cases in this suite cannot share a key.
  const char* key;
  float lo, hi;
  // Reads back the setting that the key should fill, which catches a key stored in the wrong
  // member. A plain function pointer accepts only lambdas without captures.
  float (*get)(const AppSettings&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in RangeCase's namespace;
// failures then show "window.scale" instead of raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.section << "." << c.key; }

class SettingsRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SettingsRange, BothEndsAreReadAndPastTheTopIsRefused) {
  const RangeCase& c = GetParam();
  for (float v : {c.lo, c.hi}) {
    TempDir dir;
    std::ostringstream text;
    // The stream prints six significant digits, so a limit must survive that for the exact
    // comparison below to hold.
    text << "[" << c.section << "]\n" << c.key << " = " << v << "\n";
    Loaded l = Load(dir.Write("settings.toml", text.str()));
    ASSERT_EQ(l.status, AppSettings::Status::Loaded) << text.str() << l.error;
    EXPECT_EQ(c.get(l.settings), v) << text.str();
  }
  TempDir dir;
  std::ostringstream text;
  // Half a unit past the top is enough to be refused, and the message must contain the key.
  text << "[" << c.section << "]\n" << c.key << " = " << c.hi + 0.5f << "\n";
  Loaded l = Load(dir.Write("settings.toml", text.str()));
  EXPECT_EQ(l.status, AppSettings::Status::Invalid);
  EXPECT_NE(l.error.find(c.key), std::string::npos) << l.error;
}

INSTANTIATE_TEST_SUITE_P(Numbers, SettingsRange,
                         ::testing::Values(RangeCase{"window", "scale", AppSettings::kMinScale, AppSettings::kMaxScale,
                                                     [](const AppSettings& s) { return s.windowScale; }},
                                           RangeCase{"publisher", "ad_seconds", 0, AppSettings::kMaxAdSeconds,
                                                     [](const AppSettings& s) { return s.publisher.adSeconds; }},
                                           RangeCase{"publisher", "ad_load_seconds", 0, AppSettings::kMaxAdSeconds,
                                                     [](const AppSettings& s) { return s.publisher.adLoadSeconds; }}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
