#pragma once
// The adjustment panel inside the settings panel: three fields that add cash, set the coin
// balance and set the day. The fields show only in builds with the debug-text flag on
// (GameManager::GameDebugText); otherwise the panel only hides and shows the promotion item on
// day 1. Entries come from a person: anything that does not parse, is not finite or would
// overflow the cash is ignored without a toast.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}  // namespace engine

class GameSettingsText : public engine::Behaviour {
 public:
  engine::Ref<engine::InputField> Gold;   // cash to add
  engine::Ref<engine::InputField> Day;    // day number
  engine::Ref<engine::InputField> Gold1;  // coin balance

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnGoldEdited(const std::string& text);
  void OnGold1Edited(const std::string& text);
  void OnDayEdited(const std::string& text);

  // Strict parses of a whole entry (surrounding blanks allowed, one leading sign).
  static std::optional<int64_t> ParseInt64(const std::string& text);
  static std::optional<int32_t> ParseInt32(const std::string& text);
  // Finite single-precision numbers only.
  static std::optional<float> ParseFloat(const std::string& text);

 private:
  void PushItem(bool visible);
  bool started_ = false;
};
