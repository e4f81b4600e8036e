/*
 * Builds the boat party screen and the shop button that opens it. AddTo hangs the button on the
 * shop's card, a press calls Open, and Open creates one canvas holding the records, gauge, count
 * text, music source and BoatPartyManager. The manager is given the parts it drives as pointers
 * and supplies the gauge's range, so it has to exist before the gauge is drawn. Everything hangs
 * under the canvas root, so destroying the root ends the party as a whole.
 */
#include "game/scenes/bonus/BoatPartyPanel.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/possessions/BoatPartyManager.h"
#include "game/possessions/ShopScript.h"
#include "game/scenes/bonus/BoatPartyButton.h"
#include "game/ui/BoatPartyPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// Lying 170 below the centre leaves room for the arc: the top tick is centred at -170 + 300 = 130,
// and the caption above it at 200, inside the panel's half height of 310.
constexpr Vector2 kHub{0, -170};  // the needle's hub, from the gauge's centre
constexpr float kRadius = 300;

Sprite Circle() {
  Sprite s;
  s.kind = SpriteKind::Circle;
  return s;
}

// A record on its deck: the black disc spins, with its label and a bright stripe so the turn
// shows.
RectTransform* Record(Transform* parent, const std::string& name, Vector2 pos, Color label) {
  GameObject* deck = UiKit::MakePanel(parent, name + "Deck", {pos, {460, 460}}, Color::Hex(0x22283A));
  // The disc is a sibling of the deck, not its child, and is created after it so that it draws on
  // top. Only the disc is returned, so turning it leaves the deck still.
  Image* disc = UiKit::MakeImage(parent, name, Circle(), Color::Hex(0x111318), {pos, {400, 400}});
  (void)deck;
  Transform* d = disc->transform();
  for (float r : {170.0f, 140.0f, 110.0f}) {
    Sprite ring;
    ring.kind = SpriteKind::Ring;
    ring.border = 3;
    UiKit::MakeImage(d, "Groove", ring, Color::Hex(0x2C313C), {{0, 0}, {2 * r, 2 * r}});
  }
  UiKit::MakeImage(d, "Label", Circle(), label, {{0, 0}, {130, 130}});
  // Sits off centre, from 65 (the label's edge) to 145 out of the disc's radius of 200. A mark
  // centred on the hole would show the turn far less.
  UiKit::MakeImage(d, "Stripe", Sprite{}, Color::Hex(0xF5F5F5), {{0, 105}, {14, 80}});
  UiKit::MakeImage(d, "Hole", Circle(), Color::Hex(0x111318), {{0, 0}, {22, 22}});
  for (auto* img : d->gameObject()->GetComponentsInChildren<Image>()) img->raycastTarget = false;
  return disc->transform()->AsRect();
}

// The scale around the hub: the needle at angle a points along (sin a, -cos a), so 180 is up,
// 100 right (fast) and 260 left (slow); the middle band plays at the track's own speed.
void Scale(Transform* gauge, float lo, float hi) {
  // With a range of 100 to 260 this gives 17 ticks. At a = 140 the tick lands at about (193, 60),
  // and v is -40, so it is gold; 170, 180 and 190 are green. Long ticks fall on 100, 140, 180, 220
  // and 260.
  for (int a = static_cast<int>(lo); a <= static_cast<int>(hi); a += 10) {
    const float rad = static_cast<float>(a) * kDeg2Rad;
    const Vector2 at = kHub + Vector2{std::sin(rad), -std::cos(rad)} * kRadius;
    const float v = static_cast<float>(a) - (lo + hi) * 0.5f;
    const Color c = std::abs(v) <= 10 ? UiKit::kGreen : (v > 0 ? UiKit::kRed : UiKit::kGold);
    const bool major = a % 40 == 20;
    Image* tick = UiKit::MakeImage(gauge, "Tick", Sprite{}, c, {at, {major ? 18.0f : 12.0f, major ? 60.0f : 40.0f}});
    // Turning the tick by its own angle lays its long side along the radius.
    tick->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(a)});
    tick->raycastTarget = false;
  }
  auto caption = [&](const std::string& name, const std::string& text, float a, Color c) {
    const float rad = a * kDeg2Rad;
    UiKit::MakeText(gauge, name, text, UiKit::kBody, c,
                    {kHub + Vector2{std::sin(rad), -std::cos(rad)} * (kRadius + 70), {120, 60}}, true)
        ->raycastTarget = false;
  };
  caption("Slow", "慢", hi, UiKit::kRed);
  caption("Fast", "快", lo, UiKit::kGold);
  caption("Beat", "♪", (lo + hi) * 0.5f, UiKit::kGreen);
}

}  // namespace

