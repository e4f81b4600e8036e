#include "game/scenes/desk/SettingsChoices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/scenes/UiKit.h"
#include "game/services/AdsSwitch.h"

using namespace engine;

namespace Desk {

namespace {
using Box = UiKit::Box;
using Style = UiKit::ButtonStyle;

Text* LabelOf(Button* b) { return b->transform()->Find("Label")->gameObject()->GetComponent<Text>(); }
}  // namespace

GameObject* BuildSettingsChoices(Transform* panel, Transform* popups, GameObject* settings, float y) {
  Button* ads =
      UiKit::MakeButton(panel, "Ads", AdsSwitch::Label(), Style::Secondary, {{-220, y}, {420, 140}, {0.5f, 1}});
  Ref<Text> adsLabel(LabelOf(ads));
  ads->onClick.AddListener([adsLabel] {
    AdsSwitch::Toggle();
    if (adsLabel) adsLabel->text = AdsSwitch::Label();
  });

  (void)popups;
  (void)settings;
  return nullptr;
}

}  // namespace Desk
