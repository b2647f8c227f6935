// The floor of the game's first picture: the least an SDL program does to show a frame in
// the same window (same size, same place, same flags and renderer choice as the game's),
// then redraws it when uncovered until it is killed. Usage: tantrum_first_frame_floor WxH
#include <SDL.h>

#include <cstdio>

namespace {

constexpr Uint8 GREY = 0x80;  // any colour the screen does not have before the window

/// SDL's accelerated renderer, or the window's own surface as the game takes without a GPU.
SDL_Renderer* openRenderer(SDL_Window* w) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0)
        return nullptr;
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
}

void present(SDL_Window* w, SDL_Renderer* r) {
    if (r) {
        SDL_SetRenderDrawColor(r, GREY, GREY, GREY, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (SDL_Surface* s = SDL_GetWindowSurface(w)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, GREY, GREY, GREY));
        SDL_UpdateWindowSurface(w);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int width = 800, height = 1280;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WxH]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!w) {
        std::fprintf(stderr, "the window cannot open: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* r = openRenderer(w);
    present(w, r);
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            present(w, r);
    if (r)
        SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
