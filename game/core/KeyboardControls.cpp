#include "game/core/KeyboardControls.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ObjectFinder.h"
#include "game/core/UIManager.h"
#include "game/scenes/UiKit.h"
#include "game/services/AudioSourceManager.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/GameManager.h"

using namespace engine;

KeyboardControls* KeyboardControls::instance = nullptr;

const char* const KeyboardControls::kHelpLines[][2] = {
    {"空格", "买入 / 卖出，停止税率，插卡与兑换"},
    {"回车", "结果窗口主按钮，开始交易，商店购买或选择"},
    {"1 2 3", "选择本金"},
    {"← →", "浏览商店"},
    {"Esc", "返回"},
    {"F11", "全屏切换"},
    {"M", "音乐开关"},
    {"?", "显示或关闭本帮助"},
};
const int KeyboardControls::kHelpLineCount = static_cast<int>(std::size(kHelpLines));

namespace {

// Above the game's windows and the publisher's panels, below the toast.
constexpr int kHelpSorting = 26000;

}  // namespace

void KeyboardControls::Awake() { instance = this; }

void KeyboardControls::OnDestroy() {
  if (instance == this) instance = nullptr;
}

GameObject* KeyboardControls::FindActive(const std::string& name) { return ObjectFinder::FindActive(name); }

bool KeyboardControls::Press(GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  if (Button* b = go->GetComponent<Button>()) {
    if (!b->interactable() || !b->isActiveAndEnabled()) return false;
    b->Click();
    return true;
  }
  bool any = false;
  for (Behaviour* c : go->GetComponents<Behaviour>()) {
    if (!c->isActiveAndEnabled()) continue;
    c->OnPointerDown();
    any = true;
  }
  return any;
}

void KeyboardControls::Update() {
  if (Input::GetKeyDown(KeyCode::Question)) ToggleHelp();
  if (HelpShown()) {
    // The help panel sits over everything: Enter or Escape closes it, nothing else goes through.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) ToggleHelp();
    return;
  }
  if (Input::GetKeyDown(KeyCode::M) && AudioSourceManager::Inst) AudioSourceManager::Inst->SetMusicBut();
  if (Input::GetKeyDown(KeyCode::Space)) Space();
  if (Input::GetKeyDown(KeyCode::Return)) Enter();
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
  switch (gm->GetGameState()) {
    case GameManager::GameState::Trade:
      Press(FindActive(ui->isBought ? "SellButton" : "BuyButton"));
      break;
    case GameManager::GameState::Tax:
      Press(FindActive("StopButton"));
      break;
    case GameManager::GameState::Exchange:
      // While the card slot waits, holding Space pushes the card in (ExchangeScript reads it).
      if (ExchangeScript* ex = gm->exchangeScript.Get(); ex && ex->ButtonActive()) Press(FindActive("ExchangeButton"));
      break;
    default:
      break;
  }
}

void KeyboardControls::Enter() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  if (ui->menuSelect == UIManager::MenuSelect::endWin || ui->menuSelect == UIManager::MenuSelect::endLose) {
    Press(GameObject::Find("UI-6/Result/Panel/Continue"));
    return;
  }
  if (Press(GameObject::Find("UI-6/Start/Play"))) return;
  // A shop's one button buys the item shown, or selects it when it is owned.
  for (const char* name : {"BuyButton", "SelectButton", "Buy", "Select"})
    if (Press(FindActive(name))) return;
}

void KeyboardControls::Stake(int index) {
  GameManager* gm = GameManager::instance;
  if (!gm || gm->GetGameState() != GameManager::GameState::Bid) return;
  if (index < 2) {
    Press(FindActive("Bid" + std::to_string(index)));
    return;
  }
  if (!Press(FindActive("AllInNoRv"))) Press(FindActive("AllInRv"));
}

void KeyboardControls::Browse(bool next) {
  static const char* const kNext[] = {"Next", "NextButton", "Right"};
  static const char* const kPrevious[] = {"Previous", "PreviousButton", "Prev", "Left"};
  for (const char* name : next ? std::span<const char* const>(kNext) : std::span<const char* const>(kPrevious))
    if (Press(FindActive(name))) return;
}

bool KeyboardControls::HelpShown() const { return helpPanel && helpPanel->activeInHierarchy(); }

void KeyboardControls::ToggleHelp() {
  if (!helpPanel) BuildHelp();
  if (helpPanel) helpPanel->SetActive(!helpPanel->activeSelf());
}

void KeyboardControls::BuildHelp() {
  GameObject* canvas = UiKit::MakeCanvas("KeyHelp", kHelpSorting);
  DontDestroyOnLoad(canvas);
  GameObject* root = UiKit::MakeGroup(canvas->transform(), "Help");
  UiKit::MakeBackdrop(root->transform(), "Backdrop", Color(0, 0, 0, 0.7f));
  const float rowHeight = 92;
  const float height = 360 + rowHeight * static_cast<float>(kHelpLineCount);
  GameObject* panel = UiKit::MakePanel(root->transform(), "Panel", {{0, 0}, {960, height}});
  UiKit::MakeText(panel->transform(), "Title", "键盘操作", UiKit::kTitle, UiKit::kText,
                  {{0, -90}, {900, 110}, {0.5f, 1}}, true);
  for (int i = 0; i < kHelpLineCount; ++i) {
    const float y = -190 - rowHeight * static_cast<float>(i);
    GameObject* row =
        UiKit::MakeGroup(panel->transform(), "Row" + std::to_string(i), {{0, y}, {880, rowHeight}, {0.5f, 1}});
    UiKit::MakeText(row->transform(), "Key", kHelpLines[i][0], UiKit::kBody, UiKit::kGold,
                    {{0, 0}, {200, rowHeight}, {0, 0.5f}, {0, 0.5f}}, true, TextAnchor::MiddleLeft);
    UiKit::MakeText(row->transform(), "Does", kHelpLines[i][1], 38, UiKit::kText,
                    {{220, 0}, {660, rowHeight}, {0, 0.5f}, {0, 0.5f}}, false, TextAnchor::MiddleLeft);
  }
  UiKit::MakeButton(panel->transform(), "Close", "关闭", UiKit::ButtonStyle::Primary,
                    {{0, 70}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}, {0.5f, 0}},
                    [this] { ToggleHelp(); });
  helpPanel = root;
  root->SetActive(false);
}
