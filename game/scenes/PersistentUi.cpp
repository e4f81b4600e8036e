/*
 * Builds the game's shared canvas in code: start menu, day menu, result window, popups, counter
 * bars and gift window, plus the fader on a canvas of its own. It is construction only: the parts
 * are stored in fields of UIManager, DashboardManager and BitcoinManager, which sit together on
 * the canvas root. Presses go back to UIManager through its static instance, as a plain method
 * call or as a request for a rewarded ad with its reason. The order matters: components come
 * before the menus that look them up, menus are pushed by index, and sibling order decides what
 * draws on top.
 */
#include "game/scenes/PersistentUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/SpinTheWheel.h"
#include "game/possessions/StatItem.h"
#include "game/scenes/GiftWindowUi.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/services/AdButtonActivator.h"
#include "game/trading/GameManager.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"
#include "game/ui/WorldAnchor.h"

using namespace engine;

namespace {

using Box = UiKit::Box;
using Style = UiKit::ButtonStyle;
using P = PersistentUiPaths;
std::string Name(std::string_view path) { return ObjectPath::Name(path); }

// The start menu's buttons and the bars are the kit's: their children carry the kit's names.
static_assert(std::string_view(P::kIcon) == UiKit::kIconName);
// Wrapped in string_view so that the characters are compared, not two pointers. Code that finds
// these children by path depends on the match, and a rename on one side stops the build here.
static_assert(std::string_view(P::kCaption) == UiKit::kCaptionName);

// Every button reaches the controller through its instance, so a stale object can never be
// called.
std::function<void()> Call(void (UIManager::*fn)()) {
  // Captures the member pointer alone and looks the instance up at each press; with no controller
  // the press does nothing. It fits methods without arguments, so calls that pass a reason or a
  // choice write their own lambda.
  return [fn] {
    if (UIManager::instance) (UIManager::instance->*fn)();
  };
}

Sprite Icon(int kind) {
  Sprite s;
  s.kind = SpriteKind::Icon;
  s.variant = kind;
  return s;
}

// A bar at the top: an icon disc and a bold number.
Text* MakeCounterBar(Transform* parent, const std::string& name, int icon, Color iconColor, const Box& box,
                     Ref<GameObject>& out) {
  GameObject* bar = UiKit::MakePanel(parent, name, box);
  // A corner radius of half the height gives the bar round ends: 55 for a bar 110 high.
  bar->GetComponent<Image>()->sprite = UiKit::Rounded(box.size.y * 0.5f, 2);
  bar->GetComponent<Image>()->raycastTarget = false;
  // The icon is 8 smaller than the bar on each side. In the 500 by 110 money bar it is 94 wide,
  // the number starts at 94 + 28 = 122 and gets 500 - 94 - 48 = 358, so it ends 20 before the
  // bar's right end.
  const float side = box.size.y - 16;
  UiKit::MakeImage(bar->transform(), Name(P::kMoneyBarIcon), Icon(icon), iconColor,
                   {{8 + side / 2, 0}, {side, side}, {0, 0.5f}});
  Text* t = UiKit::MakeText(bar->transform(), Name(P::kMoneyBarAmount), "", UiKit::kNumber, UiKit::kText,
                            {{side + 28, 0}, {box.size.x - side - 48, box.size.y}, {0, 0.5f}, {0, 0.5f}}, true,
                            TextAnchor::MiddleLeft);
  // With wrapping off and best fit on, a long amount shrinks to stay on one line instead of
  // breaking into two.
  t->wrap = false;
  t->bestFit = true;
  out = bar;
  return t;
}

// A label on the left and a bold value on the right of a result row.
Text* MakeRow(Transform* parent, const std::string& name, const std::string& label, float y,
              Text** labelOut = nullptr) {
  GameObject* row = UiKit::MakeGroup(parent, name, {{0, y}, {820, 110}, {0.5f, 1}});
  Text* l = UiKit::MakeText(row->transform(), "Label", label, UiKit::kBody, UiKit::kMuted,
                            {{0, 0}, {400, 110}, {0, 0.5f}, {0, 0.5f}}, false, TextAnchor::MiddleLeft);
  // Optional: the rows whose caption is changed or recoloured later ask for the label, the others
  // pass nothing.
  if (labelOut) *labelOut = l;
  // The value takes 420 of the row's 820 and the label 400, so the two meet without overlapping.
  // The value child has the same name in each row and is told apart by the row's own name.
  Text* v = UiKit::MakeText(row->transform(), Name(P::kTotalValue), "$0", UiKit::kNumber, UiKit::kText,
                            {{0, 0}, {420, 110}, {1, 0.5f}, {1, 0.5f}}, true, TextAnchor::MiddleRight);
  v->wrap = false;
  v->bestFit = true;
  return v;
}

// A rewarded offer's button shows only while its ad can be played.
// An offer that plays an ad wears the ad mark at its left.
void MarkRewarded(Button* b, UIManager::RewardedAds reason) {
  b->gameObject()->AddComponent<AdButtonActivator>()->AdType = reason;
  // A button that already has a child of this name keeps it and gets no second mark, as with the
  // rent offer, whose icon is made before this call.
  if (!b->transform()->Find(P::kAdIcon))
    UiKit::MakeImage(b->transform(), P::kAdIcon, Icon(kIconAd), UiKit::kText, {{50, 0}, {64, 64}, {0, 0.5f}});
}

// A modal popup: a dimmed backdrop that takes presses and a panel in the middle that pops in,
// unless the controller gives the panel a motion of its own.
GameObject* MakePopup(Transform* parent, const std::string& name, Vector2 size, GameObject** panelOut,
                      bool popIn = true) {
  GameObject* root = UiKit::MakeGroup(parent, name);
  PopIn::AttachFade(UiKit::MakeBackdrop(root->transform(), P::kBackdrop, Color(0, 0, 0, 0.6f))->gameObject());
  // Comes after the backdrop so that it draws over it and is child 1 of the root. The controller
  // scales the rent window's panel by that child number, so nothing may be inserted between the
  // two.
  GameObject* panel = UiKit::MakePanel(root->transform(), P::kPanel, {{0, 0}, size});
  if (popIn) PopIn::Attach(panel);
  if (panelOut) *panelOut = panel;
  // The popup is returned hidden, and callers fill its panel in that state, so nothing half built
  // is seen.
  root->SetActive(false);
  return root;
}

void BuildStartMenu(UIManager& ui, Transform* canvas) {
  GameObject* start = UiKit::MakeGroup(canvas, ObjectPath::Name(PersistentUiPaths::kStart));
  Transform* s = start->transform();

  // Week and day bar under the day title.
  GameObject* dayBar = UiKit::MakeGroup(s, Name(P::kDayBar), {{0, -400}, {900, 120}, {0.5f, 1}});
  ui.weekText = UiKit::MakeText(dayBar->transform(), "Week", "", UiKit::kBody, UiKit::kMuted,
                                {{0, 0}, {220, 120}, {0, 0.5f}, {0, 0.5f}}, true, TextAnchor::MiddleLeft);
  Image* track = UiKit::MakeImage(dayBar->transform(), Name(P::kDayBarTrack), UiKit::Rounded(20, 2), UiKit::kPanel,
                                  {{230, 0}, {520, 44}, {0, 0.5f}, {0, 0.5f}});
  Image* fill = UiKit::MakeImage(track->transform(), Name(P::kDayBarFill), UiKit::Rounded(20, 0), UiKit::kGold,
                                 {{0, 0}, {520, 44}});
  // The fill has the track's full size and shows a part of itself: fillAmount has an effect only
  // with the Filled type. At 0 the bar starts empty, and 0.5 would show 260 of the 520.
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  ui.dayBarFill = fill;
  Image* shop = UiKit::MakeImage(dayBar->transform(), "ShopImage", Icon(kIconShop), UiKit::kGold,
                                 {{-20, 0}, {96, 96}, {1, 0.5f}, {1, 0.5f}});
  ui.shopImage = shop->gameObject();

  // The two columns of navigation buttons.
  struct Nav {
    // Kept as a bare pointer from Leaf(...).data(), which works only while Leaf returns a view
    // reaching to the end of a string literal. A view cut off earlier would lose its terminator,
    // and a temporary string would leave the pointer dangling.
    const char* name;
    int icon;
    const char* caption;
    void (UIManager::*fn)();
  };
  const Nav left[] = {
      {ObjectPath::Leaf(PersistentUiPaths::kHome).data(), kIconHome, "家", &UIManager::GoHome},
      {ObjectPath::Leaf(PersistentUiPaths::kCity).data(), kIconCity, "城市", &UIManager::OpenCityView},
      {ObjectPath::Leaf(PersistentUiPaths::kMining).data(), kIconBitcoin, "矿场", &UIManager::OpenBitcoinShop}};
  const Nav right[] = {
      {ObjectPath::Leaf(PersistentUiPaths::kUpgrade).data(), kIconArrowUp, "升级", &UIManager::OpenUpgradeShop},
      {ObjectPath::Leaf(PersistentUiPaths::kStats).data(), kIconChart, "统计", &UIManager::OpenStats},
      {ObjectPath::Leaf(PersistentUiPaths::kInvest).data(), kIconCoin, "投资", &UIManager::OpenInvestMenu},
      {ObjectPath::Leaf(PersistentUiPaths::kSettings).data(), kIconSettings, "设置", &UIManager::OpenSettings}};
  // Offsets down from the top edge: the left column sits at -560, -750 and -940, and the right one
  // adds a fourth button at -1130.
  constexpr float kTop = -560, kStep = 190;
  // Found on the canvas root, so Build has to add the DashboardManager before it calls this
  // function.
  DashboardManager* dashboard = ui.gameObject()->GetComponent<DashboardManager>();
  // The catalogue's marks sit on the buttons that lead to what can be bought.
  auto mark = [dashboard](Button* b, const std::string& name) {
    GameObject* m = UiKit::MakeMarker(b->transform(), P::kMark, {-6, -6});
    m->SetActive(false);
    if (!dashboard) return;
    // Each match hands the marker to the dashboard field that switches it: home carries the shop's
    // mark and invest that of real estate. City, stats and settings match nothing, so their
    // markers are made but stay hidden and unassigned.
    if (name == ObjectPath::Leaf(PersistentUiPaths::kHome)) dashboard->exclamationShop = m;
    if (name == ObjectPath::Leaf(PersistentUiPaths::kInvest)) dashboard->exclamationRealEstate = m;
    if (name == ObjectPath::Leaf(PersistentUiPaths::kUpgrade)) dashboard->exclamationPCUpgrade = m;
    if (name == ObjectPath::Leaf(PersistentUiPaths::kMining)) dashboard->exclamationBitcoin = m;
  };
  float y = kTop;
  for (const Nav& n : left) {
    Button* b =
        UiKit::MakeIconButton(s, n.name, n.icon, n.caption, {{UiKit::kEdge + 100, y}, {120, 120}, {0, 1}}, Call(n.fn));
    // The list takes both columns, left first, so the controller can treat the navigation buttons
    // as one group. The pop-in loop further down also runs over it and must therefore come after
    // both loops.
    ui.otherButtons.push_back(b->gameObject());
    mark(b, n.name);
    y -= kStep;
  }
  y = kTop;
  for (const Nav& n : right) {
    Button* b =
        UiKit::MakeIconButton(s, n.name, n.icon, n.caption, {{-UiKit::kEdge - 100, y}, {120, 120}, {1, 1}}, Call(n.fn));
    ui.otherButtons.push_back(b->gameObject());
    mark(b, n.name);
    y -= kStep;
  }

  // The free-money offer and the bonus-level replay sit above the play button.
  Button* free = UiKit::MakeButton(s, ObjectPath::Name(PersistentUiPaths::kGetFreeMoney), "", Style::Buy,
                                   {{0, 500}, {520, 130}, {0.5f, 0}}, [] {
                                     if (UIManager::instance)
                                       UIManager::instance->ShowRewarded(UIManager::RewardedAds::StoreCoins);
                                   });
  ui.getFreeMoney = free->gameObject();
  PopIn::Attach(free->gameObject());
  // The button is made with an empty caption; the controller gets the label itself so that it can
  // write the offer's text. The child is found by the name the kit gives it.
  ui.freeMoneyText = free->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
  free->gameObject()->SetActive(false);
  Button* repeat = UiKit::MakeButton(s, Name(P::kRepeatBonusLevel), "再玩一次", Style::Secondary,
                                     {{0, 660}, {UiKit::kButtonWidth, 130}, {0.5f, 0}}, [] {
                                       if (UIManager::instance)
                                         UIManager::instance->ShowRewarded(UIManager::RewardedAds::RepeatMini);
                                     });
  ui.repeatBonusLevel = repeat->gameObject();
  PopIn::Attach(repeat->gameObject());
  MarkRewarded(repeat, UIManager::RewardedAds::RepeatMini);
  repeat->gameObject()->SetActive(false);

  Button* play = UiKit::MakeButton(s, ObjectPath::Name(PersistentUiPaths::kPlay), "开始交易", Style::Primary,
                                   {{0, 260}, {640, 190}, {0.5f, 0}}, Call(&UIManager::PlayGame));
  // The menu's buttons pop in each time the menu comes back.
  PopIn::Attach(play->gameObject());
  for (auto& b : ui.otherButtons) PopIn::Attach(b.Get());

  // The weekend's rent window: child 1 is the panel that pops up (the controller scales it).
  GameObject* rentPanel = nullptr;
  // The false leaves PopIn off the panel, because two motions would otherwise both write its
  // scale. The backdrop still fades in.
  GameObject* rent = MakePopup(s, Name(P::kRentMenu), {860, 760}, &rentPanel, false);
  UiKit::MakeText(rentPanel->transform(), "Title", "周末收租", UiKit::kTitle, UiKit::kText,
                  {{0, -100}, {800, 100}, {0.5f, 1}}, true);
  ui.rentCollectAmount =
      UiKit::MakeText(rentPanel->transform(), "Amount", "$0", 96, UiKit::kGold, {{0, 40}, {800, 140}}, true);
  Button* more = UiKit::MakeButton(rentPanel->transform(), Name(P::kRentCollectMore), "领取 1.3 倍", Style::Buy,
                                   {{0, 270}, {UiKit::kButtonWidth + 100, UiKit::kButtonHeight}, {0.5f, 0}}, [] {
                                     if (UIManager::instance)
                                       UIManager::instance->ShowRewarded(UIManager::RewardedAds::RentIncrease);
                                   });
  // Made before MarkRewarded, whose check for a child of this name then leaves the button with a
  // single mark.
  UiKit::MakeImage(more->transform(), P::kAdIcon, Icon(kIconAd), UiKit::kText, {{50, 0}, {64, 64}, {0, 0.5f}});
  MarkRewarded(more, UIManager::RewardedAds::RentIncrease);
  UiKit::MakeButton(rentPanel->transform(), Name(P::kRentCollect), "收取", Style::Primary,
                    {{0, 110}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}},
                    Call(&UIManager::CollectWeeklyIncome));
  ui.rentWindow = rent;

