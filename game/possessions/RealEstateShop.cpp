/*
 * Sets the shop rules for real estate and replaces the base camera rule with a delayed fly-in
 * followed by moves between lots. Start runs the base opening first, because ActivateLots reads
 * the ownership string loaded there. During a purchase BeforeGrant raises showSmoke, the base
 * marks the lot as owned, and AfterPurchase calls ActivateLots, which plays the dust once and
 * lowers the flag.
 */
#include "game/possessions/RealEstateShop.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/core/UIManager.h"
#include "game/trading/CameraScript.h"

using namespace engine;

RealEstateShop::RealEstateShop() {
  MY_KEY = "realestate";
  rules.showsRent = true;
  rules.logPrefix = "楼房名字：";
  rules.eventName = "self_investment";
  rules.attributeKey = "real estate";
  rules.baseBuy = BaseBuy::WithExtras;
}

void RealEstateShop::Start() {
  ShopScript::Start();  // the first camera move waits for the fly-in
  ActivateLots();
  Invoke("FlyIn", kFlyInDelay, [this] {
    // Until this is set MoveCamera returns early. Stepping between lots during the delay only
    // changes currentIndex, so the fly-in heads for the lot shown at this moment.
    flyInDone_ = true;
    if (cameraScript && currentIndex >= 0 && static_cast<size_t>(currentIndex) < itemTransforms.size())
      cameraScript->GoToBuilding(itemTransforms[static_cast<size_t>(currentIndex)].Get(), kFlyInDuration);
    // Counted from the start of the flight: 3.0 of its 3.5 seconds, so the panel appears half a
    // second before the camera arrives.
    Invoke("ShowPanel", kPanelDelay, [this] {
      for (auto& go : uiToBeHidden)
        if (go) go->SetActive(true);
    });
  });
}

// Near lots are a short hop; from the tenth lot on the camera travels across the city.
void RealEstateShop::MoveCamera() {
  if (!flyInDone_ || !cameraScript) return;
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= itemTransforms.size()) return;
  const float d = currentIndex <= 8 ? 0.5f : 2.0f;
  cameraScript->GoToBuilding(itemTransforms[static_cast<size_t>(currentIndex)].Get(), d);
}

void RealEstateShop::ActivateLots() {
  for (size_t p = 0; p < boughtItems.size(); ++p) {
    const char c = boughtItems[p];
    if (p < billboards.size() && billboards[p]) billboards[p]->SetActive(c == '0');
    if (p < buildings.size() && buildings[p]) buildings[p]->SetActive(c == '1');
    if (showSmoke && static_cast<int32_t>(p) == currentIndex && c == '1' && buildingDust) {
      if (p < billboards.size() && billboards[p])
        buildingDust->transform()->SetPosition(billboards[p]->transform()->position());
      buildingDust->Play();
      showSmoke = false;
    }
  }
}

void RealEstateShop::GoBack() {
  context().Get<TweenManager>().KillAll();
  if (cameraScript) cameraScript->KillTweens();
  LeaveTo(static_cast<int32_t>(UIManager::Scenes::Gameplay));
}
