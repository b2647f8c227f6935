#include "platform/sdl/SdlSession.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/audio/FakeAudio.hpp"
#include "platform/audio/MixerAudio.hpp"

namespace platform {

namespace {

constexpr Uint32 SDL_SYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR;

}  // namespace

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_SYSTEMS) != 0)
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return r;
    throw std::runtime_error(std::string("the window cannot be drawn on: ") + SDL_GetError());
}

std::unique_ptr<Audio> openAudio(Clock& clock) {
    try {
        return std::make_unique<MixerAudio>();
    } catch (const std::runtime_error& e) {
        std::cerr << "The game runs without sound: " << e.what() << ".\n";
        auto silent = std::make_unique<FakeAudio>(&clock);
        silent->setKeepHistory(false);
        return silent;
    }
}

}  // namespace platform
