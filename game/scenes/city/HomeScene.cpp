// The home view: the grounds with the house in use and its driveway, the lawn where the
// characters stand, the garage row for the other cars, the marina with the boats and the
// airfield with the planes; a camera that drifts along them; the store menu and the weekend
// greeting.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/possessions/BlingShelf.h"
#include "game/possessions/CarLeaveParking.h"
#include "game/possessions/HomeManager.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/catalogue/Catalogue.h"
#include "game/scenes/catalogue/ItemModels.h"
#include "game/trading/CameraScript.h"
#include "game/ui/HomePaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

using Style = UiKit::ButtonStyle;

// Local to the grounds root. The character spots, driveway and showcase are placed with their own
// numbers, so moving the plot means moving those too.
constexpr Vector3 kHousePosition{0, 0, 8};
// Its x also centres the Driveway slab, so the car and the paving stay aligned if it shifts
// sideways.
constexpr Vector3 kParkingPosition{-1.0f, 0, 1.4f};

// The slab is a cube scaled to size, so centre is the middle of its thickness and the top lies at
// centre.y + size.y / 2. The layer sorts flat slabs that lie over one another: -2 for the base
// terrain, -1 for what is laid on it, 0 for the showcase parts.
GameObject* Ground(Transform* parent, const std::string& name, Vector3 centre, Vector3 size, Color color, int layer) {
  GameObject* go = CreatePrimitive(PrimitiveType::Cube, name, parent, color);
  go->transform()->SetLocalPosition(centre);
  go->transform()->SetLocalScale(size);
  go->GetComponent<MeshRenderer>()->sortingLayer = layer;
  return go;
}

// An empty object that serves as a marker or as a parent for other objects. Position and yaw
// (degrees about Y) are local to the parent, so a group made at zero leaves its children in the
// parent's coordinates.
Transform* Point(Transform* parent, const std::string& name, Vector3 position, float yaw = 0) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalEulerAngles({0, yaw, 0});
  return go->transform();
}