  GameObject* collectPanel = nullptr;
  MakePopup(s, Name(P::kRentCollectPanel), {860, 600}, &collectPanel);
  UiKit::MakeText(collectPanel->transform(), "Title", "本周租金已到账", UiKit::kTitle, UiKit::kText,
                  {{0, 40}, {800, 120}}, true);

  // The push order fixes the menu numbers: the start menu is 0, the gameplay menu 1 and the result
  // window 2 and 3. Build has to keep calling the three builders in that order.
  ui.menus.push_back(start);
}

// The day's menu: goal bar, holding bar and progress bar stacked below the top edge, and the stop
// hint near the bottom. Each of these starts hidden inside the menu, so showing the menu alone
// brings up none of them; the controller gets every object to switch it when its moment comes.
void BuildGameplayMenu(UIManager& ui, Transform* canvas) {
  GameObject* play = UiKit::MakeGroup(canvas, Name(P::kGameplay));
  Transform* g = play->transform();

  GameObject* target = UiKit::MakePanel(g, Name(P::kTargetBar), {{0, -235}, {940, 120}, {0.5f, 1}});
  // The bars only show numbers, so they let presses through to the game behind them.
  target->GetComponent<Image>()->raycastTarget = false;
  ui.targetText = UiKit::MakeText(target->transform(), Name(P::kTargetBarText), "赚取 $0 收益!", 56, UiKit::kGold,
                                  {{0, 0}, {900, 120}}, true);
  ui.targetTextBar = target;
  target->SetActive(false);
  // The day's goal and the station bars come up with the day and the stations: they pop in.
  PopIn::Attach(target);

  GameObject* bid = UiKit::MakePanel(g, Name(P::kBidBar), {{0, -370}, {620, 110}, {0.5f, 1}});
  bid->GetComponent<Image>()->raycastTarget = false;
  ui.bidText = UiKit::MakeText(bid->transform(), Name(P::kBidBarText), "持有:$0", UiKit::kNumber, UiKit::kText,
                               {{0, 0}, {600, 110}}, true);
  ui.bidBar = bid;
  bid->SetActive(false);
  PopIn::Attach(bid);

  GameObject* fillBar = UiKit::MakePanel(g, Name(P::kFillBar), {{0, -510}, {860, 120}, {0.5f, 1}});
  fillBar->GetComponent<Image>()->raycastTarget = false;
  Image* track = UiKit::MakeImage(fillBar->transform(), "Track", UiKit::Rounded(18, 0), UiKit::kBackground,
                                  {{0, 18}, {800, 36}, {0.5f, 0}, {0.5f, 0}});
  Image* fill = UiKit::MakeImage(track->transform(), "Fill", UiKit::Rounded(18, 0), UiKit::kGreen, {{0, 0}, {800, 36}});
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  ui.fillImage = fill;
  // The text lies in the upper part of the bar and the track in the lower: one is anchored to the
  // top edge, the other to the bottom.
  ui.profitText = UiKit::MakeText(fillBar->transform(), "Profit", "目标:+$0/0", UiKit::kBody, UiKit::kText,
                                  {{0, -8}, {800, 60}, {0.5f, 1}, {0.5f, 1}}, true);
  ui.FillBar = fillBar;
  fillBar->SetActive(false);
  PopIn::Attach(fillBar);

  Text* stop = UiKit::MakeText(g, Name(P::kTaxStopText), "点击按钮停止!", UiKit::kBody, UiKit::kGold,
                               {{0, 620}, {900, 80}, {0.5f, 0}}, true);
  stop->outline = true;
  // The hint sits under the tax screen and travels with it while the camera swings there.
  auto* follow = stop->gameObject()->AddComponent<WorldAnchor>();
  follow->worldPoint = [](Vector3& out) {
    // Looked up at each call, not captured: the GameManager belongs to the Gameplay scene, while
    // this hint lives on the shared canvas and would otherwise hold on to a controller that is
    // gone.
    GameManager* gm = GameManager::instance;
    // The size is tested before the index, so screens[2], the third screen, is read only when it
    // exists. Returning false tells the anchor that there is no point to follow.
    if (!gm || gm->screens.size() < 3 || !gm->screens[2]) return false;
    RectTransform* rt = gm->screens[2]->transform()->AsRect();
    if (!rt) return false;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // GetWorldCorners fills the array from the bottom left clockwise, so 0 is the bottom left and
    // 3 the bottom right, and their mean is the middle between them.
    out = (c[0] + c[3]) * 0.5f;  // the bottom edge's middle
    return true;
  };
  // Puts the hint 50 below the projected edge, so it does not touch the screen it belongs to.
  follow->screenOffset = {0, -50};
  ui.TaxStopText = stop->gameObject();
  stop->gameObject()->SetActive(false);

  ui.menus.push_back(play);
}

