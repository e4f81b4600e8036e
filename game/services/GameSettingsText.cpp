/*
 * Turns text typed into three fields into saved changes: each handler parses its entry, returns
 * early on a bad one, shows a toast, then writes through UIManager or PlayerPrefs. Start connects
 * the handlers, having first hidden the fields when the debug flag is off. Separately, opening and
 * closing the panel sends PUSHITEM while the stored level is 1.
 */
#include "game/services/GameSettingsText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "game/core/UIManager.h"
#include "game/services/EventManager.h"
#include "game/services/HintPanel.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

template <class T>
std::optional<T> ParseInteger(const std::string& text) {
  std::string s = Trim(text);
  // from_chars accepts a minus sign but no plus, so one plus is removed first: "+50" gives 50,
  // while "++50" is refused.
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty() || s[0] == '+') return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Both tests are needed: "12a" stops at the letter without an error, and a number too large for
  // T reports one through ec.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

void Toast(const std::string& s) {
  if (HintPanel* panel = HintPanel::Instance()) panel->Show(s);
}

}  // namespace

std::optional<int64_t> GameSettingsText::ParseInt64(const std::string& text) { return ParseInteger<int64_t>(text); }

std::optional<int32_t> GameSettingsText::ParseInt32(const std::string& text) { return ParseInteger<int32_t>(text); }

std::optional<float> GameSettingsText::ParseFloat(const std::string& text) {
  std::string s = Trim(text);
  if (s.empty()) return std::nullopt;
  // strtof sets errno on a range error but does not clear it on success, so a stale ERANGE would
  // reject a good entry.
  errno = 0;
  char* end = nullptr;
  float value = std::strtof(s.c_str(), &end);
  // The finite test catches "inf" and "nan", which strtof parses as valid text.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

void GameSettingsText::Start() {
  started_ = true;
  GameManager::ComputeGameDebugText();
  if (!GameManager::GameDebugText) {
    for (InputField* field : {Gold.Get(), Day.Get(), Gold1.Get()})
      if (field) field->gameObject()->SetActive(false);
  }
  if (Gold) Gold->onEndEdit.AddListener(this, [this](std::string t) { OnGoldEdited(t); });
  if (Gold1) Gold1->onEndEdit.AddListener(this, [this](std::string t) { OnGold1Edited(t); });
  if (Day) Day->onEndEdit.AddListener(this, [this](std::string t) { OnDayEdited(t); });
}

void GameSettingsText::OnGoldEdited(const std::string& text) {
  auto amount = ParseInt64(text);
  UIManager* ui = UIManager::instance;
  if (!amount || !ui) return;
  int64_t sum = 0;
  // The sum serves only as an overflow test; AddMyMoney gets the amount itself. Negative entries
  // pass too, so "-50" is handed on as -50.
  if (__builtin_add_overflow(ui->longMoney, *amount, &sum)) return;
  Toast("钞票添加完成");
  ui->AddMyMoney(*amount);
  PlayerPrefs::Save();
}

void GameSettingsText::OnGold1Edited(const std::string& text) {
  auto coins = ParseFloat(text);
  if (!coins) return;
  Toast("金币添加完成");
  char buffer[32];
  // Writes the shortest text that reads back as the same float, so 0.1 is stored as "0.1".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), *coins);
  if (ec != std::errc()) return;
  PlayerPrefs::SetString("btcAmount", std::string(buffer, end));
  PlayerPrefs::Save();
}

void GameSettingsText::OnDayEdited(const std::string& text) {
  auto day = ParseInt32(text);
  // Days start at 1; a day of 0 or below has no station and no target.
  if (!day || *day < 1) return;
  Toast("天数调整完成，请退出游戏重进");
  // Only the stored level changes here; the toast asks the player to quit and reopen the game.
  PlayerPrefs::SetInt("level", *day);
  PlayerPrefs::Save();
}

void GameSettingsText::PushItem(bool visible) {
  // With no stored level the default of 1 counts as day 1. The event carries a bool inside
  // std::any, so listeners must cast to exactly bool.
  if (PlayerPrefs::GetInt("level", 1) == 1) Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", visible);
}

void GameSettingsText::OnEnable() { PushItem(false); }

void GameSettingsText::OnDisable() {
  // Scene teardown disables every component; only a real close of the panel counts.
  if (gameObject()->isDestroying()) return;
  PushItem(true);
}