// Fills the home's lists as it creates the objects. The houses must come first, because the
// parking lots and character groups are made by looping over home.houses.
void BuildGrounds(Transform* root, HomeManager& home) {
  // The three base slabs meet edge to edge in z: lawn -20 to 11, water 11 to 22, airfield 22 to
  // 38. The lawn's top is at 0 and the water's at -0.03, so the lake lies slightly lower than the
  // grass.
  Ground(root, "Lawn", {15, -0.05f, -4.5f}, {50, 0.1f, 31}, Color::Hex(0x5DAE5B), -2);
  Ground(root, "Water", {15, -0.08f, 16.5f}, {50, 0.1f, 11}, Color::Hex(0x3A7BD5), -2);
  Ground(root, "Airfield", {14, -0.04f, 30}, {56, 0.1f, 16}, Color::Hex(0x6B6F7A), -2);
  Ground(root, "Runway", {14, 0.0f, 30}, {50, 0.02f, 1.2f}, Color::Hex(0xECECEC), -1);
  Ground(root, "Driveway", {kParkingPosition.x, 0.0f, 5}, {4.6f, 0.02f, 7}, Color::Hex(0x9A9A9A), -1);
  Ground(root, "GarageRow", {12.5f, 0.0f, 5}, {11, 0.02f, 9}, Color::Hex(0x8C8C8C), -1);
  Ground(root, "Pier", {15, 0.1f, 11.6f}, {22, 0.2f, 1.4f}, Color::Hex(0x9C6B3F), -1);

  // One model per house, all on the same plot; the one in use is switched on.
  Transform* plot = Point(root, ObjectPath::Name(HomePaths::kHouses), kHousePosition);
  // Each house starts hidden, so none shows until one is switched on. The list keeps catalogue
  // order, and its index also selects the parking lot and the character group below.
  for (const Item& item : Catalogue::Houses()) {
    GameObject* house = Instantiate(item.itemObject, plot);
    house->SetActive(false);
    home.houses.emplace_back(house);
  }

  // The car in use parks on the driveway of whichever house is shown.
  Transform* lots = Point(root, ObjectPath::Name(HomePaths::kParkingLots), {});
  // One point per house although they all coincide, which keeps parkingLots parallel to houses and
  // lets a single lot be moved on its own.
  for (size_t i = 0; i < home.houses.size(); ++i)
    home.parkingLots.emplace_back(Point(lots, HomePaths::ParkingLotName(static_cast<int>(i)), kParkingPosition));

  // Spots in front of each house: the character in use at the door, the others on the lawn.
  Transform* people = Point(root, ObjectPath::Name(HomePaths::kCharacterSpots), {});
  // Every house gets its own group of eleven points with the same layout, spot 0 being the one at
  // the door.
  for (size_t h = 0; h < home.houses.size(); ++h) {
    HomeManager::TransformList spots;
    Transform* group = Point(people, HomePaths::HouseGroupName(static_cast<int>(h)), {});
    spots.points.emplace_back(Point(group, HomePaths::SpotName(0), {2.2f, 0, 3.0f}));
    // Spots 1 to 10 fill two rows of five. Spot 7, for example, gives row 1 and col 1, so it
    // stands at x 4.1, z 3.0.
    for (int i = 1; i < 11; ++i) {
      const int row = (i - 1) / 5, col = (i - 1) % 5;
      spots.points.emplace_back(
          Point(group, HomePaths::SpotName(i),
                {3.0f + 1.1f * static_cast<float>(col), 0, 1.4f + 1.6f * static_cast<float>(row)}));
    }
    home.charPointArray.push_back(std::move(spots));
  }

  // Unlike the character spots, the garage bays do not depend on the house: carPointArray receives
  // one list only.
  HomeManager::TransformList carSpots;
  Transform* garage = Point(root, ObjectPath::Name(HomePaths::kCarSpots), {});
  // Three rows of two bays, all within the GarageRow slab (x 7 to 18, z 0.5 to 9.5). The last one,
  // i = 5, has row 2 and col 1 and lands at x 15, z 8.2.
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2, col = i % 2;
    carSpots.points.emplace_back(
        Point(garage, HomePaths::SpotName(i),
              {10.0f + 5.0f * static_cast<float>(col), 0, 1.8f + 3.2f * static_cast<float>(row)}));
  }
  home.carPointArray.push_back(std::move(carSpots));

  // Again a single list for all houses. The five spots run from x -4 to x 38 at z 28, beside the
  // runway strip, whose centre line is at z 30.
  HomeManager::TransformList planeSpots;
  Transform* field = Point(root, ObjectPath::Name(HomePaths::kPlaneSpots), {});
  for (int i = 0; i < 5; ++i)
    planeSpots.points.emplace_back(
        Point(field, HomePaths::SpotName(i), {-4.0f + 10.5f * static_cast<float>(i), 0, 28}));
  home.planePointArray.push_back(std::move(planeSpots));
  // The container is the parent of the plane spots, so moving it carries all of them along.
  home.planeContainer = field;

  // The marina on the lake behind the grounds: one berth per boat, seen as the camera drifts.
  Transform* marina = Point(root, ObjectPath::Name(HomePaths::kBoats), {});
  // All berths lie within the water slab's z range of 11 to 22. The index wraps at five, so a
  // sixth boat would share the first berth instead of reading past the array; a larger fleet needs
  // more entries here and a matching modulus.
  const Vector3 berths[] = {{9, 0, 14.2f}, {20, 0, 14.2f}, {31, 0, 14.2f}, {13, 0, 19}, {26, 0, 19}};
  int i = 0;
  for (const Item& item : Catalogue::Boats()) {
    GameObject* boat = Instantiate(item.itemObject, marina);
    boat->transform()->SetLocalPosition(berths[i % 5]);
    boat->SetActive(false);
    home.boats.emplace_back(boat);
    ++i;
  }

  // The jewellery showcase beside the door: one shelf per category, every owned piece on the
  // next free place of its shelf, twice its size so it reads from the lawn.
  constexpr int kPlacesPerShelf = 5;
  constexpr float kPlaceSpacing = 0.5f;
  Transform* showcase = Point(root, ObjectPath::Name(HomePaths::kShowcase), {4.6f, 0, 6.4f});
  Ground(showcase, "Base", {0, 0.2f, 0}, {2.7f, 0.4f, 0.8f}, Color::Hex(0x5B3A29), 0);
  Ground(showcase, ObjectPath::Name(HomePaths::kShowcaseRear), {0, 1.6f, 0.38f}, {2.7f, 2.8f, 0.06f},
         Color::Hex(0x2A3350), 0);
  // The shelf component gets both the catalogue lists and, from the loop below, the points for
  // each category.
  auto* shelf = showcase->gameObject()->AddComponent<BlingShelf>();
  shelf->watches = Catalogue::Watches();
  shelf->necklaces = Catalogue::Necklaces();
  shelf->rings = Catalogue::Rings();
  shelf->glasses = Catalogue::Glasses();
  // Maps the shelf number to the list it fills, from the bottom up: watches, necklaces, rings,
  // glasses. These are pointers to the component's own vectors, so the loop writes straight into
  // it.
  std::vector<Ref<Transform>>* rows[] = {&shelf->watchPoints, &shelf->necklacePoints, &shelf->ringPoints,
                                         &shelf->glassPoints};
  for (int shelfNo = 0; shelfNo < 4; ++shelfNo) {
    // Shelf heights are 0.42, 1.08, 1.74 and 2.40, all in front of the rear panel, which reaches
    // up to 3.0. The row sits 0.03 above the shelf's centre, just clear of its half thickness of
    // 0.025.
    const float y = 0.42f + 0.66f * static_cast<float>(shelfNo);
    Ground(showcase, "Shelf" + std::to_string(shelfNo), {0, y, 0}, {2.6f, 0.05f, 0.7f}, Color::Hex(0xD9E6F2), 0);
    Transform* row = Point(showcase, HomePaths::RowName(shelfNo), {0, y + 0.03f, -0.05f});
    for (int k = 0; k < kPlacesPerShelf; ++k) {
      // Subtracting 2 centres five places on the shelf, from x -1.0 to 1.0. That 2 is the middle
      // index, so it has to change together with kPlacesPerShelf.
      Transform* place = Point(row, HomePaths::PlaceName(k), {kPlaceSpacing * (static_cast<float>(k) - 2.0f), 0, 0});
      place->SetLocalScale({2, 2, 2});
      rows[shelfNo]->emplace_back(place);
    }
  }

  // A neighbour's car pulls out of its bay as the player arrives.
  GameObject* neighbour = ItemModels::Car(Point(root, "NeighbourBay", {-8.5f, 0, 7}, 90), 1, "NeighbourCar");
  neighbour->AddComponent<CarLeaveParking>();

  // For these three only the spots are made here; no models are instantiated as they are for
  // houses and boats. The home receives the item lists instead.
  home.cars = Catalogue::Cars();
  home.planes = Catalogue::Planes();
  home.chars = Catalogue::Chars();
}

