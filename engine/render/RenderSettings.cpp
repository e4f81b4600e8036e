/*
 * Reads and writes the ambient light in the settings found through the current context, looked up
 * afresh on each call.
 */
#include "engine/render/RenderSettings.h"

#include <stdexcept>

#include "engine/core/Context.h"

namespace engine {
namespace {
// Null without a current context, so both callers test the pointer first.
RenderSettings* Settings() {
  Context* c = Context::CurrentOrNull();
  return c ? c->Find<RenderSettings>() : nullptr;
}
}  // namespace

Color RenderSettings::ambientLight() {
  const RenderSettings* s = Settings();
  return s ? s->ambient : kDefaultAmbient;
}

void RenderSettings::SetAmbientLight(Color c) {
  RenderSettings* s = Settings();
  if (!s) throw std::logic_error("RenderSettings::SetAmbientLight with no engine: construct an engine::Engine first");
  s->ambient = c;
}

}  // namespace engine
