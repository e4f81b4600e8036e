#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/FakeMoneyManager.h"
#include "game/bonus/Rope.h"
#include "game/bonus/SafeCrack.h"
#include "game/bonus/SortManager.h"
#include "game/bonus/StackObject.h"
#include "game/bonus/TangleManager.h"
#include "game/bonus/UntangleUI.h"
#include "game/core/KeyboardControls.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/HomeManager.h"
#include "game/possessions/Item.h"
#include "game/possessions/ShopScript.h"
#include "game/services/AdPanel.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/GameManager.h"
#include "game/trading/ShineCylinder.h"
#include "game/trading/TaxPayScript.h"
#include "game/trading/Window_Graph.h"

using namespace engine;
using Scenes = UIManager::Scenes;
using Menu = UIManager::MenuSelect;

namespace {

// A person's pace: a press, then a short look before the next one.
constexpr float kPressGap = 0.12f;
// How often the bot looks at the screen when it has nothing to press.
constexpr float kLookGap = 0.05f;

// The purchase-status strings of every kind a player can own.
const char* const kOwnedKeys[] = {"house",      "car",   "boat",     "plane", "char",
                                  "realestate", "watch", "necklace", "ring",  "glass"};

bool Active(GameObject* go) { return go && go->activeInHierarchy(); }

// An active button a press would click: interactable and not a disabled look.
bool Pressable(GameObject* go) {
  if (!Active(go)) return false;
  if (auto* b = go->GetComponent<Button>()) return b->interactable();
  return true;
}

const char* StationName(GameManager::GameState s) {
  switch (s) {
    case GameManager::GameState::Bid:
      return "bid";
    case GameManager::GameState::Trade:
      return "trade";
    case GameManager::GameState::Tax:
      return "tax";
    case GameManager::GameState::Exchange:
      return "exchange";
    case GameManager::GameState::Bitcoin:
      return "bitcoin";
  }
  return "?";
}

bool IsBonusScene(int scene) {
  switch (static_cast<Scenes>(scene)) {
    case Scenes::InfoTheft:
    case Scenes::UploadVirus:
    case Scenes::SortMoney:
    case Scenes::UntangleGraph:
    case Scenes::RotateGraph:
    case Scenes::GraphRace:
    case Scenes::SafeCrack:
    case Scenes::FakeMoney:
      return true;
    default:
      return false;
  }
}

int32_t CountOwned() {
  int32_t n = 0;
  for (const char* key : kOwnedKeys) {
    const std::string s = PlayerPrefs::GetString(key, "");
    n += static_cast<int32_t>(std::count(s.begin(), s.end(), '1'));
  }
  return n;
}

}  // namespace

bool ParseAutoplayStrategy(const std::string& name, AutoplayStrategy& out) {
  if (name == "careful")
    out = AutoplayStrategy::Careful;
  else if (name == "greedy")
    out = AutoplayStrategy::Greedy;
  else if (name == "idle")
    out = AutoplayStrategy::Idle;
  else
    return false;
  return true;
}

const char* AutoplayStrategyName(AutoplayStrategy s) {
  switch (s) {
    case AutoplayStrategy::Careful:
      return "careful";
    case AutoplayStrategy::Greedy:
      return "greedy";
    case AutoplayStrategy::Idle:
      return "idle";
  }
  return "?";
}

AutoPlayer::AutoPlayer(HeadlessDriver& driver, AutoplayStrategy strategy) : driver_(driver), strategy_(strategy) {}

