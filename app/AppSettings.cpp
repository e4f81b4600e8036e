/*
 * Turns a TOML settings file into an AppSettings and writes changes back as plain text edits. Load
 * reads the file and hands it to Parse, which lets toml++ build a tree, looks its entries up in
 * the Keys() table and runs the matching readers on a working copy. Problems gather in a Report,
 * and the copy reaches the caller when there are no errors. Writing takes another path: StoreKey
 * scans lines without toml++, so the user's comments survive, and it relies on the "# key = value"
 * shape that DefaultFileText produces. ReplaceFile then swaps in the whole file.
 */
#include "app/AppSettings.h"

#include <sys/stat.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/SafeOpen.h"
#include "engine/core/Screen.h"
#include "engine/prefs/FileOps.h"

namespace {

using Path = std::filesystem::path;

// The article is part of the text because callers append it to phrases such as "must be true or
// false, not ".
const char* TypeName(const toml::node& n) {
  switch (n.type()) {
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
      return "an integer";
    case toml::node_type::floating_point:
      return "a number";
    case toml::node_type::boolean:
      return "true/false";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::table:
      return "a table";
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
      return "a date or time";
    case toml::node_type::none:
      break;
  }
  return "nothing";
}

// Values and keys quoted in messages are cut here: a broken file can hold anything.
constexpr size_t kMaxQuoted = 80;

// Cuts at 80 bytes, then steps back over UTF-8 continuation bytes (10xxxxxx) so that no character
// is split. With 300 bytes of three-byte characters, bytes 80 and 79 are continuations and 78
// starts a character, so 78 bytes are kept and "222 more bytes" is reported.
std::string Shortened(std::string_view s) {
  if (s.size() <= kMaxQuoted) return std::string(s);
  size_t end = kMaxQuoted;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return std::string(s.substr(0, end)) + "... (" + std::to_string(s.size() - end) + " more bytes)";
}

std::string Quote(std::string_view s) { return "\"" + Shortened(s) + "\""; }

// Collects problems with their lines, so the report can list them in file order.
class Report {
 public:
  explicit Report(const Path& file) : file_(file.string()) {}

  // The line number is stored beside the finished message because the text alone would sort "10"
  // before "9".
  void Error(const toml::source_region& at, const std::string& key, const std::string& what) {
    errors_.push_back(
        {at.begin.line, file_ + ":" + std::to_string(at.begin.line) + ": key " + Shortened(key) + ": " + what});
  }
  void Warning(const toml::source_region& at, const std::string& key, const std::string& what) {
    warnings_.push_back(
        {at.begin.line, file_ + ":" + std::to_string(at.begin.line) + ": key " + Shortened(key) + ": " + what});
  }
  bool HasErrors() const { return !errors_.empty(); }
  std::string Errors() { return Join(errors_); }
  // Appends to the caller's list, leaving what is there in place. The strings are moved out, so
  // call this once per report.
  void MoveWarnings(std::vector<std::string>& out) {
    std::stable_sort(warnings_.begin(), warnings_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& w : warnings_) out.push_back(std::move(w.second));
  }

