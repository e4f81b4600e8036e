#pragma once
// Pieces of the Gameplay scene: the trading desk in 3D, its machines and their screens, the
// exchange machine, the characters, the camera and the scene's overlay panels. Each builder
// creates its objects and fills the trading day controller's references. The camera stops are
// fixed numbers (CameraScript); the desk is placed so that each stop frames what it is for.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/TextAnchor.h"
#include "game/ui/Block.h"
#include "game/ui/UiKit.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
class Text;
class Canvas;
}  // namespace engine

class GameManager;
class CameraScript;
class ExchangeScript;
class TutorialScript;

namespace Desk {

// Where things stand (world units; left-handed, Y up, +Z forward). The camera stops are fixed; the
// desk faces the trade and bid stops (yaw 35.95), the character stands where the end-of-day
// stop looks, the showroom where the upgrade stop looks, the exchange machine in front of the
// exchange stop.
constexpr engine::Vector3 kMachinePosition{5.75f, 0.76f, -13.05f};  // on the desk top
constexpr float kMachineYaw = 35.95f;
constexpr float kScreenPitch = 10;
constexpr float kScreenHeight = 0.62f;  // screen centre above the desk top
constexpr float kScreenDepth = 0.22f;   // screen centre behind the machine's origin
// World-space canvases: size in pixels and world units per pixel.
constexpr engine::Vector2 kScreenCanvas{640, 520};
constexpr float kScreenScale = 0.0015f;
// The chart area on the trade screen (at most 510 pixels wide).
constexpr engine::Vector2 kChartSize{490, 320};
// The exchange machine faces +Z, in front of the exchange stop.
constexpr engine::Vector3 kExchangePosition{10.84f, 0, -17.0f};
constexpr engine::Vector2 kAtmCanvas{520, 420};
constexpr float kAtmScale = 0.0011f;
// The player's character, turned to the end-of-day stop.
constexpr engine::Vector3 kCharacterPosition{8.0f, 0, -14.1f};
constexpr float kCharacterYaw = 62.6f;
// The showroom pedestal the upgrade stop looks at, turned to it.
constexpr engine::Vector3 kShowroomPosition{7.6f, 0, -15.16f};
constexpr float kShowroomYaw = -22.89f;
// The camera when the day's scene opens: behind the end-of-day stop, looking the same way.
constexpr engine::Vector3 kStartCameraPosition{11.47f, 2.53f, -12.3f};
constexpr engine::Vector3 kStartCameraRotation{12.74f, 242.6f, 0};
// Per aspect class (the start-up scene always picks class 1): the stops square to the screen.
constexpr engine::Vector3 kTradeCameraPosition{4.79f, 1.71f, -14.37f};
constexpr engine::Vector3 kBidCameraPosition{4.82f, 1.96f, -14.33f};
constexpr float kDeskFov = 60;

// The shared materials and colours of the desk buttons.
struct ButtonMaterials {
  engine::MaterialPtr buy;
  engine::MaterialPtr sell;
};

// A world-space canvas under `parent`, `size` pixels, `scale` world units per pixel.
engine::GameObject* MakeWorldCanvas(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    float scale);
// Placement boxes on a screen canvas, by the corner or centre they hang from.
inline UiKit::Box TopLeft(engine::Vector2 pos, engine::Vector2 size) { return {pos, size, {0, 1}, {0, 1}}; }
inline UiKit::Box TopRight(engine::Vector2 pos, engine::Vector2 size) { return {pos, size, {1, 1}, {1, 1}}; }
inline UiKit::Box Centre(engine::Vector2 pos, engine::Vector2 size) { return {pos, size, {0.5f, 0.5f}, {0.5f, 0.5f}}; }
// A one-line caption on a machine screen: no wrapping, no presses.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                    engine::Color color, const UiKit::Box& box, bool bold = false,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

void BuildRoom(engine::Transform* root);
CameraScript* BuildCamera();
// The five machine tiers on the desk, into gm.tradeMachines.
void BuildMachines(engine::Transform* root, GameManager& gm, const ButtonMaterials& materials);
ExchangeScript* BuildExchangeMachine(engine::Transform* root);
// One figure per selectable character, all hidden; into gm.animator.
void BuildCharacters(engine::Transform* root, GameManager& gm);
void BuildEffects(engine::Transform* root, GameManager& gm);
// The pedestal with the tier the upgrade offer is for.
void BuildShowroom(engine::Transform* root, int32_t offeredTier);
// The scene's overlay: tutorial, tip, settings with the adjustment panel, review, notices,
// gift showcase. Fills the game controller's fields for these panels.
void BuildOverlay(GameManager& gm);

// Screen points of the trade view (for the tutorial finger): the desk camera at its trade stop.
engine::Vector2 TradeViewScreenPoint(engine::Vector3 world);

}  // namespace Desk
