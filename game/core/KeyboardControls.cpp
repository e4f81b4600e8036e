/*
 * Turns keys and gamepad buttons into presses on the buttons already on screen, and builds the key
 * help panel. Awake binds the pad's buttons to keys; Update reads the keys and calls a handler,
 * which checks the game's state where that matters, finds its target by name or path and hands it
 * to Press. Press refuses missing and inactive objects, so handlers can aim at a button without
 * knowing whether its screen is open. While the help is up, Update stops after handling it and the
 * other keys do nothing.
 */
#include "game/core/KeyboardControls.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectFinder.h"
#include "game/core/UIManager.h"
#include "game/services/AdsSwitch.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HintPanel.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/GameManager.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/KeyHelpPaths.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

KeyboardControls* KeyboardControls::instance = nullptr;

// The row index also picks the entry of kPadHelp, so a line added or moved here needs the same
// change there. The static_assert below catches a differing count, not a differing order.
const char* const KeyboardControls::kHelpLines[][2] = {
    {"空格", "买入 / 卖出，停止税率，插卡与兑换"},
    {"回车", "结果窗口主按钮，开始交易，商店购买或选择"},
    {"1 2 3", "选择本金"},
    {"← →", "浏览商店"},
    {"Esc", "退出面板（返回键）"},
    {"F11", "全屏切换"},
    {"M", "音乐开关"},
    {"A", "广告开关"},
    {"N", "新游戏"},
    {"Tab", "按住显示完整金额"},
    {"?", "显示或关闭本帮助"},
};
const int KeyboardControls::kHelpLineCount = static_cast<int>(std::size(kHelpLines));

const char* const KeyboardControls::kPadHelp[] = {"A", "A", "X Y Back", "LB RB", "B", "", "", "", "", "", "Start"};
static_assert(std::size(KeyboardControls::kPadHelp) == std::size(KeyboardControls::kHelpLines),
              "one gamepad entry for each line of the help");

// Buttons may share a key: LeftShoulder and DPadLeft both give Left. A is bound to Space alone;
// its second meaning as Enter is added in Update. OnDestroy walks this same table to clear the
// bindings.
const std::pair<PadButton, KeyCode> KeyboardControls::kPadKeys[] = {
    {PadButton::A, KeyCode::Space},
    {PadButton::B, KeyCode::Escape},
    {PadButton::X, KeyCode::Num1},
    {PadButton::Y, KeyCode::Num2},
    {PadButton::Back, KeyCode::Num3},
    {PadButton::Start, KeyCode::Question},
    {PadButton::LeftShoulder, KeyCode::Left},
    {PadButton::RightShoulder, KeyCode::Right},
    {PadButton::DPadLeft, KeyCode::Left},
    {PadButton::DPadRight, KeyCode::Right},
};

namespace {

// Above the game's windows and the publisher's panels, below the toast.
constexpr int kHelpSorting = 26000;

// The help's rows and columns: the key, the pad's button (while a pad is connected), what it does.
constexpr float kRowHeight = 92;
constexpr float kRowWidth = 880;
constexpr float kKeyWidth = 200;
constexpr float kPadKeyWidth = 170;
constexpr float kPadWidth = 160;
constexpr float kGap = 20;

// The description takes what the columns before it leave of the row. With a pad it starts at 170 +
// 20 + 160 + 20 = 370 and is 510 wide; without one it starts at 220 and is 660 wide.
UiKit::Box DoesBox(bool pad) {
  const float x = pad ? kPadKeyWidth + kGap + kPadWidth + kGap : kKeyWidth + kGap;
  return {{x, 0}, {kRowWidth - x, kRowHeight}, {0, 0.5f}, {0, 0.5f}};
}

}  // namespace

void KeyboardControls::Awake() {
  instance = this;
  for (const auto& [button, key] : kPadKeys) context().Get<InputState>().BindPad(button, key);
}