 private:
  // toml++ hands out a table's entries in key order, not file order, hence the sort by line. It is
  // stable, so several problems on one line stay in the order they were found. The caller's vector
  // is sorted in place.
  static std::string Join(std::vector<std::pair<uint32_t, std::string>>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n") + l.second;
    return out;
  }
  std::string file_;
  std::vector<std::pair<uint32_t, std::string>> errors_;
  std::vector<std::pair<uint32_t, std::string>> warnings_;
};

// What a reader gets to work with. `out` is Parse's working copy rather than the caller's object,
// so a reader may store its value even when another key turns out to be wrong. The references must
// outlive the reads; baseDir is the folder relative font paths start from.
struct Context {
  Report& report;
  AppSettings& out;
  Path baseDir;
};

using Reader = std::function<void(Context&, const toml::node&, const std::string& key)>;

// Builds a reader that stores a number between lo and hi, both included. `target` maps an
// AppSettings to the field to fill. The lambda copies the pointer `what`, not its text, so pass a
// string literal.
template <class Target>
Reader Number(Target target, float lo, float hi, const char* what) {
  return [=](Context& c, const toml::node& n, const std::string& key) {
    std::ostringstream range;
    range << what << " from " << lo << " to " << hi;
    std::optional<double> v = n.value<double>();  // integers count as numbers too
    if (!n.is_number() || !v) {
      c.report.Error(n.source(), key, "must be " + range.str() + ", not " + TypeName(n));
      return;
    }
    // Written as a negated "inside" test so that NaN, which TOML can spell as nan, fails too: its
    // comparisons are all false. For the window scale, 5 gives "5 is out of range; use a number
    // from 0.25 to 4". The test runs on the double, before it is narrowed to float.
    if (!(*v >= lo && *v <= hi)) {
      std::ostringstream s;
      s << *v << " is out of range; use " << range.str();
      c.report.Error(n.source(), key, s.str());
      return;
    }
    target(c.out) = static_cast<float>(*v);
  };
}

template <class Target>
Reader Bool(Target target) {
  return [=](Context& c, const toml::node& n, const std::string& key) {
    // The type must match exactly: `fullscreen = 1` and `fullscreen = "true"` are both errors. The
    // dereference below relies on this check.
    if (!n.is_boolean()) {
      c.report.Error(n.source(), key, std::string("must be true or false, not ") + TypeName(n));
      return;
    }
    target(c.out) = *n.value<bool>();
  };
}

enum class Rule { Any, NonEmpty, WebAddress };

template <class Target>
Reader String(Target target, Rule rule) {
  return [=](Context& c, const toml::node& n, const std::string& key) {
    if (!n.is_string()) {
      c.report.Error(n.source(), key, std::string("must be a string in quotes, not ") + TypeName(n));
      return;
    }
    std::string v = *n.value<std::string>();
    if (rule == Rule::NonEmpty && v.empty()) {
      c.report.Error(n.source(), key, "must not be empty");
      return;
    }
    if (rule == Rule::WebAddress && v.rfind("https://", 0) != 0 && v.rfind("http://", 0) != 0) {
      c.report.Error(n.source(), key, Quote(v) + " is not a web address; use one starting with https://");
      return;
    }
    target(c.out) = std::move(v);
  };
}

// An empty string is a valid value here and clears the path, which selects the default font. Any
// other value must name an existing regular file; whether it really holds a font is not checked at
// this point.
void ReadFontPath(Context& c, const toml::node& n, const std::string& key) {
  if (!n.is_string()) {
    c.report.Error(n.source(), key, std::string("must be a string in quotes, not ") + TypeName(n));
    return;
  }
  std::string v = *n.value<std::string>();
  if (v.empty()) {
    c.out.fontPath.clear();
    return;
  }
  Path p(v);
  // Counts from the settings file's folder, not the working directory: with
  // /etc/desk/settings.toml, "fonts/a.ttf" becomes /etc/desk/fonts/a.ttf.
  if (p.is_relative()) p = c.baseDir / p;
  std::error_code ec;
  // The error_code overload does not throw. A missing file, a folder and a path that cannot be
  // examined all come out as false and share one message.
  if (!std::filesystem::is_regular_file(p, ec)) {
    c.report.Error(
        n.source(), key,
        "no font file at " + Quote(p.string()) + "; give a .ttf, .otf or .ttc file, or \"\" for the default");
    return;
  }
  // Removes "." and ".." by text alone, without resolving symlinks.
  c.out.fontPath = p.lexically_normal().string();
}

void ReadIdList(Context& c, const toml::node& n, const std::string& key) {
  const toml::array* a = n.as_array();
  if (!a) {
    c.report.Error(n.source(), key,
                   std::string("must be an array of strings, like [\"a\", \"b\"], not ") + TypeName(n));
    return;
  }
  // Filled locally and moved in at the end, so a bad element leaves the old list whole. The file's
  // list replaces the previous one instead of adding to it, and an empty array empties it. Reading
  // stops at the first bad element, which is named by its index from 0, as in
  // publisher.debug_project_ids[1].
  std::vector<std::string> ids;
  for (size_t i = 0; i < a->size(); ++i) {
    const toml::node& e = *a->get(i);
    if (!e.is_string()) {
      c.report.Error(e.source(), key + "[" + std::to_string(i) + "]",
                     std::string("must be a string in quotes, not ") + TypeName(e));
      return;
    }
    ids.push_back(*e.value<std::string>());
  }
  c.out.publisher.debugProjectIds = std::move(ids);
}

void ReadLanguage(Context& c, const toml::node& n, const std::string& key) {
  const std::optional<std::string> v = n.value<std::string>();
  // The || order matters: *v is read only once the node is known to be a string. The match is
  // exact, so "EN" is refused, and so is "". To follow the desktop's language the key has to be
  // left out of the file.
  if (!n.is_string() || (*v != "zh_CN" && *v != "en")) {
    c.report.Error(n.source(), key,
                   (n.is_string() ? Quote(*v) : std::string("a ") + TypeName(n)) +
                       " is not a language of the game; use \"zh_CN\" (Chinese) or \"en\" (English)");
    return;
  }
  c.out.language = *v;
}

// One setting the file may hold: its section, its name within the section, and the reader that
// checks and stores it.
struct Key {
  const char* table;
  const char* name;
  Reader read;
};

// The single list of accepted settings, built on the first call. Parse finds its readers here and
// KnownTable derives the section names from it, so a new entry is enough to make a key readable.
// DefaultFileText is written by hand and needs its own line for the new key.
const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      {"window", "scale",
       Number([](AppSettings& s) -> float& { return s.windowScale; }, AppSettings::kMinScale, AppSettings::kMaxScale,
              "a number")},
      {"window", "fullscreen", Bool([](AppSettings& s) -> bool& { return s.fullscreen; })},
      {"font", "path", ReadFontPath},
      {"game", "language", ReadLanguage},
      {"publisher", "privacy_url",
       String([](AppSettings& s) -> std::string& { return s.publisher.privacyUrl; }, Rule::WebAddress)},
      {"publisher", "terms_url",
       String([](AppSettings& s) -> std::string& { return s.publisher.termsUrl; }, Rule::WebAddress)},
      {"publisher", "more_games_url",
       String([](AppSettings& s) -> std::string& { return s.publisher.moreGamesUrl; }, Rule::WebAddress)},
      {"publisher", "channel",
       String([](AppSettings& s) -> std::string& { return s.publisher.channel; }, Rule::NonEmpty)},
      {"publisher", "project_id",
       String([](AppSettings& s) -> std::string& { return s.publisher.projectId; }, Rule::NonEmpty)},
      {"publisher", "debug_project_ids", ReadIdList},
      {"publisher", "ad_seconds",
       Number([](AppSettings& s) -> float& { return s.publisher.adSeconds; }, 0, AppSettings::kMaxAdSeconds,
              "a number of seconds")},
      {"publisher", "ads_ready", Bool([](AppSettings& s) -> bool& { return s.publisher.adsReady; })},
      {"publisher", "ads", Bool([](AppSettings& s) -> bool& { return s.publisher.adsOn; })},
      {"publisher", "ad_load_seconds",
       Number([](AppSettings& s) -> float& { return s.publisher.adLoadSeconds; }, 0, AppSettings::kMaxAdSeconds,
              "a number of seconds")},
  };
  return keys;
}

