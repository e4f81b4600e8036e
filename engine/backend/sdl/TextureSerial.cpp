#include "engine/backend/sdl/TextureSerial.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> next{1};
}

void TextureSerial::Renew(SDL_Texture* texture) {
  if (!texture) return;
  // The number itself is the user data: nothing to free with the texture.
  SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<uintptr_t>(next.fetch_add(1))));
}

uint64_t TextureSerial::Of(SDL_Texture* texture) {
  return texture ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

}  // namespace engine