void KeyboardControls::OnDestroy() {
  // A component that a later one has replaced must leave the bindings alone, as the later one
  // relies on them.
  if (instance != this) return;
  instance = nullptr;
  if (auto* input = context().Find<InputState>())
    for (const auto& [button, key] : kPadKeys) input->BindPad(button, KeyCode::None);
}

bool KeyboardControls::InPlay() {
  return UIManager::instance && UIManager::instance->menuSelect == UIManager::MenuSelect::gameplay;
}

GameObject* KeyboardControls::FindActive(const std::string& name) { return ObjectFinder::FindActive(name); }

bool KeyboardControls::Press(GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  if (Button* b = go->GetComponent<Button>()) {
    // A button that cannot be clicked ends the press here; its object's other behaviours are not
    // tried instead.
    if (!b->interactable() || !b->isActiveAndEnabled()) return false;
    b->Click();
    return true;
  }
  bool any = false;
  // With no UI button, every enabled behaviour gets the hook. True then means that at least one
  // was called, not that it did something.
  for (Behaviour* c : go->GetComponents<Behaviour>()) {
    if (!c->isActiveAndEnabled()) continue;
    c->OnPointerDown();
    any = true;
  }
  return any;
}

void KeyboardControls::Update() {
  // A pad's A comes through as Space; away from the trading day it is Enter.
  const bool padA = Input::GetPadButtonDown(PadButton::A);
  // Read before HelpShown, so in the very frame that opens the help the block below already holds
  // back the other keys.
  if (Input::GetKeyDown(KeyCode::Question)) ToggleHelp();
  if (HelpShown()) {
    // Asked again each frame, so a pad connected or removed while the help is open changes the
    // columns at once.
    ShowPadHelp(Input::padConnected());
    // The help panel sits over everything: Enter or Escape closes it, nothing else goes through.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape) || padA) ToggleHelp();
    return;
  }
  if (Input::GetKeyDown(KeyCode::M) && AudioSourceManager::Inst) AudioSourceManager::Inst->SetMusicBut();
  if (Input::GetKeyDown(KeyCode::A)) ToggleAds();
  if (Input::GetKeyDown(KeyCode::N)) AskNewGame();
  if (Input::GetKeyDown(KeyCode::Space)) Space();
  // Away from the trading day a pad's A reaches Space() too, but that returns early there and
  // leaves the press to Enter().
  if (Input::GetKeyDown(KeyCode::Return) || (padA && !InPlay())) Enter();
  if (Input::GetKeyDown(KeyCode::Num1)) Stake(0);
  if (Input::GetKeyDown(KeyCode::Num2)) Stake(1);
  if (Input::GetKeyDown(KeyCode::Num3)) Stake(2);
  if (Input::GetKeyDown(KeyCode::Right)) Browse(true);
  if (Input::GetKeyDown(KeyCode::Left)) Browse(false);
}

void KeyboardControls::Space() {
  GameManager* gm = GameManager::instance;
  UIManager* ui = UIManager::instance;
  if (!gm || !ui || ui->menuSelect != UIManager::MenuSelect::gameplay) return;
  // States not listed ignore Space; in Bid the number keys choose the stake.
  switch (gm->GetGameState()) {
    case GameManager::GameState::Trade:
      Press(FindActive(ObjectPath::Name(ui->isBought ? DeskPaths::kSellButton : DeskPaths::kBuyButton)));
      break;
    case GameManager::GameState::Tax:
      Press(FindActive(ObjectPath::Name(DeskPaths::kStopButton)));
      break;
    case GameManager::GameState::Exchange:
      // While the card slot waits, holding Space pushes the card in (ExchangeScript reads it).
      if (ExchangeScript* ex = gm->exchangeScript.Get(); ex && ex->ButtonActive())
        Press(FindActive(ObjectPath::Name(DeskPaths::kExchangeButton)));
      break;
    default:
      break;
  }
}

