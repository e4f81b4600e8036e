/*
 * Builds UI objects in code, from plain groups to finished buttons and markers. Each maker creates
 * a named object under the given parent, lays it out, adds its components and returns the object
 * or its main component, so a caller can go on adjusting it. Fixed-size elements get their layout
 * from Place, while backdrops and groups without a box stretch instead. The larger makers are
 * composed of the smaller ones, so a change to MakeImage or MakeText also reaches icons, labels,
 * captions and markers.
 */
#include "game/ui/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PopIn.h"

using namespace engine;

RectTransform* UiKit::Place(GameObject* go, const Box& box) {
  RectTransform* rt = go->transform()->AsRect();
  // Both anchors meet in one point, so the element keeps its own size when the parent is resized,
  // and sizeDelta below is its plain width and height.
  rt->anchorMin = rt->anchorMax = box.anchor;
  rt->pivot = box.pivot;
  rt->sizeDelta = box.size;
  rt->anchoredPosition = box.pos;
  return rt;
}

Sprite UiKit::Rounded(float radius, float border) {
  Sprite s;
  s.kind = SpriteKind::Rounded;
  s.radius = radius;
  s.border = border;
  s.borderColor = kPanelEdge;
  return s;
}

GameObject* UiKit::MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return go;
}

GameObject* UiKit::MakeGroup(Transform* parent, const std::string& name) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->transform()->AsRect()->Stretch();
  return go;
}

GameObject* UiKit::MakeGroup(Transform* parent, const std::string& name, const Box& box) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  return go;
}

GameObject* UiKit::MakePanel(Transform* parent, const std::string& name, const Box& box, Color color) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  auto* img = go->AddComponent<Image>();
  img->sprite = Rounded();
  img->color = color;
  return go;
}

Image* UiKit::MakeBackdrop(Transform* parent, const std::string& name, Color color) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->transform()->AsRect()->Stretch();
  auto* img = go->AddComponent<Image>();
  // The sprite and raycastTarget keep the Image's defaults here, whereas MakeImage switches
  // raycastTarget off.
  img->color = color;
  return img;
}

Image* UiKit::MakeImage(Transform* parent, const std::string& name, const Sprite& sprite, Color color, const Box& box) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  auto* img = go->AddComponent<Image>();
  img->sprite = sprite;
  img->color = color;
  // Pictures made here take no pointer input, so an icon laid over a button's disc leaves the
  // press to the disc.
  img->raycastTarget = false;
  return img;
}

Text* UiKit::MakeText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                      const Box& box, bool bold, TextAnchor alignment) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->alignment = alignment;
  return t;
}

Button* UiKit::MakeButton(Transform* parent, const std::string& name, const std::string& label, ButtonStyle style,
                          const Box& box, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  auto* img = go->AddComponent<Image>();
  // The corner radius follows the height: a button 140 high gets 42. Only the Secondary style has
  // an edge, since its fill is the same colour as a panel's.
  img->sprite = Rounded(box.size.y * 0.3f, style == ButtonStyle::Secondary ? 2.0f : 0.0f);
  Color text = kText;
  switch (style) {
    case ButtonStyle::Primary:
      img->color = kGold;
      text = kDarkText;
      break;
    case ButtonStyle::Buy:
      img->color = kGreen;
      break;
    case ButtonStyle::Sell:
      img->color = kRed;
      break;
    case ButtonStyle::Secondary:
      img->color = kPanel;
      break;
  }
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = img;
  // An empty std::function throws when called, so it is never added as a listener.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // The standard height of 140 gives size 48; from 150 up the label starts at 56. Best fit may
  // shrink a long label, on its single line, down to 32.
  int fontSize = box.size.y >= 150 ? 56 : 48;
  Text* t = MakeText(go->transform(), kLabelName, label, fontSize, text, {{0, 0}, box.size}, true);
  t->raycastTarget = false;
  t->wrap = false;
  t->bestFit = true;
  t->bestFitMinSize = 32;
  return button;
}

Button* UiKit::MakeButton(Transform* parent, const std::string& name, const std::string& label, ButtonStyle style,
                          const Box& box, const Object* owner, std::function<void()> onClick) {
  // No callback is passed on here, so the click is registered once, by the owner-bound listener
  // below.
  Button* button = MakeButton(parent, name, label, style, box);
  button->onClick.AddListener(owner, std::move(onClick));
  return button;
}

Button* UiKit::MakeIconButton(Transform* parent, const std::string& name, int icon, const std::string& caption,
                              const Box& box, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  Place(go, box);
  auto* disc = go->AddComponent<Image>();
  disc->sprite.kind = SpriteKind::Circle;
  disc->color = kPanel;
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = disc;
  if (onClick) button->onClick.AddListener(std::move(onClick));
  Sprite glyph;
  glyph.kind = SpriteKind::Icon;
  glyph.variant = icon;
  // The icon takes 60% of the disc's width, so a box 100 wide holds a 60 by 60 icon.
  float side = box.size.x * 0.6f;
  MakeImage(go->transform(), kIconName, glyph, kGold, {{0, 0}, {side, side}});
  if (!caption.empty()) {
    // Anchored to the disc's bottom edge with its pivot at its own top, the caption hangs 8 below
    // the disc and reaches 40 past it on either side.
    Text* t = MakeText(go->transform(), kCaptionName, caption, kCaption, kText,
                       {{0, -8}, {box.size.x + 80, 44}, {0.5f, 0}, {0.5f, 1}}, true);
    t->wrap = false;
    t->outline = true;
    // A player taps the word as readily as the disc: the caption presses the button too.
    t->raycastTarget = true;
  }
  return button;
}

GameObject* UiKit::MakeMarker(Transform* parent, const std::string& name, Vector2 pos, Vector2 anchor) {
  Sprite circle;
  circle.kind = SpriteKind::Circle;
  // The box sets no pivot, so the marker's centre sits at the anchor plus pos; with the default
  // anchor it straddles the parent's corner.
  Image* img = MakeImage(parent, name, circle, kRed, {pos, {48, 48}, anchor});
  MakeText(img->transform(), "Mark", "!", 36, kText, {{0, 0}, {48, 48}}, true);
  // A mark calls for attention: it pops in when it comes up.
  PopIn::Attach(img->gameObject());
  return img->gameObject();
}
