// The graph race: a trading board with three lanes, one price line each, above three invest
// buttons that show how much of each line the stake buys.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/RaceGraphManager.h"
#include "game/bonus/RaceGraphUI.h"
#include "game/bonus/WindowGraphRace.h"
#include "game/core/Tr.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/Block.h"
#include "game/ui/GraphRacePaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

constexpr std::array<Color, 3> kLineColors{Color::Hex(0xF5B841), Color::Hex(0x3EC1F3), Color::Hex(0xFF6FA5)};
// The board faces the camera square on: 1 canvas pixel is about 1 logical pixel.
constexpr Vector3 kCamera{0, 1.6f, -10};
constexpr float kFov = 50;
constexpr float kPixel = 0.004857f;  // world units per logical pixel at the board's depth
constexpr Vector2 kBoardCanvas{1000, 1060};
constexpr float kBoardCentreY = 1085;  // logical screen height of the board's centre
constexpr Vector2 kChart{800, 210};

// The trading floor: floor, back wall, the board's frame and its two posts.
void BuildRoom(float boardY) {
  GameObject* room = GameObject::Create("Room");
  Transform* r = room->transform();
  GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor", r, Color::Hex(0x5A4032));
  floor->transform()->SetLocalPosition({0, -1.6f, 2});
  floor->transform()->SetLocalScale({3, 1, 3});
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  Block(r, "BackWall", {0, 3, 3}, {14, 12, 0.2f}, Color::Hex(0x243052));
  const float w = kBoardCanvas.x * kPixel, h = kBoardCanvas.y * kPixel;
  Block(r, "BoardFrame", {0, boardY, 0.16f}, {w + 0.3f, h + 0.3f, 0.2f}, Color::Hex(0x2B2F3A));
  Block(r, "FrameTop", {0, boardY + h / 2 + 0.12f, 0.02f}, {w + 0.34f, 0.1f, 0.1f}, UiKit::kGold);
  Block(r, "FrameBottom", {0, boardY - h / 2 - 0.12f, 0.02f}, {w + 0.34f, 0.1f, 0.1f}, UiKit::kGold);
  const float postHeight = boardY - h / 2 + 1.6f;  // from the floor to the board's bottom
  for (float x : {-w / 2 + 0.3f, w / 2 - 0.3f})
    Block(r, "Post", {x, -1.6f + postHeight / 2, 0.2f}, {0.18f, postHeight, 0.18f}, Color::Hex(0x3A3F4C));
}

}  // namespace