void AutoPlayer::Frame() {
  const float dt = driver_.frameTime();
  if (drag_.active) {
    ++drag_.done;
    const float f = std::min(1.0f, static_cast<float>(drag_.done) / static_cast<float>(drag_.frames));
    driver_.PointerMove(drag_.from + (drag_.to - drag_.from) * f);
    if (drag_.done >= drag_.frames + 3) {
      driver_.PointerUp(drag_.to);
      drag_.active = false;
      cooldown_ = 0.5f;  // the snap
    }
  } else if (press_.active) {
    if (press_.drag) {
      press_.drag = false;
      press_.point = press_.point + press_.dragBy;
      driver_.PointerMove(press_.point);
    }
    if (--press_.framesLeft <= 0) {
      driver_.PointerUp(press_.point);
      press_.active = false;
      cooldown_ = kPressGap;
    }
  } else if (cooldown_ > 0) {
    cooldown_ -= dt;
  } else {
    Decide();
    if (!press_.active) cooldown_ = kLookGap;
  }
  driver_.Frame();
  stuck_ += dt;
  TrackDays();
}

// ---- pressing ----

void AutoPlayer::HoldPointer(Vector2 p, int frames) {
  driver_.PointerMove(p);
  driver_.PointerDown(p);
  press_ = {true, p, std::max(1, frames)};
}

void AutoPlayer::DragPointer(Vector2 from, Vector2 to, int frames) {
  driver_.PointerMove(from);
  driver_.PointerDown(from);
  drag_ = {true, from, to, std::max(1, frames), 0};
}

bool AutoPlayer::PressObject(GameObject* go, int holdFrames) {
  if (!Pressable(go)) return false;
  Vector2 p;
  if (!HeadlessDriver::ScreenPointOf(go, p)) return false;
  if (p.x < 0 || p.y < 0 || p.x > Screen::kWidth || p.y > Screen::kHeight) return false;
  HoldPointer(p, holdFrames);
  return true;
}

bool AutoPlayer::PressNamed(const std::string& name, int holdFrames) {
  return PressObject(KeyboardControls::FindActive(name), holdFrames);
}

bool AutoPlayer::PressPath(const std::string& path, int holdFrames) {
  return PressObject(GameObject::Find(path), holdFrames);
}

// ---- deciding ----

void AutoPlayer::Decide() {
  UIManager* ui = UIManager::instance;
  // A rewarded ad plays to its end: the bot watches it like a player who wants the reward.
  if (GameObject* panel = GameObject::Find("PublisherOverlay/AdPanel"); Active(panel)) {
    if (!adOpen_) ++totals_.adsWatched;
    adOpen_ = true;
    // Watched to the end, then its button takes the reward.
    if (AdPanel* ad = panel->GetComponent<AdPanel>(); ad && ad->IsOver()) PressPath("PublisherOverlay/AdPanel/Close");
    return;
  }
  adOpen_ = false;
  if (!ui) return;
  // While the screen fades between scenes it takes no presses: wait, as a player would.
  if (Image* fader = ui->fader.Get(); fader && fader->raycastTarget) return;
  const int scene = driver_.engine().world().activeScene;
  if (PressPopups()) return;
  if (scene == static_cast<int>(Scenes::ChooseCharacter)) {
    if (!PressPath("Man/Body")) PressNamed("Body");
    return;
  }
  if (scene == static_cast<int>(Scenes::Gameplay)) {
    DecideGameplay();
    return;
  }
  if (IsBonusScene(scene)) {
    DecideBonus();
    return;
  }
  DecideOther();
}

// Windows that stand in the way of play, answered as a player who wants to get on would.
bool AutoPlayer::PressPopups() {
  const bool greedy = strategy_ == AutoplayStrategy::Greedy;
  // The notice of an unreadable save covers everything until it is closed.
  if (PressPath("SaveNotice/Panel/Close")) return true;
  if (Active(GameObject::Find("UI-6/WelcomeBack")))
    return PressPath(greedy ? "UI-6/WelcomeBack/Panel/Double" : "UI-6/WelcomeBack/Panel/Collect") ||
           PressPath("UI-6/WelcomeBack/Panel/Collect");
  if (Active(GameObject::Find("UI-6/TradeUpgradePopup")))
    return PressPath(strategy_ == AutoplayStrategy::Idle ? "UI-6/TradeUpgradePopup/Panel/No"
                                                         : "UI-6/TradeUpgradePopup/Panel/Yes");
  if (Active(GameObject::Find("UI-6/Start/RentMenu"))) return PressPath("UI-6/Start/RentMenu/Panel/Collect");
  if (Active(GameObject::Find("UI-6/Stats"))) return PressPath("UI-6/Stats/Panel/Close");
  if (Active(GameObject::Find("UI-6/GiftWindow"))) {
    if (greedy && !offerTried_ && PressPath("UI-6/GiftWindow/Accelerate")) {
      offerTried_ = true;
      return true;
    }
    return PressPath("UI-6/GiftWindow/Continue");
  }
  // The review prompt and the settings: not what the bot came for.
  for (const char* path : {"DeskPopups/Review/Panel/Later", "DeskPopups/Settings/Panel/Close"})
    if (PressPath(path)) return true;
  return false;
}

