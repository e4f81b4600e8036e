// The depth-tested path of DrawList on a direct target: solids hide what is farther whatever the
// order they come in, and work the software renderer draws (blended or textured) is hidden
// where a nearer solid covers it, and only there.
#include <gtest/gtest.h>

#include "engine/backend/sdl/DrawList.h"

namespace engine {
namespace {

class DrawListDepthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    list_ = std::make_unique<DrawList>(renderer_);
    list_->SetDirectTarget(surface_);
    list_->ClearDepth();
  }
  void TearDown() override {
    list_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // A rectangle as two triangles at one depth.
  void Rect(float x0, float y0, float x1, float y1, SDL_Color c, float z, bool solid, SDL_Texture* tex = nullptr) {
    SDL_Vertex v[6] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}},
                       {{x0, y0}, c, {0, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
    float inv[6];
    for (float& i : inv) i = 1.0f / z;
    list_->DepthTriangles(tex, v, inv, 6, solid);
  }
  uint32_t At(int x, int y) {
    SDL_RenderFlush(renderer_);
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch)[x] & 0xFFFFFF;
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawList> list_;
};

TEST_F(DrawListDepthTest, NearerSolidsWinWhateverTheOrder) {
  Rect(0, 0, 60, 100, {255, 0, 0, 255}, 1, true);    // near, drawn first
  Rect(40, 0, 100, 100, {0, 0, 255, 255}, 5, true);  // far, drawn over it
  list_->Flush();
  EXPECT_EQ(At(20, 50), 0xFF0000u);
  EXPECT_EQ(At(50, 50), 0xFF0000u);  // the overlap keeps the nearer one
  EXPECT_EQ(At(80, 50), 0x0000FFu);
}

TEST_F(DrawListDepthTest, BlendedWorkIsHiddenOnlyWhereANearerSolidCoversIt) {
  Rect(0, 0, 50, 100, {255, 0, 0, 255}, 1, true);
  Rect(20, 20, 80, 80, {0, 255, 0, 128}, 3, false);  // translucent, behind the solid
  list_->Flush();
  EXPECT_EQ(At(30, 50), 0xFF0000u);  // covered: the solid untouched
  uint32_t shown = At(70, 50);
  EXPECT_NEAR(static_cast<int>(shown >> 8 & 0xFF), 128, 2);
  EXPECT_EQ(At(90, 50), 0x000000u);
}

TEST_F(DrawListDepthTest, TexturedWorkInFrontOfASolidIsDrawn) {
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
  ASSERT_TRUE(tex);
  const Uint32 white[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  SDL_UpdateTexture(tex, nullptr, white, 8);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  Rect(0, 0, 50, 100, {255, 0, 0, 255}, 2, true);
  Rect(20, 20, 80, 80, {255, 255, 255, 255}, 1, false, tex);  // in front
  Rect(0, 85, 100, 95, {255, 255, 255, 255}, 4, false, tex);  // behind the solid on its left
  list_->Flush();
  EXPECT_EQ(At(30, 50), 0xFFFFFFu);
  EXPECT_EQ(At(70, 50), 0xFFFFFFu);
  EXPECT_EQ(At(25, 90), 0xFF0000u);
  EXPECT_EQ(At(75, 90), 0xFFFFFFu);
  SDL_DestroyTexture(tex);
}

TEST_F(DrawListDepthTest, OpaqueNonSolidsAreTestedButLeaveTheDepthAlone) {
  Rect(0, 0, 50, 100, {255, 0, 0, 255}, 2, true);
  Rect(0, 40, 100, 60, {0, 255, 0, 255}, 3, false);     // behind: shows right of the solid only
  Rect(0, 45, 100, 55, {0, 0, 255, 255}, 2.5f, false);  // still behind the solid: it wrote no depth
  list_->Flush();
  EXPECT_EQ(At(25, 42), 0xFF0000u);
  EXPECT_EQ(At(75, 42), 0x00FF00u);
  EXPECT_EQ(At(25, 50), 0xFF0000u);
  EXPECT_EQ(At(75, 50), 0x0000FFu);
}

// The depth buffer keeps 16 bits a pixel: solids a little apart still sort right at every
// distance the cameras use, from the desk's near plane out to the far rooms, whichever comes first.
struct CloseSolids {
  float distance, gap;  // view units
};

class DrawListDepthPrecisionTest : public DrawListDepthTest, public ::testing::WithParamInterface<CloseSolids> {};

TEST_P(DrawListDepthPrecisionTest, SolidsALittleApartSortRightWhicheverComesFirst) {
  const CloseSolids p = GetParam();
  for (bool nearFirst : {true, false}) {
    list_->ClearDepth();
    auto nearer = [&] { Rect(0, 0, 60, 100, {255, 0, 0, 255}, p.distance, true); };
    auto farther = [&] { Rect(40, 0, 100, 100, {0, 0, 255, 255}, p.distance + p.gap, true); };
    if (nearFirst) {
      nearer();
      farther();
    } else {
      farther();
      nearer();
    }
    list_->Flush();
    EXPECT_EQ(At(50, 50), 0xFF0000u) << "nearer first: " << nearFirst;
    EXPECT_EQ(At(80, 50), 0x0000FFu);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, DrawListDepthPrecisionTest,
                         ::testing::Values(CloseSolids{0.77f, 0.001f}, CloseSolids{1, 0.005f}, CloseSolids{3, 0.005f},
                                           CloseSolids{10, 0.01f}, CloseSolids{30, 0.03f}, CloseSolids{500, 1},
                                           CloseSolids{5000, 10}));

}  // namespace
}  // namespace engine
