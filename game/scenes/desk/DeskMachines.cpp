/*
 * Builds one trading station for each tier in TradeMachines::All and records it in the
 * GameManager. A station is a stand, a tilted mount with an idle screen and three working screens
 * for bidding, trading and tax, and a console with a buy and a sell button. The screen builders
 * return hidden canvases; the trade one also stores its chart and price head in the tier record,
 * which is copied into gm.tradeMachines once it is filled in. Stations share one position and are
 * left inactive, so they are meant to be shown one at a time. Object path and press type follow
 * from the tier's index.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/possessions/ClickScript.h"
#include "game/possessions/ClickScriptTM2.h"
#include "game/possessions/ClickScriptTM2a.h"
#include "game/possessions/ClickScriptTM3.h"
#include "game/scenes/catalogue/TradeMachines.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/scenes/desk/IdleScreenSwitch.h"
#include "game/trading/BidScript.h"
#include "game/trading/GameManager.h"
#include "game/trading/HeadPriceLabel.h"
#include "game/trading/TaxPayScript.h"
#include "game/trading/Window_Graph.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace Desk {

namespace {

const Color kGraphite = Color::Hex(0x2B2F36);
const Color kGraphiteDark = Color::Hex(0x1E2127);
const Color kScreenBg = Color::Hex(0x0D1220);
const Color kChartBg = Color::Hex(0x141B2E);

using Box = UiKit::Box;

Sprite Circle() {
  Sprite s;
  s.kind = SpriteKind::Circle;
  return s;
}

// Looks the manager up at the moment of the press, so a press without one does nothing.
void CallUi(void (UIManager::*fn)()) {
  if (UIManager::instance) (UIManager::instance->*fn)();
}

// ---- bid screen ----

GameObject* BuildBidScreen(Transform* mount, const TradeMachineTier& model) {
  GameObject* canvas = MakeWorldCanvas(mount, ObjectPath::Name(DeskPaths::kBidScreen), kScreenCanvas, kScreenScale);
  canvas->SetActive(false);
  Transform* c = canvas->transform();
  UiKit::MakeBackdrop(c, "Bg", kScreenBg)->raycastTarget = false;
  Label(c, DeskPaths::kScreenTitle, "选择投资金额", 44, UiKit::kText, {{0, -30}, {600, 56}, {0.5f, 1}, {0.5f, 1}},
        true);
  ExactAmount::ShowNumberIn(Label(c, "Limit", "", 30, UiKit::kMuted, {{0, -92}, {600, 40}, {0.5f, 1}, {0.5f, 1}}),
                            "本机限额 ${}", model.maxTradeAmount);

  auto* bid = canvas->AddComponent<BidScript>();
  const char* shares[] = {"1/4", "1/2"};
  const float rows[] = {60, -54, -168};  // clear of the limit line under the title
  // Rows are 114 apart and 104 tall, which leaves a gap of 10. The loop makes choices 0 and 1; the
  // all-in choice 2 is built separately below because it has two buttons.
  for (int i = 0; i < 2; ++i) {
    Button* b = UiKit::MakeButton(c, DeskPaths::Bid(i), "$0", UiKit::ButtonStyle::Secondary,
                                  Centre({0, rows[i]}, {560, 104}), bid, [bid, i] { bid->ChooseBid(i); });
    Text* caption = b->gameObject()->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
    caption->color = UiKit::kGold;
    // texts is indexed by choice: 1/4 at 0, 1/2 at 1, and the all-in caption appended after the
    // loop at 2. A new choice has to keep this order in step with the ChooseBid numbers.
    bid->texts.emplace_back(caption);
    Label(b->transform(), "Share", shares[i], 32, UiKit::kMuted, {{24, 0}, {90, 60}, {0, 0.5f}, {0, 0.5f}}, true,
          TextAnchor::MiddleLeft);
  }
  // Both all-in buttons take the same spot and make the same choice 2; the second one adds the ad
  // mark. Neither is hidden here, and the BidScript gets both objects so that it can switch
  // between them.
  Button* plain = UiKit::MakeButton(c, DeskPaths::kAllInNoRv, "", UiKit::ButtonStyle::Primary,
                                    Centre({0, rows[2]}, {560, 104}), bid, [bid] { bid->ChooseBid(2); });
  Button* rv = UiKit::MakeButton(c, DeskPaths::kAllInRv, "", UiKit::ButtonStyle::Primary,
                                 Centre({0, rows[2]}, {560, 104}), bid, [bid] { bid->ChooseBid(2); });
  Sprite ad;
  ad.kind = SpriteKind::Icon;
  ad.variant = kIconAd;
  UiKit::MakeImage(rv->transform(), "AdMark", ad, UiKit::kDarkText, {{28, 0}, {56, 56}, {0, 0.5f}, {0, 0.5f}});
  // The caption belongs to the canvas rather than to either button, so it stays whichever of them
  // is shown. It is made after both to be drawn over them, and as a Label it lets presses through
  // to the button below.
  Text* allIn = Label(c, "AllInCaption", "全部投入", 44, UiKit::kDarkText, Centre({0, rows[2]}, {440, 96}), true);
  allIn->bestFit = true;
  bid->texts.emplace_back(allIn);
  bid->allInNoRv = plain->gameObject();
  bid->allInRv = rv->gameObject();
  bid->allInButton = plain;
  return canvas;
}

// ---- trade screen with the chart ----

GameObject* BuildTradeScreen(Transform* mount, const TradeMachineTier& model, GameManager::TradeMachine& tier) {
  GameObject* canvas = MakeWorldCanvas(mount, ObjectPath::Name(DeskPaths::kTradeScreen), kScreenCanvas, kScreenScale);
  canvas->SetActive(false);
  Transform* c = canvas->transform();
  UiKit::MakeBackdrop(c, "Bg", kScreenBg)->raycastTarget = false;
  Label(c, "Machine", model.name, 28, UiKit::kMuted, TopLeft({28, -8}, {320, 40}), false, TextAnchor::MiddleLeft);
  Label(c, "Live", "实时行情", 28, UiKit::kGreen, TopRight({-28, -12}, {200, 40}), false, TextAnchor::MiddleRight);
  UiKit::MakeImage(c, "LiveDot", Circle(), UiKit::kGreen, TopRight({-160, -24}, {16, 16}));
  Text* price =
      Label(c, DeskPaths::kPrice, "$0", 76, UiKit::kGold, TopLeft({24, -52}, {360, 88}), true, TextAnchor::MiddleLeft);
  price->gameObject()->AddComponent<HeadPriceLabel>()->text = price;
  Label(c, "Hint", "低买高卖", 34, UiKit::kText, TopRight({-28, -72}, {360, 50}), true, TextAnchor::MiddleRight);

  GameObject* chart = UiKit::MakeGroup(c, DeskPaths::kChart);
  auto* graph = chart->AddComponent<Window_Graph>();
  GameObject* area = GameObject::CreateUI(ObjectPath::Name(DeskPaths::kTradeWindow), chart->transform());
  // The plot starts 118 from the left and 36 from the bottom of its group. That margin is for the
  // axis labels, 104 wide on the left and 30 high below.
  RectTransform* areaRect = UiKit::Place(area, {{118, 36}, kChartSize, {0, 0}, {0, 0}});
  auto* areaBg = area->AddComponent<Image>();
  areaBg->color = kChartBg;
  areaBg->raycastTarget = false;
  // Lines lie at tenths of the chart's height, so j = 5 is the middle and j = 10 the top edge. The
  // bottom edge gets none.
  for (int j = 1; j <= 10; ++j) {
    Image* line = UiKit::MakeImage(area->transform(), "Grid", Sprite{}, Color(1, 1, 1, 0.07f),
                                   {{0, kChartSize.y * static_cast<float>(j) / 10.0f}, {0, 2}, {0, 0}, {0, 0.5f}});
    // With the anchors at both ends of the parent's width, a width of 0 in the size means the full
    // width of the chart.
    line->rectTransform()->anchorMax = {1, 0};
  }
  // The pivots place the labels: this one hangs centred below its point, while the y template ends
  // at its point and runs left. Both stay hidden, being patterns and not labels in their own
  // right.
  Text* xTemplate = Label(area->transform(), DeskPaths::kLabelTemplateX, "0", 22, UiKit::kMuted,
                          {{0, 0}, {60, 30}, {0, 0}, {0.5f, 1}});
  xTemplate->gameObject()->SetActive(false);
  Text* yTemplate = Label(area->transform(), DeskPaths::kLabelTemplateY, "0", 26, UiKit::kMuted,
                          {{0, 0}, {104, 30}, {0, 0}, {1, 0.5f}}, false, TextAnchor::MiddleRight);
  yTemplate->gameObject()->SetActive(false);
  GameObject* tooltip =
      UiKit::MakeGroup(area->transform(), DeskPaths::kTooltip, {{0, 0}, {120, 40}, {0, 0}, {0.5f, 0}});
  UiKit::MakeImage(tooltip->transform(), ObjectPath::Name(DeskPaths::kTooltipBackground), Sprite{},
                   Color::Hex(0x2A3350), {{0, 0}, {120, 40}});
  Label(tooltip->transform(), ObjectPath::Name(DeskPaths::kTooltipText), "", 24, UiKit::kText, {{0, 0}, {120, 40}});
  tooltip->SetActive(false);

  Image* redLine =
      UiKit::MakeImage(area->transform(), "RedLine", Sprite{}, UiKit::kRed, {{0, 0}, {0, 4}, {0, 0}, {0.5f, 0.5f}});
  redLine->rectTransform()->anchorMax = {1, 0};
  redLine->gameObject()->SetActive(false);

  // Made after the grid, label templates and red line so that it is drawn over them. The pivot is
  // its centre, so its anchored position is the chart point itself, counted from the lower left
  // corner. The glow is a child and moves along.
  Image* head =
      UiKit::MakeImage(area->transform(), "Head", Circle(), UiKit::kGold, {{0, 0}, {24, 24}, {0, 0}, {0.5f, 0.5f}});
  Sprite ring;
  ring.kind = SpriteKind::Ring;
  UiKit::MakeImage(head->transform(), "Glow", ring, UiKit::kGold.WithAlpha(0.5f), {{0, 0}, {44, 44}});

  graph->graphContainer = areaRect;
  graph->labelTemplateX = xTemplate->rectTransform();
  graph->labelTemplateY = yTemplate->rectTransform();
  graph->tooltipObject = tooltip;
  graph->redLineTransform = redLine->rectTransform();
  // These two go straight into the caller's record, so this builder has to run before the record
  // is copied into the GameManager.
  tier.graph = graph;
  tier.particle = head->rectTransform();
  return canvas;
}

// ---- tax screen ----

GameObject* BuildTaxScreen(Transform* mount) {
  GameObject* canvas = MakeWorldCanvas(mount, ObjectPath::Name(DeskPaths::kTaxScreen), kScreenCanvas, kScreenScale);
  canvas->SetActive(false);
  Transform* c = canvas->transform();
  UiKit::MakeBackdrop(c, "Bg", kScreenBg)->raycastTarget = false;
  Label(c, DeskPaths::kScreenTitle, "缴纳税费", 44, UiKit::kText, {{0, -30}, {600, 56}, {0.5f, 1}, {0.5f, 1}}, true);
  auto* tax = canvas->AddComponent<TaxPayScript>();

  GameObject* barMenu = UiKit::MakeGroup(c, DeskPaths::kTaxBar);
  Transform* m = barMenu->transform();
  Label(m, "RateCaption", "税率", 30, UiKit::kMuted, Centre({0, 150}, {300, 40}));
  Text* rate =
      Label(m, ObjectPath::Name(DeskPaths::kTaxRate), "%0", 92, UiKit::kGold, Centre({0, 74}, {400, 104}), true);
  GameObject* bar = UiKit::MakeGroup(m, "Bar", Centre({0, -32}, {270, 44}));
  // The group is drawn at double size, so numbers inside it are half of what the screen shows: 270
  // wide becomes 540. The five 52-wide segments run from 5 to 265, which is -260 to 260 on the
  // screen, right above the end labels at -265 and 265.
  bar->transform()->SetLocalScale({2, 2, 1});
  const Color segments[] = {Color::Hex(0x2ECC71), Color::Hex(0x9ACD32), Color::Hex(0xF5B841), Color::Hex(0xE67E22),
                            Color::Hex(0xE74C3C)};
  for (int i = 0; i < 5; ++i)
    UiKit::MakeImage(bar->transform(), "Segment", Sprite{}, segments[i],
                     {{5 + 52.0f * static_cast<float>(i), 0}, {52, 20}, {0, 0.5f}, {0, 0.5f}});
  Sprite triangle;
  triangle.kind = SpriteKind::Triangle;
  Image* arrow =
      UiKit::MakeImage(bar->transform(), "Arrow", triangle, UiKit::kText,
                       {{TaxPayScript::kArrowStartX, TaxPayScript::kArrowY}, {22, 40}, {0, 1}, {0.5f, 0.5f}});
  Label(m, "Low", "0%", 30, UiKit::kGreen, Centre({-265, -98}, {100, 40}));
  Label(m, "High", "50%", 30, UiKit::kRed, Centre({265, -98}, {100, 40}));
  UiKit::MakeButton(m, ObjectPath::Name(DeskPaths::kStopButton), "停止!", UiKit::ButtonStyle::Primary,
                    Centre({0, -175}, {420, 100}), [] { CallUi(&UIManager::TaxStop); });

  GameObject* result = UiKit::MakeGroup(c, DeskPaths::kTaxResult);
  Transform* r = result->transform();
  const char* captions[] = {"税前收益", "税费", "到手金额"};
  const Color colours[] = {UiKit::kText, UiKit::kRed, UiKit::kGreen};
  Text* figures[3];
  // Rows fall at 110, -15 and -140: steps of 125 for panels 112 tall, so 13 stays free between
  // them. The row objects share a name, so figures is what tells them apart; its order matches the
  // captions and the three assignments below.
  for (int i = 0; i < 3; ++i) {
    float y = 110 - 125.0f * static_cast<float>(i);
    UiKit::MakePanel(r, ObjectPath::Name(DeskPaths::kTaxResultRow), Centre({0, y}, {580, 112}), UiKit::kPanel)
        ->GetComponent<Image>()
        ->raycastTarget = false;
    Label(r, "Caption", captions[i], 34, UiKit::kMuted, Centre({-150, y}, {240, 60}), false, TextAnchor::MiddleLeft);
    figures[i] = Label(r, ObjectPath::Name(DeskPaths::kTaxResultFigure), "$0", 60, colours[i],
                       Centre({110, y}, {320, 80}), true, TextAnchor::MiddleRight);
  }
  result->SetActive(false);

  tax->arrow = arrow->rectTransform();
  tax->menus = {barMenu, result};
  tax->beforeTaxText = figures[0];
  tax->taxAmountText = figures[1];
  tax->balanceText = figures[2];
  tax->buttonText = rate;
  // From day 20 the marker hurries through the middle of the bar and lingers at the ends.
  tax->curve = AnimationCurve({{0, 0.6f}, {0.5f, 1.8f}, {1, 0.6f}});
  return canvas;
}

// ---- the machine ----

template <class Click>
Click* AddPress(GameObject* button, int32_t index) {
  auto* click = button->AddComponent<Click>();
  click->index = index;
  return click;
}

void BuildButton(Transform* console, const std::string& name, int32_t index, float x, const MaterialPtr& material,
                 int tierIndex) {
  // The holder carries the button's place on the console, leaving the button's own local position
  // free for an offset, as the last press type uses below. The tutorial looks the holders up by
  // path, so a change of name has to be made there too.
  GameObject* holder = GameObject::Create(name + DeskPaths::kHolderSuffix, console);
  holder->transform()->SetLocalPosition({x, 0.105f, 0.03f});
  // A domed arcade button on a dark collar.
  GameObject* collar = CreatePrimitive(PrimitiveType::Sphere, name + "Collar", holder->transform(), kGraphiteDark);
  collar->transform()->SetLocalPosition({0, -0.012f, 0});
  collar->transform()->SetLocalScale({0.25f, 0.03f, 0.25f});
  GameObject* button = CreatePrimitiveWithCollider(PrimitiveType::Sphere, name, holder->transform(), material->color);
  // The same button on every tier shares this material, so a change made to the object recolours
  // them all. It must not be null, since its colour is read just above.
  button->GetComponent<MeshRenderer>()->sharedMaterial = material;
  button->transform()->SetLocalScale({0.21f, 0.07f, 0.21f});
  // Each tier has its own kind of press.
  switch (tierIndex % 4) {
    case 0:
      AddPress<ClickScript>(button, index);
      break;
    case 1:
      AddPress<ClickScriptTM2>(button, index);
      break;
    case 2:
      AddPress<ClickScriptTM2a>(button, index);
      break;
    // The press type repeats every four tiers: tier 3 and tier 7 both end up here, while tier 4
    // goes back to ClickScript.
    default:
      button->transform()->SetLocalPosition({0, 0, 0.022f});
      AddPress<ClickScriptTM3>(button, index);
      break;
  }
}

void BuildConsoleLabels(Transform* console) {
  GameObject* labels = MakeWorldCanvas(console, ObjectPath::Name(DeskPaths::kButtonLabels), {520, 70}, 0.00085f);
  // At 72 degrees the labels lie almost flat. The canvas is about 0.06 deep, so its near edge dips
  // some 0.009 to 0.083, still above the deck's top at 0.075.
  labels->transform()->SetLocalPosition({0, 0.092f, -0.14f});
  labels->transform()->SetLocalEulerAngles({72, 0, 0});
  Label(labels->transform(), ObjectPath::Name(DeskPaths::kBuyLabel), "买入", 56, UiKit::kGreen,
        Centre({-118, 0}, {200, 70}), true);
  Label(labels->transform(), ObjectPath::Name(DeskPaths::kSellLabel), "卖出", 56, UiKit::kRed,
        Centre({118, 0}, {200, 70}), true);
}

}  // namespace

// Appends to gm.tradeMachines, so a second call for the same GameManager would double the list. It
// has to come before BuildOverlay, which reads that list and looks for the button holders under
// these machines.
void BuildMachines(Transform* root, GameManager& gm, const ButtonMaterials& materials) {
  const auto& tiers = TradeMachines::All();
  for (size_t i = 0; i < tiers.size(); ++i) {
    const TradeMachineTier& model = tiers[i];
    GameManager::TradeMachine tier;
    tier.name = model.name;
    tier.maxTradeAmount = model.maxTradeAmount;
    tier.camYDelta = model.camYDelta;

    GameObject* machine = GameObject::Create(ObjectPath::Name(DeskPaths::TradeMachine(static_cast<int>(i))), root);
    machine->transform()->SetLocalPosition(kMachinePosition);
    machine->transform()->SetLocalEulerAngles({0, kMachineYaw, 0});
    Transform* m = machine->transform();
    Block(m, "Base", {0, 0.029f, 0.36f}, {0.5f, 0.05f, 0.3f}, kGraphite);
    // The neck grows with camYDelta while its foot stays put: the centre rises by half the change
    // and the height by all of it. With 0.1 it is centred at 0.25 and 0.44 tall, from 0.03 to
    // 0.47. The foot is sunk into the base, whose top is at 0.054.
    Block(m, "Neck", {0, 0.2f + model.camYDelta * 0.5f, 0.42f}, {0.12f, 0.34f + model.camYDelta, 0.07f}, kGraphite);

    GameObject* mount = GameObject::Create(DeskPaths::kScreenMount, m);
    mount->transform()->SetLocalPosition({0, kScreenHeight + model.camYDelta, kScreenDepth});
    mount->transform()->SetLocalEulerAngles({kScreenPitch, 0, 0});
    // In the mount's tilted space the player is on the negative z side. The housing's front is at
    // 0.005, then come the glass at -0.001, the idle screen at -0.002 and the working screens at
    // -0.004. The gaps keep the layers from flickering, and a working screen covers the idle one.
    Transform* s = mount->transform();
    float w = kScreenCanvas.x * kScreenScale;
    float h = kScreenCanvas.y * kScreenScale;
    Block(s, "Housing", {0, 0, 0.13f}, {model.width, h + 0.08f, 0.25f}, kGraphite);
    Block(s, "TrimTop", {0, h * 0.5f + 0.045f, 0.05f}, {model.width + 0.01f, 0.02f, 0.1f}, model.accent);
    Block(s, "TrimBottom", {0, -h * 0.5f - 0.045f, 0.05f}, {model.width + 0.01f, 0.02f, 0.1f}, model.accent);
    GameObject* glass = CreatePrimitive(PrimitiveType::Quad, "Glass", s, Color::Hex(0x0B0F1A));
    glass->transform()->SetLocalPosition({0, 0, -0.001f});
    glass->transform()->SetLocalScale({w, h, 1});
    glass->GetComponent<MeshRenderer>()->material().emission = Color::Hex(0x0A1020);
    GameObject* idle = MakeWorldCanvas(s, ObjectPath::Name(DeskPaths::kIdleScreen), kScreenCanvas, kScreenScale);
    idle->transform()->SetLocalPosition({0, 0, -0.002f});
    // Opaque like the station screens, so the renderer keeps no alpha for it.
    UiKit::MakeBackdrop(idle->transform(), "Bg", kScreenBg)->raycastTarget = false;
    Label(idle->transform(), "Name", model.name, 56, model.accent, Centre({0, 30}, {600, 80}), true);
    ExactAmount::ShowNumberIn(Label(idle->transform(), "Limit", "", 34, UiKit::kMuted, Centre({0, -50}, {600, 50})),
                              "交易限额 ${}", model.maxTradeAmount);

    GameObject* bidScreen = BuildBidScreen(s, model);
    GameObject* tradeScreen = BuildTradeScreen(s, model, tier);
    GameObject* taxScreen = BuildTaxScreen(s);
    for (GameObject* screen : {bidScreen, tradeScreen, taxScreen})
      screen->transform()->SetLocalPosition({0, 0, -0.004f});
    tier.screens = {bidScreen, tradeScreen, taxScreen};
    auto* idleSwitch = mount->AddComponent<IdleScreenSwitch>();
    idleSwitch->idle = idle;
    idleSwitch->screens = {bidScreen, tradeScreen, taxScreen};

    GameObject* console = GameObject::Create(DeskPaths::kConsole, m);
    // Unlike the mount, the console ignores camYDelta, so the buttons are at one height on every
    // tier.
    console->transform()->SetLocalPosition({0, 0, -0.16f});
    // The deck's width follows the model but the buttons stay at 0.2 either side. With collars
    // 0.25 wide the deck has to reach 0.325 from the middle, so a model needs a width of about
    // 0.76 or more.
    Block(console->transform(), "Deck", {0, 0.04f, 0}, {model.width * 0.86f, 0.07f, 0.38f}, kGraphite);
    Block(console->transform(), "Edge", {0, 0.04f, -0.2f}, {model.width * 0.86f + 0.01f, 0.07f, 0.02f}, model.accent);
    BuildButton(console->transform(), ObjectPath::Name(DeskPaths::kBuyButton), 0, -0.2f, materials.buy,
                static_cast<int>(i));
    BuildButton(console->transform(), ObjectPath::Name(DeskPaths::kSellButton), 1, 0.2f, materials.sell,
                static_cast<int>(i));
    BuildConsoleLabels(console->transform());

    machine->SetActive(false);
    tier.machine = machine;
    gm.tradeMachines.push_back(tier);
  }
}

}  // namespace Desk
