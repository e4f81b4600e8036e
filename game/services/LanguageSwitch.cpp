/*
 * Switches the language and refreshes the labels on screen. Choose first gathers the texts, then
 * runs the installed chooser, then has each gathered text show itself again. The gathering must
 * come first, while the labels still show strings of the old language.
 */
#include "game/services/LanguageSwitch.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Translations.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/services/HintPanel.h"

namespace {

LanguageSwitch::Chooser& Installed() {
  // Empty until SetChooser is called, which Choose treats as a failure.
  static LanguageSwitch::Chooser chooser;
  return chooser;
}

// Every text of the loaded scenes, shown or not, that still shows what was last assigned.
template <class T>
std::vector<engine::ShownText*> Assigned() {
  std::vector<engine::ShownText*> out;
  // The true argument includes inactive objects, so a closed panel opens in the new language. The
  // pointers reach into live components and must not be kept beyond the call.
  for (T* t : engine::FindObjectsOfType<T>(true))
    if (t->text.ShowsAssigned()) out.push_back(&t->text);
  return out;
}

}  // namespace

void LanguageSwitch::SetChooser(Chooser chooser) { Installed() = std::move(chooser); }

std::string LanguageSwitch::Offered() {
  return engine::Translations::Language() == engine::Translations::kSource ? "en" : engine::Translations::kSource;
}

bool LanguageSwitch::Choose(const std::string& language) {
  std::string error = "the language cannot be changed here";
  std::vector<engine::ShownText*> texts = Assigned<engine::Text>();
  for (engine::ShownText* t : Assigned<engine::TextMesh>()) texts.push_back(t);
  // The first test matters: calling an empty std::function throws. Without a chooser, error keeps
  // its initial text.
  const bool kept = Installed() && Installed()(language, error);
  // Runs even after a failure, because the chooser may have changed the language without being
  // able to keep it.
  for (engine::ShownText* t : texts) t->ShowAnew();
  if (!kept) {
    engine::Log::Warn("language " + language + ": " + error);
    // Said in the language now shown; the details are in the log.
    const bool shown = engine::Translations::Language() == language;
    if (HintPanel* panel = HintPanel::Instance())
      panel->Show(shown ? "语言已切换，但下次启动不会保留" : "无法切换语言，详见日志");
  }
  engine::Log::Info("language shown: " + engine::Translations::Language());
  // Reports whether the language is in use, not whether it was kept: a switch that will not last
  // past this run still returns true, after the toast.
  return engine::Translations::Language() == language;
}
