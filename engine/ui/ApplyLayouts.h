#pragma once
// The layout pass: run by the event system before presses are routed and by the renderer
// before drawing, so both see the same rects.

namespace engine {

class World;

// Lays out every layout group and fitter of the world, children first.
void ApplyLayouts(World& world);
// The same for the current context's world.
void ApplyLayouts();

}  // namespace engine
