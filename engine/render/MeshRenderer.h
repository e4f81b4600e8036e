#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/render/Material.h"

namespace engine {

// Primitives centred on the origin: cube 1 x 1 x 1, sphere 1 across, cylinder and capsule 1 across
// and 2 tall along Y, plane 10 x 10 in XZ facing up, quad 1 x 1 in XY facing -Z.
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Quad, Plane };

class MeshRenderer : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~MeshRenderer() override { ComponentList<MeshRenderer>::Leave(this); }
  void OnAttach() override { ComponentList<MeshRenderer>::Join(this); }
  PrimitiveType mesh = PrimitiveType::Cube;
  MaterialPtr sharedMaterial = std::make_shared<Material>();
  // This renderer's own copy, made on first use so colour changes stay local.
  Material& material() {
    if (!ownMaterial_) {
      sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
      ownMaterial_ = true;
    }
    return *sharedMaterial;
  }
  bool castShadows = false;
  // Drawn in layers, lowest first, whatever the depth: floors and rugs that lie under
  // everything go below 0 so the painter's sort never puts them over what stands on them.
  int sortingLayer = 0;

 private:
  bool ownMaterial_ = false;
};

// Creates an object with a MeshRenderer (engine/physics/PrimitiveCollider.h adds a collider).
class GameObject;
class Transform;
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent, Color color);

}  // namespace engine