bool KnownTable(std::string_view name) {
  return std::any_of(Keys().begin(), Keys().end(), [&](const Key& k) { return name == k.table; });
}

// Spelled out as ASCII ranges so the locale has no say. The dot is included so that a dotted name
// such as a.b is taken as one piece.
bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// The bare key at `pos` (after blanks), or empty; `pos` ends after it and any blanks.
std::string_view BareKey(std::string_view l, size_t& pos) {
  while (pos < l.size() && (l[pos] == ' ' || l[pos] == '\t')) ++pos;
  size_t start = pos;
  while (pos < l.size() && IsKeyChar(l[pos])) ++pos;
  // Nothing is consumed when the text at this point is a quote, a bracket or the end of the line;
  // the empty result tells the caller there is no bare key.
  std::string_view key = l.substr(start, pos - start);
  while (pos < l.size() && (l[pos] == ' ' || l[pos] == '\t')) ++pos;
  return key;
}

// For a syntax error, the key the broken line assigns (with the table it sits in), if any. A
// plain scan, one pass over the text: it must cope with any line the parser rejected.
std::string KeyOnLine(std::string_view text, uint32_t line) {
  std::string table;
  size_t begin = 0;
  for (uint32_t i = 1; begin <= text.size(); ++i) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(begin, end - begin);
    size_t pos = 0;
    if (i == line) {
      std::string_view key = BareKey(l, pos);
      // Without an "=" after the key the line assigns nothing recognisable, and the message goes
      // out without a key. For "scale = = 2" under [window] the result is "window.scale".
      if (key.empty() || pos >= l.size() || l[pos] != '=') return {};
      return table.empty() ? std::string(key) : table + "." + std::string(key);
    }
    while (pos < l.size() && (l[pos] == ' ' || l[pos] == '\t')) ++pos;
    // A header counts even without its closing bracket. For "[[x]]" or a quoted name BareKey
    // returns nothing, and the previous table name stays in force.
    if (pos < l.size() && l[pos] == '[') {
      ++pos;
      std::string_view name = BareKey(l, pos);
      if (!name.empty()) table = std::string(name);
    }
    begin = end + 1;
  }
  return {};
}

}  // namespace

