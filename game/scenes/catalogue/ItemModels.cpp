/*
 * Builds display models of possessions out of coloured primitives. A builder makes an empty root,
 * turns the index into colours and sizes through Pick, then hangs parts from that root with Part,
 * or with Glow where a part should look lit. Buildings and houses add window grids and gable roofs
 * through two shared helpers. The root itself carries no mesh or scale, so a caller can place the
 * whole model by moving what is returned. Character hands the figure over to CharacterFigure, and
 * Computer reads its width and accent from the TradeMachines table.
 */
#include "game/scenes/catalogue/ItemModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/scenes/catalogue/CharacterFigure.h"
#include "game/scenes/catalogue/TradeMachines.h"

using namespace engine;

namespace {

using P = PrimitiveType;

// Positions are the part's centre, relative to the parent, and angles are in degrees. A rotation
// is set only when an angle is non-zero, so an upright part keeps the orientation it was created
// with. The sizes in this file count a cube as one unit high and a cylinder as two, so a column
// with y scale 2.2 centred at 2.2 stands on the ground and is 4.4 tall.
GameObject* Part(Transform* parent, P type, const std::string& name, Color color, Vector3 pos, Vector3 scale,
                 Vector3 euler = {}) {
  GameObject* go = CreatePrimitive(type, name, parent, color);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) go->transform()->SetLocalEulerAngles(euler);
  return go;
}

// Emission is the part's own colour times strength, so it keeps its hue and 0.8 shines twice as
// hard as 0.4. The renderer is used without a check, so the part must be a primitive that has one.
GameObject* Glow(Transform* parent, P type, const std::string& name, Color color, Vector3 pos, Vector3 scale,
                 float strength = 0.6f, Vector3 euler = {}) {
  GameObject* go = Part(parent, type, name, color, pos, scale, euler);
  go->GetComponent<MeshRenderer>()->material().emission = color * strength;
  return go;
}

// Parts become siblings under this unscaled object, so the stretch of one part never distorts
// another.
Transform* Root(Transform* parent, const std::string& name) { return GameObject::Create(name, parent)->transform(); }

// Clamps instead of failing: with six entries, index 9 gives the last and -1 gives the first. The
// list must not be empty. The returned reference points into the caller's temporary list, which
// dies at the end of the full expression, so callers copy the result into a value at once and must
// not keep a reference.
template <class T>
const T& Pick(std::initializer_list<T> list, int index) {
  const int n = static_cast<int>(list.size());
  return *(list.begin() + std::clamp(index, 0, n - 1));
}

// Shared by several builders, so changing one of these recolours houses, vehicles, buildings and
// jewellery alike.
const Color kGlass = Color::Hex(0x9FD3F0);
const Color kWindow = Color::Hex(0xFFE7A3);
const Color kTyre = Color::Hex(0x1E1E22);
const Color kRim = Color::Hex(0xC9CED6);
const Color kGoldColour = Color::Hex(0xF5B841);
const Color kWhite = Color::Hex(0xF2F2F2);

// A rows x cols grid of lit windows on the -Z face of a block of the given size centred at x.
void Windows(Transform* t, float x, float width, float height, float front, int rows, int cols, Color color,
             float bottom = 0.6f) {
  // The wall is cut into equal cells, with bottom left free below and 0.3 above. For a wall 5 wide
  // and 3.4 high with bottom 0.5, two rows and three columns give cells 1.67 by 1.3, with rows
  // centred at 1.15 and 2.45.
  const float cellW = width / static_cast<float>(cols);
  const float cellH = (height - bottom - 0.3f) / static_cast<float>(rows);
  // A pane fills 55% of its cell, which leaves wall between neighbours. It is 0.04 thick and
  // centred 0.02 in front of the wall, so its back touches the wall and its face stands clear. The
  // cost is one object per pane, so a 16 by 4 tower adds 64.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      Glow(t, P::Cube, "Window", color,
           {x - width / 2 + cellW * (static_cast<float>(c) + 0.5f), bottom + cellH * (static_cast<float>(r) + 0.5f),
            front - 0.02f},
           {cellW * 0.55f, cellH * 0.55f, 0.04f}, 0.35f);
}

// A gable roof: a long cube turned 45 degrees on its length, half sunk into the walls.
void GableRoof(Transform* t, float width, float depth, float top, Color color) {
  // A square turned 45 degrees is side times root two across, so dividing by root two makes that
  // diagonal equal depth. The ridge then rises depth / 2 above top: depth 3.8 at top 2.2 puts it
  // at 4.1. Passing a depth slightly larger than the walls gives overhanging eaves.
  const float side = depth / std::sqrt(2.0f);
  Part(t, P::Cube, "Roof", color, {0, top, 0}, {width + 0.3f, side, side}, {45, 0, 0});
}

}  // namespace