void AutoPlayer::DecideGameplay() {
  UIManager& ui = *UIManager::instance;
  switch (ui.menuSelect) {
    case Menu::start:
      DecideStartMenu();
      break;
    case Menu::gameplay:
      DecideTrading();
      break;
    case Menu::endWin:
    case Menu::endLose:
      DecideResult();
      break;
  }
}

void AutoPlayer::DecideStartMenu() {
  UIManager& ui = *UIManager::instance;
  if (ui.weekDay == 6) return;  // the weekend runs its own course: rent, then home
  // Once a week the city's lots, for the rent they pay.
  if (ui.weekDay == 1 && ui.level > 5 && !cityVisited_ && strategy_ != AutoplayStrategy::Idle) {
    cityVisited_ = true;
    if (PressPath("UI-6/Start/City")) return;
  }
  if (ui.weekDay != 1) cityVisited_ = false;
  // One try at each offer a screen makes: an ad that pays nothing is not watched again and again.
  if (strategy_ == AutoplayStrategy::Greedy && !offerTried_ && PressPath("UI-6/Start/GetFreeMoney")) {
    offerTried_ = true;
    return;
  }
  PressPath("UI-6/Start/Play");
}

void AutoPlayer::DecideTrading() {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  const char* station = StationName(gm->GetGameState());
  if (stations_.empty() || stations_.back() != station) stations_.push_back(station);
  switch (gm->GetGameState()) {
    case GameManager::GameState::Bid:
      DecideBid();
      break;
    case GameManager::GameState::Trade:
      DecideTrade();
      break;
    case GameManager::GameState::Tax:
      DecideTax();
      break;
    case GameManager::GameState::Exchange:
      DecideExchange();
      break;
    case GameManager::GameState::Bitcoin:
      break;
  }
}

void AutoPlayer::DecideBid() {
  switch (strategy_) {
    case AutoplayStrategy::Greedy:
      if (PressNamed("AllInNoRv")) return;
      if (!offerTried_ && PressNamed("AllInRv")) {
        offerTried_ = true;
        return;
      }
      PressNamed("Bid1");
      break;
    case AutoplayStrategy::Careful:
      PressNamed("Bid1");
      break;
    case AutoplayStrategy::Idle:
      PressNamed("Bid0");
      break;
  }
}

