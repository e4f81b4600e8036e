#pragma once
// A serial number kept on each texture whose pixels we set, renewed whenever they change, so a
// list of draw calls can tell "the same texture with the same pixels" from a texture drawn anew
// or a new one that happens to reuse a freed one's address (see DrawList::Hash).
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

class TextureSerial {
 public:
  // The texture's pixels have just been set or changed.
  static void Renew(SDL_Texture* texture);
  // The texture's current serial; 0 for one never renewed.
  static uint64_t Of(SDL_Texture* texture);
};

}  // namespace engine
