/*
 * FastCast is held against dynamic_cast over a mix of components, with casts that succeed and
 * casts that must give null. One component type has its Behaviour part away from the start of the
 * object, which shows that the address is adjusted as well as the type checked.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A type with a second base before its component part, so the cast moves the pointer.
struct Extra {
  virtual ~Extra() = default;
  // Takes up room, so that the Behaviour part starts well past the beginning of a Shifted object.
  double pad[3] = {};
};
class Shifted : public Extra, public Behaviour {};

// The remembered answer is the runtime's, asked the first time and every time after.
TEST(FastCast, GivesWhatDynamicCastGives) {
  Engine eng;
  GameObject* go = GameObject::CreateUI("Thing");
  std::vector<Behaviour*> components = {go->AddComponent<Image>(),
                                        go->AddComponent<Text>(),
                                        go->AddComponent<Button>(),
                                        GameObject::Create("Cam")->AddComponent<Camera>(),
                                        GameObject::Create("S")->AddComponent<Shifted>(),
                                        go->transform()};
  // The second round repeats each question with the same objects, so a remembered answer, null or
  // not, must match the first.
  for (int round = 0; round < 2; ++round) {
    for (Behaviour* b : components) {
      EXPECT_EQ(FastCast<Graphic>(b), dynamic_cast<Graphic*>(b)) << round;
      EXPECT_EQ(FastCast<Image>(b), dynamic_cast<Image*>(b)) << round;
      EXPECT_EQ(FastCast<Camera>(b), dynamic_cast<Camera*>(b)) << round;
      EXPECT_EQ(FastCast<Shifted>(b), dynamic_cast<Shifted*>(b)) << round;
      EXPECT_EQ(FastCast<Extra>(b), dynamic_cast<Extra*>(b)) << round;
      EXPECT_EQ(FastCast<const Transform>(static_cast<const Behaviour*>(b)), dynamic_cast<const Transform*>(b))
          << round;
    }
  }
  EXPECT_NE(FastCast<Extra>(components[4]), nullptr);
  // Entry 4 is the Shifted component. Comparing as void* looks at the bare addresses, which must
  // differ because Extra comes first in the object.
  EXPECT_NE(static_cast<void*>(FastCast<Extra>(components[4])), static_cast<void*>(components[4]));
  // A null pointer has no runtime type to look up, so it must come back as null.
  EXPECT_EQ(FastCast<Image>(static_cast<Behaviour*>(nullptr)), nullptr);
}

}  // namespace