void KeyboardControls::ToggleAds() {
  // Comes before both reads of Label(), so the settings button and the hint take the text as it
  // stands after the switch.
  AdsSwitch::Toggle();
  if (GameObject* label = GameObject::Find(DeskPaths::Under(DeskPaths::kSettingsAds, UiKit::kLabelName)))
    if (Text* t = label->GetComponent<Text>()) t->text = AdsSwitch::Label();
  if (HintPanel* hint = HintPanel::Instance()) hint->Show(AdsSwitch::Label());
}

void KeyboardControls::AskNewGame() {
  // From the start menu, with no other window open: the settings panel's confirmation.
  UIManager* ui = UIManager::instance;
  // The lookup has to return the window while it is inactive too, since this method is what opens
  // it.
  GameObject* confirm = GameObject::Find(DeskPaths::kNewGame);
  if (!ui || !confirm) return;
  // Tested before the menu state, so N can close the confirmation even where it could not open it.
  if (confirm->activeSelf()) {
    confirm->SetActive(false);
    return;
  }
  if (ui->menuSelect != UIManager::MenuSelect::start || ui->popUpOn) return;
  confirm->SetActive(true);
}

void KeyboardControls::Enter() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  // The new game's confirmation, when it is open, takes Enter first.
  if (GameObject* confirm = GameObject::Find(DeskPaths::kNewGame); confirm && confirm->activeInHierarchy()) {
    Press(GameObject::Find(DeskPaths::kNewGameStart));
    return;
  }
  // Winning and losing share one continue button. The return holds even when that press fails, so
  // Enter does not fall through to the play or shop button.
  if (ui->menuSelect == UIManager::MenuSelect::endWin || ui->menuSelect == UIManager::MenuSelect::endLose) {
    Press(GameObject::Find(PersistentUiPaths::kContinue));
    return;
  }
  // Press doubles as the test for the start menu: it returns false when the play button is
  // missing, inactive or not interactable, and Enter then tries the shop.
  if (Press(GameObject::Find(PersistentUiPaths::kPlay))) return;
  // A shop's one button buys the item shown, or selects it when it is owned.
  Press(GameObject::Find(ShopPaths::kBuy));
}

void KeyboardControls::Stake(int index) {
  GameManager* gm = GameManager::instance;
  if (!gm || gm->GetGameState() != GameManager::GameState::Bid) return;
  if (index < 2) {
    Press(FindActive(DeskPaths::Bid(index)));
    return;
  }
  // The third stake has two possible buttons. The second gets the press only when the first is
  // missing, inactive or cannot be pressed.
  if (!Press(FindActive(DeskPaths::kAllInNoRv))) Press(FindActive(DeskPaths::kAllInRv));
}

// Needs no check for an open shop, since Press ignores arrows that are missing or inactive.
void KeyboardControls::Browse(bool next) { Press(GameObject::Find(next ? ShopPaths::kNext : ShopPaths::kPrev)); }

bool KeyboardControls::HelpShown() const { return helpPanel && helpPanel->activeInHierarchy(); }

void KeyboardControls::ToggleHelp() {
  if (!helpPanel) BuildHelp();
  if (!helpPanel) return;
  // Sets the columns before the panel appears, so it does not show the layout of an earlier pad
  // state first.
  if (!helpPanel->activeSelf()) ShowPadHelp(Input::padConnected());
  helpPanel->SetActive(!helpPanel->activeSelf());
}

void KeyboardControls::ShowPadHelp(bool pad) {
  // Update calls this each frame while the help is open; the cells are touched only when the pad's
  // state has changed.
  if (!helpPanel || pad == padHelpShown_) return;
  padHelpShown_ = pad;
  if (helpTitle_) helpTitle_->text = pad ? "键盘与手柄操作" : "键盘操作";
  for (size_t i = 0; i < padCells_.size(); ++i) {
    // A line without a pad button keeps its cell hidden even while a pad is connected.
    if (GameObject* cell = padCells_[i].Get()) cell->SetActive(pad && *kPadHelp[i]);
    if (GameObject* does = doesCells_[i].Get()) UiKit::Place(does, DoesBox(pad));
  }
}