// The index picks both the colours and the shape. An index past the last colour takes the final
// entry from Pick and the default branch here, so it still yields the last house, not an empty
// root.
GameObject* ItemModels::House(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  const Color wall = Pick({Color::Hex(0xB5835A), Color::Hex(0xE8DCC8), Color::Hex(0xF4F1EA), Color::Hex(0xD9D4CC),
                           Color::Hex(0xCFC3B0), Color::Hex(0xFFF6E5)},
                          index);
  const Color roof = Pick({Color::Hex(0x6B3E26), Color::Hex(0xA93226), Color::Hex(0x2E86C1), Color::Hex(0x34495E),
                           Color::Hex(0x1E8449), Color::Hex(0xD4A017)},
                          index);
  const Color door = Color::Hex(0x5D4037);
  switch (index) {
    case 0: {  // a log cabin
      Part(t, P::Cube, "Walls", wall, {0, 1.1f, 0}, {4.2f, 2.2f, 3.4f});
      // Five cylinders laid along X by the 90 degree turn, at heights 0.25 to 1.93 in steps of
      // 0.42. At y scale 2.15 they are 4.3 long, a little more than the 4.2 wall, so their ends
      // show at the corners.
      for (int i = 0; i < 5; ++i)
        Part(t, P::Cylinder, "Log", Color::Hex(0x8D5A36), {0, 0.25f + 0.42f * static_cast<float>(i), -1.72f},
             {0.22f, 2.15f, 0.22f}, {0, 0, 90});
      GableRoof(t, 4.4f, 3.8f, 2.2f, roof);
      // The logs bulge forward to z -1.83, being centred at -1.72 with a radius of 0.11. The door
      // begins exactly there, so it is not buried in them; moving the logs means moving the door
      // and windows too.
      Part(t, P::Cube, "Door", door, {0, 0.8f, -1.86f}, {0.8f, 1.6f, 0.06f});
      Glow(t, P::Cube, "WindowL", kWindow, {-1.3f, 1.3f, -1.86f}, {0.7f, 0.6f, 0.05f}, 0.3f);
      Glow(t, P::Cube, "WindowR", kWindow, {1.3f, 1.3f, -1.86f}, {0.7f, 0.6f, 0.05f}, 0.3f);
      Part(t, P::Cube, "Chimney", Color::Hex(0x7F8C8D), {1.3f, 3.1f, 0.6f}, {0.4f, 1.2f, 0.4f});
      break;
    }
    case 1: {  // a two-storey suburban house with a garage
      Part(t, P::Cube, "Walls", wall, {0, 1.7f, 0}, {5, 3.4f, 4});
      Windows(t, 0, 5, 3.4f, -2, 2, 3, kWindow, 0.5f);
      GableRoof(t, 5.2f, 4.4f, 3.4f, roof);
      // The garage spans x 2.3 to 4.5 and so overlaps the house wall, which ends at 2.5, by 0.2.
      // The overlap avoids a visible seam.
      Part(t, P::Cube, "Garage", wall * 0.92f, {3.4f, 1.1f, 0.2f}, {2.2f, 2.2f, 3.6f});
      Part(t, P::Cube, "GarageDoor", Color::Hex(0xECECEC), {3.4f, 0.9f, -1.62f}, {1.8f, 1.7f, 0.05f});
      // The face of the door is at z -2.07, ahead of the window panes at -2.04, so it covers the
      // lower middle pane instead of being cut by it.
      Part(t, P::Cube, "Door", door, {0, 0.8f, -2.04f}, {0.9f, 1.6f, 0.06f});
      break;
    }
    case 2: {  // a white beach villa with a flat roof and a pool
      Part(t, P::Cube, "Lower", wall, {0, 1.5f, 0}, {7, 3, 4.5f});
      // The floors stack without gaps: the lower one ends at 3.0, this one runs from 3.0 to 5.4,
      // and the roof slab starts at 5.4. A change to one height has to be carried upwards.
      Part(t, P::Cube, "Upper", wall, {-0.8f, 4.2f, 0.4f}, {4.6f, 2.4f, 3.6f});
      Glow(t, P::Cube, "GlassFront", kGlass, {0, 1.5f, -2.27f}, {6.2f, 2.2f, 0.05f}, 0.2f);
      Glow(t, P::Cube, "GlassUpper", kGlass, {-0.8f, 4.2f, -1.42f}, {4, 1.6f, 0.05f}, 0.2f);
      Part(t, P::Cube, "Slab", roof, {-0.8f, 5.5f, 0.4f}, {5.2f, 0.2f, 4.2f});
      Glow(t, P::Cube, "Pool", Color::Hex(0x3FC1E6), {0, 0.06f, -4}, {5, 0.1f, 2.2f}, 0.3f);
      break;
    }
    case 3: {  // a hilltop mansion: a block with wings and columns
      Part(t, P::Cube, "Hall", wall, {0, 2.4f, 0}, {6, 4.8f, 4.5f});
      // The wings start at x 3.0 on either side, just where the 6 wide hall ends, and their fronts
      // lie at -1.4, behind the hall front at -2.25, so the hall stands out.
      Part(t, P::Cube, "WingL", wall * 0.95f, {-4.6f, 1.8f, 0.5f}, {3.2f, 3.6f, 3.8f});
      Part(t, P::Cube, "WingR", wall * 0.95f, {4.6f, 1.8f, 0.5f}, {3.2f, 3.6f, 3.8f});
      Windows(t, 0, 6, 4.8f, -2.25f, 2, 4, kWindow);
      // Columns at x -2.1, -0.7, 0.7 and 2.1, evenly spaced about the middle. They are 4.4 tall
      // and end inside the portico slab, which begins at 4.35.
      for (int i = 0; i < 4; ++i)
        Part(t, P::Cylinder, "Column", kWhite, {-2.1f + 1.4f * static_cast<float>(i), 2.2f, -2.7f},
             {0.35f, 2.2f, 0.35f});
      Part(t, P::Cube, "Portico", kWhite, {0, 4.5f, -2.6f}, {6.2f, 0.3f, 1.2f});
      GableRoof(t, 6.2f, 4.8f, 4.8f, roof);
      break;
    }
    case 4: {  // a lakeside estate: long low house, tower, trees
      Part(t, P::Cube, "Main", wall, {0, 2, 0}, {9, 4, 5});
      Windows(t, 0, 9, 4, -2.5f, 2, 6, kWindow);
      GableRoof(t, 9.2f, 5.2f, 4, roof);
      // Y scale 3.5 makes the tower 7 tall, and the cap, 0.6 thick and centred at 7.3, rests on it
      // from 7.0 to 7.6.
      Part(t, P::Cylinder, "Tower", wall, {5.4f, 3.5f, 0}, {2.2f, 3.5f, 2.2f});
      Part(t, P::Cylinder, "TowerCap", roof, {5.4f, 7.3f, 0}, {2.6f, 0.3f, 2.6f});
      for (int i = 0; i < 3; ++i) {
        const float x = -7.0f + 1.6f * static_cast<float>(i);
        Part(t, P::Cylinder, "Trunk", Color::Hex(0x6D4C41), {x, 0.8f, -1.5f}, {0.3f, 0.8f, 0.3f});
        Part(t, P::Sphere, "Crown", Color::Hex(0x2E7D32), {x, 2.3f, -1.5f}, {1.6f, 1.8f, 1.6f});
      }
      break;
    }
    default: {  // a private island: sand, palms and a golden villa
      Part(t, P::Cylinder, "Sea", Color::Hex(0x2E86C1), {0, -0.2f, 0}, {16, 0.1f, 12});
      // The sand disc lies half below the root, from -0.35 to 0.35, and the villa's walls start at
      // 0.3 so they are bedded in it. The sea stays lower still, with its surface at -0.1.
      Part(t, P::Cylinder, "Sand", Color::Hex(0xF3D9A4), {0, 0, 0}, {12, 0.35f, 9});
      Part(t, P::Cube, "Villa", wall, {0, 1.9f, 0.5f}, {6, 3.2f, 4});
      Glow(t, P::Cube, "GlassFront", kGlass, {0, 1.9f, -1.52f}, {5.2f, 2.4f, 0.05f}, 0.2f);
      Glow(t, P::Cube, "GoldRoof", kGoldColour, {0, 3.65f, 0.5f}, {6.6f, 0.3f, 4.6f}, 0.35f);
      for (int i = 0; i < 3; ++i) {
        const float x = -4.6f + 4.6f * static_cast<float>(i);
        Part(t, P::Cylinder, "Palm", Color::Hex(0x8D6E63), {x, 1.8f, -3}, {0.25f, 1.8f, 0.25f}, {0, 0, 8});
        Part(t, P::Sphere, "Leaves", Color::Hex(0x43A047), {x + 0.25f, 3.7f, -3}, {2, 0.5f, 2});
      }
      break;
    }
  }
  return t->gameObject();
}

