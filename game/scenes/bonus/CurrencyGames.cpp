/*
 * Opens a picker and two currency games on canvases of their own over the scene that is showing.
 * Each game takes its menus from BonusSceneKit, then switches the canvas off while its controller
 * is added and given its references, catalogue and listeners, and switches it on as the last step.
 * Sprites, texts and points are handed over in arrays whose index is also the number the click
 * handlers pass, so both must follow the same order. Leaving a game runs onLeave, which removes
 * the canvas and the confetti.
 */
#include "game/scenes/bonus/CurrencyGames.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/BestCurrencyManager.h"
#include "game/bonus/Currency.h"
#include "game/bonus/MatchManager.h"
#include "game/bonus/SpriteClick.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/CurrencyGamesPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// In front of whatever camera shows the scene, for the win confetti.
Vector3 InFrontOfCamera() {
  Camera* cam = Camera::main();
  // Without a main camera the burst falls back to the same point as the default in Options.
  if (!cam) return {0, 1, 0};
  Transform* t = cam->transform();
  // Three units ahead and one down: a camera at {0, 2, -8} looking along +z gives {0, 1, -5}. The
  // point is read once, when the game opens.
  return t->position() + t->forward() * 3.0f - t->up() * 1.0f;
}

// Leaving a carried game closes it where it was opened.
void CloseWith(BonusMenu& menu, GameObject* canvas, GameObject* confetti) {
  // Held as Ref and tested before use, because either object may already be gone when the player
  // leaves. The confetti is listed separately since it is not a child of the canvas.
  Ref<GameObject> c(canvas), p(confetti);
  menu.onLeave = [c, p] {
    if (c) Destroy(c.Get());
    if (p) Destroy(p.Get());
  };
}

}  // namespace

GameObject* CurrencyGames::OpenPicker() {
  GameObject* canvas = UiKit::MakeCanvas(CurrencyGamesPaths::kPicker, kSortingOrder);
  PopIn::AttachFade(UiKit::MakeBackdrop(canvas->transform(), "Dim", Color(0.05f, 0.07f, 0.12f, 0.7f))->gameObject());
  GameObject* panel =
      UiKit::MakePanel(canvas->transform(), ObjectPath::Name(CurrencyGamesPaths::kPickerPanel), {{0, 0}, {900, 760}});
  PopIn::Attach(panel);
  Transform* p = panel->transform();
  UiKit::MakeText(p, "Title", "小游戏", UiKit::kTitle, UiKit::kText, {{0, -100}, {840, 100}, {0.5f, 1}}, true);
  // The three handlers below each copy this handle, so they don't depend on this function's
  // locals.
  Ref<GameObject> self(canvas);
  UiKit::MakeButton(p, ObjectPath::Name(CurrencyGamesPaths::kPickBestCurrency), "最强货币", UiKit::ButtonStyle::Primary,
                    {{0, -270}, {560, 150}, {0.5f, 1}}, [self] {
                      // The picker goes first because the game's canvas uses the same sorting
                      // order. After Destroy the handler uses none of its captures, only a static
                      // method.
                      if (self) Destroy(self.Get());
                      OpenBestCurrency();
                    });
  UiKit::MakeButton(p, ObjectPath::Name(CurrencyGamesPaths::kPickCurrencyMatch), "货币配对",
                    UiKit::ButtonStyle::Primary, {{0, -450}, {560, 150}, {0.5f, 1}}, [self] {
                      if (self) Destroy(self.Get());
                      OpenCurrencyMatch();
                    });
  UiKit::MakeButton(p, ObjectPath::Name(CurrencyGamesPaths::kPickerClose), "关闭", UiKit::ButtonStyle::Secondary,
                    {{0, 90}, {420, 140}, {0.5f, 0}}, [self] {
                      if (self) Destroy(self.Get());
                    });
  return canvas;
}

