/*
 * World points are projected to the screen and back, and the camera's view and projection matrices
 * are compared with ones built from scratch. The expected values take a screen of 1080 by 1920
 * with y growing upwards, and a screen point's z is its depth along the view axis. The remaining
 * tests follow which camera Camera::main picks as cameras are tagged, disabled, destroyed and
 * added. Each test starts with one untagged camera with a 60 degree field of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The engine is a member, so it is already built when this body runs and the object is created
  // in its world.
  CameraTest() {
    auto* go = GameObject::Create("Cam");
    cam = go->AddComponent<Camera>();
    cam->fieldOfView = 60;
  }
  Engine eng;
  Camera* cam;
};

TEST_F(CameraTest, PointsOnTheViewAxisLandInTheScreenCentre) {
  cam->transform()->SetPosition({1, 2, 3});
  cam->transform()->SetLocalEulerAngles({30, 45, 0});
  // Seven units straight ahead must give the screen centre at depth 7, however the camera is
  // placed and turned.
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
  // At a fixed depth the screen position is linear in the offset: half of h lands halfway between
  // the centre at 960 and the top at 1920, which is 1440.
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
    // A point behind the camera or nearer than the near plane is not in view, so the round trip is
    // not asked of it.
    if (s.z <= cam->nearClipPlane) continue;
    Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
    Ray r = cam->ScreenPointToRay(s);
    // The distance is measured from the ray's own origin, so the check holds wherever along the
    // line of sight the ray starts. It needs a direction of unit length.
    Vector3 onRay = r.GetPoint(Vector3::Distance(r.origin, p));
    EXPECT_NEAR(Vector3::Distance(onRay, p), 0, 1e-2);
  }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);  // the first one when none is tagged
  other->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), other);
  // A tagged camera that is disabled loses to an untagged one that is enabled.
  other->SetEnabled(false);
  EXPECT_EQ(Camera::main(), cam);
}

TEST_F(CameraTest, MainForgetsADestroyedCameraAndFindsOneAddedLater) {
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  other->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), other);
  Destroy(other->gameObject());
  EXPECT_EQ(Camera::main(), other);  // it goes at the end of the frame
  eng.Step(1.0f / 60);
  EXPECT_EQ(Camera::main(), cam);
  // This is the last camera left, and an inactive object takes its camera out of the choice, so
  // there is none to return.
  cam->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Finding no camera must not be remembered as the answer once one is added.
  auto* late = GameObject::Create("Late")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), late);
}

// The view is kept between calls; whatever moves the camera, directly or through a parent, the
// kept view is the one made from scratch.
TEST_F(CameraTest, TheKeptViewFollowsEveryChangeOfTheTransformChain) {
  GameObject* grand = GameObject::Create("Grand");
  GameObject* parent = GameObject::Create("Parent");
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->transform()->SetPosition({9, -3, 2});
  parent->transform()->SetParent(grand->transform());
  cam->transform()->SetParent(parent->transform());
  Transform* t = cam->transform();
  // The cases run in order and each starts from the state the last one left. The grandparent's
  // changes must come before the parent is moved elsewhere, or they would no longer reach the
  // camera.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"the camera moves",
       [t] {
         t->SetLocalPosition({1, 2, 3});
       }},
      {"the camera turns",
       [t] {
         t->SetLocalEulerAngles({10, 20, 30});
       }},
      {"the parent moves",
       [parent] {
         parent->transform()->SetLocalPosition({-4, 0, 1});
       }},
      {"the grandparent turns",
       [grand] {
         grand->transform()->SetLocalEulerAngles({0, 90, 0});
       }},
      {"the grandparent scales",
       [grand] {
         grand->transform()->SetLocalScale({2, 2, 2});
       }},
      {"the parent is moved elsewhere",
       [parent, elsewhere] { parent->transform()->SetParent(elsewhere->transform()); }},
      {"the camera leaves its parent", [t] { t->SetParent(nullptr, false); }},
      {"the camera is set in world space",
       [t] {
         t->SetPosition({0, 7, -7});
       }},
  };
  for (const auto& c : cases) {
    cam->WorldToScreenPoint({0, 0, 10});  // keeps the view before the change
    c.change();
    // The scale is fixed at one: a scaled ancestor may shift the camera's position, but must not
    // stretch the view.
    const Matrix4x4 fresh = Matrix4x4::TRS(t->position(), t->rotation(), {1, 1, 1}).Inverse();
    const Matrix4x4 kept = cam->viewMatrix();
    // The comparison is exact, because the kept matrix has to be the result of the same
    // calculation, not one close to it. Element 6 is row 1, column 2.
    for (int i = 0; i < 16; ++i) ASSERT_EQ(kept.m[i / 4][i % 4], fresh.m[i / 4][i % 4]) << c.what << " element " << i;
    const Vector3 p{1, -2, 12};
    const Vector3 v = fresh.MultiplyPoint3x4(p);
    // The screen point's z is the depth in view space, so this shows that projecting uses the
    // up-to-date view too.
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint(p).z, v.z) << c.what;
  }
}

TEST_F(CameraTest, TheProjectionFollowsTheFieldOfViewAndClipPlanes) {
  // Read in step with the near planes below: from the second entry on, each round changes one
  // value. The field of view goes from 60 to 35, then the near plane from 0.3 to 1, then the field
  // of view to 90, so a kept projection that ignored either one would be caught.
  const float fovs[] = {60, 35, 35, 90};
  const float nears[] = {0.3f, 0.3f, 1, 1};
  for (int i = 0; i < 4; ++i) {
    cam->fieldOfView = fovs[i];
    cam->nearClipPlane = nears[i];
    const Matrix4x4 fresh = Matrix4x4::Perspective(fovs[i], cam->aspect(), nears[i], cam->farClipPlane);
    const Matrix4x4 kept = cam->projectionMatrix();
    for (int k = 0; k < 16; ++k) ASSERT_EQ(kept.m[k / 4][k % 4], fresh.m[k / 4][k % 4]) << i;
    // A point on the top edge at the new field of view.
    const float d = 10, h = d * std::tan(fovs[i] * 0.5f * kDeg2Rad);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, h, d}).y, 1920, 0.1f) << fovs[i];
  }
}

}  // namespace