// The nose points to -X and the tail to +X, so the car shows its side to a camera in front of it.
GameObject* ItemModels::Car(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  const Color paint = Pick({Color::Hex(0x5DADE2), Color::Hex(0xC0392B), Color::Hex(0x27AE60), Color::Hex(0xE67E22),
                            Color::Hex(0x8E44AD), kGoldColour},
                           index);
  // length, body height, cabin height, cabin length, wheel size, ride height
  struct Shape {
    float length, body, cabin, cabinLength, wheel, ride;
  };
  // Row order must match the paint list above, since the same index selects from both.
  const Shape s = Pick({Shape{3.0f, 0.6f, 0.6f, 1.6f, 0.55f, 0.15f}, Shape{4.2f, 0.6f, 0.55f, 2.0f, 0.6f, 0.15f},
                        Shape{4.4f, 0.9f, 0.7f, 2.6f, 0.85f, 0.35f}, Shape{4.4f, 0.5f, 0.4f, 1.6f, 0.62f, 0.1f},
                        Shape{4.6f, 0.45f, 0.35f, 1.4f, 0.65f, 0.08f}, Shape{4.8f, 0.45f, 0.35f, 1.4f, 0.68f, 0.08f}},
                       index);
  const float width = 1.8f;
  // The body height follows from ride and wheel size, so a new shape needs no height of its own.
  // The first car gives 0.15 + 0.275 + 0.12 = 0.545, and its body spans 0.245 to 0.845.
  const float bodyY = s.ride + s.wheel * 0.5f + s.body * 0.2f;
  GameObject* body = Part(t, P::Cube, "Body", paint, {0, bodyY, 0}, {s.length, s.body, width});
  if (index == 5) body->GetComponent<MeshRenderer>()->material().emission = paint * 0.3f;
  // Half the body plus half the cabin puts the cabin's floor on the body's top. It sits 6% of the
  // length towards the nose, which is 0.18 on the 3.0 long car.
  Part(t, P::Cube, "Cabin", paint * 0.9f, {-s.length * 0.06f, bodyY + s.body * 0.5f + s.cabin * 0.5f, 0},
       {s.cabinLength, s.cabin, width * 0.86f});
  // Despite the name, this pane lies on the cabin's -Z side, the one the camera sees. The cabin is
  // 0.86 of the width, so its side is at 0.43 of it, and the extra 0.01 brings the glass out of
  // the paint.
  Glow(t, P::Cube, "Windscreen", kGlass,
       {-s.length * 0.06f, bodyY + s.body * 0.5f + s.cabin * 0.5f, -width * 0.43f - 0.01f},
       {s.cabinLength * 0.86f, s.cabin * 0.7f, 0.03f}, 0.2f);
  // There is one headlight and one taillight, both on the -Z half. They poke 0.03 out of the
  // body's ends so they can be seen from the side.
  Glow(t, P::Cube, "Headlight", Color::Hex(0xFFF5C0), {-s.length * 0.5f - 0.01f, bodyY, -width * 0.3f},
       {0.04f, 0.16f, 0.3f}, 0.8f);
  Glow(t, P::Cube, "Taillight", Color::Hex(0xE53935), {s.length * 0.5f + 0.01f, bodyY, -width * 0.3f},
       {0.04f, 0.14f, 0.3f}, 0.8f);
  // Only the last three shapes have a spoiler. It floats 0.25 above the body near the tail,
  // without supports.
  if (index >= 3)
    Part(t, P::Cube, "Spoiler", paint * 0.6f, {s.length * 0.45f, bodyY + s.body * 0.5f + 0.25f, 0},
         {0.4f, 0.06f, width});
  // The two signs place the four wheels: i 0 and 1 are the front pair, 2 and 3 the rear pair, and
  // even values go on the -Z side.
  for (int i = 0; i < 4; ++i) {
    const float x = (i < 2 ? -1 : 1) * s.length * 0.32f;
    const float z = (i % 2 == 0 ? -1 : 1) * width * 0.5f;
    // The 90 degree turn about X points the cylinder's axis along Z, so it rolls along the car's
    // length.
    Part(t, P::Cylinder, "Wheel", kTyre, {x, s.ride + s.wheel * 0.5f - 0.1f, z}, {s.wheel, 0.14f, s.wheel}, {90, 0, 0});
    Part(t, P::Cylinder, "Rim", kRim, {x, s.ride + s.wheel * 0.5f - 0.1f, z + (z < 0 ? -0.08f : 0.08f)},
         {s.wheel * 0.55f, 0.02f, s.wheel * 0.55f}, {90, 0, 0});
  }
  return t->gameObject();
}