AppSettings::Status AppSettings::Parse(std::string_view text, const std::filesystem::path& sourceName, AppSettings& out,
                                       std::string& error, std::vector<std::string>& warnings) {
  toml::table root;
  try {
    root = toml::parse(text, sourceName.string());
  } catch (const toml::parse_error& e) {
    const auto& at = e.source().begin;
    // There is no tree to ask after a syntax error, so the key is recovered from the raw text.
    std::string key = KeyOnLine(text, at.line);
    error = sourceName.string() + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) +
            (key.empty() ? std::string(": ") : ": key " + Shortened(key) + ": ") +
            "not valid TOML: " + std::string(e.description());
    return Status::Invalid;
  }

  // Starts from the caller's values, so keys the file leaves out keep them. Readers change this
  // copy, and `out` stays untouched when the result is Invalid.
  AppSettings read = out;
  Report report(sourceName);
  Context ctx{report, read, sourceName.parent_path()};
  for (auto&& [tableKey, tableNode] : root) {
    std::string tableName(tableKey.str());
    // A section missing from Keys() is a warning and its contents are skipped, so a misspelt
    // section name yields one message instead of one per key.
    if (!KnownTable(tableName)) {
      report.Warning(tableKey.source(), tableName, "unknown section, ignored");
      continue;
    }
    const toml::table* table = tableNode.as_table();
    // Catches a known section name used for something else, such as `window = 3`.
    if (!table) {
      report.Error(tableNode.source(), tableName,
                   "must be a section ([" + tableName + "]), not " + std::string(TypeName(tableNode)));
      continue;
    }
    for (auto&& [k, v] : *table) {
      std::string full = tableName + "." + std::string(k.str());
      auto rule = std::find_if(Keys().begin(), Keys().end(), [&, name = k.str()](const Key& key) {
        return tableName == key.table && name == key.name;
      });
      if (rule == Keys().end()) {
        report.Warning(k.source(), full, "unknown key, ignored");
        continue;
      }
      // Readers report problems through ctx instead of returning a status, so the loop carries on
      // and one run can list several wrong values.
      rule->read(ctx, v, full);
    }
  }
  // Comes before the error check so that the caller gets the warnings even when the file is
  // refused.
  report.MoveWarnings(warnings);
  if (report.HasErrors()) {
    error = report.Errors();
    return Status::Invalid;
  }
  out = std::move(read);
  return Status::Loaded;
}

AppSettings::Status AppSettings::Load(const std::filesystem::path& path, AppSettings& out, std::string& error,
                                      std::vector<std::string>& warnings) {
  std::string text;
  // /dev/null is the usual way to say "no settings": read it as an empty file.
  struct stat given {
  }, null{};
  // Compares device numbers rather than the path, so another name for the null device is
  // recognised too. S_ISCHR comes first because st_rdev has a meaning only for device files.
  // Parsing empty text gives Loaded with the caller's values kept, not Missing.
  if (::stat(path.c_str(), &given) == 0 && S_ISCHR(given.st_mode) && ::stat("/dev/null", &null) == 0 &&
      given.st_rdev == null.st_rdev)
    return Parse("", path, out, error, warnings);
  // The size limit guards against loading a huge wrong file into memory; kMaxFileBytes is 1048576,
  // shown in the message below as 1024 KB.
  std::error_code ec = engine::FileOps().ReadFile(path, text, kMaxFileBytes);
  // An absent file is not an error: `error` stays as it was and the caller decides what to do.
  if (ec == std::errc::no_such_file_or_directory) return Status::Missing;
  if (ec) {
    if (ec == std::errc::is_a_directory)
      error = path.string() + ": is a folder; give the settings file itself";
    else if (ec == std::errc::invalid_argument)
      error = path.string() + ": is not a regular file (a pipe, device or socket); give a settings file";
    else if (ec == std::errc::file_too_large)
      error = path.string() + ": is larger than " + std::to_string(kMaxFileBytes >> 10) +
              " KB, which no settings file is; check the path";
    else
      error = path.string() + ": cannot be read (" + ec.message() + "); check that it is a file you may read";
    return Status::Invalid;
  }
  return Parse(text, path, out, error, warnings);
}

