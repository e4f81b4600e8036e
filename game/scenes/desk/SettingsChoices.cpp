/*
 * Adds two buttons to the settings panel, one that toggles the ads and one that asks before
 * starting a new game. The confirmation is built first and left hidden, since the new game button
 * needs a handle to it; that button only shows it, and the choice is made there. Click handlers
 * run long after the build has returned, so they hold Refs and test them before use.
 */
#include "game/scenes/desk/SettingsChoices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/NewGame.h"
#include "game/core/UIManager.h"
#include "game/services/AdsSwitch.h"
#include "game/services/HintPanel.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace Desk {

namespace {
using Box = UiKit::Box;
using Style = UiKit::ButtonStyle;

// Needs a button that has a child named kLabelName with a Text on it; neither lookup is checked.
Text* LabelOf(Button* b) { return b->transform()->Find(UiKit::kLabelName)->gameObject()->GetComponent<Text>(); }
}  // namespace

GameObject* BuildSettingsChoices(Transform* panel, Transform* popups, GameObject* settings, float y) {
  // `y` is used unchanged as the offset from the panel's top, where negative values go down, as in
  // the title's -90. With centres at -220 and 220 and a width of 420, the two buttons leave a gap
  // of 20.
  Button* ads = UiKit::MakeButton(panel, ObjectPath::Name(DeskPaths::kSettingsAds), AdsSwitch::Label(),
                                  Style::Secondary, {{-220, y}, {420, 140}, {0.5f, 1}});
  Ref<Text> adsLabel(LabelOf(ads));
  ads->onClick.AddListener([adsLabel] {
    // Toggle first, then read the label, so the button shows the new state.
    AdsSwitch::Toggle();
    if (adsLabel) adsLabel->text = AdsSwitch::Label();
  });

  // The confirmation, over the settings panel.
  GameObject* confirm = UiKit::MakeGroup(popups, ObjectPath::Name(DeskPaths::kNewGame));
  // The backdrop is made before the box, so the box lies over the dimming.
  PopIn::AttachFade(
      UiKit::MakeBackdrop(confirm->transform(), PersistentUiPaths::kBackdrop, Color(0, 0, 0, 0.6f))->gameObject());
  GameObject* box =
      UiKit::MakePanel(confirm->transform(), ObjectPath::Name(DeskPaths::kNewGamePanel), {{0, 0}, {940, 760}});
  PopIn::Attach(box);
  Transform* p = box->transform();
  Text* title = UiKit::MakeText(p, ObjectPath::Name(DeskPaths::kNewGameTitle), "新游戏", UiKit::kTitle, UiKit::kText,
                                {{0, -90}, {880, 100}, {0.5f, 1}}, true);
  title->raycastTarget = false;
  Text* body = UiKit::MakeText(p, ObjectPath::Name(DeskPaths::kNewGameBody),
                               "从第一天重新开始？\n现在的存档会带日期备份在存档文件夹里。", UiKit::kBody,
                               UiKit::kMuted, {{0, -270}, {860, 220}, {0.5f, 1}});
  body->raycastTarget = false;
  Ref<GameObject> confirmRef(confirm), settingsRef(settings);
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kNewGameStart), "开始新游戏", Style::Sell,
                    {{0, 250}, {UiKit::kButtonWidth, 130}, {0.5f, 0}}, [confirmRef, settingsRef] {
                      std::string error;
                      // Success returns at once and leaves the dialog as it is. On failure the
                      // message in `error` is shown if a HintPanel exists, and the dialog closes
                      // either way.
                      if (NewGame::Start(error)) return;
                      // Nothing was cleared: the old game goes on.
                      if (HintPanel* hint = HintPanel::Instance()) hint->Show(error);
                      if (confirmRef) confirmRef->SetActive(false);
                    });
  UiKit::MakeButton(p, ObjectPath::Name(DeskPaths::kNewGameKeep), "取消", Style::Secondary,
                    {{0, 90}, {UiKit::kButtonWidth, 130}, {0.5f, 0}}, [confirmRef] {
                      if (confirmRef) confirmRef->SetActive(false);
                    });
  // Hidden until the button below activates it.
  confirm->SetActive(false);

  UiKit::MakeButton(panel, ObjectPath::Name(DeskPaths::kSettingsNewGame), "新游戏", Style::Secondary,
                    {{220, y}, {420, 140}, {0.5f, 1}}, [confirmRef] {
                      if (confirmRef) confirmRef->SetActive(true);
                    });
  return confirm;
}

}  // namespace Desk