// The nose points to -X. The five lists run in parallel, so a new plane needs an entry in each of
// them as well as a look at the index tests below.
GameObject* ItemModels::Plane(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  const Color paint = Pick({Color::Hex(0xE74C3C), kWhite, Color::Hex(0x2C3E50), kWhite, Color::Hex(0xBDC3C7)}, index);
  const Color trim =
      Pick({kWhite, Color::Hex(0x2E86C1), kGoldColour, Color::Hex(0xC0392B), Color::Hex(0x8E44AD)}, index);
  const float length = Pick({5.5f, 7.5f, 9.0f, 12.0f, 12.0f}, index);
  const float radius = Pick({0.55f, 0.7f, 0.8f, 1.3f, 0.75f}, index);
  const float span = Pick({8.0f, 8.5f, 9.5f, 13.0f, 7.0f}, index);
  // Keeps the belly at 1.3 whatever the radius, which leaves the same room for the landing gear
  // under a thin or a thick fuselage.
  const float y = 1.3f + radius;
  // The capsule is made upright and laid along X, so its y scale is the one that sets the length.
  Part(t, P::Capsule, "Fuselage", paint, {0, y, 0}, {radius * 2, length * 0.5f, radius * 2}, {0, 0, 90});
  Part(t, P::Cube, "Stripe", trim, {0, y, -radius * 0.98f}, {length * 0.8f, radius * 0.25f, 0.04f});
  // At 0.3 of the radius above the axis the round hull is about 0.95 of the radius deep, so z
  // -0.95 sets the portholes right on the skin.
  for (int i = 0; i < 4; ++i)
    Glow(t, P::Sphere, "Porthole", kGlass,
         {-length * 0.25f + length * 0.12f * static_cast<float>(i), y + radius * 0.3f, -radius * 0.95f},
         {0.22f, 0.22f, 0.05f}, 0.3f);
  // Index 4 has its wing a tenth of the length further aft, 1.2 for its length of 12. The engines
  // are placed from wingX too, so they move along with it.
  const float wingX = index == 4 ? length * 0.1f : 0;
  Part(t, P::Cube, "Wing", paint * 0.92f, {wingX, y - radius * 0.3f, 0}, {length * 0.2f, 0.12f, span},
       {0, index == 4 ? 35.0f : 0.0f, 0});
  // The fin leans back towards the tail, and its centre height sinks its foot slightly into the
  // fuselage so that no gap shows.
  Part(t, P::Cube, "Fin", trim, {length * 0.45f, y + radius + 0.6f, 0}, {length * 0.14f, 1.4f, 0.12f}, {0, 0, -20});
  Part(t, P::Cube, "Tailplane", paint * 0.92f, {length * 0.45f, y + 0.2f, 0}, {length * 0.1f, 0.1f, span * 0.35f});
  if (index == 0) {
    Part(t, P::Cube, "Propeller", Color::Hex(0x333333), {-length * 0.5f - radius - 0.05f, y, 0}, {0.06f, 2.2f, 0.2f});
  } else {
    // Index 3 gets four engines and the other jets two. The first pair hangs at 0.22 of the span
    // and the second at 0.38: with a span of 13 that is 2.86 and 4.94 from the middle on both
    // sides.
    const int engines = index == 3 ? 4 : 2;
    for (int i = 0; i < engines; ++i) {
      const float z = (i % 2 == 0 ? -1 : 1) * span * (i < 2 ? 0.22f : 0.38f);
      Part(t, P::Capsule, "Engine", Color::Hex(0x95A5A6), {wingX - 0.2f, y - radius * 0.6f, z}, {0.5f, 0.6f, 0.5f},
           {0, 0, 90});
    }
  }
  // Landing gear.
  for (float x : {-length * 0.35f, length * 0.1f}) {
    Part(t, P::Cylinder, "Strut", Color::Hex(0x7F8C8D), {x, 0.65f, 0}, {0.1f, 0.5f, 0.1f});
    // A wheel 0.5 across and centred at 0.25 just touches the root's floor, so its size and height
    // must change together.
    Part(t, P::Cylinder, "Gear", kTyre, {x, 0.25f, 0}, {0.5f, 0.12f, 0.5f}, {90, 0, 0});
  }
  return t->gameObject();
}