// One window serves a won and a lost day, and the controller changes its band, texts and buttons.
// The rows are 110 high and follow at steps of 120, which leaves a gap of 10; a new row needs the
// divider, the total and the buttons moved with it.
void BuildResultWindow(UIManager& ui, Transform* canvas) {
  GameObject* result = UiKit::MakeGroup(canvas, ObjectPath::Name(PersistentUiPaths::kResult));
  PopIn::AttachFade(UiKit::MakeBackdrop(result->transform(), P::kBackdrop, Color(0, 0, 0, 0.55f))->gameObject());
  GameObject* panel =
      UiKit::MakePanel(result->transform(), ObjectPath::Name(PersistentUiPaths::kResultPanel), {{0, -40}, {960, 1320}});
  PopIn::Attach(panel);
  Transform* p = panel->transform();

  Image* band = UiKit::MakeImage(p, Name(P::kResultBand), UiKit::Rounded(24, 0), UiKit::kGreen,
                                 {{0, 0}, {960, 170}, {0.5f, 1}, {0.5f, 1}});
  ui.bandImage = band;
  // Green comes first and red second, and the band starts with the first, in keeping with the
  // title it is built with. Code that picks a colour by index depends on this order.
  ui.bandColors = {UiKit::kGreen, UiKit::kRed};
  ui.completedFailed = UiKit::MakeText(band->transform(), Name(P::kResultTitle), "成功!", UiKit::kTitle, UiKit::kText,
                                       {{0, 0}, {900, 170}}, true);
  ui.dayText = UiKit::MakeText(p, "Day", "第1天 ", UiKit::kBody, UiKit::kMuted, {{0, -210}, {800, 70}, {0.5f, 1}});

  ui.tradeProfitText = MakeRow(p, Name(P::kTradeProfit), "交易收益", -290);
  ui.biddingAmountText = MakeRow(p, "Bid", "本金", -410);
  Text* header = nullptr;
  // The caption of this row is handed over along with its amount, since the same row can stand for
  // tax or exchange.
  ui.taxAmount = MakeRow(p, "TaxExchange", "收益", -530, &header);
  ui.taxExchangeHeaderText = header;
  UiKit::MakeImage(p, "Divider", Sprite{}, UiKit::kPanelEdge, {{0, -665}, {820, 4}, {0.5f, 1}});
  Text* totalLabel = nullptr;
  ui.totalProfitText = MakeRow(p, Name(P::kTotal), "总收益", -690, &totalLabel);
  // Lifts the total above the other rows: a larger number than MakeRow's default, and a label in
  // the full text colour instead of the muted one.
  ui.totalProfitText->fontSize = 80;
  totalLabel->color = UiKit::kText;

  // The won and the lost offer have the same position and size, so only one of them may be shown
  // for a given result.
  Button* win =
      UiKit::MakeButton(p, Name(P::kRewardWin), "领取 1.3 倍", Style::Buy, {{0, 380}, {640, 150}, {0.5f, 0}}, [] {
        if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::LevelComplete);
      });
  ui.rewardButtonWin = win->gameObject();
  Button* lose =
      UiKit::MakeButton(p, Name(P::kRewardLose), " 获得 +$0", Style::Buy, {{0, 380}, {640, 150}, {0.5f, 0}}, [] {
        if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::LevelFail);
      });
  ui.rewardButtonLose = lose->gameObject();
  // The lost offer's caption carries an amount, so the controller gets its label; the won offer's
  // caption is a fixed text and only its object is kept.
  ui.rewardButtonLoseText = lose->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();
  MarkRewarded(win, UIManager::RewardedAds::LevelComplete);
  MarkRewarded(lose, UIManager::RewardedAds::LevelFail);
  for (Button* b : {win, lose}) {
    Sprite adIcon = Icon(kIconAd);
    UiKit::MakeImage(b->transform(), P::kAdIcon, adIcon, UiKit::kText, {{50, 0}, {64, 64}, {0, 0.5f}});
  }
  Button* cont = UiKit::MakeButton(p, ObjectPath::Name(PersistentUiPaths::kContinue), "下一天", Style::Primary,
                                   {{0, 170}, {640, 170}, {0.5f, 0}}, Call(&UIManager::NextLevel));
  ui.continueButtonObject = cont->gameObject();
  // The continue button comes a second after the window, the offers with it: each pops in.
  for (Button* b : {cont, win, lose}) PopIn::Attach(b->gameObject());
  ui.continueButtonText = cont->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>();

  // The won and the lost menu share the one result window.
  ui.menus.push_back(result);
  // The second entry gives the lost menu an index of its own, so code that opens menus by number
  // needs no special case. Loops over the menus meet this object twice and must tolerate that, as
  // switching it off does.
  ui.menus.push_back(result);
}

