/*
 * Builds the jewellery shop: camera, light, back wall, a shelf of pieces for each category, then
 * the panel with its category tabs. Each pass of the first loop fills one ItemList and hands it to
 * the shop component; the second loop adds a tab that selects the list by index. Both loops walk
 * the categories in the same order, and tabs and lists match only because of that.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/possessions/BlingShopUI.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/shops/ShopSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/ShopPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

// A jeweller's counter: one velvet shelf per category, one above the other; the camera stays
// the same distance from every piece.
void BuildBlingShopScene() {
  constexpr float kSpacing = 0.7f;
  constexpr float kShelfStep = 1.2f;
  const Vector3 offset{0, 0.55f, -2.0f};
  const auto& categories = Catalogue::JewelleryCategories();
  // The pitch is worked out from `offset`, so moving the camera also corrects its tilt.
  CameraScript* cam =
      ShopSceneKit::MakeCamera(offset, {ShopSceneKit::PitchFor(offset, 0.18f), 0, 0}, 40, Color::Hex(0x241B2F));
  ShopSceneKit::MakeLight(0.5f);

  GameObject* world = GameObject::Create(ShopPaths::kCounter);
  Transform* w = world->transform();
  GameObject* back = CreatePrimitive(PrimitiveType::Cube, "BackWall", w, Color::Hex(0x3B2F4A));
  back->transform()->SetLocalPosition({1.5f, 1.5f, 0.6f});
  back->transform()->SetLocalScale({8, 8, 0.1f});

  GameObject* shopGo = GameObject::Create(ShopPaths::kBlingShop);
  auto* shop = shopGo->AddComponent<BlingShopUI>();
  shop->cameraScript = cam;
  for (size_t c = 0; c < categories.size(); ++c) {
    // Shelves rise by 1.2 each, so category 2 stands at height 2.4.
    const float y = kShelfStep * static_cast<float>(c);
    GameObject* shelf = CreatePrimitive(PrimitiveType::Cube, "Shelf" + categories[c].key, w, Color::Hex(0x6A1B4D));
    // Half the shelf's thickness is taken off, which puts its upper face at `y`, where the row of
    // pieces stands. The width is fixed: it runs from x -0.7 to 3.5 however many pieces there are.
    shelf->transform()->SetLocalPosition({1.4f, y - 0.03f, 0.05f});
    shelf->transform()->SetLocalScale({4.2f, 0.06f, 0.6f});
    BlingShopUI::ItemList list;
    list.name = categories[c].name;
    list.key = categories[c].key;
    // The pointer must not be null. The items have to be set before MakeRow, which lays out the
    // row from them.
    list.items = *categories[c].items;
    list.transfoms = ShopSceneKit::MakeRow(w, list.items, {0, y, 0}, kSpacing, [](Transform* spot, int) {
      GameObject* stand = CreatePrimitive(PrimitiveType::Cylinder, "Stand", spot, Color::Hex(0xF5EEF8));
      stand->transform()->SetLocalPosition({0, 0.01f, 0});
      stand->transform()->SetLocalScale({0.36f, 0.01f, 0.36f});
    });
    // The list is moved away, so nothing may read it after this line.
    shop->itemList.push_back(std::move(list));
  }
  // Keep this ahead of the tabs, which go on its canvas, and of the reading of ownedMark further
  // down.
  ShopSceneKit::Panel panel = ShopSceneKit::MakePanel(*shop, "珠宝商店", false);
  // The jewellery browses with NextItem; the panel's arrows call NextPlane, which is the same.
  // Category tabs above the card.
  BlingShopUI* s = shop;
  const float tabW = 230;
  for (size_t c = 0; c < categories.size(); ++c) {
    // Subtracting 1.5 centres a row of four: with 246 per step the tabs sit at -369, -123, 123 and
    // 369. Another number of categories needs another middle.
    const float x = (static_cast<float>(c) - 1.5f) * (tabW + 16);
    // The handler captures this copy, so each tab keeps its own index.
    const int i = static_cast<int>(c);
    Button* tab = UiKit::MakeButton(panel.canvas->transform(), "Tab" + categories[c].key, categories[c].name,
                                    UiKit::ButtonStyle::Secondary, {{x, 730}, {tabW, 120}, {0.5f, 0}}, s,
                                    [s, i] { s->ChangeBling(i); });
    shop->categoryTabs.emplace_back(tab->gameObject()->GetComponent<Image>());
  }
  // The owned badge is the sold tag here.
  shop->soldTag = shop->ownedMark;
  ShopSceneKit::MakeConfetti(*shop, *cam);
}