// The bow points to -X. Lengths, widths and depths come from parallel lists, and the
// superstructure below is placed from depth, which is also the height of the deck.
GameObject* ItemModels::Boat(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  const Color hull = Pick({kWhite, Color::Hex(0x1F3A5F), kWhite, Color::Hex(0x17202A), kWhite}, index);
  const Color trim =
      Pick({Color::Hex(0xE74C3C), kWhite, Color::Hex(0x2E86C1), kGoldColour, Color::Hex(0xC0392B)}, index);
  const float length = Pick({4.5f, 6.5f, 9.0f, 13.0f, 18.0f}, index);
  const float width = Pick({1.8f, 2.2f, 3.0f, 4.0f, 5.0f}, index);
  const float depth = Pick({0.7f, 0.9f, 1.3f, 1.8f, 2.6f}, index);
  // The hull: a block with a pointed bow (a cube turned 45 degrees).
  Part(t, P::Cube, "Hull", hull, {0.3f, depth * 0.5f, 0}, {length * 0.8f, depth, width});
  // The diagonal of this square equals the hull's width, so once turned its side corners meet the
  // hull's edges. Its centre lies on the block's front face, leaving half of it as the point: at
  // width 1.8 the tip reaches 0.9 ahead.
  const float bow = width / std::sqrt(2.0f);
  Part(t, P::Cube, "Bow", hull, {-length * 0.4f + 0.3f, depth * 0.5f, 0}, {bow, depth, bow}, {0, 45, 0});
  Part(t, P::Cube, "Waterline", trim, {0.3f, 0.12f, -width * 0.5f - 0.01f}, {length * 0.8f, 0.18f, 0.03f});
  switch (index) {
    case 0:  // a speedboat: windscreen and seats
      Glow(t, P::Cube, "Windscreen", kGlass, {-0.3f, depth + 0.3f, 0}, {0.1f, 0.5f, width * 0.8f}, 0.2f, {0, 0, 25});
      Part(t, P::Cube, "Seat", Color::Hex(0xD35400), {0.6f, depth + 0.2f, 0}, {0.8f, 0.4f, width * 0.7f});
      Part(t, P::Cube, "Motor", Color::Hex(0x2C3E50), {length * 0.42f + 0.3f, depth * 0.6f, 0}, {0.4f, 0.9f, 0.4f});
      break;
    case 1:  // a sailing boat: mast and two sails
      // The mast is 7 tall and starts on the deck, since its centre is 3.5 above depth. The sails
      // are thin slabs on either side of it along X.
      Part(t, P::Cylinder, "Mast", Color::Hex(0xD5D8DC), {0, depth + 3.5f, 0}, {0.12f, 3.5f, 0.12f});
      Part(t, P::Cube, "Mainsail", kWhite, {0.9f, depth + 3.2f, 0}, {1.7f, 5.6f, 0.04f}, {0, 0, -8});
      Part(t, P::Cube, "Jib", Color::Hex(0xF2F4F4), {-1.0f, depth + 2.4f, 0}, {1.4f, 4.0f, 0.04f}, {0, 0, 12});
      Part(t, P::Cube, "Cabin", Color::Hex(0xA0522D), {0.8f, depth + 0.3f, 0}, {2, 0.6f, width * 0.6f});
      break;
    default: {  // yachts and the liner: decks stacked smaller towards the top
      // Index 2 has two decks, index 3 three, and the liner four.
      const int decks = index == 2 ? 2 : (index == 3 ? 3 : 4);
      for (int d = 0; d < decks; ++d) {
        // Decks shrink by 18% of the first deck's size at a time: 1, 0.82, 0.64, 0.46. A fifth and
        // sixth would still be positive, but a seventh would turn negative.
        const float k = 1.0f - 0.18f * static_cast<float>(d);
        const float h = index == 4 ? 1.3f : 0.9f;
        // Adding half a deck gives the centre, so decks rest on each other. On the liner, with
        // depth 2.6 and h 1.3, the centres are 3.25, 4.55, 5.85 and 7.15.
        const float y = depth + h * (static_cast<float>(d) + 0.5f);
        Part(t, P::Cube, "Deck", d % 2 == 0 ? kWhite : Color::Hex(0xE5E8E8),
             {0.6f + 0.3f * static_cast<float>(d), y, 0}, {length * 0.55f * k, h, width * 0.8f * k});
        // The deck's side is at 0.4 of the width times k, and the strip lies 0.02 outside it. It
        // uses the same k and x shift as the deck, so it follows the taper.
        Glow(t, P::Cube, "Windows", index == 4 ? kWindow : kGlass,
             {0.6f + 0.3f * static_cast<float>(d), y, -width * 0.4f * k - 0.02f}, {length * 0.5f * k, h * 0.35f, 0.03f},
             0.3f);
      }
      // The funnels stand on the liner's top deck at 2.6 + 1.3 * 4 = 7.8. Those two figures repeat
      // h and decks for this index and must change with them; the yachts' radar uses decks
      // directly.
      if (index == 4)
        for (int f = 0; f < 2; ++f)
          Part(t, P::Cylinder, "Funnel", trim, {1.0f + 2.8f * static_cast<float>(f), depth + 1.3f * 4 + 0.9f, 0},
               {1.1f, 0.9f, 1.1f});
      else
        Part(t, P::Cylinder, "Radar", Color::Hex(0xD5D8DC), {0.9f, depth + 0.9f * decks + 0.5f, 0},
             {0.12f, 0.5f, 0.12f});
      break;
    }
  }
  return t->gameObject();
}

