#pragma once
// Which language the game shows, and its catalogue. The choice, first that gives one:
//   --lang, then [game] language in the settings file, then the desktop's locale: each entry of
//   LANGUAGE (a colon-separated list) in turn, then the first set of LC_ALL, LC_MESSAGES and LANG;
//   a language the game has no catalogue of is passed over, and "C" or "POSIX" name none.
//   Chinese (the language the game is written in) when nothing names English or Chinese.
// The locale need not exist on the machine: the game reads its own catalogue
// (<dir>/<lang>/LC_MESSAGES/fortune-desk.mo) and never asks the C library for a locale, so
// LANGUAGE counts even where LC_MESSAGES is "C".
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Language {
 public:
  static constexpr const char* kChinese = "zh_CN";
  static constexpr const char* kEnglish = "en";
  static constexpr const char* kDomain = "fortune-desk";

  // "en_GB.UTF-8", "en-US", "en" -> "en"; "zh", "zh_CN.UTF-8", "zh_TW" -> "zh_CN"; anything
  // else (other languages, "C", "POSIX", empty) -> empty.
  static std::string Normalise(std::string_view name);
  // The desktop's language by the rule above; empty when the locale names neither language.
  // `getenv` reads a variable (null when unset).
  static std::string FromEnvironment(const std::function<const char*(const char*)>& getenv);
  static std::string FromEnvironment();
  // --lang (may be empty), the settings file's language (may be empty), then the environment.
  static std::string Resolve(const std::string& commandLine, const std::string& settings,
                             const std::string& environment);

  // The folders searched for catalogues, in order: next to the program (the build tree's
  // locale/), the installed share/locale beside its bin/ or games/, then the install prefix's.
  static std::vector<std::filesystem::path> CatalogueDirs(const std::filesystem::path& executable);
  // The program's own path (/proc/self/exe), or empty.
  static std::filesystem::path Executable();

  // Shows `language` from now on. Chinese needs no catalogue; another language's is looked for
  // in `dirs`. False with `error` set (and Chinese shown) when none is found or it is unreadable.
  static bool Apply(const std::string& language, const std::vector<std::filesystem::path>& dirs, std::string& error);

  // Writes `language` as [game] language into the settings file at `path`, keeping every other
  // line as it is (the file is written to a temporary next to it, then renamed over it). A
  // missing file is created with just that table. False with `error` set when it cannot be
  // read or written.
  static bool WriteSetting(const std::filesystem::path& path, const std::string& language, std::string& error);
};
