/*
 * Builds the gift window as a hidden group: backdrop, prize wheel, gift box with its cover, and
 * three buttons. The SpinTheWheel on the group's root receives references to the parts it moves or
 * rewrites, namely the wheel, the prize labels, the cover, the percentage and the buttons. The two
 * rewarded buttons ask UIManager for an ad and leave the reward to what follows it, while the
 * third closes the window directly.
 */
#include "game/scenes/GiftWindowUi.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/SpinTheWheel.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

using Style = UiKit::ButtonStyle;
using P = GiftWindowPaths;

Sprite Icon(int kind) {
  Sprite s;
  s.kind = SpriteKind::Icon;
  s.variant = kind;
  return s;
}

enum class Prize { Cash, Coins, Boat, Car };

// What each segment pays, by index (the wheel's fixed meaning of a segment).
constexpr Prize kPrizes[SpinTheWheel::kSegments] = {Prize::Boat,  Prize::Cash, Prize::Coins, Prize::Cash,
                                                    Prize::Coins, Prize::Car,  Prize::Coins, Prize::Cash};

// Boat and car fall to the default and share red; a prize kind added later would turn red too
// until it gets a case.
Color PrizeColor(Prize p) {
  switch (p) {
    case Prize::Cash:
      return UiKit::kGreen;
    case Prize::Coins:
      return UiKit::kGold;
    default:
      return UiKit::kRed;
  }
}

void AddAdIcon(Button* b) {
  UiKit::MakeImage(b->transform(), PersistentUiPaths::kAdIcon, Icon(kIconAd), UiKit::kText,
                   {{50, 0}, {64, 64}, {0, 0.5f}});
}

// Only asks for the ad; the reason names the offer that was pressed. Without a controller the
// press does nothing.
void Offer(UIManager::RewardedAds reason) {
  if (UIManager::instance) UIManager::instance->ShowRewarded(reason);
}

// Draws from back to front: rim, wheel, hub, star, pointer. Wedges and prizes are children of the
// wheel and turn with it; the other parts are its siblings and stay still.
void BuildWheel(Transform* w, SpinTheWheel& spin) {
  constexpr float R = GiftWindowUi::kWheelDiameter / 2;
  // The rim stays still; the wheel inside it turns.
  Sprite ring;
  ring.kind = SpriteKind::Circle;
  PopIn::Attach(UiKit::MakeImage(w, ObjectPath::Name(P::kRim), ring, UiKit::kPanelEdge,
                                 {{0, GiftWindowUi::kWheelCentreY}, {2 * R + 36, 2 * R + 36}})
                    ->gameObject());
  GameObject* wheel =
      UiKit::MakeGroup(w, ObjectPath::Name(P::kWheel), {{0, GiftWindowUi::kWheelCentreY}, {2 * R, 2 * R}});
  PopIn::Attach(wheel);
  spin.wheel = wheel->transform()->AsRect();
  Transform* wt = wheel->transform();

  // Where the coin and cash labels sit: [0] a quarter, [1] a half, [2] the whole prize.
  const int coinSegment[3] = {4, 6, 2};
  // Both tables must agree with kPrizes: coins at 2, 4 and 6, cash at 1, 3 and 7. A number that
  // named a car or boat segment would leave its text slot unset, since the loop moves on before it
  // reaches the labels.
  const int cashSegment[3] = {1, 7, 3};
  for (int i = 0; i < SpinTheWheel::kSegments; ++i) {
    // Segment i covers 45 degrees clockwise from i * 45 past the pointer at the top.
    Image* wedge = UiKit::MakeImage(wt, P::SegmentName(i), ring, PrizeColor(kPrizes[i]), {{0, 0}, {2 * R, 2 * R}});
    wedge->type = ImageType::Filled;
    wedge->fillMethod = FillMethod::Radial360;
    // Origin 2 is the top for a radial fill, so the unturned wedge starts at the pointer and the
    // rotation below places it: segment 3 turns by -135 and covers 135 to 180 degrees.
    wedge->fillOrigin = 2;
    wedge->fillClockwise = true;
    wedge->fillAmount = 1.0f / SpinTheWheel::kSegments;
    wedge->raycastTarget = false;
    wedge->transform()->SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(i)});

    // The segment's middle, measured clockwise from the top, which is why x takes the sine and y
    // the cosine. For segment 0, mid is 22.5 and r is 350 * 0.64 = 224, giving about (86, 207).
    const float mid = 45.0f * static_cast<float>(i) + 22.5f;
    const float rad = mid * 3.14159265f / 180;
    const float r = R * 0.64f;
    const Vector2 at{r * std::sin(rad), r * std::cos(rad)};
    const Color ink = UiKit::kDarkText;
    // Each prize stands on the rim, its foot toward the hub in the upper half; in the lower half
    // it turns about, so no label reads upside down at rest.
    const bool lower = mid > 90 && mid < 270;
    // Segment 2 has mid 112.5 and turns by 67.5, segment 5 has 247.5 and turns by -67.5, and
    // segment 0 in the upper half turns by -22.5.
    const float turn = lower ? 180 - mid : -mid;
    if (kPrizes[i] == Prize::Car || kPrizes[i] == Prize::Boat) {
      Image* icon = UiKit::MakeImage(wt, P::PrizeName(i), Icon(kPrizes[i] == Prize::Car ? kIconCar : kIconBoat), ink,
                                     {at, {120, 120}});
      icon->raycastTarget = false;
      icon->transform()->SetLocalEulerAngles({0, 0, turn});
      continue;
    }
    Text* label = UiKit::MakeText(wt, P::PrizeName(i), "", 40, ink, {at, {190, 70}}, true);
    label->wrap = false;
    label->bestFit = true;
    label->bestFitMinSize = 28;
    label->transform()->SetLocalEulerAngles({0, 0, turn});
    // Hands the label to its slot by share: segment 4 becomes btcTexts[0], segment 3 becomes
    // moneyTexts[2]. The text itself starts empty.
    for (int k = 0; k < 3; ++k) {
      if (coinSegment[k] == i) spin.btcTexts[static_cast<size_t>(k)] = label;
      if (cashSegment[k] == i) spin.moneyTexts[static_cast<size_t>(k)] = label;
    }
  }
  Sprite hub;
  hub.kind = SpriteKind::Circle;
  PopIn::Attach(
      UiKit::MakeImage(w, ObjectPath::Name(P::kHub), hub, UiKit::kPanel, {{0, GiftWindowUi::kWheelCentreY}, {130, 130}})
          ->gameObject());
  Sprite star;
  star.kind = SpriteKind::Star;
  PopIn::Attach(
      UiKit::MakeImage(w, "HubStar", star, UiKit::kGold, {{0, GiftWindowUi::kWheelCentreY}, {80, 80}})->gameObject());
  // The pointer at the top, tip down onto the wheel.
  Sprite tri;
  tri.kind = SpriteKind::Triangle;
  // It is 80 high and centred 360 from the hub, so it spans 320 to 400 and its tip reaches 30
  // inside the wheel's edge at 350.
  Image* pointer = UiKit::MakeImage(w, ObjectPath::Name(P::kPointer), tri, UiKit::kText,
                                    {{0, GiftWindowUi::kWheelCentreY + R + 10}, {70, 80}});
  pointer->transform()->SetLocalEulerAngles({0, 0, 180});
}

}  // namespace

