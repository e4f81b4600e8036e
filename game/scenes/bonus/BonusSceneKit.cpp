/*
 * Builds the camera, light and menu canvas that a bonus game is set in, then connects the menu to
 * the game's controller. Build makes the widgets and returns pointers to them in a Menu; the
 * caller adds its BonusMenu controller to the canvas and passes both to Wire, which copies the
 * references over. The start button's click is left to the caller, since the method it starts
 * differs from game to game. Creation order under the canvas matters: later siblings draw over
 * earlier ones.
 */
#include "game/scenes/bonus/BonusSceneKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusMenu.h"
#include "game/bonus/FingerMotion.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/ConfettiBurst.h"
#include "game/ui/ConfettiOverlay.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {
// The position is the element's centre, measured up from the bottom edge: the start button at y
// 250 with height 160 covers 170 to 330.
UiKit::Box Bottom(Vector2 pos, Vector2 size) { return {pos, size, {0.5f, 0}, {0.5f, 0.5f}}; }
// Offsets from the top edge are negative to go down: the default banner at -236 with height 150
// covers 161 to 311 below the edge.
UiKit::Box Top(Vector2 pos, Vector2 size) { return {pos, size, {0.5f, 1}, {0.5f, 0.5f}}; }
}  // namespace

// Only the camera is returned. A scene that wants to turn or dim the light looks it up by
// BonusUiPaths::kLight, as the fake-money level does.
GameObject* BonusSceneKit::BuildStage(Vector3 cameraPosition, Vector3 cameraEuler, float fov, Color background) {
  GameObject* camGo = GameObject::Create(BonusUiPaths::kCamera);
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = fov;
  cam->backgroundColor = background;
  camGo->transform()->SetPosition(cameraPosition);
  camGo->transform()->SetLocalEulerAngles(cameraEuler);

  GameObject* light = GameObject::Create(BonusUiPaths::kLight);
  auto* l = light->AddComponent<Light>();
  l->intensity = 0.95f;
  l->color = Color(1, 0.97f, 0.92f);
  light->transform()->SetLocalEulerAngles({50, -25, 0});
  // The ambient is a global render setting, not part of the objects made here, so destroying the
  // camera and light does not undo it.
  RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.4f));
  return camGo;
}

GameObject* BonusSceneKit::MakeFinger(Transform* parent, const std::string& name, Vector2 pos, Vector2 travel) {
  Sprite hand;
  hand.kind = SpriteKind::Finger;
  Image* img = UiKit::MakeImage(parent, name, hand, UiKit::kText, Bottom(pos, {190, 190}));
  auto* motion = img->gameObject()->AddComponent<FingerMotion>();
  motion->travel = travel;
  return img->gameObject();
}

