// The floor of the web benchmark: SDL built for the web as the game is, opening a window and
// drawing one frame, then idling in the browser's frame loop. Navigation to its first frame is
// what a page costs before any game code runs.
#include <SDL.h>
#include <emscripten.h>

static void Idle(void) {}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 360, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x87, 0xc1, 0x59, 0xff);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 0xf6, 0xc2, 0x44, 0xff);
    const SDL_Rect r = {90, 160, 180, 320};
    SDL_RenderFillRect(renderer, &r);
    SDL_RenderPresent(renderer);
    emscripten_set_main_loop(Idle, 0, 0);
    return 0;
}
