/* The reference for a still window: a bare SDL2 program that opens a window of the given size
 * with the same renderer choice as the game (software when the machine has no GPU render node and
 * SDL_RENDER_DRIVER names no GPU driver),
 * then clears and presents it every frame at 60 Hz, handling its events, until it is closed or
 * killed. bench/idle-cpu.sh holds the game's still window to the processor time this takes. */
#include <SDL2/SDL.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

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
  int running = 1;
  Uint64 next, period;
  SDL_Window* window;
  SDL_Renderer* renderer = NULL;
  const char* driver = getenv("SDL_RENDER_DRIVER");
  int gpu = has_render_node() || (driver && *driver && strcasecmp(driver, "software") != 0);
  if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_present: %s\n", SDL_GetError());
    return 1;
  }
  window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!window) {
    fprintf(stderr, "bare_present: %s\n", SDL_GetError());
    return 1;
  }
  if (gpu) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare_present: %s\n", SDL_GetError());
    return 1;
  }
  period = SDL_GetPerformanceFrequency() / 60;
  next = SDL_GetPerformanceCounter();
  while (running) {
    SDL_Event ev;
    Uint64 now;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running = 0;
    SDL_SetRenderDrawColor(renderer, 27, 34, 56, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    /* 60 frames a second whatever the renderer's vsync does. */
    next += period;
    now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay((Uint32)((next - now) * 1000 / SDL_GetPerformanceFrequency()));
    else next = now;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
