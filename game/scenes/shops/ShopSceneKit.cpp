/*
 * Supplies the common parts from which the shop builders assemble their scenes. The helpers create
 * objects directly, and those given a ShopScript also store what they made in its fields, so the
 * shop must already exist when they are called. The builders set up the camera first, aimed with
 * PitchFor, then the row of spots, the panel and the confetti. The confetti refers by path to
 * objects the panel creates, and the row keeps the order of the items, so an index means the same
 * in both lists.
 */
#include "game/scenes/shops/ShopSceneKit.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/possessions/ShopScript.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ConfettiBurst.h"
#include "game/ui/ConfettiOverlay.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

CameraScript* ShopSceneKit::MakeCamera(Vector3 position, Vector3 euler, float fov, Color sky) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = fov;
  cam->backgroundColor = sky;
  cam->nearClipPlane = 0.1f;
  go->transform()->SetPosition(position);
  go->transform()->SetLocalEulerAngles(euler);
  // The mover sits on the camera's own object, and its cam field must be set here for it to reach
  // the Camera component.
  auto* script = go->AddComponent<CameraScript>();
  script->cam = cam;
  return script;
}

void ShopSceneKit::MakeLight(float ambient) {
  GameObject* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>()->intensity = 0.9f;
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  // Blue gets 0.04 more than red and green for a slightly cool shade: the default 0.4 gives 0.4,
  // 0.4, 0.44. This is a global render setting, not a property of the light object.
  RenderSettings::SetAmbientLight(Color(ambient, ambient, ambient + 0.04f, 1));
}

GameObject* ShopSceneKit::MakeGround(Transform* parent, const std::string& name, Vector3 centre, Vector3 size,
                                     Color color) {
  GameObject* go = CreatePrimitive(PrimitiveType::Cube, name, parent, color);
  // The position is the middle of the box, not its surface: a centre at y = -0.05 with a thickness
  // of 0.1 puts the top at 0.
  go->transform()->SetLocalPosition(centre);
  go->transform()->SetLocalScale(size);
  go->GetComponent<MeshRenderer>()->sortingLayer = -2;
  return go;
}

ShopSceneKit::Panel ShopSceneKit::MakePanel(ShopScript& shop, const std::string& title, bool withRent) {
  Panel out;
  // The button handlers capture this plain pointer, so the shop has to exist for as long as the
  // buttons can be pressed.
  ShopScript* s = &shop;
  GameObject* canvas = UiKit::MakeCanvas(ShopPaths::kCanvas, 5);
  out.canvas = canvas;
  Transform* c = canvas->transform();

  // Top: back on the left, the cash on the right, the shop's name between.
  out.back = UiKit::MakeButton(c, ObjectPath::Name(ShopPaths::kBack), "返回", UiKit::ButtonStyle::Secondary,
                               {{UiKit::kEdge, -UiKit::kEdge}, {240, 120}, {0, 1}, {0, 1}}, s, [s] { s->GoBack(); });
  GameObject* cash = UiKit::MakePanel(c, ObjectPath::Name(ShopPaths::kMoney),
                                      {{-UiKit::kEdge, -UiKit::kEdge}, {460, 120}, {1, 1}, {1, 1}});
  cash->GetComponent<Image>()->sprite = UiKit::Rounded(60, 2);
  cash->GetComponent<Image>()->raycastTarget = false;
  Text* money = UiKit::MakeText(cash->transform(), ObjectPath::Name(ShopPaths::kMoneyAmount), "$0", UiKit::kNumber,
                                UiKit::kGold, {{0, 0}, {420, 120}}, true);
  // No wrapping plus best fit keeps a large sum on one line by shrinking it to the box; the name,
  // title, rent and price use the same pair.
  money->wrap = false;
  money->bestFit = true;
  shop.myMoneyText = money;
  // The shop's name on a plate of its own: white on the sky or a white hull does not read.
  GameObject* plate = UiKit::MakePanel(c, ObjectPath::Name(ShopPaths::kTitle), {{0, -200}, {440, 80}, {0.5f, 1}});
  plate->GetComponent<Image>()->raycastTarget = false;
  Text* head =
      UiKit::MakeText(plate->transform(), "Text", title, UiKit::kBody, UiKit::kText, {{0, 0}, {420, 80}}, true);
  head->wrap = false;
  head->bestFit = true;

  // Bottom card, its buy button clear of the ad banner.
  const float cardH = withRent ? 600 : 540;
  GameObject* card =
      UiKit::MakePanel(c, ObjectPath::Name(ShopPaths::kCard), {{0, 150}, {1000, cardH}, {0.5f, 0}, {0.5f, 0}});
  out.card = card;
  Transform* k = card->transform();
  Text* name = UiKit::MakeText(k, ObjectPath::Name(ShopPaths::kName), "", UiKit::kTitle, UiKit::kText,
                               {{0, -40}, {640, 100}, {0.5f, 1}, {0.5f, 1}}, true);
  name->wrap = false;
  name->bestFit = true;
  shop.nameText = name;
  // Running offset from the card's top edge. Without rent the price sits at -150; with rent that
  // row goes to the rent and the price moves to -220, which is why the card is then 60 taller.
  float y = -150;
  if (withRent) {
    Text* rent = UiKit::MakeText(k, "Rent", "", UiKit::kBody, UiKit::kGreen, {{0, y}, {800, 60}, {0.5f, 1}, {0.5f, 1}});
    rent->wrap = false;
    rent->bestFit = true;
    // Set only when rent is wanted; otherwise MakePanel leaves the shop's rentIncome untouched.
    shop.rentIncome = rent;
    y -= 70;
  }
  Text* price = UiKit::MakeText(k, ObjectPath::Name(ShopPaths::kPrice), "", 80, UiKit::kGold,
                                {{0, y}, {800, 100}, {0.5f, 1}, {0.5f, 1}}, true);
  price->wrap = false;
  price->bestFit = true;
  shop.priceText = price;

  Button* buy = UiKit::MakeButton(k, ObjectPath::Name(ShopPaths::kBuy), "购买", UiKit::ButtonStyle::Buy,
                                  {{0, 50}, {560, 150}, {0.5f, 0}, {0.5f, 0}}, s, [s] { s->Buy(); });
  shop.buyButton = buy;
  Text* caption = buy->gameObject()->GetComponentInChildren<Text>();  // the button's label
  caption->fontSize = 56;
  shop.buyText = caption;

  // The owned badge in the card's top-right corner.
  GameObject* badge = UiKit::MakePanel(k, "Owned", {{-30, -30}, {200, 76}, {1, 1}, {1, 1}}, UiKit::kGreen);
  badge->GetComponent<Image>()->raycastTarget = false;
  UiKit::MakeText(badge->transform(), "Text", "已拥有", UiKit::kCaption, UiKit::kText, {{0, 0}, {200, 76}}, true);
  // Starts hidden, so an item shows as owned only once something activates the badge through
  // ownedMark.
  badge->SetActive(false);
  shop.ownedMark = badge;

  // Previous and next at the card's sides, level with the name.
  out.prev = UiKit::MakeButton(k, ObjectPath::Name(ShopPaths::kPrev), "<", UiKit::ButtonStyle::Primary,
                               {{30, -30}, {130, 130}, {0, 1}, {0, 1}}, s, [s] { s->NextPlane(-1); });
  out.next = UiKit::MakeButton(k, ObjectPath::Name(ShopPaths::kNext), ">", UiKit::ButtonStyle::Primary,
                               {{-30, -30}, {130, 130}, {1, 1}, {1, 1}}, s, [s] { s->NextPlane(1); });
  // The arrows are single characters, so they get a larger size than the buttons' other labels;
  // the lookup relies on MakeButton placing a Text below the button.
  for (Button* b : {out.prev, out.next}) b->gameObject()->GetComponentInChildren<Text>()->fontSize = 72;
  // The badge sits below the next button.
  badge->transform()->AsRect()->anchoredPosition = {-30, -175};
  return out;
}

