/*
 * Checks how a camera maps between world space and a 1080 by 1920 screen, with the origin at the
 * bottom left and z as the depth along the view axis. Each test starts with a new engine and one
 * camera. The tests project points whose screen position is known, send points to the screen and
 * back, and check which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    auto* go = GameObject::Create("Cam");
    cam = go->AddComponent<Camera>();
    cam->fieldOfView = 60;
  }
  // Members are built before the constructor body runs, so the engine exists by the time the
  // camera's object is created.
  Engine eng;
  Camera* cam;
};

TEST_F(CameraTest, PointsOnTheViewAxisLandInTheScreenCentre) {
  cam->transform()->SetPosition({1, 2, 3});
  cam->transform()->SetLocalEulerAngles({30, 45, 0});
  Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7;
  Vector3 s = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(s.x, 540, 1e-2);
  EXPECT_NEAR(s.y, 960, 1e-2);
  EXPECT_NEAR(s.z, 7, 1e-4);
}

TEST_F(CameraTest, TopEdgeOfTheScreenIsHalfTheFieldOfViewUp) {
  // With a 60 degree vertical field of view a point at depth d and height d * tan(30) is on the
  // top edge; the sides follow the 1080 / 1920 aspect.
  const float d = 10, h = d * std::tan(30 * kDeg2Rad);
  // Half the screen is 960 pixels high, so a point at h / 2 lands at 960 + 480 = 1440.
  const struct {
    Vector3 world;
    float x, y;
  } cases[] = {
      {{0, h, d}, 540, 1920},
      {{0, -h, d}, 540, 0},
      {{h * 1080.0f / 1920.0f, 0, d}, 1080, 960},
      {{0, h / 2, d}, 540, 1440},
  };
  for (const auto& c : cases) {
    Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.x, 0.05f);
    EXPECT_NEAR(s.y, c.y, 0.05f);
  }
}

TEST_F(CameraTest, ScreenToWorldAndRaysInvertWorldToScreen) {
  cam->transform()->SetPosition({-2, 5, 1});
  cam->transform()->SetLocalEulerAngles({20, -70, 5});
  cam->fieldOfView = 40;
  const Vector3 points[] = {{0, 0, 0}, {3, 1, -2}, {-5, 4, 9}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    if (s.z <= cam->nearClipPlane) continue;
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
    Ray r = cam->ScreenPointToRay(s);
    // Measuring from the ray's own origin makes the check hold wherever along the line the ray
    // starts.
    Vector3 onRay = r.GetPoint(Vector3::Distance(r.origin, p));
    EXPECT_NEAR(Vector3::Distance(onRay, p), 0, 1e-2);
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);  // the first one when none is tagged
  other->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), other);
  // Being enabled outranks the tag, so the untagged camera is chosen again.
  other->SetEnabled(false);
  EXPECT_EQ(Camera::main(), cam);
}

}  // namespace
