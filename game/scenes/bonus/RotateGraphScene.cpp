// The rotate graph: a monitor on a desk whose screen flips upside down at every tap; one price
// line runs across it, with the middle line that decides the result.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/RotateGraphManager.h"
#include "game/bonus/RotateGraphUI.h"
#include "game/bonus/WindowGraphRotate.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/Block.h"
#include "game/ui/RotateGraphPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// Assembles the level in code: the room, a monitor that can turn over, the chart on its canvas,
// the menu, and the links between the game objects. One scale, kPixel, ties the 3D monitor to the
// logical pixels of its canvas, so the bezel, the stand and the chart follow from the same sizes.
// The screen root carries what turns, while the stand and the winning-side label hang elsewhere
// and keep still. The manager, the UI and the price line hold references to one another, so they
// are linked at the end, once they exist.
constexpr Vector3 kCamera{0, 1.6f, -10};
constexpr float kFov = 50;
// Follows from the camera: 10 units away with a 50 degree view, the visible height is 2 * 10 *
// tan(25°) = 9.326 units, and over 1920 logical pixels that gives 0.004857. Moving the camera or
// changing kFov means working it out again.
constexpr float kPixel = 0.004857f;  // world units per logical pixel at the screen's depth
constexpr Vector2 kScreenCanvas{940, 680};
constexpr float kScreenCentreY = 1090;  // logical screen height of the screen's centre
constexpr Vector2 kChart{760, 500};
constexpr Color kGraphite = Color::Hex(0x2B2F3A);

// Floor, wall, desk and the monitor's stand (which does not turn).
void BuildRoom(float screenY, float screenH) {
  Transform* r = GameObject::Create("Room")->transform();
  GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor", r, Color::Hex(0x5A4032));
  floor->transform()->SetLocalPosition({0, -3.2f, 2});
  floor->transform()->SetLocalScale({3, 1, 3});
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  Block(r, "BackWall", {0, 3, 3}, {14, 14, 0.2f}, Color::Hex(0x243052));
  Block(r, "Desk", {0, -1.45f, -0.6f}, {5.6f, 0.22f, 2.2f}, Color::Hex(0x8B5A3C));
  // Spans y -3.3 to -1.5, so it overlaps both the desk's underside (-1.56) and the floor (-3.2)
  // and leaves no gap at either end.
  Block(r, "DeskFront", {0, -2.4f, -1.6f}, {5.4f, 1.8f, 0.12f}, Color::Hex(0x6E452D));
  const float standTop = screenY - screenH / 2;
  GameObject* stand = CreatePrimitive(PrimitiveType::Cylinder, "Stand", r, kGraphite);
  // From the desk top (-1.34) up behind the screen's lower edge; a unit cylinder is 2 tall.
  stand->transform()->SetLocalPosition({0, (standTop - 1.34f) / 2, 0.35f});
  // The scale is half the wanted height. With the screen's lower edge at 0.58, it is (0.58 + 1.34)
  // / 2 = 0.96, and around the centre at -0.38 the stand reaches from -1.34 to 0.58.
  stand->transform()->SetLocalScale({0.28f, (standTop + 1.34f) / 2, 0.28f});
  Block(r, "Foot", {0, -1.3f, 0.1f}, {1.6f, 0.08f, 0.9f}, kGraphite);
  Block(r, "Lamp", {-2.2f, -1.05f, -0.9f}, {0.5f, 0.6f, 0.5f}, UiKit::kGold);
  Block(r, "Mug", {2.1f, -1.15f, -1.0f}, {0.32f, 0.4f, 0.32f}, Color::Hex(0xE8E8F0));
}

}  // namespace