void AutoPlayer::DecideTrade() {
  UIManager& ui = *UIManager::instance;
  GameManager* gm = GameManager::instance;
  Window_Graph* chart = gm->window_Graph.Get();
  const bool flowing = gm->IsFlowing();
  const int64_t price = ui.currentPrice > 0 ? ui.currentPrice : (chart ? chart->GetLastValue() : 0);
  if (prices_.empty() || prices_.back() != price) prices_.push_back(price);
  while (prices_.size() > 12) prices_.pop_front();

  GameObject* buy = KeyboardControls::FindActive("BuyButton");
  GameObject* sell = KeyboardControls::FindActive("SellButton");
  // A paused chart waits for the press its tip asks for (the first day's lesson).
  if (!flowing) {
    if (ui.isBought)
      PressObject(sell);
    else
      PressObject(buy);
    return;
  }
  if (prices_.size() < 3) return;
  const int64_t last = prices_[prices_.size() - 1];
  const int64_t prev = prices_[prices_.size() - 2];
  const int64_t low = *std::min_element(prices_.begin(), prices_.end());
  const int64_t high = *std::max_element(prices_.begin(), prices_.end());
  const int64_t needed = ui.targetProfit - ui.totalProfit;

  if (!ui.isBought) {
    bool go = false;
    switch (strategy_) {
      case AutoplayStrategy::Careful:
      case AutoplayStrategy::Greedy:  // the turn after a fall, near the recent low
        go = last > prev && prev <= low + (high - low) / 4;
        break;
      case AutoplayStrategy::Idle:  // any turn upwards, wherever it is
        go = last > prev;
        break;
    }
    if (go && PressObject(buy)) boughtAt_ = price;
    return;
  }
  const int64_t gain = price - boughtAt_;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
    case AutoplayStrategy::Greedy:  // the target, or a gain that starts to slip
      go = gain >= needed || (gain > 0 && last < prev);
      break;
    case AutoplayStrategy::Idle:  // the first gain, however small
      go = gain > 0;
      break;
  }
  if (go) PressObject(sell);
}

void AutoPlayer::DecideTax() {
  TaxPayScript* tax = FindObjectOfType<TaxPayScript>();
  if (!tax || tax->stop) return;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      go = tax->time < 0.06f;
      break;
    case AutoplayStrategy::Greedy:
      go = tax->time < 0.2f;
      break;
    case AutoplayStrategy::Idle:
      go = tax->time > 0.9f;
      break;
  }
  if (go) PressNamed("StopButton");
}

void AutoPlayer::DecideExchange() {
  ExchangeScript* ex = FindObjectOfType<ExchangeScript>();
  if (!ex) return;
  if (ex->state == ExchangeScript::GameState::InsertCard) {
    // The card goes in while the pointer is held down.
    HoldPointer({540, 700}, 30);
    exchangeWait_ = 0;
    return;
  }
  if (!ex->ButtonActive()) return;
  exchangeWait_ += kPressGap;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      go = ex->rate >= 1.15f || (exchangeWait_ > 8 && ex->rate >= 1.0f) || exchangeWait_ > 20;
      break;
    case AutoplayStrategy::Greedy:
      go = ex->rate > 1.0f || exchangeWait_ > 10;
      break;
    case AutoplayStrategy::Idle:
      go = ex->rate < 0.9f || exchangeWait_ > 10;
      break;
  }
  if (go) PressNamed("ExchangeButton");
}

void AutoPlayer::DecideResult() {
  UIManager& ui = *UIManager::instance;
  const bool won = ui.menuSelect == Menu::endWin;
  if (strategy_ == AutoplayStrategy::Greedy && !offerTried_ &&
      PressPath(won ? "UI-6/Result/Panel/RewardWin" : "UI-6/Result/Panel/RewardLose")) {
    offerTried_ = true;
    return;
  }
  PressPath("UI-6/Result/Panel/Continue");
}

