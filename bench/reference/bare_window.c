/* The reference for the game's first frame in a window: a bare SDL2 program that opens a window
 * of the same size with the same renderer choice (software when the machine has no GPU render
 * node, as the game decides), clears it, presents one frame and exits. bench/first-frame.sh
 * times it from exec to exit next to `fortune-desk --frames 1`. */
#include <SDL2/SDL.h>
#include <dirent.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

static int has_render_node(void) {
  DIR* d = opendir("/dev/dri");
  struct dirent* e;
  int found = 0;
  if (!d) return 0;
  while ((e = readdir(d)) != NULL)
    if (strncmp(e->d_name, "renderD", 7) == 0) found = 1;
  closedir(d);
  return found;
}

int main(int argc, char** argv) {
  int w = argc > 1 ? atoi(argv[1]) : 540, h = argc > 2 ? atoi(argv[2]) : 960;
  SDL_Window* window;
  SDL_Renderer* renderer = NULL;
  int gpu = has_render_node();
  /* Without a GPU the window's pixels go straight to X, as the game does it (an "accelerated"
   * framebuffer would run on a software GL and take far longer to open). */
  if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  if (gpu) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 27, 34, 56, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
