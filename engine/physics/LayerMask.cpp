/*
 * Maps layer numbers to names and back, and packs named layers into a bit mask. Everything goes
 * through one shared table, where an empty string marks an unnamed layer. SetLayerName keeps names
 * unique, so a lookup has at most one answer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;
constexpr std::array<int, 5> kBuiltInLayers = {0, 1, 2, 4, 5};

// Process-wide: layers are part of the game, not of one run, so every Engine sees the same names.
std::array<std::string, kLayerCount>& Names() {
  // Built on the first call, so the table is ready even for code that runs during static
  // initialization.
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

bool IsBuiltIn(int layer) {
  for (int b : kBuiltInLayers)
    if (b == layer) return true;
  return false;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Without this check an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warn("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0..31; name '" + name +
              "' ignored");
    return;
  }
  if (IsBuiltIn(layer)) {
    Log::Warn("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is the built-in '" + LayerToName(layer) +
              "'; pick a free layer for '" + name + "'");
    return;
  }
  // An empty name gives -1 here and passes, which clears the layer's name.
  int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) {
    Log::Warn("LayerMask::SetLayerName: '" + name + "' already names layer " + std::to_string(existing) + "; layer " +
              std::to_string(layer) + " left unchanged");
    return;
  }
  Names()[static_cast<size_t>(layer)] = name;
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  unsigned mask = 0;
  // Unknown names add no bit; "Default" and "UI" give 1 | 32 = 33. The unsigned 1u keeps the shift
  // to bit 31 well defined.
  for (const std::string& n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

}  // namespace engine
