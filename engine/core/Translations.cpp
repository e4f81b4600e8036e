/*
 * Holds the process's one catalogue and looks up source texts in it, giving back the source itself
 * when there is no entry. ReadMo loads a file and hands its bytes to ParseMo, which checks them
 * and fills the caller's Entries; the catalogue in use changes only when entries are passed to
 * Use. ScopedLanguage saves the language and entries, and puts them back through the same call.
 */
#include "engine/core/Translations.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

struct State {
  std::string language = Translations::kSource;
  Translations::Entries entries;
};

// Built on first use, so a lookup made while other static objects are being set up still finds it
// ready.
State& Current() {
  static State state;
  return state;
}

// GNU gettext's magic number, as written in the file's own byte order.
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
// A catalogue this game ships is a few tens of kilobytes; a file far larger is not one.
constexpr size_t kMaxBytes = 16u << 20;

}  // namespace

// The result refers to the argument or to the catalogue, so it is good only while the caller's
// string lives and until the next Use.
const std::string& Translations::Lookup(const std::string& source) {
  const State& s = Current();
  if (s.entries.empty()) return source;
  auto it = s.entries.find(source);
  return it == s.entries.end() ? source : it->second;
}

const std::string& Translations::Language() { return Current().language; }

void Translations::Use(const std::string& language, Entries entries) {
  State& s = Current();
  s.language = language;
  s.entries = std::move(entries);
}

bool Translations::ReadMo(const std::filesystem::path& path, Entries& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return false;
  }
  std::ostringstream bytes;
  // An empty file leaves the text empty, and ParseMo then rejects it as too short.
  bytes << in.rdbuf();
  if (!ParseMo(bytes.str(), out, error)) {
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

bool Translations::ParseMo(const std::string& bytes, Entries& out, std::string& error) {
  if (bytes.size() > kMaxBytes) {
    error = "too large for a message catalogue";
    return false;
  }
  // Copies the bytes because an offset from the file need not be aligned. The caller must have
  // checked that four bytes exist at `at`.
  auto word = [&bytes](size_t at, bool swap) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    if (swap) v = __builtin_bswap32(v);
    return v;
  };
  // The header is seven 32-bit words, so the fixed reads below stay inside it.
  if (bytes.size() < 28) {
    error = "not a message catalogue (too short)";
    return false;
  }
  const uint32_t magic = word(0, false);
  if (magic != kMagic && magic != kMagicSwapped) {
    error = "not a message catalogue (bad magic number)";
    return false;
  }
  const bool swap = magic == kMagicSwapped;
  // The upper half is the major revision; a differing minor one, such as 0x00000001, is accepted.
  if (word(4, swap) >> 16 != 0) {
    error = "message catalogue of an unknown major revision";
    return false;
  }
  // Widened to 64 bits so the range checks cannot wrap: a count of 0x20000000 times 8 would be 0
  // in 32 bits.
  const uint64_t count = word(8, swap), sources = word(12, swap), translations = word(16, swap);
  if (sources + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
    error = "truncated message catalogue (string tables)";
    return false;
  }
  // A string: its length and offset in the table; NUL-terminated in the file.
  auto text = [&](uint64_t table, uint64_t i, std::string& s) {
    const uint64_t len = word(table + i * 8, swap), at = word(table + i * 8 + 4, swap);
    // Uses >= because the closing NUL must be inside too: in 100 bytes, a string at 90 may have
    // length 9 but not 10.
    if (at + len >= bytes.size() || bytes[at + len] != '\0') return false;
    s.assign(bytes, at, len);
    return true;
  };
  // Filled apart from `out`, so a failure halfway leaves the caller's entries as they were.
  Entries entries;
  for (uint64_t i = 0; i < count; ++i) {
    std::string source, shown;
    if (!text(sources, i, source) || !text(translations, i, shown)) {
      error = "truncated message catalogue (entry " + std::to_string(i) + ")";
      return false;
    }
    // The header has an empty source; a plural entry keeps only its singular form, a context
    // entry (context EOT source) is never looked up by its bare source.
    if (source.empty() || shown.empty() || source.find('\x04') != std::string::npos) continue;
    if (auto nul = source.find('\0'); nul != std::string::npos) source.resize(nul);
    if (auto nul = shown.find('\0'); nul != std::string::npos) shown.resize(nul);
    // When a source text occurs twice, emplace keeps the first translation.
    entries.emplace(std::move(source), std::move(shown));
  }
  out = std::move(entries);
  return true;
}

std::string ComposedText::Fill(const std::string& pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      // A place without a value is dropped: "{}/{}" with only "3" gives "3/". Inserted values are
      // not scanned, so a "{}" inside one stays as text.
      if (next < values.size()) out += values[next];
      ++next;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

ScopedLanguage::ScopedLanguage(const std::string& language, Translations::Entries entries)
    : language_(Translations::Language()), entries_(Current().entries) {
  Translations::Use(language, std::move(entries));
}

// Nested scopes must end in reverse order, or an outer language is overwritten by an inner one's
// saved copy.
ScopedLanguage::~ScopedLanguage() { Translations::Use(language_, std::move(entries_)); }

}  // namespace engine