void AutoPlayer::DecideBonus() {
  // Every bonus level starts with a start button and ends with a continue button.
  const bool greedy = strategy_ == AutoplayStrategy::Greedy;
  if (greedy && !offerTried_ && PressNamed("Triple")) {
    offerTried_ = true;
    return;
  }
  for (const char* name : {"Continue", "StartButton"})
    if (PressNamed(name)) return;
  // Untangle and sort money do not end when left alone: one planned move at a time.
  if (DecideUntangle() || DecideSortMoney()) return;
  if (PressPath("SceneUI/Panel/Back")) return;  // a level still under construction
  // The graph race: a bet on one of three lines, which then race on their own.
  {
    const char* pick = strategy_ == AutoplayStrategy::Careful  ? "Invest1"
                       : strategy_ == AutoplayStrategy::Greedy ? "Invest3"
                                                               : "Invest2";
    if (PressNamed(pick)) return;
  }
  if (SafeCrack* safe = FindObjectOfType<SafeCrack>()) {
    // Hold and slide right: the dial turns steadily until it stops on each number.
    if (!safe->gameOver) {
      HoldPointer({440, 700}, 240);
      press_.drag = true;
      press_.dragBy = {200, 0};
    }
    return;
  }
  if (FakeMoneyManager::instance) {
    // Shred a bill while the lamp shows its forgery mark; the idle player shreds any bill.
    for (const Ref<FakeMoneyChanger>& r : FakeMoneyManager::instance->moneyList) {
      FakeMoneyChanger* bill = r.Get();
      if (!bill || bill->exploded || !Active(bill->gameObject())) continue;
      const bool marked = bill->moneys[1] && bill->moneys[1]->activeInHierarchy();
      if ((marked || strategy_ == AutoplayStrategy::Idle) && PressObject(bill->gameObject())) return;
    }
    return;
  }
  // A level without a plan of its own: taps across the play area and a slow sideways slide, in
  // turn, which ends most games one way or the other.
  static const Vector2 kSpots[] = {{540, 960}, {300, 800},  {780, 800},  {300, 1200}, {780, 1200},
                                   {540, 600}, {540, 1400}, {200, 1000}, {880, 1000}};
  const int n = static_cast<int>(std::size(kSpots));
  const int step = bonusMove_++ % (n + 1);
  if (step < n) {
    HoldPointer(kSpots[step], 1);
  } else {
    HoldPointer({340, 900}, 60);
    press_.drag = true;
    press_.dragBy = {400, 0};
  }
}

// Untangle: carry one rope to its place in the order (rope a on end point a), moving a rope
// that stands in the way to a free point first.
bool AutoPlayer::DecideUntangle() {
  GameObject* go = KeyboardControls::FindActive("TangleManager");
  TangleManager* t = go ? go->GetComponent<TangleManager>() : nullptr;
  Camera* cam = Camera::main();
  if (!t || !cam || !t->GetGameStarted() || (t->ui && t->ui->ended()) || t->CheckWinSituation()) return false;
  const int ropes = static_cast<int>(t->ropes.size()), points = static_cast<int>(t->endPoints.size());
  auto ropeOn = [&](int k) {
    for (int a = 0; a < ropes; ++a)
      if (t->EndPointOf(*t->ropes[static_cast<size_t>(a)]) == k) return a;
    return -1;
  };
  auto screen = [&](Vector3 w) {
    const Vector3 s = cam->WorldToScreenPoint(w);
    return Vector2{s.x, s.y};
  };
  auto carry = [&](int a, int k) {
    DragPointer(screen(t->ropes[static_cast<size_t>(a)]->transform()->position()),
                screen(t->endPoints[static_cast<size_t>(k)]->transform()->position()), 30);
    return true;
  };
  for (int a = 0; a < ropes && a < points; ++a)
    if (t->EndPointOf(*t->ropes[static_cast<size_t>(a)]) != a && ropeOn(a) < 0) return carry(a, a);
  // Every misplaced rope's place is taken: move a blocker to a free point no rope needs.
  for (int a = 0; a < ropes && a < points; ++a) {
    const int blocker = ropeOn(a);
    if (blocker < 0 || blocker == a) continue;
    for (int k = points - 1; k >= 0; --k)
      if (ropeOn(k) < 0 && (k >= ropes || k != blocker)) return carry(blocker, k);
  }
  return false;
}

