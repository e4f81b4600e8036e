/*
 * Shows a message by scaling one toast object up, holding it if asked and scaling it down again.
 * Show builds the canvas, background and label when they do not exist, stops the animation of the
 * previous message and starts over, so a new message replaces the old one instead of queueing. The
 * text is then set and the Shown signal tells listeners.
 */
#include "game/services/HintPanel.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/HintPanelPaths.h"
#include "game/ui/ObjectPath.h"

using namespace engine;

Signal<const std::string&>& HintPanel::Shown() {
  // A function-local static is created on first use and shared by all callers, so listeners can
  // connect before any panel exists.
  static Signal<const std::string&> shown;
  return shown;
}

void HintPanel::Build() {
  Log::Debug(gameObject()->name);
  GameObject* canvasGo = GameObject::CreateUI(ObjectPath::Name(HintPanelPaths::kCanvas), transform());
  // Below the publisher overlay's 25000, so an open ad covers the toast.
  canvasGo->AddComponent<Canvas>()->sortingOrder = 20000;

  GameObject* image = GameObject::CreateUI(ObjectPath::Name(HintPanelPaths::kToast), canvasGo->transform());
  auto* layout = image->AddComponent<VerticalLayoutGroup>();
  // The label fits its text and the toast fits the label plus this padding: a label of 200 by 48
  // gives a toast of 246 by 64.
  layout->padding = {23, 23, 8, 8};
  layout->childAlignment = TextAnchor::MiddleCenter;
  auto* fitter = image->AddComponent<ContentSizeFitter>();
  fitter->fitHorizontal = true;
  fitter->fitVertical = true;
  auto* bg = image->AddComponent<Image>();
  bg->color = Color(0.745283f, 0.5058228f, 0.2777234f, 1.0f);
  // Presses go through the toast to the game beneath it.
  bg->raycastTarget = false;
  image->transform()->AsRect()->anchoredPosition = {0, 0};
  ImageToast = image;

  GameObject* label = GameObject::CreateUI(ObjectPath::Name(HintPanelPaths::kText), image->transform());
  auto* t = label->AddComponent<Text>();
  t->fontSize = 40;
  t->wrap = false;
  auto* labelFitter = label->AddComponent<ContentSizeFitter>();
  labelFitter->fitHorizontal = true;
  labelFitter->fitVertical = true;
  label->transform()->AsRect()->anchoredPosition = {0, 0};
  text = t;
}

void HintPanel::Show(const std::string& s, float holdSeconds) {
  if (ImageToast) ImageToast->SetActive(false);
  if (!ImageToast) Build();

  Transform* t = ImageToast->transform();
  // Ends the previous sequence, found by the same target that SetTarget gives it below. Left
  // running, it would fight over the scale and its last callback would hide the new message early.
  context().Get<TweenManager>().Kill(static_cast<const Object*>(t));
  ImageToast->SetActive(true);
  t->SetLocalScale({0.8f, 0.8f, 0.8f});

  auto getter = [t] { return t->localScale(); };
  auto setter = [t](Vector3 v) { t->SetLocalScale(v); };
  Ref<GameObject> toast = ImageToast;
  // Grows from 0.8 to full size in 1 s, then shrinks to half in 0.8 s: 1.8 s in all, or 5.8 s with
  // a hold of 4.
  auto grow = Tweens::To(getter, setter, Vector3{1, 1, 1}, 1.0f)->SetEase(Ease::InSine);
  auto shrink = Tweens::To(getter, setter, Vector3{0.5f, 0.5f, 0.5f}, 0.8f)->SetEase(Ease::InQuad);
  auto seq = Tweens::Sequence();
  seq->Append(grow);
  if (holdSeconds > 0) seq->AppendInterval(holdSeconds);
  // The callback holds a Ref and tests it, because the toast may be destroyed before the sequence
  // ends.
  seq->Append(shrink)->AppendCallback([toast] {
    if (toast) toast->SetActive(false);
  });
  seq->SetUpdate(true)->SetTarget(static_cast<const Object*>(t));

  text->text = s;
  Shown().Invoke(s);
}