// The camera hangs from a holder placed at the home object's world position. Moving the holder
// shifts the view while the camera keeps its own offset and tilt.
void BuildCamera(GameObject* homeObject, HomeManager& home) {
  GameObject* holder = GameObject::Create(HomePaths::kCameraHolder);
  holder->transform()->SetPosition(homeObject->transform()->position());
  GameObject* camGo = GameObject::Create("Main Camera", holder->transform());
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->backgroundColor = Color::Hex(0x8EC5FC);
  // From 6 units up, a 20 degree tilt meets the ground about 16.5 units ahead, near local z 6,
  // just short of the house plot.
  camGo->transform()->SetLocalPosition({0.5f, 6.0f, -10.5f});
  camGo->transform()->SetLocalEulerAngles({20, 0, 0});
  home.cameraScript = camGo->AddComponent<CameraScript>();
  home.cameraHolder = holder->transform();

  GameObject* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>()->intensity = 1.0f;
  light->transform()->SetLocalEulerAngles({50, -30, 0});
  RenderSettings::SetAmbientLight(Color(0.38f, 0.38f, 0.42f, 1));
}

void BuildUi(HomeManager& home) {
  // Each button is tied to the home: once it is gone its buttons click into nothing.
  HomeManager* h = &home;
  // Turns a HomeManager method into a click handler. The pointer and the method are captured by
  // value, so the handler does not depend on this function's locals after it returns.
  auto call = [h](void (HomeManager::*fn)()) { return [h, fn] { (h->*fn)(); }; };
  GameObject* canvas = UiKit::MakeCanvas(HomePaths::kCanvas, 5);
  Transform* c = canvas->transform();

  GameObject* title = UiKit::MakePanel(c, "Title", {{0, -225}, {520, 110}, {0.5f, 1}});
  title->GetComponent<Image>()->raycastTarget = false;
  UiKit::MakeText(title->transform(), "Text", "我的家", UiKit::kTitle, UiKit::kText, {{0, 0}, {500, 110}}, true);

  // Back sits at the top, clear of the store menu, so the way out is always in sight.
  UiKit::MakeButton(c, ObjectPath::Name(HomePaths::kBack), "返回", Style::Secondary,
                    {{-UiKit::kEdge, -UiKit::kEdge}, {320, 110}, {1, 1}, {1, 1}}, h, call(&HomeManager::GoBack));
  UiKit::MakeButton(c, ObjectPath::Name(HomePaths::kStore), "商店", Style::Primary, {{0, 240}, {560, 150}, {0.5f, 0}},
                    h, call(&HomeManager::OpenStoreMenu));

  // The store menu waits below the screen and slides up.
  GameObject* menu = UiKit::MakePanel(c, ObjectPath::Name(HomePaths::kStoreMenu),
                                      {{0, HomeManager::kStoreClosedY}, {1000, 800}, {0.5f, 0}, {0.5f, 0}});
  Transform* m = menu->transform();
  UiKit::MakeText(m, "Title", "商店", UiKit::kTitle, UiKit::kText, {{0, -55}, {900, 100}, {0.5f, 1}}, true);
  struct Shop {
    const char* path;
    int icon;
    const char* caption;
    void (HomeManager::*fn)();
    int marker;  // index into the home's marks, -1 for none
  };
  // The last number is a slot in home.exclamations and does not follow the button order: 0
  // characters, 1 jewellery, 2 cars, 3 houses. Planes and boats have no mark.
  const Shop shops[] = {
      {HomePaths::kCarShop, kIconCar, "汽车", &HomeManager::GoCarShop, 2},
      {HomePaths::kHouseShop, kIconHouse, "房屋", &HomeManager::GoHouseShop, 3},
      {HomePaths::kPlaneShop, kIconPlane, "飞机", &HomeManager::GoPlaneShop, -1},
      {HomePaths::kBoatShop, kIconBoat, "游艇", &HomeManager::GoBoatShop, -1},
      {HomePaths::kBlingShop, kIconStar, "珠宝", &HomeManager::GoBlingShop, 1},
      {HomePaths::kCharShop, kIconPerson, "角色", &HomeManager::GoCharShop, 0},
  };
  // Sized before the loop because marks are stored by slot, not appended. It must stay larger than
  // the highest marker in the table.
  home.exclamations.resize(4);
  for (int i = 0; i < 6; ++i) {
    const Shop& s = shops[i];
    // Two columns, three rows. Entry 3 lands at x 235, y -360; with buttons of 440 by 140 this
    // leaves gaps of 30 both ways.
    const float x = i % 2 == 0 ? -235.0f : 235.0f;
    const float y = -190.0f - 170.0f * static_cast<float>(i / 2);
    Button* b = UiKit::MakeButton(m, ObjectPath::Name(s.path), s.caption, Style::Secondary,
                                  {{x, y}, {440, 140}, {0.5f, 1}}, h, call(s.fn));
    Sprite glyph;
    glyph.kind = SpriteKind::Icon;
    glyph.variant = s.icon;
    UiKit::MakeImage(b->transform(), HomePaths::kIcon, glyph, UiKit::kGold, {{60, 0}, {72, 72}, {0, 0.5f}});
    if (s.marker >= 0) {
      GameObject* mark = UiKit::MakeMarker(b->transform(), HomePaths::kExclamation, {-10, -10});
      // The mark overlaps its button, so it must not take presses itself.
      mark->GetComponent<Image>()->raycastTarget = false;
      mark->SetActive(false);
      home.exclamations[static_cast<size_t>(s.marker)] = mark;
    }
  }
  UiKit::MakeButton(m, ObjectPath::Name(HomePaths::kStoreClose), "关闭", Style::Primary,
                    {{0, 105}, {UiKit::kButtonWidth, 130}, {0.5f, 0}}, h, call(&HomeManager::CloseStore));
  // The panel was placed at HomeManager::kStoreClosedY, so its starting position and the home's
  // idea of closed come from the same constant.
  home.storeMenu = menu->GetComponent<RectTransform>();

  GameObject* weekend = UiKit::MakePanel(c, ObjectPath::Name(HomePaths::kHappyWeekend), {{0, 380}, {880, 420}});
  // The greeting panel does not catch presses, so it cannot block controls that it overlaps while
  // shown.
  weekend->GetComponent<Image>()->raycastTarget = false;
  Sprite star;
  star.kind = SpriteKind::Star;
  UiKit::MakeImage(weekend->transform(), ObjectPath::Name(HomePaths::kHappyWeekendStar), star, UiKit::kGold,
                   {{0, -30}, {120, 120}, {0.5f, 1}, {0.5f, 1}});
  UiKit::MakeText(weekend->transform(), "Title", "周末快乐!", 80, UiKit::kGold, {{0, -10}, {840, 110}}, true);
  UiKit::MakeText(weekend->transform(), "Text", "辛苦了一周，去商店犒劳一下自己吧", UiKit::kBody, UiKit::kText,
                  {{0, 40}, {840, 70}, {0.5f, 0}, {0.5f, 0}});
  weekend->SetActive(false);
  home.happyWeekend = weekend->transform();
}

}  // namespace

// The manager is created first because each builder writes into it. The camera step also reads its
// object's position, and the buttons keep a pointer to it.
void BuildHomeScene() {
  GameObject* homeObject = GameObject::Create(HomePaths::kManager);
  auto* home = homeObject->AddComponent<HomeManager>();
  GameObject* grounds = GameObject::Create(HomePaths::kGrounds);
  BuildGrounds(grounds->transform(), *home);
  BuildCamera(homeObject, *home);
  BuildUi(*home);
}