// Twelve kinds share a 10 by 10 lot. The fronts face -Z, and values passed to Windows as front are
// the z of the wall in question.
GameObject* ItemModels::Building(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  // Lot paving under every building.
  Part(t, P::Cube, "Paving", Color::Hex(0x95A5A6), {0, 0.05f, 0}, {10, 0.1f, 10});
  const Color wall = Pick({Color::Hex(0x2E86C1), Color::Hex(0xF4D03F), Color::Hex(0xA0522D), Color::Hex(0xC0392B),
                           Color::Hex(0xD7BDE2), Color::Hex(0x48C9B0), Color::Hex(0x5D6D7E), Color::Hex(0xF0E6D2),
                           Color::Hex(0xE59866), Color::Hex(0x85C1E9), Color::Hex(0xD5D8DC), kGoldColour},
                          index);
  switch (index) {
    case 0:  // a kiosk
      Part(t, P::Cube, "Kiosk", wall, {0, 1.2f, 0}, {2.4f, 2.4f, 2});
      // The negative tilt about X lowers the -Z edge, so the awning slopes down away from the
      // kiosk.
      Part(t, P::Cube, "Awning", Color::Hex(0xE74C3C), {0, 2.5f, -1.2f}, {2.8f, 0.15f, 0.8f}, {-15, 0, 0});
      Glow(t, P::Cube, "Counter", kWindow, {0, 1.3f, -1.02f}, {1.8f, 0.8f, 0.04f}, 0.3f);
      break;
    case 1:  // a corner shop
      Part(t, P::Cube, "Shop", wall, {0, 1.6f, 0}, {5, 3.2f, 4});
      Glow(t, P::Cube, "Front", kGlass, {0, 1.2f, -2.02f}, {4, 1.8f, 0.04f}, 0.3f);
      Glow(t, P::Cube, "Sign", Color::Hex(0x27AE60), {0, 2.8f, -2.05f}, {4.2f, 0.5f, 0.06f}, 0.6f);
      break;
    case 2:  // a cafe with a striped awning and tables
      Part(t, P::Cube, "Cafe", wall, {0, 1.8f, 0.5f}, {6, 3.6f, 4});
      // Six slats, each 1 wide, centred from -2.5 to 2.5, cover exactly the 6 wide front,
      // alternating white and green.
      for (int i = 0; i < 6; ++i)
        Part(t, P::Cube, "Stripe", i % 2 == 0 ? kWhite : Color::Hex(0x27AE60),
             {-2.5f + static_cast<float>(i), 2.9f, -1.9f}, {1, 0.12f, 1.2f}, {-20, 0, 0});
      for (int i = 0; i < 2; ++i) {
        Part(t, P::Cylinder, "Table", kWhite, {-1.5f + 3.0f * static_cast<float>(i), 0.8f, -3}, {0.9f, 0.05f, 0.9f});
        Part(t, P::Cylinder, "Leg", Color::Hex(0x555555), {-1.5f + 3.0f * static_cast<float>(i), 0.4f, -3},
             {0.08f, 0.4f, 0.08f});
      }
      Glow(t, P::Cube, "Front", kWindow, {0, 1.3f, -1.52f}, {5, 1.8f, 0.04f}, 0.3f);
      break;
    case 3:  // a restaurant with a pitched roof
      Part(t, P::Cube, "Restaurant", wall, {0, 2, 0}, {7, 4, 5});
      Windows(t, 0, 7, 4, -2.5f, 1, 4, kWindow, 0.8f);
      GableRoof(t, 7.2f, 5.4f, 4, Color::Hex(0x641E16));
      break;
    case 4:  // apartments
      Part(t, P::Cube, "Block", wall, {0, 5, 0}, {7, 10, 6});
      Windows(t, 0, 7, 10, -3, 5, 4, kWindow);
      break;
    case 5:  // a supermarket: wide and low, a big sign
      Part(t, P::Cube, "Hall", wall, {0, 2.5f, 0}, {9, 5, 7});
      Glow(t, P::Cube, "Front", kGlass, {0, 1.5f, -3.52f}, {7, 2.6f, 0.04f}, 0.3f);
      Glow(t, P::Cube, "Sign", Color::Hex(0xE74C3C), {0, 4.2f, -3.55f}, {6, 0.9f, 0.06f}, 0.6f);
      break;
    case 6:  // an office tower
      Part(t, P::Cube, "Tower", wall, {0, 9, 0}, {6, 18, 6});
      Windows(t, 0, 6, 18, -3, 10, 4, Color::Hex(0xAED6F1));
      break;
    case 7:  // a hotel: tower on a podium with a crown
      Part(t, P::Cube, "Podium", wall * 0.9f, {0, 2, 0}, {9, 4, 8});
      Part(t, P::Cube, "Tower", wall, {0, 13, 0.5f}, {6, 18, 5});
      // Windows measures from the ground, not from the tower's foot. The podium ends at 4, so
      // bottom is 4.6 to start the first row above it.
      Windows(t, 0, 6, 18, -2, 10, 3, kWindow, 4.6f);
      Glow(t, P::Cube, "Crown", kGoldColour, {0, 22.3f, 0.5f}, {6.4f, 0.6f, 5.4f}, 0.5f);
      break;
    case 8:  // a shopping mall: two glass boxes and a dome
      Part(t, P::Cube, "WingL", wall, {-2.5f, 3.5f, 0}, {4.5f, 7, 8});
      Part(t, P::Cube, "WingR", wall, {2.5f, 3.5f, 0}, {4.5f, 7, 8});
      // The two wings leave a gap of 0.5 in the middle, and this one sheet of glass spans it and
      // ties them together.
      Glow(t, P::Cube, "Atrium", kGlass, {0, 3.5f, -4.02f}, {8, 5, 0.04f}, 0.3f);
      // Centred at the roof height of 7, so the lower half is hidden in the wings and 1.5 of the
      // dome shows.
      Glow(t, P::Sphere, "Dome", kGlass, {0, 7, 0}, {5, 3, 5}, 0.3f);
      break;
    case 9:  // a skyscraper with a spire
      Part(t, P::Cube, "Tower", wall, {0, 16, 0}, {6, 32, 6});
      // The tower ends at 32, this block runs from 32 to 36, and the 6 tall spire goes on from
      // there to 42.
      Part(t, P::Cube, "Top", wall * 0.9f, {0, 34, 0}, {4, 4, 4});
      Windows(t, 0, 6, 32, -3, 16, 4, Color::Hex(0xD6EAF8));
      Glow(t, P::Cylinder, "Spire", kRim, {0, 39, 0}, {0.3f, 3, 0.3f}, 0.2f);
      break;
    case 10: {  // a stadium: a ring of stands around a green pitch
      Part(t, P::Cylinder, "Stands", wall, {0, 2.5f, 0}, {9.6f, 2.5f, 9.6f});
      Part(t, P::Cylinder, "Inner", Color::Hex(0x7F8C8D), {0, 3.2f, 0}, {8, 2, 8});
      Glow(t, P::Cylinder, "Pitch", Color::Hex(0x27AE60), {0, 5.1f, 0}, {7.4f, 0.05f, 7.4f}, 0.2f);
      for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees and steps by 90, which puts the masts on the diagonals at about
        // 3.25 in x and z. They end at 9, where the floodlights sit.
        const float a = kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f;
        Part(t, P::Cylinder, "Mast", kRim, {4.6f * std::cos(a), 6, 4.6f * std::sin(a)}, {0.2f, 3, 0.2f});
        Glow(t, P::Cube, "Floodlight", Color::Hex(0xFFF9C4), {4.6f * std::cos(a), 9.2f, 4.6f * std::sin(a)},
             {1, 0.5f, 1}, 0.9f);
      }
      break;
    }
    default:  // the financial centre: twin golden towers and a bridge
      // The towers' inner faces are at x -0.5 and 0.5, so the 1.2 wide skybridge reaches 0.1 into
      // both. Moving or resizing the towers needs the bridge checked.
      for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -2.3f : 2.3f;
        Part(t, P::Cube, "Tower", wall, {x, 21, 0}, {3.6f, 42, 4});
        Windows(t, x, 3.6f, 42, -2, 20, 2, Color::Hex(0xFFF3D6));
        Glow(t, P::Cylinder, "Spire", kGoldColour, {x, 45, 0}, {0.4f, 3, 0.4f}, 0.6f);
      }
      Part(t, P::Cube, "Skybridge", Color::Hex(0x7F8C8D), {0, 26, 0}, {1.2f, 1.2f, 2.4f});
      break;
  }
  return t->gameObject();
}

