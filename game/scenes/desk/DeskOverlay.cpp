/*
 * Builds the two flat canvases that lie over the desk: a HUD with the tip, the tutorial, the promo
 * button and the floating trade result, and above it a layer with the gift banner, the flying
 * bills and the settings, review and invest popups. Widgets that wait for an event are created
 * hidden, and pointers to them go to the GameManager or the UIManager, which can then show them.
 * The trade machines have to be built first, since the tip takes a chart from them and the
 * tutorial aims at their buttons. Without a UIManager only the GameManager's parts are made.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TipTutorial.h"
#include "game/core/TutorialScript.h"
#include "game/core/UIManager.h"
#include "game/scenes/bonus/CurrencyGames.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/scenes/desk/SettingsChoices.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/GameSettingsText.h"
#include "game/services/LanguageSwitch.h"
#include "game/services/PayManager.h"
#include "game/trading/GameManager.h"
#include "game/trading/MoneyCollectScript.h"
#include "game/trading/TradeResultText.h"
#include "game/trading/Window_Graph.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace Desk {

namespace {

using Box = UiKit::Box;
using Style = UiKit::ButtonStyle;

constexpr int kHudSorting = 5;     // under the controller's menus
constexpr int kPopupSorting = 20;  // over them

// Binds the method but not the manager. The instance is looked up on each press, so a press
// without one does nothing.
std::function<void()> Call(void (UIManager::*fn)()) {
  return [fn] {
    if (UIManager::instance) (UIManager::instance->*fn)();
  };
}

// Hides a popup and lets the day be started again.
std::function<void()> Close(GameObject* popup) {
  Ref<GameObject> ref(popup);
  // The two checks are separate: a popup that is already gone is skipped, and the manager still
  // gets its SetPopupOff.
  return [ref] {
    if (ref) ref->SetActive(false);
    if (UIManager::instance) UIManager::instance->SetPopupOff();
  };
}

Text* Caption(Transform* parent, const std::string& name, const std::string& text, int size, Color color,
              const Box& box, bool bold = false) {
  Text* t = UiKit::MakeText(parent, name, text, size, color, box, bold);
  t->raycastTarget = false;
  return t;
}

// Returns the root that switches the whole popup on and off, and hands out the panel that callers
// fill, so panel must point at a valid variable. The backdrop is made first to be drawn behind the
// panel, and it fades while the panel pops. The root is switched off last.
GameObject* Popup(Transform* canvas, const std::string& name, Vector2 size, GameObject** panel) {
  GameObject* root = UiKit::MakeGroup(canvas, name);
  PopIn::AttachFade(
      UiKit::MakeBackdrop(root->transform(), PersistentUiPaths::kBackdrop, Color(0, 0, 0, 0.6f))->gameObject());
  *panel = UiKit::MakePanel(root->transform(), PersistentUiPaths::kPanel, {{0, 0}, size});
  PopIn::Attach(*panel);
  root->SetActive(false);
  return root;
}

// The tier the controller will install: the stored "pcselected", when there is such a tier.
int32_t SelectedTier(const GameManager& gm) {
  // A stored 7 with four tiers, or a negative number, gives 0. So does an empty list, where 0 is
  // no valid index either; BuildOverlay tests for that before using it.
  int32_t selected = PlayerPrefs::GetInt("pcselected", 0);
  return selected >= 0 && static_cast<size_t>(selected) < gm.tradeMachines.size() ? selected : 0;
}

// ---- first-day tutorial ----

void BuildTutorial(Transform* hud, UIManager& ui, const GameManager& gm) {
  GameObject* tutorial = UiKit::MakeGroup(hud, ObjectPath::Name(DeskPaths::kTutorial));
  // Fills two lists by step: tutorialTexts gets four prompts and then the closing panel at index
  // 4, while points gets four entries. The closing panel has no button and no point.
  auto* script = tutorial->AddComponent<TutorialScript>();
  const char* steps[] = {"价格低的时候按下买入!", "价格涨高了，按下卖出!", "再次低价买入!", "高价卖出，完成目标!"};
  for (int i = 0; i < 4; ++i) {
    // A prompt is itself a button, so a tap on it moves on through NextTutorialStep.
    Button* panel = UiKit::MakeButton(tutorial->transform(), "Step" + std::to_string(i), steps[i], Style::Secondary,
                                      {{0, 560}, {900, 150}, {0.5f, 0}}, Call(&UIManager::NextTutorialStep));
    PopIn::Attach(panel->gameObject());
    panel->gameObject()->SetActive(false);
    script->tutorialTexts.emplace_back(panel->gameObject());
  }
  GameObject* closing = UiKit::MakePanel(tutorial->transform(), "Closing", {{0, 0}, {900, 260}}, UiKit::kPanel);
  Caption(closing->transform(), "Title", "太棒了!", UiKit::kTitle, UiKit::kGold, {{0, 50}, {860, 90}}, true);
  Caption(closing->transform(), "Body", "低买高卖，赚够目标就能过关", UiKit::kBody, UiKit::kText,
          {{0, -45}, {860, 70}});
  PopIn::Attach(closing);
  closing->SetActive(false);
  script->tutorialTexts.emplace_back(closing);

  // The finger points up at the buy and sell buttons as the trade view shows them, from below
  // and outside each one, so it covers neither the step's text above nor the button's label.
  const std::string machine = DeskPaths::TradeMachine(SelectedTier(gm));
  GameObject* buy = GameObject::Find(DeskPaths::Under(machine, DeskPaths::kBuyButtonHolder));
  GameObject* sell = GameObject::Find(DeskPaths::Under(machine, DeskPaths::kSellButtonHolder));
  for (int i = 0; i < 4; ++i) {
    GameObject* target = (i % 2 == 0) ? buy : sell;
    // Even steps are buys and odd ones sells. A holder that is not found gives a fixed spot
    // instead of a null access.
    Vector2 p = target ? TradeViewScreenPoint(target->transform()->position()) : Vector2{540, 400};
    const float outside = (i % 2 == 0) ? -55.0f : 55.0f;
    // The projected point counts from the lower left of the screen, hence the {0, 0} anchor. A buy
    // button at (300, 500) puts the point at (245, 405), and a sell button at (700, 500) puts it
    // at (755, 405).
    GameObject* point = UiKit::MakeGroup(tutorial->transform(), "Point" + std::to_string(i),
                                         {{p.x + outside, p.y - 95}, {10, 10}, {0, 0}, {0.5f, 0.5f}});
    script->points.emplace_back(point->transform()->AsRect());
  }
  Sprite finger;
  finger.kind = SpriteKind::Finger;
  Image* hand =
      UiKit::MakeImage(tutorial->transform(), "Finger", finger, Color::white(), {{540, 500}, {170, 170}, {0, 0}});
  hand->gameObject()->SetActive(false);
  script->finger = hand->rectTransform();
  tutorial->SetActive(false);
  ui.tutorialScript = script;
}

// The tip shown on the first day when the scripted tutorial is off.
GameObject* BuildTip(Transform* hud, Window_Graph* graph) {
  // The tip takes the same place as the tutorial's prompts, 560 from the bottom, so the two are
  // not meant to show together. graph is null when there are no machines.
  GameObject* tip = UiKit::MakePanel(hud, ObjectPath::Name(DeskPaths::kTutorialTip), {{0, 560}, {920, 220}, {0.5f, 0}},
                                     UiKit::kPanel);
  tip->GetComponent<Image>()->raycastTarget = false;
  Caption(tip->transform(), "Title", "小提示", UiKit::kBody, UiKit::kGold, {{0, 50}, {860, 60}}, true);
  Caption(tip->transform(), "Body", "价格低时买入，价格高时卖出!", UiKit::kBody, UiKit::kText, {{0, -30}, {860, 70}});
  PopIn::Attach(tip);
  auto* timer = tip->AddComponent<TipTutorial>();
  timer->graph = graph;
  tip->SetActive(false);
  return tip;
}

// ---- settings with the adjustment panel ----

InputField* Field(Transform* parent, const std::string& name, const std::string& hint, float y) {
  // The panel is the touch area. Text and hint share one box, so typing appears where the hint
  // stood, and as Captions neither of them takes the tap away from the field.
  GameObject* go = UiKit::MakePanel(parent, name, {{0, y}, {760, 110}}, UiKit::kBackground);
  auto* field = go->AddComponent<InputField>();
  Text* text = Caption(go->transform(), "Text", "", UiKit::kBody, UiKit::kText, {{0, 0}, {720, 100}});
  Text* placeholder = Caption(go->transform(), "Placeholder", hint, UiKit::kBody, UiKit::kMuted, {{0, 0}, {720, 100}});
  field->textComponent = text;
  field->placeholder = placeholder;
  return field;
}

void BuildSettings(Transform* popups, UIManager& ui) {
  GameObject* panel = nullptr;
  // The adjustment fields take the lower half only in debug builds; otherwise the panel is shorter.
  bool debug = GameManager::ComputeGameDebugText();
  GameObject* settings =
      Popup(popups, ObjectPath::Name(DeskPaths::kSettings), {940, debug ? 1760.0f : 1100.0f}, &panel);
  Transform* p = panel->transform();
  Caption(p, ObjectPath::Name(DeskPaths::kSettingsTitle), "设置", UiKit::kTitle, UiKit::kText,
          {{0, -90}, {880, 100}, {0.5f, 1}}, true);
  Button* haptics = UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsVibration), "震动  开", Style::Secondary,
                                      {{-220, -250}, {420, 140}, {0.5f, 1}}, Call(&UIManager::ToggleHaptics));
  // The caption is a child that MakeButton created, so it is fetched by name; UIManager keeps it
  // to be able to reword it.
  ui.hapticSettingText = haptics->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
  Button* music = UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsMusic), "音乐 开", Style::Secondary,
                                    {{220, -250}, {420, 140}, {0.5f, 1}}, [] {
                                      if (AudioSourceManager::Inst) AudioSourceManager::Inst->SetMusicBut();
                                    });
  // MusicText is set before SetM is called, so the manager already has this caption by then. With
  // no manager at this point the button keeps the wording given above, and a press checks again
  // for one.
  if (AudioSourceManager::Inst) {
    AudioSourceManager::Inst->MusicText =
        music->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
    AudioSourceManager::Inst->SetM();
  }
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsPrivacy), "隐私政策", Style::Secondary,
                    {{0, -410}, {640, 140}, {0.5f, 1}}, Call(&UIManager::Privacy));

  // The button names the language shown; a press shows the other one at once.
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsLanguage), "语言：中文", Style::Secondary,
                    {{0, -570}, {640, 140}, {0.5f, 1}}, [] { LanguageSwitch::Choose(LanguageSwitch::Offered()); });
  Caption(p, ObjectPath::Name(DeskPaths::kSettingsLanguageNote), "点击切换语言，立即生效", UiKit::kCaption,
          UiKit::kMuted, {{0, -680}, {860, 50}, {0.5f, 1}});

  // Vibration and music share a row, and so do the ads switch and the new game.
  BuildSettingsChoices(p, popups, settings, -790);

  // Outside debug builds its fields hide on their first frame; until then they sit below Close,
  // clear of every button.
  GameObject* adjust = UiKit::MakeGroup(p, ObjectPath::Name(DeskPaths::kSettingsAdjust),
                                        {{0, debug ? -870.0f : -1300.0f}, {860, 420}, {0.5f, 1}, {0.5f, 1}});
  // The fields are created in both modes; debug has only moved their group. They are 110 tall and
  // 130 apart, which leaves 20 between them.
  auto* panelScript = adjust->AddComponent<GameSettingsText>();
  panelScript->Gold = Field(adjust->transform(), "Gold", "添加钞票", 150);
  panelScript->Gold1 = Field(adjust->transform(), "Gold1", "设置金币", 20);
  panelScript->Day = Field(adjust->transform(), "Day", "设置天数", -110);

  // The currency mini-games, which no day leads to, for testing them.
  if (debug)
    UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsMiniGames), "小游戏", Style::Secondary,
                      {{0, 260}, {640, 140}, {0.5f, 0}}, settings, [settings] {
                        settings->SetActive(false);
                        CurrencyGames::OpenPicker();
                      });
  // Anchored to the lower edge, so it keeps its distance of 90 whether the panel is 1760 or 1100
  // tall.
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kSettingsClose), "关闭", Style::Primary,
                    {{0, 90}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, Close(settings));
  ui.settingObject = settings;
}

// ---- review prompt ----

void BuildReview(Transform* popups, UIManager& ui) {
  GameObject* panel = nullptr;
  GameObject* review = Popup(popups, ObjectPath::Name(DeskPaths::kReview), {940, 900}, &panel);
  Transform* p = panel->transform();
  Caption(p, "Title", "喜欢这个游戏吗?", UiKit::kTitle, UiKit::kText, {{0, -100}, {880, 100}, {0.5f, 1}}, true);
  Caption(p, "Body", "给我们打个分吧", UiKit::kBody, UiKit::kMuted, {{0, -200}, {880, 70}, {0.5f, 1}});
  Sprite star;
  star.kind = SpriteKind::Star;
  // Emptied first so that a second build would not leave old stars at the front; entry i has to be
  // star i + 1.
  ui.starsLit.clear();
  for (int i = 0; i < 5; ++i) {
    float x = -320 + 160.0f * static_cast<float>(i);
    int stars = i + 1;
    Button* b = UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::ReviewStar(stars)), "", Style::Secondary,
                                  {{x, 40}, {140, 140}}, [stars] {
                                    if (UIManager::instance) UIManager::instance->StarCount(stars);
                                  });
    // The button's own plate turns invisible and the star images stand in for it. Lit lies over
    // Off at the same size, so showing or hiding Lit alone changes the star.
    b->gameObject()->GetComponent<Image>()->color = Color(0, 0, 0, 0);
    UiKit::MakeImage(b->transform(), "Off", star, UiKit::kPanelEdge, {{0, 0}, {120, 120}});
    Image* lit = UiKit::MakeImage(b->transform(), "Lit", star, UiKit::kGold, {{0, 0}, {120, 120}});
    lit->gameObject()->SetActive(false);
    ui.starsLit.emplace_back(lit->gameObject());
  }
  Button* rate = UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kReviewRate), "评分", Style::Primary,
                                   {{0, 250}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}},
                                   Call(&UIManager::RateButton));
  // The button starts disabled; whoever holds ui.rateButton decides when rating is allowed.
  rate->SetInteractable(false);
  ui.rateButton = rate;
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kReviewLater), "以后再说", Style::Secondary,
                    {{0, 90}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, Close(review));
  ui.reviewMenuObject = review;
}

// ---- invest menu: the rent-paying kinds, each with its mark ----

void BuildInvest(Transform* popups, UIManager& ui) {
  GameObject* panel = nullptr;
  GameObject* invest = Popup(popups, ObjectPath::Name(DeskPaths::kInvest), {940, 1100}, &panel);
  Transform* p = panel->transform();
  Caption(p, "Title", "投资", UiKit::kTitle, UiKit::kText, {{0, -90}, {880, 100}, {0.5f, 1}}, true);
  Caption(p, "Body", "房产、游艇和飞机每周收取租金", UiKit::kBody, UiKit::kMuted, {{0, -185}, {880, 70}, {0.5f, 1}});
  // Keeps a button's path, caption and action in one row. The order also decides the index in
  // rentExclamations: 0 for property, 1 for boats, 2 for planes.
  struct Kind {
    const char* path;
    const char* label;
    std::function<void()> open;
  };
  const Kind kinds[] = {
      // The lots for rent are in the city view.
      {DeskPaths::kInvestRealEstate, "房产", Call(&UIManager::OpenCityView)},
      {DeskPaths::kInvestBoats, "游艇", Call(&UIManager::OpenBoatShop)},
      {DeskPaths::kInvestPlanes, "飞机", Call(&UIManager::OpenPlaneShop)},
  };
  ui.rentExclamations.clear();
  // Buttons start at -300 and step by 180, so with a height of 150 they leave 30 between them. The
  // bound is a plain 3, so a new row in kinds needs it raised.
  for (int i = 0; i < 3; ++i) {
    Button* b = UiKit::MakeButton(p, ObjectPath::Name(kinds[i].path), kinds[i].label, Style::Secondary,
                                  {{0, -300 - 180.0f * static_cast<float>(i)}, {700, 150}, {0.5f, 1}}, kinds[i].open);
    GameObject* mark = UiKit::MakeMarker(b->transform(), PersistentUiPaths::kMark, {-20, -20});
    mark->SetActive(false);
    ui.rentExclamations.emplace_back(mark);
  }
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kInvestClose), "关闭", Style::Primary,
                    {{0, 90}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, Close(invest));
  ui.investObject = invest;
}

// The floating result of each sale, and the bills that fly to the money counter.
void BuildMoneyEffects(Transform* hud, Transform* popups, UIManager& ui) {
  Text* result = UiKit::MakeText(hud, ObjectPath::Name(DeskPaths::kTradeResult), "", UiKit::kNumber, UiKit::kGreen,
                                 {{0, 720}, {800, 96}, {0.5f, 0}}, true);
  // The text floats over the desk, so it must not catch presses meant for what lies below.
  result->raycastTarget = false;
  result->outline = true;
  result->wrap = false;
  auto* floating = result->gameObject()->AddComponent<TradeResultText>();
  floating->text = result;
  ui.tradeResult = floating;

  // The bills go on the popup canvas, which puts them above the HUD and its trade result.
  GameObject* burst = UiKit::MakeGroup(popups, ObjectPath::Name(DeskPaths::kMoneyCollect), {{0, 0}, {10, 10}});
  auto* collect = burst->AddComponent<MoneyCollectScript>();
  Sprite bill;
  bill.kind = SpriteKind::Bill;
  Image* model = UiKit::MakeImage(burst->transform(), "MoneyImage", bill, Color::white(), {{0, 0}, {150, 76}});
  model->gameObject()->SetActive(false);
  collect->moneyImage = model;
  for (const char* label : {"$100", "$500", "$1000"}) {
    // One Sprite is relabelled and a copy stored each time, so the entries are independent,
    // ordered from the smallest bill to the largest.
    bill.label = label;
    collect->sprites.push_back(bill);
  }
  // The money bar has to exist by now for the bills to get a destination; without it this function
  // leaves the target as it was.
  if (GameObject* bar = GameObject::Find(PersistentUiPaths::kMoneyBarIcon))
    collect->target = bar->transform()->AsRect();
  ui.moneyCollectScript = collect;
}

}  // namespace

void BuildOverlay(GameManager& gm) {
  GameObject* hud = UiKit::MakeCanvas(DeskPaths::kHud, kHudSorting);
  GameObject* popups = UiKit::MakeCanvas(DeskPaths::kPopups, kPopupSorting);

  int32_t selected = SelectedTier(gm);
  GameObject* tip =
      BuildTip(hud->transform(),
               gm.tradeMachines.empty() ? nullptr : gm.tradeMachines[static_cast<size_t>(selected)].graph.Get());
  // The tip's timer follows the selected tier's chart, but the tip itself goes to the chart of
  // every tier that has one, so a different machine can reach it too.
  for (auto& tier : gm.tradeMachines)
    if (tier.graph) tier.graph->TutorialTip = tip;

  Button* promo = UiKit::MakeIconButton(hud->transform(), ObjectPath::Name(DeskPaths::kXPromo), kIconGift, "更多游戏",
                                        {{UiKit::kEdge + 110, 600}, {140, 140}, {0, 0}, {0.5f, 0.5f}},
                                        [] { Oru::PayManager::Instance().OpenMoreGame(); });
  gm.xPromo = promo->gameObject();

  GameObject* gift = UiKit::MakeGroup(popups->transform(), ObjectPath::Name(DeskPaths::kGiftCanvas));
  GameObject* banner = UiKit::MakePanel(gift->transform(), "Banner", {{0, -300}, {900, 160}, {0.5f, 1}}, UiKit::kPanel);
  PopIn::Attach(banner);
  Caption(banner->transform(), "Text", "恭喜获得礼物!", UiKit::kTitle, UiKit::kGold, {{0, 0}, {860, 140}}, true);
  gift->SetActive(false);
  gm.giftCanvas = gift;

  UIManager* ui = UIManager::instance;
  // What was stored in gm above stays in place; the parts from here on need the manager to hold
  // their pointers.
  if (!ui) return;
  // Later children of a canvas are drawn over earlier ones, so the bills fly beneath the three
  // popups built after them.
  BuildMoneyEffects(hud->transform(), popups->transform(), *ui);
  BuildTutorial(hud->transform(), *ui, gm);
  BuildSettings(popups->transform(), *ui);
  BuildReview(popups->transform(), *ui);
  BuildInvest(popups->transform(), *ui);
}

}  // namespace Desk
