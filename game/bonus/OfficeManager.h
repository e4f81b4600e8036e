#pragma once
// The info-theft bonus level: 20 seconds to find the paper with the computer's code somewhere in
// the office (the player looks around by sliding), tap it, and type the code on the keypad.
// Typing it wins; running out of time sounds the alarm and a guard comes through the door. The
// controller carries the frame's menus with the office's row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/bonus/BonusMenu.h"

namespace engine {
class Transform;
class Text;
class TextMesh;
class Animator;
class Light;
class GameObject;
}  // namespace engine
class CameraScript;

class OfficeManager : public BonusMenu {
 public:
  static constexpr int32_t kSeconds = 20;
  static constexpr int32_t kWarnAt = 5;
  static constexpr int kCodeLength = 4;
  static constexpr float kKeyPadInZ = 0;
  static constexpr float kKeyPadAwayZ = -5;
  static constexpr float kKeyPadSeconds = 0.5f;
  static constexpr engine::Vector3 kDoorOpenEuler{0, 75, 0};
  static constexpr const char* kTypeHint = "输入密码";

  static OfficeManager* officeManager;

  std::vector<engine::Ref<engine::Transform>> paperPoints;
  std::array<engine::Ref<engine::Text>, kCodeLength> pcCodeTexts;
  std::vector<engine::Ref<engine::GameObject>> screens;  // 0 login, 1 unlocked, 2 alarm
  engine::Prefab codeObject;                             // the paper, with a TextMesh and a CodePaperScript
  engine::Ref<CameraScript> camScript;
  engine::Ref<engine::Transform> keyPad;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::TextMesh> numpadText;
  engine::Ref<engine::Animator> lightAnimator;     // "Alarm"
  engine::Ref<engine::Animator> securityAnimator;  // "Angry"
  engine::Ref<engine::Light> alarmLight;
  engine::Ref<engine::TextMesh> codeText;
  bool isFound = false;
  bool searchStarted = false;
  int32_t countDown = kSeconds;
  std::string codeString;
  float timer = 0;
  std::string keyedString;
  engine::Ref<engine::Transform> door;

  OfficeManager() : BonusMenu(BonusFamily::Office()) {}

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Start button.
  void StartSearch();
  // The paper was tapped: the view freezes and the keypad comes.
  void StopRotation();
  // A key: 0 to 9 types a digit, -1 deletes the last one.
  void KeyPress(int index);
  // The player began to slide the view.
  void StartedRotating();
  bool IsFound() const { return isFound; }
  void BringKeyPad();
  void SendKeyPad();
  void EndLevel(bool success);
  void ChangeScreen(int index);

 protected:
  void Created() override;

 private:
  void RefreshCells();
  void OpenDoor();
};