GameObject* ItemModels::Billboard(Transform* parent, const std::string& name) {
  Transform* t = Root(parent, name);
  Part(t, P::Cube, "Lot", Color::Hex(0x6E8B3D), {0, 0.05f, 0}, {10, 0.1f, 10});
  for (float x : {-1.8f, 1.8f}) Part(t, P::Cylinder, "Post", Color::Hex(0x566573), {x, 1.5f, 0}, {0.2f, 1.5f, 0.2f});
  Part(t, P::Cube, "Board", kGoldColour, {0, 3.6f, 0}, {5, 2.4f, 0.2f});
  // Layers step towards the viewer: the board ends at z -0.10, this face at -0.12, and the label
  // is at -0.13, so none of them share a plane.
  Part(t, P::Cube, "Face", Color::Hex(0xFFFFFF), {0, 3.6f, -0.11f}, {4.6f, 2.0f, 0.02f});
  // The label hangs from the root and not from the board, whose uneven scale would stretch the
  // letters.
  GameObject* label = GameObject::Create("Label", t);
  label->transform()->SetLocalPosition({0, 3.6f, -0.13f});
  auto* text = label->AddComponent<TextMesh>();
  text->text = "出售";
  text->fontSize = 96;
  text->characterSize = 0.012f;
  text->color = Color::Hex(0xC0392B);
  return t->gameObject();
}

// The figure faces +Z; its holder turns it to face the viewer like every other model.
GameObject* ItemModels::Character(Transform* parent, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  Animator* figure = CharacterFigure::Build(t, index, "Figure");
  // The half turn is applied to the figure inside the holder, so the returned root keeps a neutral
  // rotation that callers can set without undoing it.
  figure->transform()->SetLocalEulerAngles({0, 180, 0});
  return t->gameObject();
}

GameObject* ItemModels::Computer(Transform* parent, int tier, const std::string& name) {
  Transform* t = Root(parent, name);
  const auto& tiers = TradeMachines::All();
  // The size is cast to int before 1 is taken off, so the clamp works on signed numbers and a
  // negative tier gives tier 0.
  const TradeMachineTier& m = tiers[static_cast<size_t>(std::clamp(tier, 0, static_cast<int>(tiers.size()) - 1))];
  const Color graphite = Color::Hex(0x2B2F36);
  Part(t, P::Cube, "Base", graphite, {0, 0.04f, 0.05f}, {0.8f, 0.08f, 0.5f});
  Part(t, P::Cube, "Neck", graphite, {0, 0.35f, 0.15f}, {0.18f, 0.6f, 0.1f});
  // The table's cabinet width is enlarged for this model: 1.10 becomes 1.54 and 1.26 becomes
  // 1.764. Screen, chart, trims and side screens are all measured from w.
  const float w = m.width * 1.4f;
  // The screen and chart repeat this 8 degree lean; changing it in one place only would make them
  // cut into each other.
  Part(t, P::Cube, "Housing", graphite, {0, 1.0f, 0.15f}, {w, 0.9f, 0.2f}, {-8, 0, 0});
  Glow(t, P::Cube, "Screen", Color::Hex(0x0D1220) + m.accent * 0.5f, {0, 1.0f, 0.04f}, {w - 0.1f, 0.78f, 0.02f}, 0.3f,
       {-8, 0, 0});
  Glow(t, P::Cube, "Chart", m.accent, {0, 1.0f, 0.025f}, {w * 0.7f, 0.09f, 0.01f}, 0.8f, {-8, 0, 20});
  // The trims are not tilted themselves. Their z values of 0.1 and 0.2 follow the housing's edges,
  // which the lean shifts by about 0.06 either way.
  Glow(t, P::Cube, "TrimTop", m.accent, {0, 1.47f, 0.1f}, {w + 0.02f, 0.04f, 0.12f}, 0.5f);
  Glow(t, P::Cube, "TrimBottom", m.accent, {0, 0.53f, 0.2f}, {w + 0.02f, 0.04f, 0.12f}, 0.5f);
  // Higher tiers get more side screens.
  for (int i = 0; i < tier; ++i) {
    // Screens alternate sides, and i / 2 is whole-number division, so a pair shares one distance.
    // At tier 4 w is 1.764, which gives x -1.18, 1.18, -1.73 and 1.73; tier 0 has none.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (w * 0.5f + 0.3f + 0.55f * static_cast<float>(i / 2));
    Part(t, P::Cube, "SideHousing", graphite, {x, 1.0f, 0.25f}, {0.5f, 0.7f, 0.12f}, {0, -side * 20, 0});
    Glow(t, P::Cube, "SideScreen", m.accent * 0.6f, {x, 1.0f, 0.18f}, {0.42f, 0.6f, 0.01f}, 0.4f, {0, -side * 20, 0});
  }
  return t->gameObject();
}