GameObject* CurrencyGames::OpenBestCurrency() {
  // Designated initialisers must follow the order in which Options declares its fields; those left
  // out keep their defaults. The shorter start panel is centred at 520, so its lower edge stays at
  // 380, clear of the start button.
  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "最强货币",
      .rules = "每轮三张钞票, 点出最值钱的一张 · 三轮答对两轮就赢",
      .hint = "点击最值钱的钞票",
      .hintPos = {0, 330},
      .fingerPos = {200, 1020},
      .startMenuPos = {0, 520},
      .startMenuSize = {920, 280},
      .confettiPosition = InFrontOfCamera(),
      .sortingOrder = kSortingOrder,
  });
  Transform* play = m.play;
  // First child of the play group, so the marks and notes added later draw over it.
  UiKit::MakeBackdrop(play, "Backdrop", UiKit::kBackground);
  // Built inactive so the controller's set-up sees every reference when it wakes.
  m.canvas->SetActive(false);
  auto* game = m.canvas->AddComponent<BestCurrencyManager>();
  BonusSceneKit::Wire(*game, m);
  game->currencies = Currency::Catalogue();
  Sprite cross, tick;
  cross.kind = SpriteKind::Icon;
  cross.variant = kIconClose;
  tick.kind = SpriteKind::Check;
  // The order counts: the cross is entry 0 and the tick entry 1.
  game->trueFalse = {cross, tick};
  m.startButton->onClick.AddListener(game, [game] { game->StartSorting(); });

  // Progress: one mark per turn under the banner.
  Sprite disc;
  disc.kind = SpriteKind::Circle;
  // The marks sit at x -110, 0 and 110. They begin 363 below the top edge, under the banner, which
  // ends at 311.
  for (int i = 0; i < 3; ++i)
    game->progressFills[static_cast<size_t>(i)] =
        UiKit::MakeImage(play, CurrencyGamesPaths::ProgressName(i), disc, UiKit::kPanelEdge,
                         {{-110.0f + 110.0f * static_cast<float>(i), -395}, {64, 64}, {0.5f, 1}});

  // Three banknotes, one under the other.
  for (int i = 0; i < 3; ++i) {
    // Note 0 is the top one: the centres are at 1360, 1100 and 840, and the height of 230 leaves
    // 30 between notes. The tutorial finger's rest point at 1020 falls on the middle one. The
    // index is captured by value, so each note reports its own number.
    Button* note = UiKit::MakeButton(play, CurrencyGamesPaths::NoteName(i), "", UiKit::ButtonStyle::Secondary,
                                     {{0, 1360.0f - 260.0f * static_cast<float>(i)}, {820, 230}, {0.5f, 0}}, game,
                                     [game, i] { game->Selection(i); });
    // The button's own image serves as the note's face; no extra image is made for it.
    auto* face = note->gameObject()->GetComponent<Image>();
    game->sprites[static_cast<size_t>(i)] = face;
    Transform* t = note->transform();
    UiKit::MakeImage(t, "Frame", UiKit::Rounded(30, 4), Color(1, 1, 1, 0.25f), {{0, 0}, {780, 194}});
    Text* symbol = UiKit::MakeText(t, "Symbol", "", 110, UiKit::kText, {{-250, 0}, {260, 200}}, true);
    symbol->wrap = false;
    // The texts let presses through to the note's button beneath them.
    symbol->raycastTarget = false;
    Text* name = UiKit::MakeText(t, "Name", "", UiKit::kNumber, UiKit::kText, {{130, 0}, {420, 110}}, true);
    name->wrap = false;
    name->raycastTarget = false;
    game->symbols[static_cast<size_t>(i)] = symbol;
    game->names[static_cast<size_t>(i)] = name;
    Image* markImg = UiKit::MakeImage(t, CurrencyGamesPaths::kMarkName, tick, BestCurrencyManager::kRight,
                                      {{-40, 0}, {110, 110}, {1, 0.5f}});
    // Hidden at first. The mark's centre is 40 inside the note's right edge, so at 110 wide it
    // sticks out by 15.
    game->trueFalseSR[static_cast<size_t>(i)] = markImg;
    markImg->gameObject()->SetActive(false);
  }
  CloseWith(*game, m.canvas, m.ps->gameObject());
  // Keep this last: references or listeners added after it would come too late for the
  // controller's set-up.
  m.canvas->SetActive(true);
  return m.canvas;
}

