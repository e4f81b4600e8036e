#include "engine/core/Context.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

namespace {
Context* g_current = nullptr;
}

// The world is built before this context becomes current, which is why it is handed the context
// directly.
Context::Context() : world_(std::make_unique<World>(*this)), previous_(g_current) { g_current = this; }

Context::~Context() {
  DestroyWorld();
  g_current = previous_;
}

void Context::DestroyWorld() {
  // The derived engine has normally done this already, so the call from the base destructor finds
  // no world and returns.
  if (!world_) return;
  world_->DestroyEverything();
  routines_.Clear();
  world_.reset();
}

Context& Context::Current() {
  if (!g_current) throw std::logic_error("no engine context: construct an engine::Engine first");
  return *g_current;
}

Context* Context::CurrentOrNull() { return g_current; }

size_t Context::NextSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace engine
