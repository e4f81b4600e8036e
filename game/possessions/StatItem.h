#pragma once
// One row of the statistics panel: how many of a kind the player owns, what they are worth and
// what they earn. Refreshes each time it is shown.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Consts.h"

namespace engine {
class Text;
}  // namespace engine

class DashboardManager;

class StatItem : public engine::Behaviour {
 public:
  using RentableItemType = Zed::Constants::Consts::RentableItemType;

  engine::Ref<DashboardManager> dashboardManager;
  std::string title;
  RentableItemType rentType = RentableItemType::RealEstate;  // selects the item list by its number
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> earningsText;

  void OnEnable() override;
  void Refresh();
};
