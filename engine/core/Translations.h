#pragma once
// The shown language's catalogue: each source text (the Chinese the game is written in) and the
// text shown for it. With no catalogue in use the source texts are shown as they are. One
// catalogue serves the whole process; labels look their text up when it is assigned
// (engine/ui/ShownText.h) and composed texts through `Tr` before they are put together.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Translations {
 public:
  static constexpr const char* kSource = "zh_CN";  // the language the game is written in

  using Entries = std::unordered_map<std::string, std::string>;

  // The text shown for `source`: its translation, or `source` itself when there is none.
  static const std::string& Lookup(const std::string& source);
  // The language shown ("zh_CN" while no catalogue is in use).
  static const std::string& Language();
  // Shows `language` from now on with these entries; the source language takes none.
  static void Use(const std::string& language, Entries entries);
  static void UseSource() { Use(kSource, {}); }

  // Reads a GNU gettext message catalogue (.mo, either byte order). Entries with an empty
  // translation, and the header entry, are left out. False with `error` set when the file is
  // missing, truncated or not a catalogue.
  static bool ReadMo(const std::filesystem::path& path, Entries& out, std::string& error);
  // The same for the file's bytes already in memory.
  static bool ParseMo(const std::string& bytes, Entries& out, std::string& error);
};

// A text put together from a pattern and values, "{}" standing for each value in order
// ("第{}天" and {"3"}): a label it is assigned to keeps both, so it can be put together again in
// another language. Converts to the text in the language in use.
struct ComposedText {
  ComposedText(std::string p, std::vector<std::string> v) : pattern(std::move(p)), values(std::move(v)) {}
  // A whole literal, so either side of a choice may be one: cond ? "..." : tr("...{}", v).
  ComposedText(const char* literal) : pattern(literal) {}  // NOLINT: implicit on purpose
  std::string pattern;
  std::vector<std::string> values;
  std::string str() const { return Fill(Translations::Lookup(pattern), values); }
  operator std::string() const { return str(); }  // NOLINT: used where a string is
  // `pattern` with its "{}" replaced by `values` in order; places beyond the values stay empty.
  static std::string Fill(const std::string& pattern, const std::vector<std::string>& values);
};

// Restores the language in use when it ends (tests that show another language for a while).
class ScopedLanguage {
 public:
  ScopedLanguage(const std::string& language, Translations::Entries entries);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::string language_;
  Translations::Entries entries_;
};

}  // namespace engine
