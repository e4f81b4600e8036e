/*
 * Keeps the ambient colour in one file-level variable that all callers share.
 */
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {
Color g_ambient{0.35f, 0.35f, 0.38f, 1};
}
Color RenderSettings::ambientLight() { return g_ambient; }
void RenderSettings::SetAmbientLight(Color c) { g_ambient = c; }
}  // namespace engine