// Sort money: search the few reachable layouts for the shortest way to one colour a stack and
// make its first move (a tap on the source stack, then one on the target).
bool AutoPlayer::DecideSortMoney() {
  GameObject* go = KeyboardControls::FindActive("BonusUI");
  SortManager* s = go ? go->GetComponent<SortManager>() : nullptr;
  Camera* cam = Camera::main();
  if (!s || !cam || !s->gameStarted || s->ended() || s->state) return false;
  using Layout = std::vector<std::vector<int>>;
  auto tap = [&](int slot) {
    const Vector3 p = cam->WorldToScreenPoint(s->slots[static_cast<size_t>(slot)]->position() + Vector3{0, 0.2f, 0});
    HoldPointer({p.x, p.y}, 1);
    return true;
  };
  if (s->held) {
    // Put it down where the plan made below would: on any slot with room, preferring its colour.
    const int colour = s->moneyHeld ? s->moneyHeld->colorCode : -1;
    int best = -1;
    for (int k = 0; k < static_cast<int>(s->stackObjects.size()); ++k) {
      const int top = s->GetTopOfStack(k);
      if (top + 1 >= s->stackHeight) continue;
      if (best < 0 ||
          (top >= 0 && s->stackObjects[static_cast<size_t>(k)][static_cast<size_t>(top)]->colorCode == colour))
        best = k;
      if (k == plannedTo_) {
        best = k;
        break;
      }
    }
    return best >= 0 && tap(best);
  }
  Layout start;
  for (auto& stack : s->stackObjects) {
    start.emplace_back();
    for (auto& o : stack)
      if (o) start.back().push_back(o->colorCode);
  }
  auto sorted = [](const Layout& l) {
    for (auto& st : l) {
      if (st.empty()) return false;
      for (int c : st)
        if (c != st[0]) return false;
    }
    return true;
  };
  std::map<Layout, std::pair<int, int>> firstMove;
  std::deque<Layout> queue{start};
  firstMove[start] = {-1, -1};
  while (!queue.empty()) {
    Layout l = queue.front();
    queue.pop_front();
    if (sorted(l)) {
      auto [from, to] = firstMove[l];
      if (from < 0) return false;
      plannedTo_ = to;
      return tap(from);
    }
    for (int a = 0; a < static_cast<int>(l.size()); ++a)
      for (int b = 0; b < static_cast<int>(l.size()); ++b) {
        if (a == b || l[static_cast<size_t>(a)].empty() ||
            static_cast<int>(l[static_cast<size_t>(b)].size()) >= s->stackHeight)
          continue;
        Layout next = l;
        next[static_cast<size_t>(b)].push_back(next[static_cast<size_t>(a)].back());
        next[static_cast<size_t>(a)].pop_back();
        if (firstMove.count(next)) continue;
        firstMove[next] = firstMove[l].first < 0 ? std::make_pair(a, b) : firstMove[l];
        queue.push_back(next);
      }
  }
  return false;
}

void AutoPlayer::DecideOther() {
  if (FindObjectOfType<ShopScript>()) {
    DecideShop();
    return;
  }
  if (driver_.engine().world().activeScene == static_cast<int>(Scenes::Home)) {
    DecideHome();
    return;
  }
  // The mine and anything else: the bot goes back to its desk.
  for (const char* name : {"Back", "Close", "Continue", "Play"})
    if (PressNamed(name)) return;
}

// The cash a strategy keeps in hand: careful keeps four weeks of the day's target.
bool AutoPlayer::WantsToBuy(int64_t price) const {
  const UIManager& ui = *UIManager::instance;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      return ui.longMoney - price >= 4 * 5 * std::max<int64_t>(ui.targetProfit, 1);
    case AutoplayStrategy::Greedy:
      return ui.longMoney >= price;
    case AutoplayStrategy::Idle:
      return false;
  }
  return false;
}

