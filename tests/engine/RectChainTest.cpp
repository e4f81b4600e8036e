// World matrices of rect chains, placing a rect at a world point, and the UI raycast that maps the pointer through
// them: a chain is walked once from the top, and the products must be the very ones of asking every parent in turn (the
// autoplay reports depend on each bit); the raycast finds the topmost target in the order the canvas draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The world matrix as the parent's world matrix times the local one, each parent asked in turn.
Matrix4x4 ParentByParent(const Transform* t) {
  // Serves as the slow reference the engine's result is held against, built straight from the
  // local position, rotation and scale at every level.
  const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  // An overlay root ends the chain even if it has a parent: its local matrix already is its world
  // matrix.
  if (t->overlayRoot_ || !t->parent()) return local;
  // The grouping matters as well as the order. For root, a, b this computes (root * a) * b, and
  // with floats root * (a * b) may differ in the last bits, which the exact comparison would
  // report.
  return ParentByParent(t->parent()) * local;
}

// Compares without any tolerance, so a result that is merely close fails. The message gives the
// level and the element that differ.
void ExpectSameBits(const Matrix4x4& a, const Matrix4x4& b, const std::string& where) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(a.m[c][r], b.m[c][r]) << where << " m[" << c << "][" << r << "]";
}

struct ChainCase {
  const char* name;
  int depth;         // rect transforms below the root
  bool overlayRoot;  // the root is an overlay canvas (else a world object holds the chain)
  bool turned;       // some levels turn and scale
};

// Builds a chain of nested rects for each case and compares every level of it with the reference.
class RectChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RectChain, GivesTheProductOfEveryParentAskedInTurn) {
  Engine eng;
  const ChainCase& c = GetParam();
  GameObject* holder = GameObject::Create("Holder");
  // The holder is both moved and turned, so a world-space chain that left it out would give a
  // clearly different matrix. In the overlay cases the root has no parent and the holder plays no
  // part.
  holder->transform()->SetLocalPosition({3, -2, 7});
  holder->transform()->SetLocalEulerAngles({10, 20, 30});
  GameObject* root = GameObject::CreateUI("Root", c.overlayRoot ? nullptr : holder->transform());
  Canvas* canvas = root->AddComponent<Canvas>();
  // A world-space canvas keeps its parent in the product. The scale of 0.01 turns its 900 by 1500
  // units into 9 by 15 in the holder's space.
  if (!c.overlayRoot) {
    canvas->SetRenderMode(RenderMode::WorldSpace);
    root->transform()->AsRect()->sizeDelta = {900, 1500};
    root->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  }
  std::vector<RectTransform*> chain;
  Transform* parent = root->transform();
  for (int i = 0; i < c.depth; ++i) {
    GameObject* go = GameObject::CreateUI("Level" + std::to_string(i), parent);
    RectTransform* rt = go->transform()->AsRect();
    // Anchors that stretch part of the parent, so each size and position follows the parent's rect.
    rt->anchorMin = {0.1f + 0.01f * static_cast<float>(i % 7), 0.2f};
    // The remainders vary the anchors from level to level but keep them in order: x runs from at
    // most 0.16 to 0.9, and y from 0.2 to at least 0.75, so the minimum never passes the maximum.
    rt->anchorMax = {0.9f, 0.75f + 0.02f * static_cast<float>(i % 5)};
    rt->pivot = {0.3f, 0.6f};
    rt->sizeDelta = {13.0f + static_cast<float>(i), -7.0f};
    rt->anchoredPosition = {1.5f * static_cast<float>(i), -0.75f * static_cast<float>(i)};
    // Turns levels 1, 4, 7 and so on, level 1 by 17 degrees and level 4 by 68. The uneven scale
    // together with the turns makes the order of the products count. A chain of one level has only
    // level 0 and is never turned.
    if (c.turned && i % 3 == 1) {
      rt->SetLocalEulerAngles({0, 0, 17.0f * static_cast<float>(i)});
      rt->SetLocalScale({1.1f, 0.9f, 1});
    }
    chain.push_back(rt);
    // Each new rect hangs from the one before, so the chain is as deep as the case asks.
    parent = rt;
  }
  for (size_t i = 0; i < chain.size(); ++i) {
    const std::string where = std::string(c.name) + " level " + std::to_string(i);
    ExpectSameBits(chain[i]->localToWorldMatrix(), ParentByParent(chain[i]), where);
    Rect rect;
    // The combined call must give the same matrix as localToWorldMatrix and, through its argument,
    // the same rect as rect(), so callers can swap the two separate calls for it.
    ExpectSameBits(chain[i]->WorldMatrixAndRect(rect), ParentByParent(chain[i]), where);
    const Rect own = chain[i]->rect();
    EXPECT_EQ(rect.x, own.x) << where;
    EXPECT_EQ(rect.y, own.y) << where;
    EXPECT_EQ(rect.width, own.width) << where;
    EXPECT_EQ(rect.height, own.height) << where;
    // Placing it at a world point: the same as through the parent's inverse and a local position.
    const Vector2 before = chain[i]->anchoredPosition;
    // The point shifts with the level, so that a result kept from the level above would not fit.
    const Vector3 target{0.25f * static_cast<float>(i), 600, 0.5f};
    chain[i]->SetPosition(target);
    const Vector2 placed = chain[i]->anchoredPosition;
    // Both ways of placing must start from the same state, so the first result is undone before
    // the second is tried.
    chain[i]->anchoredPosition = before;
    chain[i]->SetLocalPosition(chain[i]->parent()->worldToLocalMatrix().MultiplyPoint3x4(target));
    EXPECT_EQ(placed.x, chain[i]->anchoredPosition.x) << where;
    EXPECT_EQ(placed.y, chain[i]->anchoredPosition.y) << where;
    // Put back because the levels below hang from this one and are to be tested in the layout that
    // was built.
    chain[i]->anchoredPosition = before;
    // An error at one level carries on into the levels below, so the first failing level is the
    // useful one and the rest are skipped.
    if (HasFailure()) return;
  }
}

