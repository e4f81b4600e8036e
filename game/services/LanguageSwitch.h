#pragma once
// The settings panel's language button. The program installs how a language is put in use and
// kept (it loads the catalogue and writes the settings file); Choose then shows every label in
// the new language at once: each text shows what was last assigned to it (a literal, or a
// pattern and its values) in the new language.
#include <functional>
#include <string>

class LanguageSwitch {
 public:
  // Puts `language` in use (engine::Translations) and keeps the choice; false with `error` set
  // when it cannot, having left the language in use as it was or shown Chinese.
  using Chooser = std::function<bool(const std::string& language, std::string& error)>;
  static void SetChooser(Chooser chooser);

  // The language the button offers: English while Chinese is shown, else Chinese.
  static std::string Offered();
  // Shows `language` from now on. False when the chooser fails or none is installed: a toast
  // says so and the log says why.
  static bool Choose(const std::string& language);
};