void BuildGraphRaceScene() {
  BonusSceneKit::BuildStage(kCamera, {0, 0, 0}, kFov);
  const float boardY = kCamera.y + (kBoardCentreY - 960) * kPixel;
  BuildRoom(boardY);

  // The board's screen: a world canvas with the investment and the three lanes.
  GameObject* board = GameObject::CreateUI("RaceBoard");
  auto* canvas = board->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* brt = board->transform()->AsRect();
  brt->sizeDelta = kBoardCanvas;
  brt->pivot = {0.5f, 0.5f};
  brt->SetLocalPosition({0, boardY, 0});
  brt->SetLocalScale({kPixel, kPixel, kPixel});
  UiKit::MakeBackdrop(board->transform(), "Screen", Color::Hex(0x101729));
  Text* investment = UiKit::MakeText(board->transform(), "Investment", "投资金额: 0", UiKit::kNumber, UiKit::kGold,
                                     {{0, -60}, {960, 90}, {0.5f, 1}}, true);
  investment->wrap = false;

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "价格赛跑",
      .rules = "选一条线投资 · 终点高于起点就赚",
      .hint = "选择一条线投资",
      .fingerPos = {150, 80},
      .fingerTravel = {30, 50},
      .startButton = false,
      .startMenuPos = {0, 470},
      .startMenuSize = {1000, 180},
      .confettiPosition = {0, boardY - 1.0f, -2},
  });
  // The start menu here is a single line of rules under the board.
  if (Transform* heading = m.startMenu->transform()->Find(ObjectPath::Name(BonusUiPaths::kStartHeading)))
    heading->gameObject()->SetActive(false);
  m.rules->transform()->AsRect()->anchoredPosition = {0, 0};
  // With no heading the rules take the whole panel, two lines at full size.
  m.rules->transform()->AsRect()->sizeDelta = {920, 150};

  GameObject* managerGo = GameObject::Create(GraphRacePaths::kManager);
  auto* manager = managerGo->AddComponent<RaceGraphManager>();
  auto* ui = m.canvas->AddComponent<RaceGraphUI>();
  BonusSceneKit::Wire(*ui, m);
  ui->raceGraphManager = manager;
  ui->investmentText = investment;
  ui->rewardText = m.rewardCaption;
  manager->ui = ui;

  for (int i = 0; i < 3; ++i) {
    const Color c = kLineColors[static_cast<size_t>(i)];
    const std::string n = std::to_string(i + 1);
    // Lane i on the board, top to bottom.
    GameObject* lane = UiKit::MakePanel(board->transform(), "Lane" + n,
                                        {{0, -150 - 300.0f * static_cast<float>(i)}, {960, 280}, {0.5f, 1}, {0.5f, 1}},
                                        Color::Hex(0x1A2340));
    Text* name = UiKit::MakeText(lane->transform(), "Name", tr("线路 {}", n), UiKit::kCaption, c,
                                 {{-24, -8}, {200, 44}, {1, 1}, {1, 1}}, true, TextAnchor::MiddleRight);
    name->wrap = false;
    GameObject* area = UiKit::MakeGroup(lane->transform(), "TradeWindow", {{120, 22}, kChart, {0, 0}, {0, 0}});
    UiKit::MakeImage(area->transform(), "Base", Sprite{}, Color::Hex(0x3A4568),
                     {{0, 0}, {kChart.x, 2}, {0, 0}, {0, 0}});
    Image* open = UiKit::MakeImage(area->transform(), "OpeningLine", Sprite{}, c.WithAlpha(0.35f),
                                   {{0, 0}, {kChart.x, 3}, {0, 0}, {0, 0.5f}});
    open->gameObject()->SetActive(false);
    auto* line = area->AddComponent<WindowGraphRace>();
    line->graphContainer = area->transform()->AsRect();
    line->myNo = i;
    line->lineColor = c;
    line->raceGraphManager = manager;
    line->yLabelStep = 5;
    line->openingMarker = open->transform()->AsRect();
    manager->graphs[static_cast<size_t>(i)] = line;
    Sprite dot;
    dot.kind = SpriteKind::Circle;
    Image* head = UiKit::MakeImage(area->transform(), "Head", dot, c, {{0, 0}, {30, 30}, {0, 0}, {0.5f, 0.5f}});
    manager->endParticles[static_cast<size_t>(i)] = head->transform()->AsRect();

    // Its invest button under the board: the line's name, its colour and the units it buys.
    Button* b = UiKit::MakeButton(m.play, GraphRacePaths::InvestName(i), "", UiKit::ButtonStyle::Secondary,
                                  {{-330.0f + 330.0f * static_cast<float>(i), 250}, {300, 220}, {0.5f, 0}});
    UiKit::MakeImage(b->transform(), GraphRacePaths::kStripeName, UiKit::Rounded(8, 0), c,
                     {{0, -18}, {250, 14}, {0.5f, 1}});
    UiKit::MakeText(b->transform(), "Name", tr("投资线路 {}", n), UiKit::kCaption, UiKit::kText,
                    {{0, -70}, {280, 50}, {0.5f, 1}}, true);
    Text* price =
        UiKit::MakeText(b->transform(), "Price", "-", UiKit::kNumber, c, {{0, 50}, {280, 80}, {0.5f, 0}}, true);
    price->wrap = false;
    price->bestFit = true;
    ui->selectionButtons[static_cast<size_t>(i)] = b;
    ui->priceTexts[static_cast<size_t>(i)] = price;
    b->onClick.AddListener(ui, [ui, i] { ui->StartSorting(i); });
  }
}