// Depths 32 and 33 lie on either side of the limit the case names speak of, so a chain that just
// fits and one that is a single level too long must both equal the reference. The depth does not
// count the root.
INSTANTIATE_TEST_SUITE_P(Chains, RectChain,
                         ::testing::Values(ChainCase{"OneLevel", 1, true, false}, ChainCase{"Short", 6, true, true},
                                           ChainCase{"AtTheWalkLimit", 32, true, true},
                                           ChainCase{"PastTheWalkLimit", 33, true, true},
                                           ChainCase{"FarPastIt", 75, true, true},
                                           ChainCase{"WorldCanvasPastIt", 40, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A full-screen target on an overlay canvas, named for the answer.
Image* Target(const std::string& name, Transform* parent) {
  // Stretched over its parent, so nested targets cover the same area and only the drawing order or
  // a switch decides which one is hit.
  GameObject* go = GameObject::CreateUI(name, parent);
  go->transform()->AsRect()->Stretch();
  return go->AddComponent<Image>();
}

// `build` is a plain function pointer, so the lambdas in the cases cannot capture anything and get
// all they need through `root`.
struct RaycastCase {
  const char* name;
  // Builds the canvas under `root`, returning the name of the target that must be hit ("" for none).
  std::string (*build)(Transform* root);
};

class TopmostTarget : public ::testing::TestWithParam<RaycastCase> {};

TEST_P(TopmostTarget, IsTheLastDrawnThatTakesRaycasts) {
  Engine eng;
  GameObject* holder = GameObject::Create("Holder");
  // The canvas sits below a holder, and not at the top, so that a case can put a group above it.
  GameObject* canvasGo = GameObject::CreateUI("Canvas", holder->transform());
  canvasGo->AddComponent<Canvas>();
  const std::string expected = GetParam().build(canvasGo->transform());
  Graphic* hit = eng.events().RaycastUI({540, 960});
  // No hit is turned into an empty name, which is how a case says that nothing may be hit.
  EXPECT_EQ(hit ? hit->gameObject()->name : std::string(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopmostTarget,
    ::testing::Values(RaycastCase{"ChildOverParent",
                                  [](Transform* root) {
                                    // A child is drawn after its parent and so lies over it.
                                    Image* parent = Target("Parent", root);
                                    Target("Child", parent->transform());
                                    return std::string("Child");
                                  }},
                      RaycastCase{"LaterSiblingsSubtreeOverEarlierOnes",
                                  [](Transform* root) {
                                    // The drawing order is First, FirstChild, Second. A later
                                    // sibling beats everything in the subtree of an earlier one,
                                    // however deep.
                                    Image* first = Target("First", root);
                                    Target("FirstChild", first->transform());
                                    Target("Second", root);
                                    return std::string("Second");
                                  }},
                      RaycastCase{"ATargetOffIsSeenThrough",
                                  [](Transform* root) {
                                    // The three targets above are off in three different ways: by
                                    // their raycast flag, by a disabled component and by an
                                    // inactive object. Each must let the pointer through to Under.
                                    Target("Under", root);
                                    Target("Over", root)->raycastTarget = false;
                                    Image* off = Target("Disabled", root);
                                    off->SetEnabled(false);
                                    GameObject* hidden = Target("Hidden", root)->gameObject();
                                    hidden->SetActive(false);
                                    return std::string("Under");
                                  }},
                      RaycastCase{"AGroupThatLetsRaycastsThroughSkipsItsSubtree",
                                  [](Transform* root) {
                                    Target("Under", root);
                                    GameObject* group = GameObject::CreateUI("Group", root);
                                    group->transform()->AsRect()->Stretch();
                                    // The group has no graphic of its own; its setting acts on the
                                    // target below it.
                                    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                                    Target("InGroup", group->transform());
                                    return std::string("Under");
                                  }},
                      RaycastCase{"AGroupFadedOutSkipsItsSubtree",
                                  [](Transform* root) {
                                    Target("Under", root);
                                    Image* faded = Target("Faded", root);
                                    // The group sits on a target itself, so an alpha of 0 must
                                    // take out that target as well as its child.
                                    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
                                    Target("FadedChild", faded->transform());
                                    return std::string("Under");
                                  }},
                      RaycastCase{"AGroupSwitchedOffBlocksNothing",
                                  [](Transform* root) {
                                    Target("Under", root);
                                    Image* over = Target("Over", root);
                                    auto* group = over->gameObject()->AddComponent<CanvasGroup>();
                                    group->blocksRaycasts = false;
                                    // A disabled group has no say, so its blocksRaycasts = false
                                    // must not count and Over is hit.
                                    group->SetEnabled(false);
                                    return std::string("Over");
                                  }},
                      RaycastCase{"AGroupAboveTheCanvasCountsToo",
                                  [](Transform* root) {
                                    Target("Under", root);
                                    // The parent of `root` is the holder outside the canvas. Its
                                    // group reaches down through the canvas, so not even Under can
                                    // be hit.
                                    root->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                                    return std::string();
                                  }},
                      RaycastCase{"AMissedTargetLetsTheOneBelowAnswer",
                                  [](Transform* root) {
                                    Target("Under", root);
                                    Image* small = Target("Small", root);
                                    RectTransform* rt = small->rectTransform();
                                    // With both anchors in one corner the size is exactly 100 by
                                    // 100. Whatever the pivot between 0 and 1, the rect lies
                                    // within -40 to 160 on each axis, far from the tested point
                                    // (540, 960), so being drawn last does not help it.
                                    rt->anchorMin = rt->anchorMax = {0, 0};
                                    rt->sizeDelta = {100, 100};
                                    rt->anchoredPosition = {60, 60};
                                    return std::string("Under");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
