#pragma once
// One part of a built room or prop: a primitive (a cube unless told) under `parent` at
// `localPosition`, scaled to `size`, in `color`. The scene builders make their rooms of these.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* Block(engine::Transform* parent, const std::string& name, engine::Vector3 localPosition,
                          engine::Vector3 size, engine::Color color,
                          engine::PrimitiveType type = engine::PrimitiveType::Cube);
// The same with a box collider, so a press on it reaches its components.
engine::GameObject* PressableBlock(engine::Transform* parent, const std::string& name, engine::Vector3 localPosition,
                                   engine::Vector3 size, engine::Color color);
