// The man page keeps step with the program: the same options as --help, the exit codes the
// program returns, and the file names it uses.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/Paths.h"
#include "engine/prefs/FilePrefsBackend.h"
#include "game/core/NewGame.h"

namespace {

// A file that cannot be opened gives an empty string instead of an error, so a caller that needs
// the content has to check for that.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The English page and its Chinese translation, each with its own section titles.
struct Page {
  const char* file;
  const char* options;
  const char* exitStatus;
  const char* files;
  friend void PrintTo(const Page& p, std::ostream* os) { *os << p.file; }
};
const Page kPages[] = {
    {"fortune-desk.6.in", "OPTIONS", "EXIT STATUS", "FILES"},
    {"fortune-desk.zh_CN.6.in", "选项", "退出状态", "文件"},
};

std::string ManSource(const Page& page = kPages[0]) {
  return ReadFile(std::string(FD_SOURCE_DIR) + "/packaging/" + page.file);
}

// Runs the real parser with --help and captures what it prints. The exit code is checked with
// EXPECT because gtest's ASSERT macros only work in functions returning void.
std::string HelpText() {
  CommandLine cl;
  std::ostringstream out, err;
  auto code = CommandLine::Parse({"fortune-desk", "--help"}, cl, out, err);
  EXPECT_EQ(code, 0);
  return out.str();
}

// Option names from the left column of CLI11's help: "  -h,--help   Print ...".
std::set<std::string> HelpOptions(const std::string& help) {
  std::set<std::string> names;
  std::istringstream in(help);
  std::string line;
  // A row counts only if it is indented and its first word starts with a dash. The capture stops
  // at the next space, so "  -h,--help   Print" yields "-h,--help", which the comma split below
  // turns into two names.
  static const std::regex row(R"(^\s+(-[^\s]+))");
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    std::string cell = m[1];
    std::stringstream parts(cell);
    std::string name;
    while (std::getline(parts, name, ','))
      if (!name.empty()) names.insert(name);
  }
  return names;
}

// The lines of one section, from ".SH NAME" to the next ".SH".
std::vector<std::string> Section(const std::string& man, const std::string& title) {
  std::vector<std::string> lines;
  std::istringstream in(man);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH ", 0) == 0) {
      // The heading must match exactly, so a title in quotes on the page would not be found. Every
      // other .SH line ends the section, and an absent section gives an empty list.
      inside = line == ".SH " + title;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// Roff source writes a literal minus as "\-", so "\-\-help" becomes "--help". Each pass removes
// one backslash, which guarantees the loop ends.
std::string Unescape(std::string s) {
  for (size_t at; (at = s.find("\\-")) != std::string::npos;) s.replace(at, 2, "-");
  return s;
}

// The terms of a section: the line after each ".TP" (roff's tagged paragraphs).
std::vector<std::string> Terms(const std::vector<std::string>& lines) {
  std::vector<std::string> terms;
  // Comparing i + 1 with the size skips a .TP on the last line, which has no term, and also copes
  // with an empty section.
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == ".TP") terms.push_back(Unescape(lines[i + 1]));
  return terms;
}

std::set<std::string> ManOptions(const std::string& man, const std::string& section = "OPTIONS") {
  std::set<std::string> names;
  static const std::regex option(R"((^|[\s"])(--?[a-z][a-z-]*))");
  for (const std::string& term : Terms(Section(man, section)))
    for (std::sregex_iterator it(term.begin(), term.end(), option), end; it != end; ++it) names.insert((*it)[2]);
  return names;
}

std::string Join(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& x : s) out += (out.empty() ? "" : " ") + x;
  return out;
}

class ManPages : public ::testing::TestWithParam<Page> {};

TEST_P(ManPages, ListExactlyTheOptionsOfHelp) {
  std::string man = ManSource(GetParam());
  ASSERT_FALSE(man.empty()) << "packaging/" << GetParam().file << " is missing";
  std::set<std::string> help = HelpOptions(HelpText());
  std::set<std::string> page = ManOptions(man, GetParam().options);
  // The help must have been read at all, or two empty lists would agree.
  ASSERT_TRUE(help.count("--help") && help.count("--headless")) << "help options: " << Join(help);
  std::set<std::string> onlyHelp, onlyPage;
  for (const std::string& o : help)
    if (!page.count(o)) onlyHelp.insert(o);
  for (const std::string& o : page)
    if (!help.count(o)) onlyPage.insert(o);
  EXPECT_TRUE(onlyHelp.empty()) << "in --help but not in the man page: " << Join(onlyHelp);
  EXPECT_TRUE(onlyPage.empty()) << "in the man page but not in --help: " << Join(onlyPage);
}

TEST(ManPage, ReadsHelpOptionsFromTheLeftColumnOnly) {
  // A description that names another option must not count as that option.
  std::string help =
      "Usage: fortune-desk [OPTIONS]\n\nOptions:\n"
      "  -h,--help                   Print this help message and exit\n"
      "  --headless                  Without --frames it runs until the game quits\n"
      "  --frames N                  Run N frames\n";
  // The unindented lines give nothing, and the N after --frames is dropped because the capture
  // ends at the space.
  EXPECT_EQ(HelpOptions(help), (std::set<std::string>{"-h", "--help", "--headless", "--frames"}));
}

TEST_P(ManPages, ListTheExitCodesTheProgramReturns) {
  std::set<std::string> page;
  for (const std::string& term : Terms(Section(ManSource(GetParam()), GetParam().exitStatus))) page.insert(term);
  std::set<std::string> codes;
  for (int c : {GameApp::kExitOk, GameApp::kExitFailure, GameApp::kExitSettings, CommandLine::kUsageError})
    codes.insert(".B " + std::to_string(c));
  EXPECT_EQ(page, codes);
}

TEST_P(ManPages, NameTheFilesTheProgramUses) {
  std::string files;
  for (const std::string& line : Section(ManSource(GetParam()), GetParam().files)) files += Unescape(line) + "\n";
  for (const char* name : {Paths::kSettingsFile, Paths::kLogFile, engine::FilePrefsBackend::kFileName})
    EXPECT_NE(files.find(name), std::string::npos) << name;
  EXPECT_NE(files.find(std::string("$XDG_CONFIG_HOME/") + Paths::kAppFolder), std::string::npos);
  EXPECT_NE(files.find(std::string("$XDG_DATA_HOME/") + Paths::kAppFolder), std::string::npos);
}

// Where a new game keeps the old save: the help, each page and the game agree.
TEST_P(ManPages, NameTheNewGamesBackupAsTheHelpAndTheGameDo) {
  const std::string name = std::string(NewGame::kBackupPrefix) + "<date>-<time>.json";
  EXPECT_NE(HelpText().find(name), std::string::npos) << name;
  std::string files;
  for (const std::string& line : Section(ManSource(GetParam()), GetParam().files)) files += Unescape(line) + "\n";
  EXPECT_NE(files.find(name), std::string::npos) << name;
  // The page's example is a name the game makes.
  EXPECT_EQ(NewGame::BackupName(0).size(), std::string("prefs-2027-01-04-223000.json").size());
  EXPECT_NE(files.find("prefs-2027-01-04-223000.json"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, ManPages, ::testing::ValuesIn(kPages));

}  // namespace
