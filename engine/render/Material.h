#pragma once
// Surface colour of meshes; shared by renderers unless one asks for its own copy.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material : public Object {
 public:
  explicit Material(Color c = Color::white(), std::string name = "") : color(c), name(std::move(name)) {}
  Color color;
  std::string name;
  Color emission = Color::clear();  // added to the lit colour: glowing screens
  bool unlit = false;
  std::shared_ptr<Material> Clone() const {
    auto m = std::make_shared<Material>(color, name);
    m->emission = emission;
    m->unlit = unlit;
    return m;
  }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
