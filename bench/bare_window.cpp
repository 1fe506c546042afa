// The floor for the launch: a window with nothing in it.

#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1280, 768, 0), -1, 0);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}
