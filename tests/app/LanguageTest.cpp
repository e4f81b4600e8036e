// Which language the program shows: the desktop's locale as the user set it (whatever the C
// library makes of it), the settings file and --lang over it, Chinese when nothing names a
// language the game has; the catalogue found beside the program; the settings panel's choice
// kept in the settings file without disturbing the rest of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppSettings.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/Language.h"
#include "engine/core/Translations.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Env = std::map<std::string, std::string>;

// Feeds FromEnvironment from a map through a lookup that works like getenv: null for a variable
// that isn't set, an empty string for one set to nothing. The cases can thus tell the two apart
// without touching the real environment.
std::string FromEnv(const Env& env) {
  return Language::FromEnvironment([&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

}  // namespace

TEST(Language, NormalisesLocaleNamesToTheLanguagesTheGameHas) {
  // Case, the choice of '-' or '_', the encoding after '.' and the modifier after '@' don't count.
  // Any Chinese locale, zh_TW too, becomes zh_CN. The language part must match as a whole, so
  // "english" is not "en", and an empty result means no language of the game's.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "en"},    {"en_US.UTF-8", "en"},    {"en_GB", "en"},    {"EN-us", "en"}, {"en@quot", "en"},
      {"zh", "zh_CN"}, {"zh_CN.UTF-8", "zh_CN"}, {"zh_TW", "zh_CN"}, {"C", ""},       {"POSIX", ""},
      {"C.UTF-8", ""}, {"fr_FR.UTF-8", ""},      {"", ""},           {"english", ""},
  };
  for (auto [name, want] : cases) EXPECT_EQ(Language::Normalise(name), want) << name;
}

TEST(Language, FollowsTheDesktopsLocaleVariablesInTheirOrder) {
  struct Case {
    Env env;
    const char* want;
  };
  // A locale variable and LANGUAGE fail differently. LC_ALL=fr_FR.UTF-8 ends the search with
  // nothing although LANG is English, but LANGUAGE=fr:de, with no entry the game has, falls
  // through to LANG and gives "en". A variable set to an empty string counts as not set.
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
      {{{"LANG", "C"}}, ""},
      // LC_ALL over LC_MESSAGES over LANG; the first one set decides, even for a language the
      // game lacks.
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, ""},
      {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
      // LANGUAGE's list comes first, its first entry the game has wins, and it counts even when
      // the locale is "C" (where the C library's gettext would pass it over).
      {{{"LANGUAGE", "en"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
      {{{"LANGUAGE", "fr:de:en_GB:zh_CN"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, "en"},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, "en"},
      {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
  };
  for (const Case& c : cases) {
    std::string where;
    for (auto& [k, v] : c.env) where += k + "=" + v + " ";
    EXPECT_EQ(FromEnv(c.env), c.want) << where;
  }
}

TEST(Language, CommandLineOverSettingsOverTheDesktopThenChinese) {
  // The arguments are the command line, the settings file and the desktop, in that order; an empty
  // one has no say.
  EXPECT_EQ(Language::Resolve("en", "zh_CN", "zh_CN"), "en");
  EXPECT_EQ(Language::Resolve("zh_CN", "en", "en"), "zh_CN");
  EXPECT_EQ(Language::Resolve("", "en", "zh_CN"), "en");
  EXPECT_EQ(Language::Resolve("", "", "en"), "en");
  EXPECT_EQ(Language::Resolve("", "", ""), "zh_CN");
}

TEST(Language, LoadsTheCatalogueFromTheFirstFolderThatHasIt) {
  TempDir dir;
  std::string error;
  // The first folder doesn't exist and must be passed over without an error.
  ASSERT_TRUE(Language::Apply("en", {dir / "none", FD_LOCALE_DIR}, error)) << error;
  EXPECT_EQ(engine::Translations::Language(), "en");
  EXPECT_EQ(engine::Translations::Lookup("关闭"), "Close");
  // Chinese is the language of the source texts, which are also the lookup keys, so it needs no
  // folder and Lookup returns the key itself. This also puts the shared translation state back for
  // the tests that follow.
  ASSERT_TRUE(Language::Apply("zh_CN", {}, error));
  EXPECT_EQ(engine::Translations::Lookup("关闭"), "关闭");
}

TEST(Language, AMissingOrDamagedCatalogueShowsChineseAndSaysWhy) {
  TempDir dir;
  std::string error;
  // False means that the wanted language is not shown, not that nothing was set: the source
  // language is in force afterwards, and the message names the folder searched.
  EXPECT_FALSE(Language::Apply("en", {dir.path()}, error));
  EXPECT_EQ(engine::Translations::Language(), "zh_CN");
  EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
  EXPECT_NE(error.find("showing Chinese"), std::string::npos) << error;

  // The same folder now has a file at the place where the catalogue is looked for, so the failure
  // moves from finding it to reading it.
  dir.Write("en/LC_MESSAGES/fortune-desk.mo", "not a catalogue");
  // Cleared so that the text of the first failure can't be mistaken for the second.
  error.clear();
  EXPECT_FALSE(Language::Apply("en", {dir.path()}, error));
  EXPECT_NE(error.find("not a message catalogue"), std::string::npos) << error;
  EXPECT_EQ(engine::Translations::Language(), "zh_CN");
}

TEST(Language, TheProgramFindsTheBuildTreesCatalogueBesideItself) {
  // The folders are worked out from the program's path alone; nothing needs to exist at it. First
  // comes locale/ beside the program, then share/locale one level up.
  const auto dirs = Language::CatalogueDirs("/opt/fd/games/fortune-desk");
  ASSERT_GE(dirs.size(), 2u);
  EXPECT_EQ(dirs[0], fs::path("/opt/fd/games/locale"));
  EXPECT_EQ(dirs[1], fs::path("/opt/fd/share/locale"));
  // Both sides are normalised as text, so different spellings with "." or ".." compare equal
  // without a look at the disk.
  EXPECT_EQ(fs::path(FD_LOCALE_DIR).lexically_normal(),
            (Language::Executable().parent_path() / "locale").lexically_normal())
      << "tests run from the build tree, whose locale/ the program finds beside itself";
}

TEST(Language, TheSettingIsWrittenIntoTheFileKeepingTheRest) {
  struct Case {
    const char* name;
    // No value means that the file doesn't exist, which is not the same as an empty one.
    std::optional<std::string> before;
    std::string after;
  };
  // With a [game] table but no key, the new line goes right under the header, and the
  // commented-out one is not taken for the setting. With the key set, its whole line is replaced,
  // indentation and trailing comment included, while the key of the same name under [window]
  // stays.
  const Case cases[] = {
      {"no file", std::nullopt, "[game]\nlanguage = \"en\"\n"},
      {"no game table", "# mine\n[window]\nscale = 1\n", "# mine\n[window]\nscale = 1\n\n[game]\nlanguage = \"en\"\n"},
      {"a game table without the key", "[game]\n# language = \"en\"\n[font]\npath = \"\"\n",
       "[game]\nlanguage = \"en\"\n# language = \"en\"\n[font]\npath = \"\"\n"},
      {"the key set", "[window]\nlanguage = 3\n[game]\n  language = \"zh_CN\" # was\n",
       "[window]\nlanguage = 3\n[game]\nlanguage = \"en\"\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::path file = dir / "cfg/settings.toml";
    // In the "no file" case even the folder cfg is missing, so WriteSetting has to create it.
    if (c.before) dir.Write("cfg/settings.toml", *c.before);
    std::string error;
    ASSERT_TRUE(Language::WriteSetting(file, "en", error)) << c.name << ": " << error;
    EXPECT_EQ(TempDir::Read(file), c.after) << c.name;
    AppSettings s;
    std::vector<std::string> warnings;
    // The result must also be readable by the real loader. In the last case the odd language key
    // under [window] doesn't prevent that.
    EXPECT_EQ(AppSettings::Load(file, s, error, warnings), AppSettings::Status::Loaded) << c.name << ": " << error;
    EXPECT_EQ(s.language, "en") << c.name;
    // Counts the folder's entries: the settings file must be the only one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "cfg"), fs::directory_iterator()), 1) << "no temporary left";
  }
}

TEST(Language, TheSettingsFileTakesOnlyTheGamesLanguages) {
  TempDir dir;
  for (const char* good : {"zh_CN", "en"}) {
    AppSettings s;
    std::string error;
    std::vector<std::string> warnings;
    auto path = dir.Write("s.toml", std::string("[game]\nlanguage = \"") + good + "\"\n");
    ASSERT_EQ(AppSettings::Load(path, s, error, warnings), AppSettings::Status::Loaded) << error;
    EXPECT_EQ(s.language, good);
    EXPECT_TRUE(warnings.empty());
  }
  for (const char* bad : {"language = \"fr\"", "language = \"EN\"", "language = 1"}) {
    AppSettings s;
    std::string error;
    std::vector<std::string> warnings;
    auto path = dir.Write("s.toml", std::string("[game]\n") + bad + "\n");
    EXPECT_EQ(AppSettings::Load(path, s, error, warnings), AppSettings::Status::Invalid) << bad;
    EXPECT_NE(error.find(":2: key game.language"), std::string::npos) << error;
    EXPECT_NE(error.find("\"zh_CN\""), std::string::npos) << error;
    // A refused value must not reach the settings.
    EXPECT_TRUE(s.language.empty());
  }
  // The default file shows the key only as a comment, so a first start still follows the desktop.
  EXPECT_NE(AppSettings::DefaultFileText().find("# language = \"en\""), std::string::npos);
}

TEST(Language, TheCommandLineTakesOnlyTheGamesLanguages) {
  for (const char* lang : {"zh_CN", "en"}) {
    CommandLine cl;
    std::ostringstream out, err;
    // No value from Parse means carry on with the run; a value is the code to exit with.
    EXPECT_EQ(CommandLine::Parse({"fortune-desk", "--lang", lang}, cl, out, err), std::nullopt) << err.str();
    EXPECT_EQ(cl.language, lang);
  }
  // A full locale name is not accepted here, and an empty value is an error rather than the same
  // as leaving --lang out.
  for (const char* bad : {"fr", "en_US.UTF-8", ""}) {
    CommandLine cl;
    std::ostringstream out, err;
    EXPECT_EQ(CommandLine::Parse({"fortune-desk", "--lang", bad}, cl, out, err), CommandLine::kUsageError) << bad;
  }
}

// The program as started from a desktop: the language it ends up showing.
class LanguageRun : public ::testing::Test {
 protected:
  // Does a whole run of two frames and reports the language in force after it.
  std::string Run(const std::string& settingsText, std::vector<std::string> more) {
    auto settings = dir.Write("settings.toml", settingsText);
    std::vector<std::string> args{"fortune-desk", "--headless",      "--frames",   "2",
                                  "--config",     settings.string(), "--data-dir", (dir / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    EXPECT_EQ(GameApp::Run(args, out, err), 0) << err.str();
    // Read before the reset below. The translations are shared by the whole process, so without
    // UseSource one run's language would leak into the next run or test.
    std::string shown = engine::Translations::Language();
    engine::Translations::UseSource();
    return shown;
  }
  TempDir dir;
};

TEST_F(LanguageRun, TheDesktopsLocaleThenTheSettingsThenTheCommandLine) {
  // These three come before LANG, so they are unset for the whole test; otherwise the machine's
  // own values would decide.
  ScopedEnv language("LANGUAGE", std::nullopt), all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt);
  {
    // A locale the machine need not have generated.
    ScopedEnv lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(Run("", {}), "en");
    EXPECT_EQ(Run("[game]\nlanguage = \"zh_CN\"\n", {}), "zh_CN");
    EXPECT_EQ(Run("[game]\nlanguage = \"zh_CN\"\n", {"--lang", "en"}), "en");
  }
  {
    // "C" names no language, so the first run falls to the built-in Chinese, and the other two
    // show that the file and the command line still win.
    ScopedEnv lang("LANG", "C");
    EXPECT_EQ(Run("", {}), "zh_CN");
    EXPECT_EQ(Run("[game]\nlanguage = \"en\"\n", {}), "en");
    EXPECT_EQ(Run("[game]\nlanguage = \"en\"\n", {"--lang", "zh_CN"}), "zh_CN");
  }
}