// The statistics panel: net worth, weekly income and one row per kind. The catalogue fades
// it in and out.
void BuildStatsPanel(UIManager& ui, Transform* canvas) {
  // This popup's panel is kept apart from the one in BuildPopups, which calls this function first
  // and then reuses its own variable.
  GameObject* panel = nullptr;
  GameObject* stats = MakePopup(canvas, Name(P::kStatsWindow), {980, 1340}, &panel);
  ui.stats = stats;
  DashboardManager* dashboard = ui.gameObject()->GetComponent<DashboardManager>();
  // The group sits on the popup's root, so one alpha value fades the backdrop and the panel with
  // its rows together.
  if (dashboard) dashboard->canvas = stats->AddComponent<CanvasGroup>();
  Transform* p = panel->transform();
  UiKit::MakeText(p, "Title", "资产统计", UiKit::kTitle, UiKit::kText, {{0, -90}, {900, 100}, {0.5f, 1}}, true);
  Text* worth = UiKit::MakeText(p, "NetWorth", "资产净值: 0.00", UiKit::kBody, UiKit::kGold,
                                {{0, -195}, {900, 70}, {0.5f, 1}}, true);
  worth->bestFit = true;
  Text* weekly = UiKit::MakeText(p, "WeeklyProfit", "周收入: 0", UiKit::kBody, UiKit::kGreen,
                                 {{0, -270}, {900, 70}, {0.5f, 1}}, true);
  weekly->bestFit = true;
  if (dashboard) {
    dashboard->netWorth = worth;
    dashboard->weeklyProfit = weekly;
  }

  // Columns: kind, count, value, earnings.
  struct Column {
    // Offsets from the row's left edge. The four columns cover 50 to 260, 260 to 390, 400 to 630
    // and 630 to 900, inside a row 920 wide; widening one means moving those to its right.
    float x, width;
    TextAnchor align;
  };
  const Column cols[] = {{50, 210, TextAnchor::MiddleLeft},
                         {260, 130, TextAnchor::MiddleCenter},
                         {400, 230, TextAnchor::MiddleRight},
                         {630, 270, TextAnchor::MiddleRight}};
  // Makes one cell in column c, for the heading as for the rows, so both take position, width and
  // alignment from cols and stay lined up. A text too long for its column shrinks instead of
  // wrapping.
  auto cell = [&](Transform* row, const char* name, int c, const std::string& text, int size, Color color, bool bold) {
    Text* t = UiKit::MakeText(row, name, text, size, color,
                              {{cols[c].x, 0}, {cols[c].width, 100}, {0, 0.5f}, {0, 0.5f}}, bold, cols[c].align);
    t->wrap = false;
    t->bestFit = true;
    return t;
  };
  GameObject* header = UiKit::MakeGroup(p, "Header", {{0, -350}, {920, 60}, {0.5f, 1}});
  const char* heads[] = {"类别", "数量", "价值", "收益"};
  // The heading's text also serves as its object name.
  for (int c = 0; c < 4; ++c) cell(header->transform(), heads[c], c, heads[c], UiKit::kCaption, UiKit::kMuted, false);

  using Type = DashboardManager::RentableItemType;
  struct Row {
    const char* path;
    const char* title;
    // One of the Catalogue's list numbers, cast to RentableItemType below; the two numberings have
    // to agree, or a row would show the figures of another kind.
    int32_t list;
  };
  const Row rows[] = {{P::kStatRealEstate, "房产", Catalogue::kRealEstate},
                      {P::kStatBoats, "游艇", Catalogue::kBoats},
                      {P::kStatPlanes, "飞机", Catalogue::kPlanes},
                      {P::kStatBitcoin, "比特币", Catalogue::kBitcoin},
                      {P::kStatCars, "汽车", Catalogue::kCars},
                      {P::kStatHouses, "住宅", Catalogue::kHouses}};
  float y = -440;  // the first row clear of the column heads
  for (const Row& r : rows) {
    GameObject* rowGo = UiKit::MakePanel(p, Name(r.path), {{0, y}, {920, 104}, {0.5f, 1}}, UiKit::kPanelEdge);
    rowGo->GetComponent<Image>()->raycastTarget = false;
    Transform* row = rowGo->transform();
    auto* item = rowGo->AddComponent<StatItem>();
    // StatItem reads counts, worth and rent from here when it is shown. If this were null, its
    // rows other than the coin row would refresh nothing but their title.
    item->dashboardManager = dashboard;
    item->title = r.title;
    item->rentType = static_cast<Type>(r.list);
    item->titleText = cell(row, P::kStatTitle, 0, r.title, UiKit::kBody, UiKit::kText, true);
    item->amountText = cell(row, P::kStatAmount, 1, "0", UiKit::kBody, UiKit::kText, false);
    item->valueText = cell(row, P::kStatValue, 2, "$0", UiKit::kBody, UiKit::kGold, true);
    item->earningsText = cell(row, P::kStatEarnings, 3, "$0", UiKit::kBody, UiKit::kGreen, false);
    // Rows are 104 high, so a step of 116 leaves a gap of 12. Six rows run from -440 to -1020, and
    // a seventh at -1136 would come close to the buttons at the foot of the panel.
    y -= 116;
  }

  // Planes are bought from the figures too, as from the invest menu.
  UiKit::MakeButton(p, Name(P::kStatsPlaneShop), "飞机商店", Style::Primary,
                    {{-230, 90}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}},
                    Call(&UIManager::OpenPlaneShop));
  UiKit::MakeButton(p, Name(P::kStatsClose), "关闭", Style::Secondary,
                    {{230, 90}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, [] {
                      UIManager* u = UIManager::instance;
                      if (!u) return;
                      // With a dashboard the panel leaves by its fade; without one it is switched
                      // off at once. SetPopupOff follows in both cases, so the controller does not
                      // go on believing that a popup is open.
                      if (u->dashboardManager)
                        u->dashboardManager->FadeOut();
                      else if (u->stats)
                        u->stats->SetActive(false);
                      u->SetPopupOff();
                    });
}

