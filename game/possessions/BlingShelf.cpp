/*
 * Reads four ownership strings once in Awake and creates the owned pieces under their display
 * points, one category at a time. Position p in a string stands for catalogue item p, and '1'
 * means owned.
 */
#include "game/possessions/BlingShelf.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

void Place(const std::string& owned, const std::vector<Item>& items, const std::vector<Ref<Transform>>& points) {
  size_t next = 0;
  for (size_t p = 0; p < owned.size() && next < points.size(); ++p) {
    if (owned[p] != '1' || p >= items.size()) continue;
    if (points[next]) Instantiate(items[p].itemObject, points[next].Get());
    // Advances only for owned pieces: "0101" puts item 1 on point 0 and item 3 on point 1. A null
    // point still uses up its turn.
    ++next;
  }
}

}  // namespace

void BlingShelf::Awake() {
  watchString = PlayerPrefs::GetString("watch", "");
  necklaceString = PlayerPrefs::GetString("necklace", "");
  ringString = PlayerPrefs::GetString("ring", "");
  glassString = PlayerPrefs::GetString("glass", "");
  Place(watchString, watches, watchPoints);
  Place(necklaceString, necklaces, necklacePoints);
  Place(ringString, rings, ringPoints);
  Place(glassString, glasses, glassPoints);
}
