#pragma once
// The upload-virus bonus level, menus included: a hacker types a virus at a computer while the
// player keeps the gauge's needle near the middle by tapping (each tap pushes it up, it sinks by
// itself every frame). The nearer the middle, the faster the code is typed. When the whole code
// is on the screen it uploads for two seconds and the level is won; if the 20-second countdown
// runs out first, the alarm goes off, the guard steps in and the level is lost.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bonus/UIBonus.h"

namespace engine {
class Animator;
class Image;
class Light;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class CameraScript;

class HackingScript : public UIBonus {
 public:
  static constexpr int32_t kCountDown = 20;
  static constexpr float kSink = -4;           // needle target change every frame
  static constexpr float kTapPush = 125;       // needle target change per tap
  static constexpr float kGuardHeight = 1.3f;  // world height the guard steps up to on failure
  static constexpr float kUploadRate = 0.5f;   // upload progress per second
  enum Screen { kTyping = 0, kUploading = 1, kCaught = 2, kSuccess = 3 };

  std::string hackText;  // the code that gets typed
  engine::Ref<engine::Text> textScreen;
  engine::Ref<engine::Image> codeFiller;
  engine::Ref<engine::Image> uploadFiller;
  engine::Ref<engine::RectTransform> arrow;  // the needle; its anchored x is the needle value
  engine::Ref<engine::Animator> charAnimator;
  std::string hackString;
  int32_t stringLength = 0;
  float arrowMin = -340;
  float arrowMax = 340;
  engine::Ref<engine::Transform> securityGuy;
  std::vector<engine::Ref<engine::GameObject>> screens;
  engine::Ref<CameraScript> camScript;
  engine::Ref<engine::GameObject> gauge;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Animator> lightAnimator;
  engine::Ref<engine::Light> alarmLight;
  bool codingStarted = false;
  int32_t countDown = kCountDown;
  int32_t index = 0;
  float timer = 0;
  float arrowTarget = 0;
  int32_t letterTyped = 0;
  float speed = 1;
  float hapticTimer = 0;
  float countDownTimer = 0;

  HackingScript() : UIBonus(BonusFamily::Hacking()) {}

  void Start() override;
  void Update() override;

  // Start button.
  void StartTyping();
  void SetArrow(float amount);
  void ChangeScreen(int i);
  // The frame's end with this level's screens, alarm, guard and camera.
  void EndLevel(bool success);

  bool uploading() const { return uploading_; }
  float uploadProgress() const { return uploadProgress_; }
  // The typing speed factor for a needle target: highest at the middle, 1 at either end.
  static float SpeedFor(float target, float arrowMax);

 private:
  void CountDownStep();
  void StartUpload();
  engine::Routine Upload();
  void SetCharSpeed(float s);

  bool uploading_ = false;
  float uploadProgress_ = 0;
};