void BuildPopups(UIManager& ui, Transform* canvas) {
  // Reused by the popups below: each MakePopup call points it at the new panel, so a window's
  // contents have to be added before the next call.
  GameObject* panel = nullptr;

  BuildStatsPanel(ui, canvas);

  GameObject* welcome = MakePopup(canvas, Name(P::kWelcomeBack), {900, 900}, &panel);
  UiKit::MakeText(panel->transform(), "Title", "欢迎回来", UiKit::kTitle, UiKit::kText,
                  {{0, -100}, {840, 100}, {0.5f, 1}}, true);
  UiKit::MakeText(panel->transform(), "Caption", "离开期间矿场挖到了", UiKit::kBody, UiKit::kMuted,
                  {{0, 150}, {840, 70}});
  ui.welcomBitcoinAmount =
      UiKit::MakeText(panel->transform(), "Amount", "+0.00 Btc", 96, UiKit::kGold, {{0, 20}, {840, 140}}, true);
  // Doubling goes through a rewarded ad and the plain button below closes the window directly, so
  // the player can still leave it while no ad can be played.
  Button* twice = UiKit::MakeButton(panel->transform(), Name(P::kWelcomeDouble), "双倍领取", Style::Buy,
                                    {{0, 280}, {560, 140}, {0.5f, 0}}, [] {
                                      if (UIManager::instance)
                                        UIManager::instance->ShowRewarded(UIManager::RewardedAds::WelcomeBack);
                                    });
  MarkRewarded(twice, UIManager::RewardedAds::WelcomeBack);
  UiKit::MakeButton(panel->transform(), Name(P::kWelcomeCollect), "领取", Style::Primary,
                    {{0, 110}, {560, 140}, {0.5f, 0}}, Call(&UIManager::CloseWelcomeScreen));
  ui.welcomeBackScreen = welcome;

  GameObject* upgrade = MakePopup(canvas, Name(P::kTradeUpgrade), {900, 820}, &panel);
  UiKit::MakeText(panel->transform(), "Title", "新交易机", UiKit::kTitle, UiKit::kText,
                  {{0, -100}, {840, 100}, {0.5f, 1}}, true);
  ui.tradeUpgradeText = UiKit::MakeText(panel->transform(), "Text", "提高交易限额至 $0", UiKit::kBody, UiKit::kGold,
                                        {{0, 60}, {840, 160}}, true);
  // Both answers go to the same method with true or false. Call takes methods without arguments,
  // hence the two lambdas with their own test of the instance.
  UiKit::MakeButton(panel->transform(), Name(P::kTradeUpgradeYes), "升级", Style::Primary,
                    {{-200, 110}, {360, 140}, {0.5f, 0}}, [] {
                      if (UIManager::instance) UIManager::instance->TradeMachineUpgradeDecision(true);
                    });
  UiKit::MakeButton(panel->transform(), Name(P::kTradeUpgradeNo), "以后再说", Style::Secondary,
                    {{200, 110}, {360, 140}, {0.5f, 0}}, [] {
                      if (UIManager::instance) UIManager::instance->TradeMachineUpgradeDecision(false);
                    });
  ui.tradeUpgradePopup = upgrade;
}

}  // namespace

