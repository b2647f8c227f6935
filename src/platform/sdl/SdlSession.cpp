#include "platform/sdl/SdlSession.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/audio/FakeAudio.hpp"
#include "platform/audio/MixerAudio.hpp"

namespace platform {

namespace {

constexpr Uint32 SDL_SYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR;

/// The display servers the environment names for SDL's desktop video drivers, as SDL's
/// driver list ("x11", "wayland" or both); on systems without such servers, the device's
/// own display: nothing to name.
std::optional<std::string> namedDrivers() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // An empty string means that no display is named, which the constructor treats as an error; no
    // value at all means the question does not apply. A variable set to nothing counts as unset.
    // With both set the result is "x11,wayland".
    std::string drivers;
    for (auto [variable, driver] : {std::pair{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}})
        if (const char* v = std::getenv(variable); v && *v)
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    return drivers;
#else
    return std::nullopt;
#endif
}

/// The variables that name the displays, as "DISPLAY=:0" words.
std::string namedDisplays() {
    std::string words;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(variable); v && *v)
            words.append(words.empty() ? "" : " ").append(variable).append("=").append(v);
    return words;
}

constexpr const char* HEADLESS_HINT =
    "; run the game without a window with: tantrum --headless --script FILE";

}  // namespace

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool driverAsked = asked && *asked;
    // A driver chosen through SDL_VIDEODRIVER takes precedence, so neither the display check nor
    // the hint applies then.
    if (std::optional<std::string> drivers = namedDrivers(); drivers && !driverAsked) {
        if (drivers->empty())
            throw std::runtime_error(
                std::string("there is no display to open the window on (neither DISPLAY "
                            "nor WAYLAND_DISPLAY is set)") +
                HEADLESS_HINT);
        // Must come before SDL_Init, which reads the hint when it picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers->c_str());
    }
    if (SDL_Init(SDL_SYSTEMS) != 0) {
        std::string named = namedDisplays();
        // The displays are blamed only when they decided the driver; a driver asked for by name
        // gets the plain SDL error.
        if (!driverAsked && !named.empty())
            throw std::runtime_error("the display " + named + " cannot be opened (" +
                                     SDL_GetError() + ")" + HEADLESS_HINT);
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    bool standIn =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // The offscreen and dummy drivers start without showing anything, so they pass only when
    // SDL_VIDEODRIVER names that very driver.
    if (standIn && !(driverAsked && std::strcmp(asked, driver) == 0)) {
        // A constructor that throws never reaches the destructor, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(std::string("there is no display to open the window on (") +
                                 "SDL found only its " + driver + " driver)" + HEADLESS_HINT);
    }
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

// The result is a bare pointer that the caller has to destroy.
SDL_Renderer* openRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))
        return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
        return r;
    throw std::runtime_error(std::string("the window cannot be drawn on: ") + SDL_GetError());
}

// Only a std::runtime_error from MixerAudio leads to silence; other exceptions, such as
// std::bad_alloc, reach the caller.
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
