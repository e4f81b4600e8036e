#pragma once
// Base of everything the scene owns (game objects and components). LifeToken is the shared
// alive flag an object hands to its Refs; it has no other use, so it lives here.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared by an object and every Ref to it; `alive` turns false when the object is freed.
struct LifeToken {
  bool alive = true;
  // What the object was ("the GameObject 'Desk/Panel'"), written when it is destroyed, so a
  // late use through a Ref can say what it reached for.
  std::string what;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  friend class World;
  // Makes every Ref read null before the memory goes (the world frees in batches).
  void MarkDead() { life_->alive = false; }

 private:
  uint64_t id_;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