void BuildRotateGraphScene() {
  BonusSceneKit::BuildStage(kCamera, {0, 0, 0}, kFov);
  // 960 is half the logical height, level with the camera. The centre at 1090 is 130 pixels above
  // it, so screenY = 1.6 + 130 * 0.004857 = 2.23.
  const float screenY = kCamera.y + (kScreenCentreY - 960) * kPixel;
  const float w = kScreenCanvas.x * kPixel, h = kScreenCanvas.y * kPixel;
  BuildRoom(screenY, h);

  // The screen that flips: its bezel and its canvas turn together about the horizontal axis.
  GameObject* screenRoot = GameObject::Create("RotatableScreen");
  screenRoot->transform()->SetLocalPosition({0, screenY, 0});
  Transform* sr = screenRoot->transform();
  const float bar = 0.12f;
  // The top and bottom bars are longer by a bar at each end and fill the corners; the side bars
  // are only h tall, so the four meet without overlapping.
  Block(sr, "BezelTop", {0, h / 2 + bar / 2, -0.02f}, {w + 2 * bar, bar, 0.14f}, kGraphite);
  Block(sr, "BezelBottom", {0, -h / 2 - bar / 2, -0.02f}, {w + 2 * bar, bar, 0.14f}, kGraphite);
  Block(sr, "BezelLeft", {-w / 2 - bar / 2, 0, -0.02f}, {bar, h, 0.14f}, kGraphite);
  Block(sr, "BezelRight", {w / 2 + bar / 2, 0, -0.02f}, {bar, h, 0.14f}, kGraphite);

  GameObject* screen = GameObject::CreateUI("Screen", sr);
  auto* canvas = screen->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* crt = screen->transform()->AsRect();
  crt->sizeDelta = kScreenCanvas;
  crt->pivot = {0.5f, 0.5f};
  crt->SetLocalPosition({0, 0, 0});
  crt->SetLocalScale({kPixel, kPixel, kPixel});
  UiKit::MakeBackdrop(screen->transform(), "Glass", Color::Hex(0x101729));
  // Leaves 90 pixels below and 90 above the 500-pixel chart. Its middle is therefore at 90 + 250 =
  // 340, half of the canvas's 680, which is the flip axis: the middle line keeps its height when
  // the screen turns over. Uneven margins would make it jump.
  const UiKit::Box chartBox{{130, 90}, kChart, {0, 0}, {0, 0}};
  // Shares the chart's box, so a label position here means the same point as in the chart area.
  GameObject* holder = UiKit::MakeGroup(screen->transform(), "Labels", chartBox);
  GameObject* area = UiKit::MakeGroup(screen->transform(), "TradeWindow", chartBox);
  UiKit::MakeImage(area->transform(), "Base", Sprite{}, Color::Hex(0x3A4568), {{0, 0}, {kChart.x, 2}, {0, 0}, {0, 0}});
  Image* middle = UiKit::MakeImage(area->transform(), "Middle", Sprite{}, Color(1, 1, 1, 0.55f),
                                   {{0, kChart.y / 2}, {kChart.x, 4}, {0, 0}, {0, 0.5f}});
  UiKit::MakeText(middle->transform(), "Caption", "150", UiKit::kCaption, UiKit::kText,
                  {{-8, 26}, {120, 40}, {1, 0.5f}, {1, 0.5f}}, true, TextAnchor::MiddleRight);
  UiKit::MakeText(screen->transform(), "Heading", "收盘价", UiKit::kCaption, UiKit::kMuted,
                  {{0, -40}, {600, 50}, {0.5f, 1}}, true);

  auto* line = area->AddComponent<WindowGraphRotate>();
  line->graphContainer = area->transform()->AsRect();
  line->textHolder = holder->transform()->AsRect();
  line->yLabelStep = 2;
  Sprite dot;
  dot.kind = SpriteKind::Circle;
  // Anchored at the chart's lower left corner with a centred pivot, so its position is the dot's
  // centre in chart coordinates.
  Image* head =
      UiKit::MakeImage(area->transform(), "Head", dot, UiKit::kText, {{0, 0}, {30, 30}, {0, 0}, {0.5f, 0.5f}});

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "翻转K线",
      .rules = "点击屏幕上下翻转 · 收盘时线在中线上方就赢",
      .hint = "点击上下翻转",
      .hintPos = {0, 330},
      .fingerPos = {120, 820},
      .confettiPosition = {0, screenY - 1.2f, -2},
  });
  // Fixed beside the turning screen: the winning side is always the one on top.
  Text* side = UiKit::MakeText(m.play, "WinSide", "▲ 中线上方为赢", UiKit::kCaption, UiKit::kGreen,
                               {{0, -370}, {700, 50}, {0.5f, 1}}, true);
  side->wrap = false;

  GameObject* managerGo = GameObject::Create(RotateGraphPaths::kManager);
  auto* manager = managerGo->AddComponent<RotateGraphManager>();
  auto* ui = m.canvas->AddComponent<RotateGraphUI>();
  BonusSceneKit::Wire(*ui, m);
  ui->tangleManager = manager;
  manager->ui = ui;
  manager->window_Graph = line;
  // This is the root above both bezel and canvas; turning the canvas alone would leave the frame
  // behind.
  manager->rotatableScreen = sr;
  manager->particle = head->transform()->AsRect();
  line->rotateGraphManager = manager;
  m.startButton->onClick.AddListener(ui, [ui] { ui->StartSorting(); });
}
