#pragma once
// The settings panel's desktop choices: the ads switch and a new game with its confirmation.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Desk {

// Lays the row of the two buttons on the settings `panel` with its centre `y` below the top, and
// builds the new game's confirmation on the `popups` canvas. Returns the confirmation.
engine::GameObject* BuildSettingsChoices(engine::Transform* panel, engine::Transform* popups,
                                         engine::GameObject* settings, float y);

}  // namespace Desk