// The weekend sends the player home: the bot opens the store menu (which also clears the weekend
// greeting), takes it round its shops, then goes back to the desk.
void AutoPlayer::DecideHome() {
  HomeManager* home = FindObjectOfType<HomeManager>();
  if (!tripPlanned_) {
    tripPlanned_ = true;
    shopQueue_.clear();
    if (strategy_ != AutoplayStrategy::Idle)
      shopQueue_ = {"HouseShop", "CarShop", "BoatShop", "PlaneShop", "CharShop", "BlingShop"};
  }
  // The scene is fading out after a press that leaves it; a press that missed is tried again.
  if (leaving_ && leavingSince_ + 3 > stuck_) return;
  if (leaving_ && !leavingTo_.empty()) shopQueue_.insert(shopQueue_.begin(), leavingTo_);
  leaving_ = false;
  leavingTo_.clear();
  const bool greeting = home && home->happyWeekend && home->happyWeekend->gameObject()->activeInHierarchy();
  const float menuY = home && home->storeMenu ? home->storeMenu->anchoredPosition.y : HomeManager::kStoreClosedY;
  const bool storeOpen = std::fabs(menuY - HomeManager::kStoreOpenY) < 1.0f;
  const bool storeClosed = std::fabs(menuY - HomeManager::kStoreClosedY) < 1.0f;
  if (!storeOpen && !storeClosed) return;  // the menu is sliding: its store button would close it
  if (greeting || (!shopQueue_.empty() && !storeOpen)) {
    if (storeClosed) PressPath("HomeUI/Store");
    return;
  }
  // The open store menu covers the back button.
  if (shopQueue_.empty() && storeOpen) {
    PressPath("HomeUI/StoreMenu/Close");
    return;
  }
  if (!shopQueue_.empty()) {
    const std::string next = shopQueue_.front();
    shopQueue_.erase(shopQueue_.begin());
    if (PressPath("HomeUI/StoreMenu/" + next)) {
      leaving_ = true;
      leavingSince_ = stuck_;
      leavingTo_ = next;
    }
    return;
  }
  if (PressPath("HomeUI/Back")) {
    leaving_ = true;
    leavingSince_ = stuck_;
  }
}

// In a shop: buy what the strategy wants of each item once round the row, then leave.
void AutoPlayer::DecideShop() {
  ShopScript* shop = FindObjectOfType<ShopScript>();
  if (!shop || shop->items.empty()) {
    PressNamed("Back");
    return;
  }
  GameObject* buy = shop->buyButton ? shop->buyButton->gameObject() : nullptr;
  // The camera flies in and the panel pops up first; a press before then goes nowhere.
  if (stuck_ < 4) return;
  if (shop->currentIndex != shopLastIndex_) {
    shopLastIndex_ = shop->currentIndex;
    ++shopSeen_;
  }
  // A purchase shows in the status strings once it went through.
  if (shopOwnedBefore_ >= 0) {
    if (CountOwned() > shopOwnedBefore_) {
      ++totals_.purchases;
      purchases_.push_back(shopPending_);
    }
    shopOwnedBefore_ = -1;
  }
  const Item& item = shop->items[static_cast<size_t>(
      std::clamp<int32_t>(shop->currentIndex, 0, static_cast<int32_t>(shop->items.size()) - 1))];
  const bool isComputer = shop->MY_KEY == "pc";  // unlocked by the day, not bought
  // One try per item and visit: a refused purchase is not pressed again and again.
  const bool tried = std::find(shopTried_.begin(), shopTried_.end(), shop->currentIndex) != shopTried_.end();
  if (!tried && Pressable(buy) && !shop->ShownOwned() && shop->CanAfford(item) &&
      (isComputer || WantsToBuy(item.price)) && PressObject(buy)) {
    shopTried_.push_back(shop->currentIndex);
    shopOwnedBefore_ = CountOwned();
    shopPending_ = {UIManager::instance->level, shop->MY_KEY, item.itemName, item.price};
    return;
  }
  if (shopSeen_ < static_cast<int32_t>(shop->items.size()) && PressPath("ShopUI/Card/Next")) return;
  if (leaving_ && leavingSince_ + 3 > stuck_) return;
  if (PressPath("ShopUI/Back")) {
    leaving_ = true;
    leavingSince_ = stuck_;
  }
}

std::string AutoPlayer::DescribeScreen() const {
  std::string out;
  for (GameObject* go : driver_.engine().world().AllObjects()) {
    Button* b = go->GetComponent<Button>();
    if (!b || !Active(go) || !b->interactable()) continue;
    out += (out.empty() ? "" : ", ") + Faults::PathOf(go);
  }
  return out.empty() ? "no button is up" : "buttons up: " + out;
}

