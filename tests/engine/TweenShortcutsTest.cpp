// Shortcut tweens on real engine objects, driven by the engine's own frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One of each animated component; the 3D child sits under a moved parent so world and local differ.
struct Rig {
  // Needs a running Engine, which the fixtures below hold as a member. The child is created under
  // a parent at x = 10 and then gets local position (1, 2, 3), so its world position is (11, 2,
  // 3). The expected values of the move cases follow from these two positions.
  Rig() {
    parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    ui = GameObject::CreateUI("Panel");
    // The cast is unchecked and relies on CreateUI giving the object a RectTransform.
    rect = static_cast<RectTransform*>(ui->transform());
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {100, 50};
    image = ui->AddComponent<Image>();
    // Starts empty so that filling to 1 passes 0.5 at half time.
    image->fillAmount = 0;
    group = ui->AddComponent<CanvasGroup>();
    label = GameObject::CreateUI("Label", rect)->AddComponent<Text>();
    light = child->AddComponent<Light>();
    camera = parent->AddComponent<Camera>();
    sprite = child->AddComponent<SpriteRenderer>();
    mesh = parent->AddComponent<TextMesh>();
    // Black has red at 0 and alpha at 1, so both the color case and the fade case have a visible
    // distance to go.
    material = std::make_shared<Material>(Color::black());
  }
  // Plain pointers, and Rig has no destructor that destroys the objects. After Destroy(child) or
  // Destroy(ui), the members that point into that object must no longer be used.
  GameObject* parent;
  GameObject* child;
  GameObject* ui;
  RectTransform* rect;
  Image* image;
  CanvasGroup* group;
  Text* label;
  Light* light;
  Camera* camera;
  SpriteRenderer* sprite;
  TextMesh* mesh;
  MaterialPtr material;
  Transform& t() { return *child->transform(); }
};

// One row of the table: make starts a shortcut on a fresh rig, and read fetches the single number
// to compare. The test plays exactly 1 s, so make must use a duration of 1 for mid and end to
// hold.
struct ShortcutCase {
  const char* name;
  std::function<TweenPtr(Rig&)> make;
  std::function<float(Rig&)> read;
  float mid;  // after half the duration, linear
  float end;
  // GoogleTest finds this by argument lookup and prints the name of a failing case instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};

// Steps a whole Engine and not just a tween manager, so the shortcuts are also tested through the
// frame that drives them in use.
class TweenShortcuts : public ::testing::TestWithParam<ShortcutCase> {
 protected:
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) eng.Step(dt);
  }
  Engine eng;
};

TEST_P(TweenShortcuts, AnimatesItsPropertyAndTargetsTheComponent) {
  const ShortcutCase& c = GetParam();
  Rig rig;
  TweenPtr tween = c.make(rig);
  // Set before the first frame, because mid is the plain average of start and end and holds for
  // linear progress only.
  tween->SetEase(Ease::Linear);
  // An assertion that ends the test, since the lookup by target on the next line makes no sense
  // with a null target.
  ASSERT_NE(tween->Target(), nullptr);
  EXPECT_TRUE(eng.tweens().IsTweening(tween->Target()));
  // Two frames reach 0.5 s, and the two after the check reach 1 s, where the tween ends and is
  // killed automatically.
  Frames(2, 0.25f);
  // The tolerance leaves room for values that pass through a rotation or through the parent's
  // transform.
  EXPECT_NEAR(c.read(rig), c.mid, 1e-4f);
  Frames(2, 0.25f);
  EXPECT_NEAR(c.read(rig), c.end, 1e-4f);
  EXPECT_FALSE(tween->IsActive());
}