// Puts the three managers on the canvas root, builds the menus, then the bars, popups and gift
// window, and last the fader. What it returns is the UIManager with its references filled in and
// its menus, bars and popups hidden; opening the first menu is left to the caller or the
// controller.
UIManager* PersistentUi::Build() {
  GameObject* root = UiKit::MakeCanvas(PersistentUiPaths::kCanvas, kCanvasSorting);
  // Added first, because the start menu and the statistics panel look it up on this root and hang
  // their marks and texts on it.
  auto* dashboard = root->AddComponent<DashboardManager>();
  dashboard->itemList = Catalogue::Lists();
  dashboard->computers = Catalogue::Computers();
  UIManager* ui = root->AddComponent<UIManager>();
  auto* mine = root->AddComponent<BitcoinManager>();
  Transform* canvas = root->transform();

  // Has to run before the line below it, which passes on the mining button's marker: this call is
  // what sets exclamationBitcoin.
  BuildStartMenu(*ui, canvas);
  // The mining button's mark shows a full mine, or a tutorial that still waits.
  if (auto* dashboard = root->GetComponent<DashboardManager>()) mine->exclamation = dashboard->exclamationBitcoin;
  BuildGameplayMenu(*ui, canvas);
  BuildResultWindow(*ui, canvas);
  // Menus are hidden only after the three builders are done. The result window is in the list
  // twice, and switching it off again changes nothing.
  for (auto& m : ui->menus) m->SetActive(false);

  // A child of the canvas, not of a menu, so the day title can stay up while the menus change.
  // Made after them, it draws over them.
  Text* level =
      UiKit::MakeText(canvas, Name(P::kLevelText), "第1天", 96, UiKit::kText, {{0, -270}, {900, 130}, {0.5f, 1}}, true);
  level->outline = true;
  ui->levelText = level;
  level->gameObject()->SetActive(false);

  // MakeCounterBar returns the number's text and hands the bar's object back through this Ref, so
  // the controller can rewrite one and hide the other.
  Ref<GameObject> money;
  ui->moneyText = MakeCounterBar(canvas, ObjectPath::Name(PersistentUiPaths::kMoneyBar), kIconCoin, UiKit::kGold,
                                 {{UiKit::kEdge, -UiKit::kEdge}, {500, 110}, {0, 1}, {0, 1}}, money);
  ui->myMoneyBar = money;
  Ref<GameObject> btc;
  ui->btcAmount = MakeCounterBar(canvas, Name(P::kBtcBar), kIconBitcoin, UiKit::kGold,
                                 {{-UiKit::kEdge, -UiKit::kEdge}, {420, 110}, {1, 1}, {1, 1}}, btc);
  ui->myBtcBar = btc;
  money->SetActive(false);
  btc->SetActive(false);

  BuildPopups(*ui, canvas);
  // Built last, the window would draw over the bars and the popups. Giving it the money bar's
  // sibling index moves that bar and what follows it one place up, so the bars and popups draw
  // above the window.
  ui->giftScript = GiftWindowUi::Build(canvas);
  // Under the money and coin bars, so the wheel's prizes are seen arriving.
  if (ui->myMoneyBar) ui->giftScript->transform()->SetSiblingIndex(ui->myMoneyBar->transform()->GetSiblingIndex());

  // The fader covers every game canvas; it takes presses only while it is dark.
  GameObject* faderRoot = UiKit::MakeCanvas(kFader, kFaderSorting);
  // The fader has a root canvas of its own, so it needs its own call to outlive a scene load;
  // without it the screen would lose its cover in the middle of a change of scene.
  DontDestroyOnLoad(faderRoot);
  // Alpha 1 makes the cover start fully black, so the screen stays dark until the fader's alpha is
  // lowered.
  Image* fader = UiKit::MakeBackdrop(faderRoot->transform(), Name(P::kFaderImage), Color(0, 0, 0, 1));
  fader->raycastTarget = false;
  ui->fader = fader;
  return ui;
}