GameObject* BoatPartyPanel::Open() {
  GameObject* root = UiKit::MakeCanvas(BoatPartyPaths::kCanvas, 40);
  Transform* r = root->transform();
  Image* back = UiKit::MakeBackdrop(r, "Back", Color::Hex(0x2B1B4D));
  back->sprite.kind = SpriteKind::Gradient;
  back->sprite.color2 = Color::Hex(0x120C24);
  UiKit::MakeText(r, "Title", "游艇派对", UiKit::kTitle, UiKit::kGold, {{0, -170}, {900, 100}, {0.5f, 1}}, true);

  // The music source sits on the root, so it goes away together with the party.
  auto* audio = root->AddComponent<AudioSource>();
  audio->clip = Synth::MusicLoop(127, 4);
  audio->SetLoop(true);
  audio->SetVolume(0.8f);
  auto* party = root->AddComponent<BoatPartyManager>();
  party->records = {Record(r, BoatPartyPaths::RecordName(0), {-250, 390}, UiKit::kRed),
                    Record(r, BoatPartyPaths::RecordName(1), {250, 390}, UiKit::kGold)};

  GameObject* gauge =
      UiKit::MakePanel(r, ObjectPath::Name(BoatPartyPaths::kGauge), {{0, -230}, {960, 620}}, Color::Hex(0x1F2540));
  // Drawn from the manager's own limits, so the scale and the needle's range can't drift apart.
  Scale(gauge->transform(), party->arrowMin, party->arrowMax);
  Image* needle = UiKit::MakeImage(gauge->transform(), ObjectPath::Name(BoatPartyPaths::kNeedle), Sprite{},
                                   UiKit::kText, {kHub, {16, 270}});
  RectTransform* n = needle->transform()->AsRect();
  // With the pivot on its top edge the needle hangs straight down at angle 0 and swings around the
  // hub, which matches the (sin a, -cos a) direction of the ticks. Its length of 270 just reaches
  // the inner ends of the long ticks (300 - 30).
  n->pivot = {0.5f, 1};
  n->anchoredPosition = kHub;
  n->SetLocalEulerAngles({0, 0, party->arrowTarget});
  needle->raycastTarget = false;
  // Created after the needle so that it covers the needle's pivot end.
  UiKit::MakeImage(gauge->transform(), "Hub", Circle(), UiKit::kGold, {kHub, {60, 60}})->raycastTarget = false;
  UiKit::MakeText(gauge->transform(), "Hint", "点击屏幕，让指针留在中间", UiKit::kCaption, UiKit::kMuted,
                  {{0, 40}, {900, 50}, {0.5f, 0}})
      ->raycastTarget = false;
  party->arrow = n;

  party->countText =
      UiKit::MakeText(r, ObjectPath::Name(BoatPartyPaths::kCount), "", 220, UiKit::kText, {{0, 390}, {400, 260}}, true);
  party->countText->raycastTarget = false;

  UiKit::MakeButton(r, ObjectPath::Name(BoatPartyPaths::kLeave), "结束派对", UiKit::ButtonStyle::Secondary,
                    {{0, 150}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, root,
                    [root] { Destroy(root); });
  return root;
}

void BoatPartyPanel::AddTo(ShopScript& shop) {
  // The card is looked up by path, so the shop's panel must be built before this call; without it
  // no button is added.
  GameObject* card = GameObject::Find(ShopPaths::kCard);
  if (!card) return;
  // The toggle lives on its own object, not on the button, so it keeps updating while the button
  // is hidden and can show it again.
  GameObject* holder = GameObject::Create("BoatPartyButton", shop.transform());
  auto* toggle = holder->AddComponent<BoatPartyButton>();
  toggle->shop = &shop;
  // The card outlives the toggle (it belongs to the shop's panel), so the click is tied to it.
  Button* b = UiKit::MakeButton(card->transform(), ObjectPath::Name(ShopPaths::kParty), "派对",
                                UiKit::ButtonStyle::Primary, {{0, 90}, {360, 130}, {0.5f, 1}}, toggle, [toggle] {
                                  // A press while a party is open does nothing. Opening another
                                  // one later relies on the Ref reading empty once the leave
                                  // button has destroyed the root.
                                  if (!toggle->party) toggle->party = BoatPartyPanel::Open();
                                });
  toggle->button = b->gameObject();
  PopIn::Attach(b->gameObject());
  // Starts hidden, so the button can't flash up before the toggle's first LateUpdate has checked
  // the boat on show.
  b->gameObject()->SetActive(false);
}