BonusSceneKit::Menu BonusSceneKit::Build(const Options& o) {
  Menu m;
  m.canvas = UiKit::MakeCanvas(BonusUiPaths::kCanvas, o.sortingOrder);
  Transform* root = m.canvas->transform();
  // Made before the menus so that whatever a game puts under it stays below them; moving this line
  // down would lift the game's own UI over the menus.
  m.play = UiKit::MakeGroup(root, ObjectPath::Name(BonusUiPaths::kPlay))->transform();

  // Start menu: how to play, then the start button.
  GameObject* start =
      UiKit::MakePanel(root, ObjectPath::Name(BonusUiPaths::kStartMenu), Bottom(o.startMenuPos, o.startMenuSize));
  start->AddComponent<PopIn>();
  m.startMenu = start;
  UiKit::MakeText(start->transform(), ObjectPath::Name(BonusUiPaths::kStartHeading), "奖励关", UiKit::kBody,
                  UiKit::kGold, {{0, -50}, {o.startMenuSize.x - 60, 64}, {0.5f, 1}}, true);
  // The height follows the panel's so the text never reaches the heading: with the default 360 it
  // is 220 high and ends 100 below the panel's top, while the heading ends 82 below it.
  m.rules = UiKit::MakeText(start->transform(), ObjectPath::Name(BonusUiPaths::kRules), o.rules, UiKit::kBody,
                            UiKit::kText, {{0, -30}, {o.startMenuSize.x - 80, o.startMenuSize.y - 140}, {0.5f, 0.5f}});
  // The rules are a paragraph whose length depends on the level and the language.
  m.rules->bestFit = true;
  // A child of the canvas, not of the start panel, so a scene can show the rules without the
  // button. The default panel's lower edge is at 380, which leaves 50 above the button's top at
  // 330.
  m.startButton = UiKit::MakeButton(root, ObjectPath::Name(BonusUiPaths::kStartButton), o.startLabel,
                                    UiKit::ButtonStyle::Primary, Bottom({0, 250}, {UiKit::kButtonWidth + 60, 160}));
  PopIn::Attach(m.startButton->gameObject());
  // Unwanted parts are switched off, not skipped, so the pointers in Menu stay valid for Wire and
  // the caller. Without a start menu the button goes too, whatever startButton says.
  if (!o.startMenu) start->SetActive(false);
  if (!o.startMenu || !o.startButton) m.startButton->gameObject()->SetActive(false);

  // Tutorial hint and its finger, hidden until play starts.
  GameObject* tut = UiKit::MakePanel(root, ObjectPath::Name(BonusUiPaths::kTutorial), Bottom(o.hintPos, {860, 130}),
                                     Color(0.1f, 0.13f, 0.22f, 0.85f));
  m.tutorialObject = tut;
  m.tutorialText = UiKit::MakeText(tut->transform(), ObjectPath::Name(BonusUiPaths::kTutorialText), o.hint,
                                   UiKit::kBody, UiKit::kText, {{0, 0}, {820, 120}}, true);
  // Neither the hint's text nor its panel takes presses, so objects of the game lying under the
  // hint can still be pressed.
  m.tutorialText->raycastTarget = false;
  tut->GetComponent<Image>()->raycastTarget = false;
  PopIn::Attach(tut);
  m.finger = MakeFinger(root, ObjectPath::Name(BonusUiPaths::kFinger), o.fingerPos, o.fingerTravel);

  // End menu: a dim backdrop and the result panel.
  GameObject* end = UiKit::MakeGroup(root, ObjectPath::Name(BonusUiPaths::kEndMenu));
  m.endLevelMenu = end;
  PopIn::AttachFade(UiKit::MakeBackdrop(end->transform(), "Dim", Color(0.05f, 0.07f, 0.12f, 0.55f))->gameObject());
  GameObject* panel =
      UiKit::MakePanel(end->transform(), ObjectPath::Name(BonusUiPaths::kEndPanel), {{0, -60}, {900, 880}});
  panel->AddComponent<PopIn>();
  m.endPanel = panel->transform();
  Transform* p = panel->transform();
  m.levelResultText = UiKit::MakeText(p, ObjectPath::Name(BonusUiPaths::kResult), "", 88, UiKit::kText,
                                      {{0, -110}, {840, 120}, {0.5f, 1}}, true);
  m.rewardCaption =
      UiKit::MakeText(p, "RewardCaption", "奖励", UiKit::kBody, UiKit::kMuted, {{0, -230}, {840, 60}, {0.5f, 1}});
  m.rewardAmount = UiKit::MakeText(p, ObjectPath::Name(BonusUiPaths::kReward), "$0", 104, UiKit::kGold,
                                   {{0, -340}, {840, 130}, {0.5f, 1}}, true);
  // The buttons are placed from the panel's bottom and the texts from its top, so a taller panel
  // opens room between them: the gap under the reward is 110 at height 880, and 290 at the 1060
  // the fake-money level sets for its score lines.
  m.button3x = UiKit::MakeButton(p, ObjectPath::Name(BonusUiPaths::kTriple), "×3 奖励", UiKit::ButtonStyle::Buy,
                                 {{0, 290}, {560, 150}, {0.5f, 0}});
  Sprite ad;
  ad.kind = SpriteKind::Icon;
  ad.variant = kIconAd;
  UiKit::MakeImage(m.button3x->transform(), "Ad", ad, UiKit::kText, {{50, 0}, {70, 70}, {0, 0.5f}});
  m.continueButton = UiKit::MakeButton(p, ObjectPath::Name(BonusUiPaths::kContinue), "继续",
                                       UiKit::ButtonStyle::Secondary, {{0, 110}, {420, 140}, {0.5f, 0}});

  // The banner: the game's name at the top, over every menu; hidden while playing, back with
  // the end menu.
  Sprite ribbon = UiKit::Rounded(36, 0);
  // Created after the end menu, so the dim backdrop does not cover it.
  m.banner = UiKit::MakeImage(root, ObjectPath::Name(BonusUiPaths::kBanner), ribbon, UiKit::kGold,
                              Top({0, o.bannerTop}, {900, 150}));
  m.bannerText = UiKit::MakeText(m.banner->transform(), ObjectPath::Name(BonusUiPaths::kBannerTitle), o.title,
                                 UiKit::kTitle, UiKit::kDarkText, {{0, 0}, {860, 140}}, true);
  // With wrapping off, a long title shrinks to fit on one line instead of breaking into two.
  m.bannerText->wrap = false;
  m.bannerText->bestFit = true;

  // Confetti for a win, in the world in front of the camera.
  ParticleSystem* ps =
      ConfettiBurst{.count = 140, .speed = 6, .lifetime = 2.5f, .size = 0.14f, .gravity = 5, .spread = 50}.Make(
          nullptr, "WinConfetti", o.confettiPosition);
  // The burst has no parent, so destroying the canvas leaves it behind; a game closed without
  // leaving its scene must destroy this object as well.
  m.ps = ps;
  // Over the end menu's backdrop, around its panel and the banner: the winnings stay readable.
  std::vector<std::string> clear = {BonusUiPaths::kEndPanel, BonusUiPaths::kBanner, PersistentUiPaths::kMoneyBar};
  // Options can only add names to the list, not remove the three above.
  clear.insert(clear.end(), o.confettiKeepClear.begin(), o.confettiKeepClear.end());
  ConfettiOverlay::Create({ps}, "Celebration", std::move(clear));
  return m;
}

// Call it once per menu, after Build: a second call would add the click listeners again, and one
// press would then run them twice. Null buttons in the Menu are tolerated and leave their
// references null.
void BonusSceneKit::Wire(BonusMenu& menu, const Menu& m) {
  menu.startMenu = m.startMenu;
  menu.tutorialObject = m.tutorialObject;
  menu.tutorialText = m.tutorialText;
  menu.finger = m.finger;
  menu.endLevelMenu = m.endLevelMenu;
  menu.rewardAmount = m.rewardAmount;
  menu.startButton = m.startButton ? m.startButton->gameObject() : nullptr;
  menu.levelResultText = m.levelResultText;
  menu.banner = m.banner;
  menu.orange = kOrange;
  menu.button3x = m.button3x ? m.button3x->gameObject() : nullptr;
  menu.ps = m.ps;
  BonusMenu* target = &menu;
  if (m.button3x) m.button3x->onClick.AddListener(target, [target] { target->Get3XReward(); });
  // The controller gets no reference to this button, so the listener is its only link to it.
  if (m.continueButton) m.continueButton->onClick.AddListener(target, [target] { target->Continue(); });
}