// The category picks the shape and the index the materials. A category other than 0, 1 or 2 gives
// glasses.
GameObject* ItemModels::Jewel(Transform* parent, int category, int index, const std::string& name) {
  Transform* t = Root(parent, name);
  const Color metal = Pick(
      {Color::Hex(0xC0C6CC), Color::Hex(0x9AA3AB), kGoldColour, Color::Hex(0xE5E4E2), Color::Hex(0xFFD54F)}, index);
  const Color gem = Pick(
      {Color::Hex(0x5DADE2), Color::Hex(0xF8F9F9), Color::Hex(0xE74C3C), Color::Hex(0x2E86C1), Color::Hex(0xFDFEFE)},
      index);
  // The two highest grades shine more than three times as strongly as the rest.
  const float glow = index >= 3 ? 0.5f : 0.15f;
  switch (category) {
    case 0: {  // a watch: dial facing -Z, strap above and below
      Part(t, P::Cylinder, "Case", metal, {0, 0.2f, 0}, {0.16f, 0.02f, 0.16f}, {90, 0, 0});
      // The case's front is at z -0.02, the dial's at -0.026 and the hands' at -0.028. These steps
      // are tiny, so a thicker case would swallow the dial and the hands.
      Glow(t, P::Cylinder, "Dial", index >= 3 ? gem : Color::Hex(0xFAFAFA), {0, 0.2f, -0.021f}, {0.13f, 0.005f, 0.13f},
           glow, {90, 0, 0});
      Part(t, P::Cube, "Hand", Color::Hex(0x222222), {0, 0.22f, -0.026f}, {0.008f, 0.05f, 0.004f});
      Part(t, P::Cube, "Hand2", Color::Hex(0x222222), {0.015f, 0.2f, -0.026f}, {0.035f, 0.008f, 0.004f});
      // The first two grades have straps in colours of their own; from index 2 on the strap is
      // made of the case metal.
      const Color strap = index == 0 ? Color::Hex(0x1ABC9C) : (index == 1 ? Color::Hex(0x5D4037) : metal);
      Part(t, P::Cube, "StrapTop", strap, {0, 0.34f, 0}, {0.08f, 0.14f, 0.015f});
      Part(t, P::Cube, "StrapBottom", strap, {0, 0.06f, 0}, {0.08f, 0.14f, 0.015f});
      break;
    }
    case 1: {  // a necklace: beads in a hanging loop and a pendant
      const int beads = 14;
      for (int i = 0; i < beads; ++i) {
        // Runs from 0.1 to 0.9 of a half turn, so the loop stays open at the top. Dividing by
        // beads - 1 lands the last bead exactly on the end. The ends hang at about 0.30 and the
        // lowest beads at 0.16, where they meet the pendant.
        const float a = kPi * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(beads - 1));
        Part(t, P::Sphere, "Bead", index == 1 ? Color::Hex(0xFDFEFE) : metal,
             {0.15f * std::cos(a), 0.36f - 0.2f * std::sin(a), 0}, {0.035f, 0.035f, 0.035f});
      }
      Glow(t, P::Sphere, "Pendant", gem, {0, 0.12f, 0}, {0.07f, 0.09f, 0.05f}, glow);
      break;
    }
    case 2: {  // a ring standing up, a gem on top
      const int links = 12;
      for (int i = 0; i < links; ++i) {
        // Divides by links, not links - 1, because the circle closes: a thirteenth bead would fall
        // on the first.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(links);
        Part(t, P::Sphere, "Band", metal, {0.08f * std::cos(a), 0.12f + 0.08f * std::sin(a), 0},
             {0.035f, 0.035f, 0.035f});
      }
      // The stone grows with the grade, from 0.04 to 0.088 at index 4. Half of size is added to
      // the height so that its underside stays at 0.2, the top of the band's circle.
      const float size = 0.04f + 0.012f * static_cast<float>(index);
      Glow(t, P::Sphere, "Gem", gem, {0, 0.2f + size * 0.5f, 0}, {size, size, size}, glow + 0.2f);
      break;
    }
    default: {  // glasses: two lenses and a bridge facing -Z
      for (float x : {-0.07f, 0.07f}) {
        // After the turn about X the z scale becomes the height, so the rim is 0.11 wide and 0.09
        // high.
        Part(t, P::Cylinder, "Rim", metal, {x, 0.2f, 0}, {0.11f, 0.01f, 0.09f}, {90, 0, 0});
        Glow(t, P::Cylinder, "Lens", index == 0 ? Color::Hex(0x1C2833) : gem * 0.7f, {x, 0.2f, -0.006f},
             {0.095f, 0.004f, 0.075f}, glow, {90, 0, 0});
      }
      Part(t, P::Cube, "Bridge", metal, {0, 0.21f, 0}, {0.04f, 0.01f, 0.01f});
      // The arms start at the rims' outer edges, 0.07 + 0.055 = 0.125, and run back from z 0 to
      // 0.14, away from the viewer.
      for (float x : {-0.125f, 0.125f}) Part(t, P::Cube, "Arm", metal, {x, 0.21f, 0.07f}, {0.01f, 0.01f, 0.14f});
      break;
    }
  }
  return t->gameObject();
}
