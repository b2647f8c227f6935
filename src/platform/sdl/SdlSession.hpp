#pragma once
// What every run with a real screen opens first: SDL itself, a renderer on its window and
// the sound device.

#include <SDL.h>

#include <memory>

namespace platform {

class Audio;
class Clock;

/// SDL_Init (video, events, sensors) and SDL_Quit around the whole run. SDL looks only for the
/// displays the environment names (unless SDL_VIDEODRIVER names drivers itself): without one the
/// run stops with one sentence instead of falling back to a stand-in driver that shows nothing
/// (offscreen, dummy), which are taken only when SDL_VIDEODRIVER asks for them.
struct SdlSession {
    /// Throws std::runtime_error, in one sentence, when SDL or a display cannot start.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

/// The GPU renderer of `window`, or SDL's software renderer where there is none. Throws
/// std::runtime_error when neither opens.
SDL_Renderer* openRenderer(SDL_Window* window);

/// SDL_mixer audio, or, when no device opens, a silent fake on `clock` (the reason goes to
/// standard error in one sentence).
std::unique_ptr<Audio> openAudio(Clock& clock);

}  // namespace platform