// Each row reads a component that its shortcut really changes, with start values from Rig or from
// the components' defaults. Several rows write in one space and read in the other, which would
// expose a mix-up of local and world coordinates. The lambda at the end turns the row name into
// the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, TweenShortcuts,
    ::testing::Values(
        ShortcutCase{"DOMove",
                     [](Rig& r) {
                       // World x goes from 10 + 1 = 11 to 15, so it is 13 half way. The DOMoveX
                       // row below has the same world target but reads local x, which goes from 1
                       // to 5 and passes 3.
                       return DOMove(r.t(), {15, 2, 3}, 1);
                     },
                     [](Rig& r) { return r.t().position().x; }, 13, 15},
        ShortcutCase{"DOMoveX", [](Rig& r) { return DOMoveX(r.t(), 15, 1); },
                     [](Rig& r) { return r.t().localPosition().x; }, 3, 5},
        ShortcutCase{"DOMoveY", [](Rig& r) { return DOMoveY(r.t(), 4, 1); }, [](Rig& r) { return r.t().position().y; },
                     3, 4},
        ShortcutCase{"DOMoveZ", [](Rig& r) { return DOMoveZ(r.t(), -1, 1); }, [](Rig& r) { return r.t().position().z; },
                     1, -1},
        ShortcutCase{"DOLocalMove",
                     [](Rig& r) {
                       // Only z differs from the start: 3 to 7, with 5 half way. The DOLocalMoveX
                       // row below reads world x, so local 1 to 3 shows up as 11 to 13.
                       return DOLocalMove(r.t(), {1, 2, 7}, 1);
                     },
                     [](Rig& r) { return r.t().localPosition().z; }, 5, 7},
        ShortcutCase{"DOLocalMoveX", [](Rig& r) { return DOLocalMoveX(r.t(), 3, 1); },
                     [](Rig& r) { return r.t().position().x; }, 12, 13},
        ShortcutCase{"DOLocalMoveY", [](Rig& r) { return DOLocalMoveY(r.t(), 0, 1); },
                     [](Rig& r) { return r.t().localPosition().y; }, 1, 0},
        ShortcutCase{"DOLocalMoveZ", [](Rig& r) { return DOLocalMoveZ(r.t(), 5, 1); },
                     [](Rig& r) { return r.t().localPosition().z; }, 4, 5},
        ShortcutCase{"DOLocalRotate",
                     [](Rig& r) {
                       // A turn of 90 degrees around y from no rotation, so 45 half way.
                       return DOLocalRotate(r.t(), {0, 90, 0}, 1);
                     },
                     [](Rig& r) { return r.t().localEulerAngles().y; }, 45, 90},
        ShortcutCase{"DORotateFullAngle",
                     [](Rig& r) {
                       // One and a half turns. Half way is 270, and the final 540 reads back as
                       // 540 - 360 = 180, because the angle is taken from the object's rotation.
                       return DORotate(r.t(), {0, 0, 540}, 1, RotateMode::FastBeyond360);
                     },
                     [](Rig& r) { return r.t().eulerAngles().z; }, 270, 180},
        ShortcutCase{"DORotateQuaternion",
                     [](Rig& r) { return DORotateQuaternion(r.t(), Quaternion::Euler(90, 0, 0), 1); },
                     [](Rig& r) { return Quaternion::Angle(r.t().rotation(), Quaternion::identity()); }, 45, 90},
        ShortcutCase{"DOLocalRotateQuaternion",
                     [](Rig& r) { return DOLocalRotateQuaternion(r.t(), Quaternion::Euler(0, 60, 0), 1); },
                     [](Rig& r) { return r.t().localEulerAngles().y; }, 30, 60},
        ShortcutCase{"DOScaleVector",
                     [](Rig& r) {
                       // Names Vector3 to select the overload with one factor per axis. Only x
                       // leaves its start of 1 and passes 2 on the way to 3. The row below uses
                       // the overload with a single factor and reads z, to show that it reaches
                       // the other axes.
                       return DOScale(r.t(), Vector3{3, 1, 1}, 1);
                     },
                     [](Rig& r) { return r.t().localScale().x; }, 2, 3},
        ShortcutCase{"DOScaleUniform", [](Rig& r) { return DOScale(r.t(), 0.0f, 1); },
                     [](Rig& r) { return r.t().localScale().z; }, 0.5f, 0},
        ShortcutCase{"DOScaleY", [](Rig& r) { return DOScaleY(r.t(), 2, 1); },
                     [](Rig& r) { return r.t().localScale().y; }, 1.5f, 2},
        ShortcutCase{"DOAnchorPos",
                     [](Rig& r) {
                       // Reads y, which goes down from 0 to -20 and covers a negative target. The
                       // two rows below move one axis each.
                       return DOAnchorPos(*r.rect, {40, -20}, 1);
                     },
                     [](Rig& r) { return r.rect->anchoredPosition.y; }, -10, -20},
        ShortcutCase{"DOAnchorPosX", [](Rig& r) { return DOAnchorPosX(*r.rect, 40, 1); },
                     [](Rig& r) { return r.rect->anchoredPosition.x; }, 20, 40},
        ShortcutCase{"DOAnchorPosY", [](Rig& r) { return DOAnchorPosY(*r.rect, 8, 1); },
                     [](Rig& r) { return r.rect->anchoredPosition.y; }, 4, 8},
        ShortcutCase{"DOSizeDelta",
                     [](Rig& r) {
                       // The height is 50 at both ends, and the width goes from 100 through 150 to
                       // 200.
                       return DOSizeDelta(*r.rect, {200, 50}, 1);
                     },
                     [](Rig& r) { return r.rect->sizeDelta.x; }, 150, 200},
        ShortcutCase{"DOColorImage", [](Rig& r) { return DOColor(*r.image, Color::black(), 1); },
                     [](Rig& r) { return r.image->color.g; }, 0.5f, 0},
        ShortcutCase{"DOFadeText", [](Rig& r) { return DOFade(*r.label, 0, 1); },
                     [](Rig& r) { return r.label->color.a; }, 0.5f, 0},
        ShortcutCase{"DOFillAmount", [](Rig& r) { return DOFillAmount(*r.image, 1, 1); },
                     [](Rig& r) { return r.image->fillAmount; }, 0.5f, 1},
        ShortcutCase{"DOFadeCanvasGroup", [](Rig& r) { return DOFade(*r.group, 0.5f, 1); },
                     [](Rig& r) { return r.group->alpha; }, 0.75f, 0.5f},
        ShortcutCase{"DOColorMaterial", [](Rig& r) { return DOColor(*r.material, Color::white(), 1); },
                     [](Rig& r) { return r.material->color.r; }, 0.5f, 1},
        ShortcutCase{"DOFadeMaterial", [](Rig& r) { return DOFade(*r.material, 0, 1); },
                     [](Rig& r) { return r.material->color.a; }, 0.5f, 0},
        ShortcutCase{"DOColorLight", [](Rig& r) { return DOColor(*r.light, Color::red(), 1); },
                     [](Rig& r) { return r.light->color.b; }, 0.5f, 0},
        ShortcutCase{"DOIntensity", [](Rig& r) { return DOIntensity(*r.light, 3, 1); },
                     [](Rig& r) { return r.light->intensity; }, 2, 3},
        ShortcutCase{"DOColorSprite", [](Rig& r) { return DOColor(*r.sprite, Color::green(), 1); },
                     [](Rig& r) { return r.sprite->color.r; }, 0.5f, 0},
        ShortcutCase{"DOFadeSprite", [](Rig& r) { return DOFade(*r.sprite, 0, 1); },
                     [](Rig& r) { return r.sprite->color.a; }, 0.5f, 0},
        ShortcutCase{"DOColorTextMesh", [](Rig& r) { return DOColor(*r.mesh, Color::black(), 1); },
                     [](Rig& r) { return r.mesh->color.r; }, 0.5f, 0},
        ShortcutCase{"DOFadeTextMesh", [](Rig& r) { return DOFade(*r.mesh, 0, 1); },
                     [](Rig& r) { return r.mesh->color.a; }, 0.5f, 0},
        ShortcutCase{"DOFieldOfView", [](Rig& r) { return DOFieldOfView(*r.camera, 40, 1); },
                     [](Rig& r) { return r.camera->fieldOfView; }, 50, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// For tests that need their own flow instead of a table row. Each test gets a new Engine, and with
// it a manager without leftover tweens.
class TweenShortcutObjects : public ::testing::Test {
 protected:
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) eng.Step(dt);
  }
  Engine eng;
};

