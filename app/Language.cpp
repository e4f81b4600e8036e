/*
 * Reduces language names from the command line, settings and environment to one of two codes or
 * empty, loads that language's catalogue, and edits the settings text. FromEnvironment yields a
 * candidate, Resolve ranks it after the other two, and Apply passes the result to
 * engine::Translations, which holds the shown language; Language itself keeps no state.
 * CatalogueDirs supplies the folders Apply searches in order. WriteSetting stands apart: it
 * changes the file, not what is shown.
 */
#include "app/Language.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/AppSettings.h"
#include "engine/core/Translations.h"

namespace fs = std::filesystem;

namespace {

// Maps only A to Z, so the result does not depend on the C locale and UTF-8 bytes pass through
// unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The table name of a "[name]" line, or empty.
std::string TableOf(const std::string& line) {
  size_t a = line.find_first_not_of(" \t");
  // A "[[name]]" line is refused here, and a "[" without its "]" below; the caller then sees an
  // ordinary line.
  if (a == std::string::npos || line[a] != '[' || (a + 1 < line.size() && line[a + 1] == '[')) return {};
  size_t b = line.find(']', a);
  if (b == std::string::npos) return {};
  std::string name = line.substr(a + 1, b - a - 1);
  size_t x = name.find_first_not_of(" \t"), y = name.find_last_not_of(" \t");
  return x == std::string::npos ? std::string() : name.substr(x, y - x + 1);
}

bool IsLanguageKey(const std::string& line) {
  size_t a = line.find_first_not_of(" \t");
  if (a == std::string::npos || line.compare(a, 8, "language") != 0) return false;
  // The next character after the word and blanks must be "=", so "languages = 1" stops at the "s"
  // and does not match.
  size_t b = line.find_first_not_of(" \t", a + 8);
  return b != std::string::npos && line[b] == '=';
}

}  // namespace

std::string Language::Normalise(std::string_view name) {
  // Language, then territory, codeset and modifier: ll[_TT][.codeset][@modifier].
  std::string s = Lower(name.substr(0, name.find_first_of(".@")));
  // Both separators become one, so "en-US" turns into "en_us" and the cut below leaves "en".
  for (char& c : s)
    if (c == '-') c = '_';
  const std::string lang = s.substr(0, s.find('_'));
  if (lang == "en") return kEnglish;
  if (lang == "zh") return kChinese;
  return {};
}

std::string Language::FromEnvironment(const std::function<const char*(const char*)>& getenv) {
  auto value = [&getenv](const char* name) {
    const char* v = getenv(name);
    return std::string(v ? v : "");
  };
  std::stringstream list(value("LANGUAGE"));
  // Entries that name neither language are passed over: "fr:en" gives "en". An empty list yields
  // no entries.
  for (std::string entry; std::getline(list, entry, ':');)
    if (std::string l = Normalise(entry); !l.empty()) return l;
  // The first variable that is not empty decides, even when it names neither language: LC_ALL "C"
  // with LANG "en_US" gives empty.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string v = value(name); !v.empty()) return Normalise(v);
  return {};
}

std::string Language::FromEnvironment() {
  return FromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string Language::Resolve(const std::string& commandLine, const std::string& settings,
                              const std::string& environment) {
  // An unsupported name counts as no choice, so "fr" on the command line with "en" in the settings
  // gives "en".
  for (const std::string* choice : {&commandLine, &settings, &environment})
    if (std::string l = Normalise(*choice); !l.empty()) return l;
  return kChinese;
}

std::vector<fs::path> Language::CatalogueDirs(const fs::path& executable) {
  std::vector<fs::path> dirs;
  if (!executable.empty()) {
    const fs::path bin = executable.parent_path();
    dirs.push_back(bin / "locale");
    // For /usr/bin/game this adds /usr/share/locale, after /usr/bin/locale.
    dirs.push_back(bin.parent_path() / "share" / "locale");
  }
#ifdef FD_INSTALL_LOCALE_DIR
  dirs.emplace_back(FD_INSTALL_LOCALE_DIR);
#endif
  return dirs;
}

fs::path Language::Executable() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
}

bool Language::Apply(const std::string& language, const std::vector<fs::path>& dirs, std::string& error) {
  if (language == kChinese) {
    engine::Translations::UseSource();
    return true;
  }
  std::string problems;
  for (const fs::path& dir : dirs) {
    const fs::path file = dir / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    engine::Translations::Entries entries;
    std::string why;
    if (engine::Translations::ReadMo(file, entries, why)) {
      engine::Translations::Use(language, std::move(entries));
      return true;
    }
    // An unreadable catalogue does not end the search, as a later folder may hold a good one; its
    // reason is reported only if none loads.
    problems += (problems.empty() ? "" : "; ") + why;
  }
  // Without this reset, a language applied earlier would stay on screen after the failure.
  engine::Translations::UseSource();
  if (problems.empty()) {
    std::string where;
    for (const fs::path& d : dirs) where += (where.empty() ? "" : ", ") + d.string();
    error = "no " + language + " catalogue (" + kDomain + ".mo) in " + (where.empty() ? "any folder" : where);
  } else {
    error = problems;
  }
  error += "; showing Chinese";
  return false;
}

bool Language::WriteSetting(const fs::path& path, const std::string& language, std::string& error) {
  std::vector<std::string> lines;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "cannot read " + path.string();
      return false;
    }
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const std::string setting = "language = \"" + language + "\"";
  // Replace the key in [game], else add it at the top of that table, else add the table.
  bool done = false;
  std::string table;
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    if (std::string t = TableOf(lines[i]); !t.empty()) {
      table = t;
      continue;
    }
    if (table == "game" && IsLanguageKey(lines[i])) {
      lines[i] = setting;
      done = true;
    }
  }
  for (size_t i = 0; i < lines.size() && !done; ++i)
    if (TableOf(lines[i]) == "game") {
      // Directly below the header the key is sure to belong to [game], whatever tables follow.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, setting);
      done = true;
    }
  if (!done) {
    if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
    lines.emplace_back("[game]");
    lines.push_back(setting);
  }
  std::string text;
  // Each line gets its newline back, since getline removed it; a last line that had none gains
  // one.
  for (const std::string& l : lines) text += l + "\n";
  return AppSettings::ReplaceFile(path, text, error);
}