// Many values come from a default-constructed AppSettings, but the ranges, the fullscreen line and
// the font path are typed into the text and must be changed by hand along with the code. StoreKey
// recognises the commented-out lines by their "# key = value" shape, so an explanatory comment
// must not have the form of one word followed by "=".
std::string AppSettings::DefaultFileText() {
  AppSettings d;
  std::string ids;
  for (const std::string& id : d.publisher.debugProjectIds) ids += (ids.empty() ? "" : ", ") + Quote(id);
  std::ostringstream s;
  s << "# Fortune Desk settings. Remove the # in front of a key to change it; a key left out keeps\n"
       "# its default. A value the game cannot use stops it with a message naming the line.\n"
       "\n"
       "[window]\n"
       "# Window size as a fraction of the 1080 x 1920 screen, from 0.25 to 4.\n"
       "# scale = "
    << d.windowScale
    << "\n"
       "# fullscreen = false\n"
       "\n"
       "[font]\n"
       "# A .ttf, .otf or .ttc file with Chinese glyphs; empty asks fontconfig for Noto Sans CJK SC.\n"
       "# path = \"\"\n"
       "\n"
       "[game]\n"
       "# The language shown, \"zh_CN\" or \"en\"; left out, the desktop's language (Chinese when it has\n"
       "# none of these). The settings panel's language button writes it.\n"
       "# language = \"en\"\n"
       "\n"
       "[publisher]\n"
       "# privacy_url = "
    << Quote(d.publisher.privacyUrl) << "\n# terms_url = " << Quote(d.publisher.termsUrl)
    << "\n# more_games_url = " << Quote(d.publisher.moreGamesUrl) << "\n# channel = " << Quote(d.publisher.channel)
    << "\n# project_id = " << Quote(d.publisher.projectId) << "\n# debug_project_ids = [" << ids
    << "]\n"
       "# Length of a simulated ad in seconds, from 0 to 60, and whether ads report themselves ready.\n"
       "# ad_seconds = "
    << d.publisher.adSeconds << "\n# ads_ready = " << (d.publisher.adsReady ? "true" : "false")
    << "\n# Whether ads play at all (the settings panel's switch writes it): false grants every\n"
       "# rewarded offer at once and shows no interstitial.\n"
       "# ads = "
    << (d.publisher.adsOn ? "true" : "false")
    << "\n# Seconds from start-up until rewarded ads report themselves available, from 0 to 60.\n"
       "# ad_load_seconds = "
    << d.publisher.adLoadSeconds << "\n";
  return s.str();
}

bool AppSettings::WriteDefaultFile(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  // Gives a clear message in the ordinary case. A file that appears after this check is left to
  // the CreateNew mode below.
  if (std::filesystem::exists(path, ec)) {
    error = path.string() + " exists already";
    return false;
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  // A new regular file only: never through a symlink (a dangling one included), never a FIFO.
  return engine::SafeOpen::WriteFile(path, engine::SafeOpen::Mode::CreateNew, DefaultFileText(), error);
}

namespace {

// The bare key a line sets, "" for none: "key = ..." or "# key = ...".
std::string_view KeyOfLine(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string_view::npos) return {};
  // Skips one "#" so that a commented-out setting counts as the key's line: "# scale = 0.5" gives
  // "scale".
  if (line[i] == '#') i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string_view::npos) return {};
  const size_t eq = line.find('=', i);
  if (eq == std::string_view::npos) return {};
  std::string_view key = line.substr(i, eq - i);
  while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
  // Tells settings from prose: in "# the size = big" the part before "=" contains blanks, so it is
  // no key. Quoted keys and lines starting with "##" are turned down here as well.
  if (key.empty() || key.find_first_of(" \t\"'#[") != std::string_view::npos) return {};
  return key;
}