// ---- the record ----

void AutoPlayer::TrackDays() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  const int scene = driver_.engine().world().activeScene;
  const int menu = static_cast<int>(ui->menuSelect);
  if (scene != lastScene_ || menu != lastMenu_) {
    stuck_ = 0;
    offerTried_ = false;
    shopSeen_ = 0;
    shopLastIndex_ = -1;
    shopTried_.clear();
    leaving_ = false;
  }
  if (scene == static_cast<int>(Scenes::Gameplay) && scene != lastScene_ &&
      lastScene_ == static_cast<int>(Scenes::Home))
    tripPlanned_ = false;

  const bool decided = scene == static_cast<int>(Scenes::Gameplay) && menu != lastMenu_ &&
                       (ui->menuSelect == Menu::endWin || ui->menuSelect == Menu::endLose);
  if (decided && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = dayLevel_;
    pendingDay_.weekday = dayWeekday_;
    pendingDay_.target = ui->targetProfit;
    pendingDay_.won = ui->menuSelect == Menu::endWin;
    std::string s;
    for (const std::string& st : stations_) s += (s.empty() ? "" : "+") + st;
    pendingDay_.station = s.empty() ? "trade" : s;
    (pendingDay_.won ? totals_.daysWon : totals_.daysLost)++;
  }
  // A bonus level: decided when its scene is left with the level advanced.
  if (IsBonusScene(lastScene_) && scene != lastScene_ && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = bonusLevel_;
    pendingDay_.weekday = bonusWeekday_;
    pendingDay_.won = ui->bonusEarnings > 0;
    pendingDay_.station = lastSceneName_;
    (pendingDay_.won ? totals_.bonusWon : totals_.bonusLost)++;
  }
  // The row is complete on the next start menu, once the day's money has landed.
  const bool nextDay = scene == static_cast<int>(Scenes::Gameplay) && ui->menuSelect == Menu::start &&
                       (lastScene_ != scene || lastMenu_ != menu);
  if (pending_ && nextDay && !(pendingDay_.station == "weekend" && ui->weekDay == 6)) FinishPendingDay();

  // The weekend day: rent, then home.
  if (scene == static_cast<int>(Scenes::Gameplay) && ui->menuSelect == Menu::start && ui->weekDay == 6 &&
      lastMenu_ != menu && !pending_) {
    pending_ = true;
    pendingDay_ = {};
    pendingDay_.day = ui->level;
    pendingDay_.weekday = 6;
    pendingDay_.won = true;
    pendingDay_.station = "weekend";
  }
  if (scene == static_cast<int>(Scenes::Gameplay) && ui->menuSelect == Menu::start && lastMenu_ != menu) {
    stations_.clear();
    prices_.clear();
  }
  // The day's number and weekday as the player starts it (a won day advances them at once).
  if (scene == static_cast<int>(Scenes::Gameplay) && ui->menuSelect == Menu::gameplay && lastMenu_ != menu) {
    dayLevel_ = ui->level;
    dayWeekday_ = ui->weekDay;
  }
  if (scene != lastScene_) {
    lastSceneName_ = SceneManager::GetActiveSceneName();
    if (IsBonusScene(scene)) {
      bonusLevel_ = ui->level;
      bonusWeekday_ = ui->weekDay;
    }
  }
  lastScene_ = scene;
  lastMenu_ = menu;
}

void AutoPlayer::FinishPendingDay() {
  UIManager& ui = *UIManager::instance;
  pending_ = false;
  pendingDay_.cash = ui.longMoney;
  pendingDay_.coins = ui.myBTC;
  if (DashboardManager* d = ui.dashboardManager.Get()) {
    pendingDay_.netWorth = d->GetTotalValueOfItems();
    pendingDay_.weeklyIncome = d->GetWeeklyProfitAmount();
  } else {
    pendingDay_.netWorth = ui.longMoney;
  }
  pendingDay_.possessions = CountOwned();
  days_.push_back(pendingDay_);
}