TEST_F(TweenShortcutObjects, DestroyedObjectStopsItsTweensQuietly) {
  Rig rig;
  int calls = 0;
  // Both callbacks count into calls, so a completion as well as a kill notice would show up.
  DOMove(rig.t(), {0, 0, 0}, 1)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
  DOFade(*rig.image, 0, 1)->OnComplete([&] { ++calls; });
  Frames(1, 0.25f);
  Destroy(rig.child);
  Destroy(rig.ui);
  // 1.5 s is longer than either tween, so one that had survived its object would have completed by
  // now and raised calls.
  Frames(6, 0.25f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(eng.tweens().TotalActive(), 0);
}

TEST_F(TweenShortcutObjects, KillByTransformStopsOnlyItsTweens) {
  Rig rig;
  DOMoveX(rig.t(), 20, 1);
  DOScale(rig.t(), 2.0f, 1);
  DOFillAmount(*rig.image, 1, 1);
  Frames(1, 0.25f);
  // The address of the transform is the key. The move and the scale both have it as target, while
  // the fill targets the image, so the count is 2.
  EXPECT_EQ(eng.tweens().Kill(&rig.t()), 2);
  Vector3 scale = rig.t().localScale();
  // With the first frame this makes 1.25 s, enough for the fill to end at exactly 1 while the
  // scale stays where the kill left it.
  Frames(4, 0.25f);
  EXPECT_EQ(rig.t().localScale(), scale);
  EXPECT_EQ(rig.image->fillAmount, 1);
}

TEST_F(TweenShortcutObjects, PunchesReturnExactlyToTheStart) {
  Rig rig;
  // Scale and rotation start away from their defaults, so a punch that ended at scale 1 or at no
  // rotation would fail.
  rig.t().SetLocalScale({2, 2, 2});
  rig.t().SetLocalRotation(Quaternion::Euler(10, 20, 30));
  Quaternion rotation = rig.t().localRotation();
  float maxScale = 0, maxAngle = 0;
  // Records the peak on the way. Without it, a punch that never moved anything would pass the
  // checks on the final values.
  DOPunchScale(rig.t(), {0.5f, 0.5f, 0.5f}, 1, 5, 1)->OnUpdate([&] {
    maxScale = std::max(maxScale, rig.t().localScale().x);
  });
  DOPunchRotation(rig.t(), {0, 0, 30}, 1)->OnUpdate([&] {
    maxAngle = std::max(maxAngle, Quaternion::Angle(rig.t().localRotation(), rotation));
  });
  DOPunchPosition(rig.t(), {0, 1, 0}, 1);
  Frames(60, 1.0f / 60);
  // 60 frames of 1/60 s may not add up to exactly 1 in float, so one more frame makes sure that
  // all three punches have ended.
  Frames(1, 0.25f);
  EXPECT_EQ(rig.t().localScale(), (Vector3{2, 2, 2}));
  // Rotations are compared by the angle between them, with a small tolerance, while scale and
  // position must match exactly.
  EXPECT_LT(Quaternion::Angle(rig.t().localRotation(), rotation), 0.05f);
  EXPECT_EQ(rig.t().localPosition(), (Vector3{1, 2, 3}));
  // The punch adds up to 0.5 to a scale of 2, and more than 0.3 of it must show. For the rotation,
  // more than half of the 30 degrees must.
  EXPECT_GT(maxScale, 2.3f);
  EXPECT_GT(maxAngle, 15.0f);
}

TEST_F(TweenShortcutObjects, UnscaledTweenRunsWhileTheGameIsPaused) {
  Rig rig;
  // With scale 0 each engine step passes real time but no game time.
  Time::SetTimeScale(0);
  DOFade(*rig.group, 0, 1)->SetEase(Ease::Linear)->SetUpdate(true);
  DOFillAmount(*rig.image, 1, 1)->SetEase(Ease::Linear);
  Frames(2, 0.25f);
  EXPECT_NEAR(rig.group->alpha, 0.5f, 1e-5f);
  // Exactly 0, since no scaled time has passed for this tween.
  EXPECT_EQ(rig.image->fillAmount, 0);
}

}  // namespace
}  // namespace engine