SpinTheWheel* GiftWindowUi::Build(Transform* canvas) {
  GameObject* root = UiKit::MakeGroup(canvas, ObjectPath::Name(P::kWindow));
  Transform* w = root->transform();
  UiKit::MakeBackdrop(w, "Backdrop", UiKit::kBackground);
  auto* spin = root->AddComponent<SpinTheWheel>();
  UiKit::MakeText(w, ObjectPath::Name(P::kTitle), "幸运转盘", UiKit::kTitle, UiKit::kText, {{0, 745}, {900, 100}},
                  true);

  BuildWheel(w, *spin);

  // The gift box fills from the bottom: a dark cover over its top shrinks as the percentage grows.
  GameObject* boxGo = UiKit::MakeGroup(w, ObjectPath::Name(P::kBox), {{-150, -220}, {200, 200}});
  spin->giftObject = boxGo->transform()->AsRect();
  UiKit::MakeImage(boxGo->transform(), "Gift", Icon(kIconGift), UiKit::kGold, {{0, 0}, {200, 200}});
  Image* cover = UiKit::MakeImage(boxGo->transform(), "Cover", Icon(kIconGift), Color(0.106f, 0.133f, 0.22f, 0.8f),
                                  {{0, 0}, {200, 200}});
  cover->type = ImageType::Filled;
  cover->fillMethod = FillMethod::Vertical;
  // Origin 1 is the top for a vertical fill, so a smaller amount uncovers the box from below. The
  // starting amount of 1 hides it whole, in step with the 0% label.
  cover->fillOrigin = 1;
  cover->fillAmount = 1;
  spin->fillImage = cover;
  UiKit::MakeText(w, ObjectPath::Name(P::kBoxCaption), "礼盒", UiKit::kCaption, UiKit::kMuted, {{110, -165}, {260, 50}},
                  false, TextAnchor::MiddleLeft);
  spin->percentText = UiKit::MakeText(w, ObjectPath::Name(P::kPercent), "0%", UiKit::kNumber, UiKit::kGold,
                                      {{110, -235}, {260, 90}}, true, TextAnchor::MiddleLeft);

  // This button and the accelerate button below have the same position and size, so they have to
  // be shown in turn; SpinTheWheel holds both for that.
  Button* open = UiKit::MakeButton(w, ObjectPath::Name(P::kOpenGift), "旋转轮盘", Style::Buy, {{0, -470}, {640, 170}},
                                   [] { Offer(UIManager::RewardedAds::UnlockGift); });
  // Relies on MakeButton naming its text child kLabelName. The larger limit of two lines needs
  // wrap on, since the caption may outgrow one line at this size.
  Text* openLabel = open->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
  openLabel->fontSize = 48;
  openLabel->wrap = true;
  spin->spinButtonText = openLabel;
  AddAdIcon(open);
  spin->openGiftButton = open;

  Button* faster = UiKit::MakeButton(w, ObjectPath::Name(P::kAccelerate), "礼盒加速 +30%", Style::Buy,
                                     {{0, -470}, {640, 170}}, [] { Offer(UIManager::RewardedAds::Booster); });
  AddAdIcon(faster);
  spin->accelerateButton = faster;

  Button* cont = UiKit::MakeButton(w, ObjectPath::Name(P::kContinue), "继续", Style::Secondary,
                                   {{0, -670}, {UiKit::kButtonWidth, 130}}, spin, [spin] { spin->CloseWindow(); });
  spin->continueButton = cont->gameObject();
  // The box and the buttons pop in with the wheel.
  for (GameObject* go : {boxGo, open->gameObject(), faster->gameObject(), cont->gameObject()}) PopIn::Attach(go);

  root->SetActive(false);
  return spin;
}
