/*
 * Assembles the quit confirmation on a canvas of its own and hands its parts to a QuitUI on the
 * canvas root. The build only wires references: the buttons get no press action here. What shows
 * and hides sits under one group, which is switched off at the end, and the QuitUI is returned to
 * the caller.
 */
#include "game/scenes/ExitPanelUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/QuitUI.h"
#include "game/ui/ExitPanelPaths.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;
using P = ExitPanelPaths;

QuitUI* ExitPanelUi::Build() {
  using Style = UiKit::ButtonStyle;
  GameObject* root = UiKit::MakeCanvas(ObjectPath::Name(P::kCanvas), kSorting);
  DontDestroyOnLoad(root);
  // Sits on the root, not on the group below: the group is inactive while the panel is hidden, and
  // a component on it would not be updated then.
  auto* quit = root->AddComponent<QuitUI>();

  GameObject* panelRoot = UiKit::MakeGroup(root->transform(), ObjectPath::Name(P::kQuit));
  PopIn::AttachFade(
      UiKit::MakeBackdrop(panelRoot->transform(), ObjectPath::Name(P::kBackdrop), Color(0, 0, 0, 0.7f))->gameObject());
  GameObject* panel = UiKit::MakePanel(panelRoot->transform(), ObjectPath::Name(P::kPanel), {{0, 60}, {900, 1080}});
  PopIn::Attach(panel);
  Transform* p = panel->transform();
  Sprite icon;
  icon.kind = SpriteKind::Icon;
  icon.variant = kIconClose;
  UiKit::MakeImage(p, "Icon", icon, UiKit::kGold, {{0, -110}, {120, 120}, {0.5f, 1}});
  UiKit::MakeText(p, "Title", "退出游戏", UiKit::kTitle, UiKit::kText, {{0, -230}, {840, 100}, {0.5f, 1}}, true);
  UiKit::MakeText(p, "Body", "确定要退出吗？你的进度已经保存。", UiKit::kBody, UiKit::kMuted,
                  {{0, -340}, {820, 120}, {0.5f, 1}});

  quit->Cancel = UiKit::MakeButton(p, ObjectPath::Name(P::kCancel), "继续游戏", Style::Primary,
                                   {{0, -500}, {640, 150}, {0.5f, 1}});
  quit->Affirm =
      UiKit::MakeButton(p, ObjectPath::Name(P::kAffirm), "退出", Style::Sell, {{0, -680}, {640, 140}, {0.5f, 1}});
  quit->UserAgreement = UiKit::MakeButton(p, ObjectPath::Name(P::kUserAgreement), "用户协议", Style::Secondary,
                                          {{-200, 150}, {360, 120}, {0.5f, 0}});
  quit->PrivacyPolicy = UiKit::MakeButton(p, ObjectPath::Name(P::kPrivacyPolicy), "隐私政策", Style::Secondary,
                                          {{200, 150}, {360, 120}, {0.5f, 0}});
  Button* more = UiKit::MakeButton(p, ObjectPath::Name(P::kMoreGames), "更多精彩", Style::Secondary,
                                   {{0, 30}, {360, 100}, {0.5f, 0}});
  // QuitUI gets the whole object of this button, and of the mail line below, so each can be
  // switched on or off as a unit.
  quit->G_GengDuoJingCai = more->gameObject();
  Text* email = UiKit::MakeText(p, ObjectPath::Name(P::kEmail), "客服邮箱：support@fortune-desk.example",
                                UiKit::kCaption, UiKit::kMuted, {{0, 50}, {840, 60}, {0.5f, 0}});
  quit->Emial = email->gameObject();
  quit->Quit = panelRoot;
  // The group goes off as a whole, backdrop included, so the hidden panel takes no presses while
  // the root stays active.
  panelRoot->SetActive(false);
  return quit;
}