void ShopSceneKit::MakeConfetti(ShopScript& shop, CameraScript& camera) {
  // Parented to the camera, 3 units ahead and 0.6 below its axis, so the burst stays in view
  // wherever the camera has moved along the row.
  ParticleSystem* p = ConfettiBurst{}.Make(camera.transform(), "Confetti", {0, -0.6f, 3});
  shop.ps = p;
  // Around the card, the title and the cash: the purchase's texts stay readable.
  ConfettiOverlay::Create({p}, "Celebration", {ShopPaths::kCard, ShopPaths::kTitle, ShopPaths::kMoney});
}

// Places spot i at first plus i times spacing along x: with a spacing of 26 the third stands 52
// from the first. An empty item list gives an empty result.
std::vector<Ref<Transform>> ShopSceneKit::MakeRow(Transform* parent, const std::vector<Item>& items, Vector3 first,
                                                  float spacing,
                                                  const std::function<void(Transform* spot, int index)>& stand,
                                                  float modelYaw) {
  std::vector<Ref<Transform>> spots;
  for (size_t i = 0; i < items.size(); ++i) {
    GameObject* spot = GameObject::Create(ShopPaths::SpotName(static_cast<int>(i)), parent);
    spot->transform()->SetLocalPosition(first + Vector3{spacing * static_cast<float>(i), 0, 0});
    // The stand is built before the model, so its objects come first among the spot's children.
    // The character shop counts on this order to find its models; swapping the two steps would
    // break that lookup.
    if (stand) stand(spot->transform(), static_cast<int>(i));
    GameObject* model = Instantiate(items[i].itemObject, spot->transform());
    // A non-zero yaw replaces the model's whole local rotation, while 0 keeps the one it came
    // with. If no model was made the spot is still returned, so positions continue to match the
    // items.
    if (model && modelYaw != 0) model->transform()->SetLocalEulerAngles({0, modelYaw, 0});
    spots.emplace_back(spot->transform());
  }
  return spots;
}

// Takes the angle down from the camera to the point and adds 7 degrees, which tilts the view below
// the point and so lifts it above the middle of the screen. For an offset of (0, 5, -20) and a
// height of 2.5 the angle is about 7.1 degrees, giving 14.1.
float ShopSceneKit::PitchFor(Vector3 offset, float height) {
  const float horizontal = std::sqrt(offset.x * offset.x + offset.z * offset.z);
  return std::atan2(offset.y - height, horizontal) / kDeg2Rad + 7;
}