// With startMenu off, Build hides both the rules and the start button, so no start listener is
// bound here, unlike in OpenBestCurrency.
GameObject* CurrencyGames::OpenCurrencyMatch() {
  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "货币配对",
      .rules = "",
      .hint = "从国旗连线到它的钞票",
      .hintPos = {0, 330},
      .fingerPos = {-120, 1180},
      .startMenu = false,
      .confettiPosition = InFrontOfCamera(),
      .sortingOrder = kSortingOrder,
  });
  Transform* play = m.play;
  UiKit::MakeBackdrop(play, "Backdrop", UiKit::kBackground);
  // Built inactive so the controller's set-up sees every reference when it wakes.
  m.canvas->SetActive(false);
  auto* game = m.canvas->AddComponent<MatchManager>();
  BonusSceneKit::Wire(*game, m);
  game->items = Currency::Catalogue();

  Sprite dot;
  dot.kind = SpriteKind::Circle;
  for (int k = 0; k < MatchManager::kPoints; ++k) {
    // Points 0 to 2 fill the left column and those from 3 on the right; k % 3 is the row, from the
    // top down. For example, k = 4 is the middle right point, at x 790 and y 950.
    const bool left = k < 3;
    const float y = 1250.0f - 300.0f * static_cast<float>(k % 3);
    GameObject* point =
        UiKit::MakePanel(play, CurrencyGamesPaths::PointName(k), {{left ? 290.0f : 790.0f, y}, {320, 220}, {0, 0}});
    auto* click = point->AddComponent<SpriteClick>();
    // Both events pass the same k that indexes sprites and attachmentPoints below.
    click->EventClick.AddListener(game, [game, k] { game->ClickedObject(k); });
    click->EventOver.AddListener(game, [game, k] { game->AttachToPoint(k); });
    GameObject* picture = UiKit::MakeGroup(point->transform(), "Picture", {{0, 0}, {260, 170}});
    game->sprites[static_cast<size_t>(k)] = picture->transform();
    // The dots sit just outside the edges that face each other: the left column's at x 470, the
    // right column's at 610, so a line between two points of one row spans 140.
    Image* anchor = UiKit::MakeImage(point->transform(), "Anchor", dot, UiKit::kGold,
                                     {{left ? 20.0f : -20.0f, 0}, {44, 44}, {left ? 1.0f : 0.0f, 0.5f}});
    game->attachmentPoints[static_cast<size_t>(k)] = anchor->transform()->AsRect();
  }
  // Made after the points, so the lines draw over them.
  GameObject* linesLayer = UiKit::MakeGroup(play, ObjectPath::Name(CurrencyGamesPaths::kLines));
  for (int l = 0; l < 3; ++l) {
    // Anchored to the bottom-left corner like the points, so positions of both are measured from
    // the same corner.
    Image* line = UiKit::MakeImage(linesLayer->transform(), CurrencyGamesPaths::LineName(l), Sprite{}, UiKit::kGold,
                                   {{0, 0}, {10, 12}, {0, 0}});
    game->lines.emplace_back(line->transform()->AsRect());
  }
  // Anchor and pivot are both the top-right corner: the button ends 48 from the right edge and
  // covers 400 to 520 below the top, under the banner.
  Button* skip =
      UiKit::MakeButton(play, ObjectPath::Name(CurrencyGamesPaths::kMatchSkip), "跳过", UiKit::ButtonStyle::Secondary,
                        {{-48, -400}, {330, 120}, {1, 1}, {1, 1}}, game, [game] { game->WatchAdToSkip(); });
  Sprite ad;
  ad.kind = SpriteKind::Icon;
  ad.variant = kIconAd;
  UiKit::MakeImage(skip->transform(), "Ad", ad, UiKit::kGold, {{36, 0}, {60, 60}, {0, 0.5f}});
  game->skipLevelButton = skip->gameObject();
  PopIn::Attach(skip->gameObject());
  CloseWith(*game, m.canvas, m.ps->gameObject());
  m.canvas->SetActive(true);
  return m.canvas;
}