void KeyboardControls::BuildHelp() {
  GameObject* canvas = UiKit::MakeCanvas(KeyHelpPaths::kCanvas, kHelpSorting);
  DontDestroyOnLoad(canvas);
  GameObject* root = UiKit::MakeGroup(canvas->transform(), ObjectPath::Name(KeyHelpPaths::kHelp));
  UiKit::MakeBackdrop(root->transform(), ObjectPath::Name(KeyHelpPaths::kBackdrop), Color(0, 0, 0, 0.7f));
  // Grows with the table: 11 lines give 360 + 92 * 11 = 1372. The fixed 360 leaves room for the
  // title above the rows and the close button below them.
  const float height = 360 + kRowHeight * static_cast<float>(kHelpLineCount);
  GameObject* panel =
      UiKit::MakePanel(root->transform(), ObjectPath::Name(KeyHelpPaths::kPanel), {{0, 0}, {960, height}});
  helpTitle_ = UiKit::MakeText(panel->transform(), ObjectPath::Name(KeyHelpPaths::kTitle), "键盘操作", UiKit::kTitle,
                               UiKit::kText, {{0, -90}, {900, 110}, {0.5f, 1}}, true);
  // ShowPadHelp uses a cell's position as its index into kPadHelp, so cells left from an earlier
  // build would break the pairing and run past the table's end.
  padCells_.clear();
  doesCells_.clear();
  for (int i = 0; i < kHelpLineCount; ++i) {
    // Row 0 lies at -190 and each next one 92 lower, down to -1110 for row 10.
    const float y = -190 - kRowHeight * static_cast<float>(i);
    GameObject* row = UiKit::MakeGroup(panel->transform(), ObjectPath::Name(KeyHelpPaths::Row(i)),
                                       {{0, y}, {kRowWidth, kRowHeight}, {0.5f, 1}});
    // The keys are short: their column leaves room for the pad's.
    Text* key =
        UiKit::MakeText(row->transform(), KeyHelpPaths::kKey, kHelpLines[i][0], UiKit::kBody, UiKit::kGold,
                        {{0, 0}, {kPadKeyWidth, kRowHeight}, {0, 0.5f}, {0, 0.5f}}, true, TextAnchor::MiddleLeft);
    key->wrap = false;
    Text* pad = UiKit::MakeText(row->transform(), KeyHelpPaths::kPad, kPadHelp[i], UiKit::kCaption + 4, UiKit::kGreen,
                                {{kPadKeyWidth + kGap, 0}, {kPadWidth, kRowHeight}, {0, 0.5f}, {0, 0.5f}}, true,
                                TextAnchor::MiddleLeft);
    pad->wrap = false;
    pad->gameObject()->SetActive(false);
    padCells_.emplace_back(pad->gameObject());
    Text* does = UiKit::MakeText(row->transform(), KeyHelpPaths::kDoes, kHelpLines[i][1], 38, UiKit::kText,
                                 DoesBox(false), false, TextAnchor::MiddleLeft);
    // Two lines at most in a row: a long line shrinks rather than running into the next row.
    does->bestFit = true;
    doesCells_.emplace_back(does->gameObject());
  }
  // Must agree with the cells as just built, pad column hidden and descriptions wide; otherwise
  // the early return in ShowPadHelp would keep the wrong layout.
  padHelpShown_ = false;
  UiKit::MakeButton(panel->transform(), ObjectPath::Name(KeyHelpPaths::kClose), "关闭", UiKit::ButtonStyle::Primary,
                    {{0, 70}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}, {0.5f, 0}},
                    [this] { ToggleHelp(); });
  // The group holding both backdrop and panel is what gets switched, so the two show and hide
  // together. It starts inactive because ToggleHelp flips the state right after building.
  helpPanel = root;
  root->SetActive(false);
}