// The table a header line opens, or nullopt when the line is no header.
std::optional<std::string_view> TableOfLine(std::string_view line) {
  size_t i = line.find_first_not_of(" \t");
  // The bracket must be the first thing after blanks, so a commented-out "# [font]" is not a
  // header. "[[x]]" yields "[x", which ends the current table without matching a plain name.
  if (i == std::string_view::npos || line[i] != '[') return std::nullopt;
  const size_t end = line.find(']', i);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view name = line.substr(i + 1, end - i - 1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

}  // namespace

bool AppSettings::StoreKey(const std::filesystem::path& path, std::string_view table, std::string_view key,
                           std::string_view value, std::string& error) {
  engine::FileOps ops;
  std::string text;
  std::error_code ec = ops.ReadFile(path, text, kMaxFileBytes);
  if (ec == std::errc::no_such_file_or_directory) {
    text = DefaultFileText();
  } else if (ec) {
    error = path.string() + ": cannot be read (" + ec.message() + ")";
    return false;
  }
  // These are views into `text`, which must not change while they are in use. The newline is not
  // part of a line, and a final newline does not produce an extra empty one.
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t nl = text.find('\n', at);
    const size_t end = nl == std::string::npos ? text.size() : nl;
    lines.push_back(std::string_view(text).substr(at, end - at));
    at = end + 1;
  }
  const std::string set = std::string(key) + " = " + std::string(value);
  // keyLine is the line to overwrite. tableEnd is the index of the header that follows the table,
  // or lines.size() when the table runs to the end of the file; it stays empty when the table does
  // not exist.
  std::optional<size_t> keyLine, tableEnd;
  bool inTable = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (auto name = TableOfLine(lines[i])) {
      // Keeps the first end found, should the same header occur again further down.
      if (inTable && !tableEnd) tableEnd = i;
      inTable = *name == table;
      continue;
    }
    // KeyOfLine gives the whole name, so storing "ads" passes over "# ads_ready = true" and hits
    // "# ads = true", which becomes "ads = false".
    if (inTable && KeyOfLine(lines[i]) == key) keyLine = i;  // the last one: a value set twice
  }
  if (inTable && !tableEnd) tableEnd = lines.size();
  std::string out;
  auto put = [&out](std::string_view l) {
    out += l;
    out += '\n';
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // The key is new to a table that has another one after it: the line goes in just before that
    // next header, with the blank lines above pulled in and one put back as a separator.
    if (tableEnd && !keyLine && i == *tableEnd) {
      // After the table's last line that is not blank.
      while (out.size() >= 2 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
      put(set);
      put("");
    }
    put(keyLine && i == *keyLine ? std::string_view(set) : lines[i]);
  }
  // The loop stops before lines.size(), so a table that ends with the file gets its new key here.
  if (tableEnd && !keyLine && *tableEnd == lines.size()) put(set);
  // No such table, so no key line was found either, and both are added at the end.
  if (!tableEnd) {
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += "\n[" + std::string(table) + "]\n" + set + "\n";
  }
  return ReplaceFile(path, out, error);
}

bool AppSettings::ReplaceFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
  engine::FileOps ops;
  if (path.has_parent_path()) {
    if (auto rc = ops.CreateDirectories(path.parent_path())) {
      error = "cannot create " + path.parent_path().string() + ": " + rc.message();
      return false;
    }
  }
  // Placed beside the target so that the rename stays within one folder and need not cross file
  // systems.
  const std::filesystem::path temp = path.string() + ".new";
  // Clears a leftover of an interrupted write. The result is ignored: usually there is nothing to
  // remove, and a real obstacle shows up when the file is written.
  ops.Remove(temp);
  if (auto rc = ops.WriteNewFileSynced(temp, text)) {
    // A half-written file is of no use, so it is removed on failure here and after a failed
    // rename. The target has not been touched yet.
    ops.Remove(temp);
    error = "cannot write " + temp.string() + ": " + rc.message();
    return false;
  }
  if (auto rc = ops.Rename(temp, path)) {
    ops.Remove(temp);
    error = "cannot replace " + path.string() + ": " + rc.message() + "; it is unchanged";
    return false;
  }
  return true;
}

int AppSettings::WindowWidth() const {
  // Rounds to the nearest pixel: on the 1080-wide screen, scale 0.5 gives 540 and 0.25 gives 270.
  // The minimum of 1 matters for a scale set in code, which has not passed the range check in
  // Parse.
  return std::max(1, static_cast<int>(std::lround(engine::Screen::kWidth * windowScale)));
}

int AppSettings::WindowHeight() const {
  return std::max(1, static_cast<int>(std::lround(engine::Screen::kHeight * windowScale)));
}
