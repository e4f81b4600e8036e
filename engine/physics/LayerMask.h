#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// Layers 0..31; 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; others
// named by the game. The name table is process-wide (shared by every Engine): layers are part of
// the game, not of one run. Built-in names cannot be changed.
class LayerMask {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, const std::string& name);
  static int GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
