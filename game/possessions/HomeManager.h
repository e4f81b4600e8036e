#pragma once
// The home view: the house in use with the car in use at its parking lot, the other owned cars,
// characters and planes at their spots, the owned boats, a camera that drifts along the
// grounds, the store menu that leads to the shops with its marks, and the weekend greeting.
// Everything is rebuilt from the store at each visit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/possessions/Item.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
}  // namespace engine

class CameraScript;

class HomeManager : public engine::Behaviour {
 public:
  struct TransformList {
    std::vector<engine::Ref<engine::Transform>> points;
  };

  // Slide positions of the store menu.
  // The camera's drift: where it goes (right, and back and up for a wider view), the yaw it
  // turns to, each way's time.
  static constexpr engine::Vector3 kDriftOffset{16, 6, -14};
  static constexpr float kDriftYaw = -16;
  static constexpr float kDriftSeconds = 10;
  static constexpr float kStoreOpenY = 150;  // its close button clear of the ad banner
  static constexpr float kStoreClosedY = -962;

  engine::Ref<CameraScript> cameraScript;
  engine::Ref<engine::RectTransform> storeMenu;
  std::vector<engine::Ref<engine::Transform>> parkingLots;  // one per house
  engine::Ref<engine::Transform> planeContainer;            // not used
  engine::Ref<engine::Transform> happyWeekend;
  std::vector<engine::Ref<engine::GameObject>> exclamations;  // characters, jewellery, cars, houses
  std::vector<engine::Ref<engine::GameObject>> houses;        // one model per house item
  std::vector<Item> cars, planes, chars;
  std::vector<TransformList> carPointArray, charPointArray, planePointArray;
  std::vector<engine::Ref<engine::GameObject>> boats;  // one model per boat item
  engine::Ref<engine::Transform> cameraHolder;
  int32_t houseIndex = 0, carIndex = -1, planeIndex = 0, charIndex = 0;
  std::string houseString, planeString, carString, boatString;

  void Start() override;

  void GoBack();
  void GoCarShop();
  void GoHouseShop();
  void GoPlaneShop();
  void GoBlingShop();
  void GoBoatShop();
  void GoCharShop();
  void OpenStoreMenu();
  void CloseStore();
  void CreateBoughtItems();

 private:
  void StartCameraDrift();
  void WeekendPopup();
  void UpdateMarkers();
  void Leave(int32_t scene);
};
